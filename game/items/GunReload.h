#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The reload pose: the gun model dips to an offset pose and back over reloadDuration,
// not restarted while it plays.
class GunReload : public engine::Component {
    ENGINE_TYPE(GunReload)
public:
    engine::Vec3 reloadPosition{0, -0.2f, -0.1f};  // (unit: m)
    engine::Vec3 reloadRotation{60, 0, 0};         // Euler degrees
    float reloadDuration = 1;                      // out and back (unit: s)

    void Reload();
    bool playing() const { return isReloading; }

protected:
    void Start() override;

private:
    engine::Vec3 originalPosition{0, 0, 0};
    engine::Quat originalRotation{1, 0, 0, 0};
    bool isReloading = false;
};
