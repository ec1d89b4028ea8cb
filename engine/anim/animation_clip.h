#pragma once
// Animation data: a controller file holds named states, each one clip of
// keyframe tracks and timed events. The file format is described in
// docs/animation.md; parseAnimationController reads it.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine {

enum class TrackProperty {
    LocalPosition,     // vec3, linear
    LocalEulerAngles,  // vec3 degrees, linear
    LocalScale,        // vec3, linear
    Color,             // vec4 tint of the object's colour target, linear
    Sprite,            // sprite name of the object's sprite target, step
    Active,            // the object's active flag, step
};

struct Keyframe {
    float time = 0.f;
    glm::vec4 value{0.f};  // vectors and colours
    std::string sprite;    // Sprite tracks
    bool active = true;    // Active tracks
};

struct AnimationTrack {
    std::string path;  // child path from the animated object; "" = the object itself
    TrackProperty property = TrackProperty::LocalPosition;
    std::vector<Keyframe> keys;  // sorted by time, never empty

    bool stepped() const { return property == TrackProperty::Sprite || property == TrackProperty::Active; }
    // Linear tracks: the value at `time` (held before the first and after the last key).
    glm::vec4 sampleValue(float time) const;
    // Step tracks: the last key at or before `time` (the first key before it).
    const Keyframe& stepKey(float time) const;
};

// The implicit move constructor only moves strings and a Json, whose moves
// are noexcept; clang-tidy looks into the JSON library's internals and sees
// a throw that cannot happen there.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct AnimationEvent {
    float time = 0.f;
    std::string operation;  // operation name (operations.h)
    std::string component;  // only components of this type; "" = any
    Json argument;          // null when none
};

struct AnimationClip {
    std::string name;
    float length = 0.f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
};

struct AnimationController {
    std::string source;        // "Animations/Door.json", for messages
    std::string defaultState;  // first state of the file when not given
    std::map<std::string, AnimationClip, std::less<>> states;

    const AnimationClip* find(std::string_view name) const {
        auto it = states.find(name);
        return it == states.end() ? nullptr : &it->second;
    }
};

const char* trackPropertyName(TrackProperty p);

// Reads a controller document. Every problem is logged with `source` and
// where in the file it is; the broken part is skipped and the rest kept.
// Returns null only when nothing usable is left (no states at all).
[[nodiscard]] std::shared_ptr<const AnimationController> parseAnimationController(const Json& doc,
                                                                                  const std::string& source,
                                                                                  int* errors = nullptr);

}  // namespace engine
