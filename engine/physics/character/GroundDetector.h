#pragma once
#include "engine/core/Component.h"
#include "engine/physics/character/GroundInfo.h"

namespace engine {

class CharacterCapsule;

// Finds the ground under a character capsule by sweeping it a short way down.
class GroundDetector : public Component {
    ENGINE_TYPE(GroundDetector)
public:
    float groundTolerance = 0.05f;  // ground this far below the capsule still counts
    float maxFloorAngle = 45;       // degrees from up; steeper ground is not floor
    CharacterCapsule* capsule = nullptr;  // null takes the one on this object

    // Fills ground and returns true when there is ground within the tolerance;
    // otherwise clears ground and returns false.
    bool DetectGround(GroundInfo& ground);

private:
    void CheckFields() const;
    CharacterCapsule* Capsule();

    bool reportedMissing_ = false;
};

}  // namespace engine
