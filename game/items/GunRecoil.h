#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The kick of a shot: the gun model's local pose moves to an offset of the pose it had
// when it started, then back. Kicks overlap; every target is absolute, so it comes to rest.
class GunRecoil : public engine::Component {
    ENGINE_TYPE(GunRecoil)
public:
    engine::Vec3 recoilPosition{0, 0, -0.1f};  // (unit: m)
    engine::Vec3 recoilRotation{-5, 0, 0};     // Euler degrees
    float duration = 0.1f;                     // (unit: s)
    float returnDuration = 0.15f;              // (unit: s)

    void DoRecoil();

protected:
    void Start() override;

private:
    engine::Vec3 originalPosition{0, 0, 0};
    engine::Quat originalRotation{1, 0, 0, 0};
};
