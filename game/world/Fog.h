#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Keeps the fog over the player at the fog's own starting height.
class Fog : public engine::Component {
    ENGINE_TYPE(Fog)
public:
    engine::Ref<engine::Transform> player;

protected:
    void Start() override;
    void Update() override;

private:
    void CheckFields() const;

    engine::Vec3 playerStartPosition{0, 0, 0};  // the fog's own start, despite the name
};
