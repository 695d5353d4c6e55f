#pragma once
// The wired-up game with a mixer holding the four snapshots of the sound switches, linked
// to the bridge (and to the sound manager where a test asks for it). The switches are put
// back on after each test, as at launch.
#include <string>
#include <vector>

#include "../PlayFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "game/services/AdsManager.h"
#include "game/services/BridgeManager.h"
#include "game/settings/SettingsData.h"

class SettingsFixture : public PlayFixture {
protected:
    void TearDown() override {
        SettingsData::isMusicEnabled = SettingsData::isEffectsEnabled = true;
        PlayFixture::TearDown();
    }

    // Builds the play scene and the mixer before anything is created.
    void BuildWithMixer() {
        engine::Scene::ActivationBatch batch(scene());
        BuildPlay();
        engine::GameObject& m = Make("Mixer");
        mixer = &m.AddComponent<engine::AudioMixer>();
        std::vector<engine::AudioMixerSnapshot> snapshots;
        for (const char* name : {"MusicWithEffects", "MusicWithNoEffects", "EffectsWithNoMusic", "NoMusicNoEffects"})
            snapshots.emplace_back(name);
        mixer->SetSnapshots(std::move(snapshots));
        bridge = scene().FindAnyObjectByType<BridgeManager>(true);
        ads = scene().FindAnyObjectByType<AdsManager>(true);
        Field(*bridge, "audioMixer", "Mixer");
    }

    // The snapshots asked for so far, with their times, in order.
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        for (const engine::AudioMixerTransition& t : mixer->transitions())
            out.push_back(t.snapshot + " " + std::to_string(t.duration).substr(0, 3));
        return out;
    }

    engine::AudioMixer* mixer = nullptr;
    BridgeManager* bridge = nullptr;
    AdsManager* ads = nullptr;
};
