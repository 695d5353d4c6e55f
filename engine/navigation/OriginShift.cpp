#include "engine/navigation/OriginShift.h"

namespace engine {

namespace {
bool Near(Vec3 a, Vec3 b, float tolerance) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(tolerance))); }

int Votes(std::span<const Vec3> deltas, Vec3 candidate, float tolerance) {
    int n = 0;
    for (Vec3 d : deltas) n += Near(d, candidate, tolerance) ? 1 : 0;
    return n;
}
}  // namespace

Vec3 SharedShift(std::span<const Vec3> deltas, float tolerance) {
    Vec3 best{0, 0, 0};
    int bestVotes = Votes(deltas, best, tolerance);
    // A handful of surfaces: counting the votes for each is cheap enough.
    for (Vec3 d : deltas) {
        const int v = Votes(deltas, d, tolerance);
        if (v > bestVotes) {
            best = d;
            bestVotes = v;
        }
    }
    return best;
}

}  // namespace engine
