/*
 * Builds enemy units for the tests of units, brains and the player, and reads back what they show
 * and play. SetUp must run first, since it points the controller library at the shipped animators
 * and creates the clips that the units' sounds name. Objects are tied together by name, a unit's
 * bar being the unit's name followed by "Bar", so unit names must be unique within a scene.
 */
#pragma once
// The wired-up game with enemy units standing in front of the player: each with its
// capsule, animator (the unit controller), sounds and a health bar of its own.
#include <string>
#include <vector>

#include "../PlayFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ControllerLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/hud/Bar.h"
#include "game/units/PlayerUnit.h"
#include "game/units/Unit.h"
#include "game/units/UnitSoundController.h"

class UnitFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        engine::ControllerLibrary::SetRoot(std::string(ASSETS_DIR) + "/animators");
        for (const char* clip : {"hit", "death"}) engine::AudioClip::Create(clip, 0.5f);
    }

    // An enemy at `at` with its bar hidden; `setup` sets its fields before it is created.
    template <class F>
    Unit& Enemy(const std::string& name, engine::Vec3 at, F setup) {
        // Lasts until the function returns, so the capsule, animator, sounds, bar and the changes
        // made by setup are in place before the unit becomes active.
        engine::Scene::ActivationBatch batch(scene());
        engine::GameObject& g = Make(name);
        g.SetTag("Enemy");
        g.transform().SetPosition(at);
        auto& capsule = g.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        g.AddComponent<engine::Animator>().SetController(engine::ControllerLibrary::Load("Unit"));
        auto& sounds = g.AddComponent<UnitSoundController>();
        Field(sounds, "hit", "hit");
        Field(sounds, "death", "death");
        engine::GameObject& bar = Make(name + "Bar", &g.transform());
        bar.AddComponent<engine::Slider>();
        auto& b = bar.AddComponent<Bar>();
        Field(b, "slider", name + "Bar");
        bar.SetActive(false);
        Unit& u = g.AddComponent<Unit>();
        Field(u, "healthBar", name + "Bar");
        // Runs after the defaults are set, so it can override them, and may add further components
        // and children.
        setup(u);
        return u;
    }
    // For tests that need no special fields. The unit still has to live through a frame before its
    // health is filled.
    Unit& Enemy(const std::string& name = "Enemy", engine::Vec3 at = {0, 1.6f, 5}) {
        return Enemy(name, at, [](Unit&) {});
    }

    static engine::GameObject& BarOf(Unit& u) {
        // The second argument makes the search include inactive objects; without it a hidden bar
        // would not be found and the dereference would fail.
        return *u.scene().FindObjectByName(u.gameObject().name() + "Bar", true);
    }
    static float BarValue(Unit& u) { return BarOf(u).GetComponent<engine::Slider>()->value(); }
    // The clips played as one-shots, in the order of the requests. Other kinds of request and
    // one-shots without a clip are left out.
    static std::vector<std::string> SoundsOf(Unit& u) {
        std::vector<std::string> names;
        for (const engine::AudioRequest& r : u.gameObject().GetComponent<engine::AudioSource>()->requests())
            if (r.kind == engine::AudioRequest::Kind::PlayOneShot && r.clip) names.push_back(r.clip.name());
        return names;
    }
    static engine::Animator& AnimatorOf(Unit& u) { return *u.gameObject().GetComponent<engine::Animator>(); }
};
