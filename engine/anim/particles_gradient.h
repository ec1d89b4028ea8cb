#pragma once
// A colour gradient of a few keys, for particle colour over life.
// In scene files a key is {"time": 0.5, "color": "#ffcc00" or [r, g, b, a]}.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/registry.h"  // field codecs, after the types they use

namespace engine {

struct GradientKey {
    float time = 0.f;  // 0 = birth, 1 = death
    glm::vec4 color{1.f};
};

// Linear between the neighbouring keys, held beyond the first and last
// (keys may come in any order); white when there are none.
glm::vec4 evaluateGradient(const std::vector<GradientKey>& keys, float time);

template <>
struct FieldCodec<GradientKey> {
    static void read(const Json& j, GradientKey& out, LoadContext& ctx) {
        if (!j.is_object() || !j.contains("time") || !j["time"].is_number() || !j.contains("color"))
            return detail::fieldError(ctx, "expects {\"time\": 0..1, \"color\": colour}");
        std::string why;
        auto time = checkedNumber<float>(j["time"], &why);
        if (!time) return detail::fieldError(ctx, "\"time\" " + why);
        out.time = *time;
        FieldCodec<glm::vec4>::read(j["color"], out.color, ctx);
    }
    static Json write(const GradientKey& k) {
        return Json{{"time", k.time}, {"color", FieldCodec<glm::vec4>::write(k.color)}};
    }
    static void copy(const GradientKey& src, GradientKey& dst, CopyContext&) { dst = src; }
};

}  // namespace engine
