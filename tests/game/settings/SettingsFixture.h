#pragma once
// The wired-up game with the settings menu (panel, open and close buttons, the music and
// effects toggles bound to the sound manager) and a mixer holding the four snapshots of
// the sound switches, linked to the sound manager and the bridge. The choice of language
// is not remembered; the switches and the language are put back after each test, as at launch.
#include <string>
#include <vector>

#include "../PlayFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"
#include "game/services/AdsManager.h"
#include "game/services/BridgeManager.h"
#include "game/settings/SettingsData.h"

class SettingsFixture : public PlayFixture {
protected:
    void TearDown() override {
        SettingsData::isMusicEnabled = SettingsData::isEffectsEnabled = true;
        PlayFixture::TearDown();
    }

    // Builds the play scene, the settings menu and the mixer before anything is created.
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

        engine::Transform* h = &hudManager->transform();
        settingsButton = &Ui("SettingsButton", h).AddComponent<engine::Button>();
        engine::GameObject& menu = Ui("SettingsMenu", h, false);
        closeButton = &Ui("CloseSettings", &menu.transform()).AddComponent<engine::Button>();
        musicToggle = &Ui("MusicToggle", &menu.transform()).AddComponent<engine::Toggle>();
        soundToggle = &Ui("SoundToggle", &menu.transform()).AddComponent<engine::Toggle>();
        Field(*musicToggle, "onValueChangedCalls",
              engine::Json::parse(R"([{"target": "Sound", "component": "SoundManager", "operation": "MusicToggle"}])"));
        Field(*soundToggle, "onValueChangedCalls",
              engine::Json::parse(R"([{"target": "Sound", "component": "SoundManager", "operation": "SoundToggle"}])"));
        Field(*settings, "settingsMenu", "SettingsMenu");
        Field(*settings, "settingsButton", "SettingsButton");
        Field(*settings, "closeSettingsButton", "CloseSettings");
        Field(*soundManager, "audioMixer", "Mixer");
        Field(*soundManager, "musicToggle", "MusicToggle");
        Field(*soundManager, "soundToggle", "SoundToggle");
    }

    // The snapshots asked for so far, each with its time in seconds, in order.
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        for (const engine::AudioMixerTransition& t : mixer->transitions())
            out.push_back(t.snapshot + " " + std::to_string(t.duration).substr(0, 3));
        return out;
    }
    engine::InputScript& Keys() { return engine.Service<engine::InputSystem>().Script(); }
    bool MenuShown() { return Object("SettingsMenu").activeSelf(); }

    engine::AudioMixer* mixer = nullptr;
    BridgeManager* bridge = nullptr;
    AdsManager* ads = nullptr;
    engine::Button* settingsButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* soundToggle = nullptr;
};
