#pragma once
// Point curves used by path tweens (and by game code directly).
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// The cubic Bézier point: t is clamped to [0, 1], then
// (1−t)³p0 + 3(1−t)²t p1 + 3(1−t)t² p2 + t³p3.
glm::vec3 cubicBezierPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                           float t);

// Uniform Catmull-Rom between p1 (t = 0) and p2 (t = 1); p0 and p3 shape the tangents.
glm::vec3 catmullRomPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                          float t);

enum class PathType {
    Linear,      // straight segments through the points
    CatmullRom,  // a smooth curve through every point
    Bezier,      // cubic pieces: points 0..3, then 3..6 (each end point starts the next piece)
};

// A path turned into a polyline that can be walked at an even speed.
class SampledPath {
public:
    SampledPath() = default;
    // `resolution` is the number of straight pieces per curve segment
    // (ignored for Linear). Fewer than 2 points make an empty path; for a
    // Bezier path the points that do not complete a piece are ignored.
    SampledPath(const std::vector<glm::vec3>& points, PathType type, int resolution = 10);

    bool empty() const { return samples_.empty(); }
    float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
    // The point at a fraction of the path's length (clamped to [0, 1]).
    glm::vec3 pointAt(float fraction) const;
    const std::vector<glm::vec3>& samples() const { return samples_; }

private:
    std::vector<glm::vec3> samples_;
    std::vector<float> lengths_;  // length from the start to each sample
};

}  // namespace engine
