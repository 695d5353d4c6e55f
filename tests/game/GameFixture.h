#pragma once
// A small world for the game's tests: an engine with the game's services, the test
// templates, fixed frames of 1/8 s (exact in binary, so times add up exactly).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameTypes.h"

class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        RegisterGameTypes();
        engine::Resources::SetRoot(std::string(TEST_DATA_DIR) + "/resources");
        engine.SetFrameDelta(kFrame);
        engine.Service<engine::InputSystem>();
        engine.Service<engine::TweenSystem>();
    }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }

    engine::Scene& scene() { return engine.scene(); }
    engine::GameObject& Make(const std::string& name, engine::Transform* parent = nullptr) {
        return scene().CreateGameObject(name, parent);
    }
    // Adds a component and gives it its creation calls after the caller has set it up.
    template <class T, class F>
    T& Add(engine::GameObject& g, F setup) {
        engine::Scene::ActivationBatch batch(scene());
        T& c = g.AddComponent<T>();
        setup(c);
        return c;
    }
    template <class T>
    T& Add(engine::GameObject& g) {
        return Add<T>(g, [](T&) {});
    }
    void Frames(int n) { engine.RunFrames(n); }
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s / kFrame + 0.5f)); }

    engine::Engine engine;
};
