/*
 * Reduces the object tree to one 64-bit number by feeding each object and its live components,
 * parent before children, into a running hash. Each value is ended by a marker, and numbers go in
 * as rounded text, so equal states give equal input. The order of siblings and components counts.
 */
#include "engine/scene/tree_hash.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// FNV-1a, 64 bits: small, stable across platforms and runs.
struct Hasher {
    uint64_t h = 14695981039346656037ULL;
    void bytes(const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ULL;
        }
        h ^= 0xff;  // ends the field, so "ab"+"c" differs from "a"+"bc"
        h *= 1099511628211ULL;
    }
    void number(double v) {
        char buf[32];
        // 0.12344 becomes "0.1234", and -0.00003 rounds to negative zero, which the next line
        // turns into plain zero.
        const double r = std::round(v * 10000.0) / 10000.0;
        std::snprintf(buf, sizeof buf, "%.4f", r == 0.0 ? 0.0 : r);  // no "-0.0000"
        bytes(buf);
    }
    void vec(const glm::vec3& v) {
        number(v.x);
        number(v.y);
        number(v.z);
    }
    void json(const Json& j) {
        if (j.is_number()) return number(j.get<double>());
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                bytes(it.key());
                json(it.value());
            }
            return bytes("}");
        }
        if (j.is_array()) {
            for (const auto& item : j) json(item);
            // The closing marker keeps nesting apart: [1, [2]] and [[1], 2] would otherwise feed
            // the same values.
            return bytes("]");
        }
        bytes(j.dump());
    }
};

void hashObject(Hasher& h, const GameObject& o) {
    h.bytes(o.name());
    h.bytes(o.tag());
    h.bytes(o.activeSelf() ? "on" : "off");
    // The count fixes the shape: A holding B and C gives 2, 0, 0, while A holding B holding C
    // gives 1, 1, 0.
    h.number(static_cast<double>(o.childCount()));
    h.vec(o.transform().localPosition());
    h.vec(o.transform().localEulerAngles());
    h.vec(o.transform().localScale());
    for (const auto& c : o.components()) {
        if (c->isDestroyed()) continue;
        h.json(dumpComponent(*c));
    }
    for (const auto& child : o.children()) hashObject(h, *child);
}

}  // namespace

uint64_t hashObjectTree(const World& world) {
    Hasher h;
    for (const auto& root : world.roots()) hashObject(h, *root);
    return h.h;
}

std::string hashObjectTreeHex(const World& world) {
    // Sixteen digits and the terminating zero.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hashObjectTree(world)));
    return buf;
}

}  // namespace engine
