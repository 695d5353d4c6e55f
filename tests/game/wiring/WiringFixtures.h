#pragma once
// Test-only classes shaped like the game's: managers linked from anywhere, a unit
// with parts on its own object, a player unit that adds links of its own.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace wiringtest {

class HudManager : public engine::Component {
    ENGINE_TYPE(HudManager)
};
class GameManager : public engine::Component {
    ENGINE_TYPE(GameManager)
};
class TrainManager : public engine::Component {
    ENGINE_TYPE(TrainManager)
};
class FastTrainManager : public TrainManager {
    ENGINE_TYPE(FastTrainManager)
};
class Animator : public engine::Component {
    ENGINE_TYPE(Animator)
};
class CapsuleCollider : public engine::Component {
    ENGINE_TYPE(CapsuleCollider)
};
class UnitSoundController : public engine::Component {
    ENGINE_TYPE(UnitSoundController)
};

class Unit : public engine::Component {
    ENGINE_TYPE(Unit)
public:
    Animator* animator = nullptr;                        // FromSelf
    CapsuleCollider* unitCollider = nullptr;             // FromSelf
    UnitSoundController* unitSoundController = nullptr;  // FromSelf
};

class PlayerUnit : public Unit {
    ENGINE_TYPE(PlayerUnit)
public:
    HudManager* hudManager = nullptr;    // FromAny
    GameManager* gameManager = nullptr;  // FromAny
};

// Declares no links of its own: the walk goes on to Unit's.
class Grunt : public Unit {
    ENGINE_TYPE(Grunt)
};

class TrainStarter : public engine::Component {
    ENGINE_TYPE(TrainStarter)
public:
    TrainManager* trainManager = nullptr;  // FromAny
};

class PlayerController : public engine::Component {
    ENGINE_TYPE(PlayerController)
public:
    engine::Transform* playerBody = nullptr;  // FromParent, order 1
};

// Array links: every unit below it, and every manager of the train in the scene.
class Squad : public engine::Component {
    ENGINE_TYPE(Squad)
public:
    std::vector<Unit*> members;               // FromChild, order 0
    std::vector<TrainManager*> trainManagers;  // FromAny
};

// A class without injectable fields.
class Crate : public engine::Component {
    ENGINE_TYPE(Crate)
public:
    HudManager* preset = nullptr;  // set by hand, not a link the injector knows
};

// Injects itself as the first step of its creation, like the game's classes.
class Burner : public engine::Component {
    ENGINE_TYPE(Burner)
public:
    TrainManager* trainManager = nullptr;  // FromAny
    bool linkedBeforeOwnInjection = false;
    bool creationFinished = false;
    int starts = 0;
    int updates = 0;

protected:
    void Awake() override;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

// A plain object (not a component) that takes links.
class ScoreBoard : public engine::Object {
    ENGINE_TYPE(ScoreBoard)
public:
    HudManager* hudManager = nullptr;  // FromAny
    Animator* animator = nullptr;      // FromType(Unit)
};

}  // namespace wiringtest
