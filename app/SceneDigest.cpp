/*
 * Reduces a scene to one 64-bit number: each root object is stored as JSON, dumped to text and fed
 * into a single running hash, so the order of the roots counts too.
 */
#include "app/SceneDigest.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Transform.h"

namespace {

// FNV-1a, 64 bits: small, stable across builds and machines.
struct Fnv {
    std::uint64_t value = 0xcbf29ce484222325ull;
    void Add(const std::string& text) {
        // Unsigned, because a negative char would be sign-extended and flip the upper bits as
        // well.
        for (unsigned char ch : text) {
            value ^= ch;
            value *= 0x100000001b3ull;
        }
        value ^= 0xff;  // ends each part, so that "ab"+"c" differs from "a"+"bc"
        value *= 0x100000001b3ull;
    }
};

}  // namespace

std::uint64_t SceneDigest::Of(const engine::Scene& scene) {
    Fnv fnv;
    for (const engine::Transform* root : scene.roots()) {
        const engine::GameObject& object = root->gameObject();
        // A destroyed object can still be listed among the roots, and it must not count.
        if (object.IsDestroyed()) continue;
        fnv.Add(engine::SceneLoader::Store(object).dump());
    }
    return fnv.value;
}

std::string SceneDigest::Text(std::uint64_t digest) {
    // Sixteen hex digits and the closing zero. Padding keeps the length fixed: 0x1f becomes
    // 000000000000001f.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}
