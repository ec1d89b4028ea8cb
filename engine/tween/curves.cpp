/*
 * Flattens a list of points into a polyline and walks it by distance, so that equal steps of the
 * fraction cover equal lengths. The two point functions keep no state; the constructor calls them
 * at even steps of t, then sums the piece lengths into `lengths_`. pointAt() searches those
 * running lengths and blends the two samples around the distance wanted.
 */
#include "engine/tween/curves.h"

#include <algorithm>

namespace engine {

glm::vec3 cubicBezierPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                           float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float u = 1.f - t;
    return u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 catmullRomPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                          float t) {
    // t is not clamped here. At t = 1 the weights of p0, p1 and p3 cancel out and leave p2.
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

SampledPath::SampledPath(const std::vector<glm::vec3>& points, PathType type, int resolution) {
    if (points.size() < 2) return;
    resolution = std::max(1, resolution);
    const size_t n = points.size();
    switch (type) {
        case PathType::Linear:
            samples_ = points;
            break;
        case PathType::CatmullRom:
            samples_.push_back(points[0]);
            for (size_t i = 0; i + 1 < n; ++i) {
                // The end points are repeated so the curve starts and ends on them.
                const glm::vec3& a = points[i == 0 ? 0 : i - 1];
                const glm::vec3& d = points[std::min(i + 2, n - 1)];
                // s starts at 1 because the segment's first point is already stored as the end of
                // the one before: 3 points at resolution 10 give 1 + 2 * 10 = 21 samples.
                for (int s = 1; s <= resolution; ++s)
                    samples_.push_back(
                        catmullRomPoint(a, points[i], points[i + 1], d, static_cast<float>(s) / resolution));
            }
            samples_.back() = points.back();
            break;
        case PathType::Bezier:
            if (n < 4) {
                samples_ = points;  // too short for one piece: straight lines
                break;
            }
            samples_.push_back(points[0]);
            for (size_t i = 0; i + 3 < n; i += 3)
                for (int s = 1; s <= resolution; ++s)
                    samples_.push_back(cubicBezierPoint(points[i], points[i + 1], points[i + 2],
                                                        points[i + 3], static_cast<float>(s) / resolution));
            break;
    }
    lengths_.resize(samples_.size());
    lengths_[0] = 0.f;
    for (size_t i = 1; i < samples_.size(); ++i)
        lengths_[i] = lengths_[i - 1] + glm::distance(samples_[i - 1], samples_[i]);
}

glm::vec3 SampledPath::pointAt(float fraction) const {
    if (samples_.empty()) return glm::vec3(0.f);
    fraction = std::clamp(fraction, 0.f, 1.f);
    if (fraction >= 1.f) return samples_.back();
    const float total = length();
    // When all points coincide, no entry of `lengths_` exceeds `want` and the search below would
    // index past the end.
    if (total <= 0.f) return samples_.back();
    const float want = fraction * total;
    // Finds the first sample strictly past `want`. With lengths 0, 2, 6 and fraction 0.5, want is
    // 3, i is 2 and k is (3 - 2) / 4 = 0.25.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), want);
    const size_t i = static_cast<size_t>(std::max<ptrdiff_t>(1, it - lengths_.begin()));
    const float seg = lengths_[i] - lengths_[i - 1];
    const float k = seg > 0.f ? (want - lengths_[i - 1]) / seg : 1.f;
    return glm::mix(samples_[i - 1], samples_[i], k);
}

}  // namespace engine
