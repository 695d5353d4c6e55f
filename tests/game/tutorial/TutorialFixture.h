#pragma once
// A HUD with its canvas, a main camera at the origin looking along +z on a 1000 x 500
// screen, and a way to set private scene fields the way a scene file does.
#include "../GameFixture.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/hud/HudManager.h"

class TutorialFixture : public GameFixture {
protected:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 500;

    void SetUp() override {
        GameFixture::SetUp();
        engine.Service<engine::InputSystem>().SetScreenSize(kWidth, kHeight);
        engine::Scene::ActivationBatch batch(scene());
        hud = &Make("Hud");
        hud->AddComponent<engine::Canvas>();
        // Only a link target here: the HUD's own start-up is tested with the HUD.
        hudManager = &hud->AddComponent<HudManager>();
        hudManager->SetEnabled(false);
        engine::GameObject& cameraObject = Make("Camera");
        cameraObject.SetTag("MainView");
        camera = &cameraObject.AddComponent<engine::Camera>();
    }

    // Sets a field through the class's declaration, as the scene loader does.
    template <class T>
    static void SetLink(T& target, const char* field, engine::Component* value) {
        Links ctx(value ? &value->gameObject() : nullptr, value);
        T::StaticType().FindField(field)->load(target, engine::Json("link"), ctx);
    }
    template <class T>
    static void SetLink(T& target, const char* field, engine::GameObject* value) {
        Links ctx(value, nullptr);
        T::StaticType().FindField(field)->load(target, engine::Json("link"), ctx);
    }
    template <class T>
    static void SetField(T& target, const char* field, const engine::Json& value) {
        Links ctx(nullptr, nullptr);
        T::StaticType().FindField(field)->load(target, value, ctx);
    }

    engine::GameObject* hud = nullptr;
    HudManager* hudManager = nullptr;
    engine::Camera* camera = nullptr;

private:
    class Links final : public engine::LoadContext {
    public:
        Links(engine::GameObject* g, engine::Component* c) : g_(g), c_(c) {}
        engine::GameObject* ResolveObject(const engine::Json&) override { return g_; }
        engine::Component* ResolveComponent(const engine::Json&, const engine::TypeInfo&) override { return c_; }
        engine::Template ResolveTemplate(const engine::Json&) override { return {}; }

    private:
        engine::GameObject* g_;
        engine::Component* c_;
    };
};
