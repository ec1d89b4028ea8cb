/*
 * Builds an animation controller from a JSON document and samples its tracks at a given time.
 * parseAnimationController passes each state to Reader, which goes down through tracks, keys and
 * events, reports what is malformed and keeps what it can use. Reading also sets up what playback
 * relies on: tracks have at least one key, keys and events are in time order, and a looping clip
 * has a length above 0. The two sampling methods search the sorted keys and do not check this
 * again.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/registry.h"  // field codecs, after the types they use

namespace engine {
namespace {

// Ties a property to its spelling in the file. The table is read both ways: readTrack goes from
// name to value, trackPropertyName from value to name.
struct Property {
    TrackProperty property;
    const char* name;
};
constexpr Property kProperties[] = {
    {TrackProperty::LocalPosition, "localPosition"},
    {TrackProperty::LocalEulerAngles, "localEulerAngles"},
    {TrackProperty::LocalScale, "localScale"},
    {TrackProperty::Color, "color"},
    {TrackProperty::Sprite, "sprite"},
    {TrackProperty::Active, "active"},
};

// Reads one document and counts its problems. A read method that returns false tells its caller to
// drop that item; an error alone does not, so a clip can come back usable with several errors
// counted.
class Reader {
public:
    Reader(const std::string& source) : source_(source) {}
    int errors = 0;

    void error(const std::string& where, const std::string& message) {
        ++errors;
        logFailure("animation: " + source_ + ": " + where + ": " + message);
    }

    // A number that fits a float (a larger one is refused like text).
    bool readNumber(const Json& j, float& out) {
        auto v = checkedNumber<float>(j);
        if (!v) return false;
        out = *v;
        return true;
    }

    // A vec3 of 3 numbers, or a colour: 3 or 4 numbers or "#rrggbb[aa]".
    bool readValue(const Json& j, TrackProperty p, Keyframe& key) {
        // The property decides which field of the keyframe is filled; the others keep their
        // defaults. False means the JSON has the wrong shape, and the caller does the reporting.
        switch (p) {
            case TrackProperty::Sprite:
                if (!j.is_string()) return false;
                key.sprite = j.get<std::string>();
                return true;
            case TrackProperty::Active:
                if (!j.is_boolean()) return false;
                key.active = j.get<bool>();
                return true;
            case TrackProperty::Color:
                if (j.is_string()) return detail::readHexColor(j.get<std::string>(), key.value);
                if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
                // Set before the loop so that three numbers give an opaque colour: [1, 0, 0]
                // becomes (1, 0, 0, 1), and a fourth number overwrites it.
                key.value.a = 1.f;
                for (size_t i = 0; i < j.size(); ++i)
                    if (!readNumber(j[i], key.value[static_cast<int>(i)])) return false;
                return true;
            default:
                if (!j.is_array() || j.size() != 3) return false;
                for (size_t i = 0; i < 3; ++i)
                    if (!readNumber(j[i], key.value[static_cast<int>(i)])) return false;
                return true;
        }
    }

    // Completes the message for a rejected key value, so its wording has to follow what readValue
    // accepts.
    static const char* expected(TrackProperty p) {
        switch (p) {
            case TrackProperty::Sprite:
                return "a sprite name";
            case TrackProperty::Active:
                return "true or false";
            case TrackProperty::Color:
                return "a colour ([r, g, b, a] or \"#rrggbb\")";
            default:
                return "[x, y, z]";
        }
    }

    // A bad path, property or "keys" array drops the whole track, while a bad key is reported and
    // skipped alone. The track survives as long as one key is good.
    bool readTrack(const Json& j, const std::string& where, AnimationTrack& track) {
        if (!j.is_object()) return error(where, "expects an object"), false;
        if (j.contains("path")) {
            if (!j["path"].is_string()) return error(where, "\"path\" expects a string"), false;
            track.path = j["path"].get<std::string>();
        }
        // A missing property, or one that is not a string, becomes an empty name. That matches no
        // table entry and is reported as unknown below.
        const std::string prop = j.contains("property") && j["property"].is_string()
                                     ? j["property"].get<std::string>()
                                     : std::string();
        const Property* found = nullptr;
        for (const auto& p : kProperties)
            if (prop == p.name) found = &p;
        if (!found) return error(where, "unknown property \"" + prop + "\""), false;
        track.property = found->property;
        if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
            return error(where, "expects a non-empty \"keys\" array"), false;
        for (size_t k = 0; k < j["keys"].size(); ++k) {
            const Json& jk = j["keys"][k];
            const std::string kw = where + " key " + std::to_string(k);
            Keyframe key;
            if (!jk.is_object() || !jk.contains("time") || !readNumber(jk["time"], key.time) ||
                key.time < 0.f) {
                error(kw, "expects {\"time\": seconds >= 0, \"value\": ...}");
                continue;
            }
            if (!jk.contains("value") || !readValue(jk["value"], track.property, key)) {
                error(kw, std::string("\"value\" expects ") + expected(track.property));
                continue;
            }
            track.keys.push_back(std::move(key));
        }
        // sampleValue and stepKey use the first key without a check, so a track without keys must
        // not get through. The bad keys have been reported already.
        if (track.keys.empty()) return false;
        // The sort is stable, so keys with equal times stay in file order and can describe a jump.
        // With values 0 at 0 s, 5 at 1 s and 9 at 1 s, the track climbs towards 5 and is 9 from 1
        // s on.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        return true;
    }

    bool readEvent(const Json& j, const std::string& where, AnimationEvent& ev) {
        if (!j.is_object() || !j.contains("time") || !readNumber(j["time"], ev.time) || ev.time < 0.f)
            return error(where, "expects {\"time\": seconds >= 0, \"operation\": name}"), false;
        if (!j.contains("operation") || !j["operation"].is_string() ||
            j["operation"].get<std::string>().empty())
            return error(where, "expects an \"operation\" name"), false;
        ev.operation = j["operation"].get<std::string>();
        if (j.contains("component")) {
            if (!j["component"].is_string()) return error(where, "\"component\" expects a type name"), false;
            ev.component = j["component"].get<std::string>();
        }
        // Any JSON is taken here. Whether it fits the operation only shows when the event fires.
        if (j.contains("argument")) ev.argument = j["argument"];
        return true;
    }

    // Fails only when the state is not an object. Any other problem is reported, the part
    // concerned is dropped or keeps its default, and the clip is still used.
    bool readClip(const Json& j, const std::string& name, AnimationClip& clip) {
        const std::string where = "state \"" + name + "\"";
        if (!j.is_object()) return error(where, "expects an object"), false;
        clip.name = name;
        float end = 0.f;  // latest key or event: the length when none is given
        if (j.contains("tracks")) {
            if (!j["tracks"].is_array()) error(where, "\"tracks\" expects an array");
            else
                for (size_t i = 0; i < j["tracks"].size(); ++i) {
                    AnimationTrack t;
                    if (readTrack(j["tracks"][i], where + " track " + std::to_string(i), t)) {
                        // The keys are sorted by now, so the last one is the latest.
                        end = std::max(end, t.keys.back().time);
                        clip.tracks.push_back(std::move(t));
                    }
                }
        }
        if (j.contains("events")) {
            if (!j["events"].is_array()) error(where, "\"events\" expects an array");
            else
                for (size_t i = 0; i < j["events"].size(); ++i) {
                    AnimationEvent ev;
                    if (readEvent(j["events"][i], where + " event " + std::to_string(i), ev)) {
                        end = std::max(end, ev.time);
                        clip.events.push_back(std::move(ev));
                    }
                }
            // Animator::fireEvents stops at the first event beyond its window, so it would miss
            // events in an unsorted list.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        // Keys ending at 1.5 s and an event at 2 s give a length of 2 s. An explicit "length"
        // replaces this even when it is shorter and cuts off later keys.
        clip.length = end;
        if (j.contains("length")) {
            float len = 0.f;
            if (!readNumber(j["length"], len) || len < 0.f) error(where, "\"length\" expects seconds >= 0");
            else clip.length = len;
        }
        if (j.contains("loop")) {
            if (!j["loop"].is_boolean()) error(where, "\"loop\" expects true or false");
            else clip.loop = j["loop"].get<bool>();
        }
        // Animator::advance wraps a looping clip by its length, and with a length of 0 its fmod
        // would yield NaN. This has to come after both length and loop are settled.
        if (clip.loop && clip.length <= 0.f) {
            error(where, "a looping state needs a length above 0; it plays once");
            clip.loop = false;
        }
        // Checked last because it needs the final length. The event stays in the list and is only
        // reported.
        for (const auto& ev : clip.events)
            if (ev.time > clip.length)
                error(where, "event \"" + ev.operation + "\" at " + std::to_string(ev.time) +
                                 " s lies past the end and never fires");
        return true;
    }

private:
    const std::string& source_;
};

}  // namespace

const char* trackPropertyName(TrackProperty p) {
    for (const auto& k : kProperties)
        if (k.property == p) return k.name;
    return "?";
}

// Outside the keys the nearest end value is held. Those two early returns also guarantee a key on
// either side of `time` for the search. With 10 at 0 s and 30 at 2 s, time 0.5 lies a quarter of
// the way and gives 15.
glm::vec4 AnimationTrack::sampleValue(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    const float span = b.time - a.time;
    return span > 0.f ? glm::mix(a.value, b.value, (time - a.time) / span) : b.value;
}

// upper_bound finds the first key later than `time`, so the one before it is in force. With keys
// at 0 s and 1 s, time 0.99 gives the first and time 1 the second. Past the last key the search
// returns end(), and the step back lands on the last key.
const Keyframe& AnimationTrack::stepKey(float time) const {
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return it == keys.begin() ? keys.front() : *(it - 1);
}

// A non-null result may still have errors, so a caller that wants a flawless file has to look at
// `errors` as well.
std::shared_ptr<const AnimationController> parseAnimationController(const Json& doc,
                                                                    const std::string& source, int* errors) {
    Reader r(source);
    auto ctl = std::make_shared<AnimationController>();
    ctl->source = source;
    std::string firstState;
    if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_object()) {
        r.error("top level", "expects {\"states\": {name: state, ...}}");
    } else {
        // nlohmann keeps object keys sorted; "defaultState" names the start
        // state explicitly, otherwise the first state by name is used.
        for (auto& [name, j] : doc["states"].items()) {
            AnimationClip clip;
            if (!r.readClip(j, name, clip)) continue;
            // Taken after readClip succeeds, so a broken state never becomes the fallback start.
            if (firstState.empty()) firstState = name;
            ctl->states.emplace(name, std::move(clip));
        }
    }
    // Needs the states read above, because the name is looked up among them. A wrong name counts
    // as an error but does not stop the load: the first usable state takes over.
    if (doc.is_object() && doc.contains("defaultState")) {
        const Json& d = doc["defaultState"];
        if (!d.is_string()) r.error("defaultState", "expects a state name");
        else if (!ctl->find(d.get<std::string>()))
            r.error("defaultState", "names no state: \"" + d.get<std::string>() + "\"");
        else ctl->defaultState = d.get<std::string>();
    }
    if (ctl->defaultState.empty()) ctl->defaultState = firstState;
    if (errors) *errors = r.errors;
    // The extra message can raise the count, so `errors` is written again before returning. When
    // "states" is absent, the top-level error has already said so.
    if (ctl->states.empty()) {
        if (doc.is_object() && doc.contains("states")) r.error("states", "no usable state");
        if (errors) *errors = r.errors;
        return nullptr;
    }
    return ctl;
}

}  // namespace engine
