#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

// A digest of a scene's stored state: every object with its pose and every component's
// stored fields, in scene order. Runs that repeat exactly (same scene, seed, script and
// step) give the same digest; any difference in what the scene holds changes it.
class SceneDigest {
public:
    static std::uint64_t Of(const engine::Scene& scene);
    static std::string Text(std::uint64_t digest);  // 16 hexadecimal digits
};
