#pragma once
// A small engine for widget tests: objects by name, field loading as a scene file does it,
// and a component with operations that scene-bound calls can reach.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace uitest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Stands in for a game component whose operations the scene binds to widgets.
class Switchboard : public engine::Component {
    ENGINE_TYPE(Switchboard)
public:
    void MusicToggle() { Journal().push_back(name() + ".MusicToggle"); }
    void Fail() { throw std::runtime_error("mixer missing"); }
    void FailOddly() { throw 42; }  // not a std::exception
    void SelectLanguage(const std::string& language) { Journal().push_back(name() + ".SelectLanguage(" + language + ")"); }
};

// References in test documents are object names.
class NameContext : public engine::LoadContext {
public:
    explicit NameContext(engine::Scene& scene) : scene_(scene) {}
    engine::GameObject* ResolveObject(const engine::Json& ref) override {
        if (ref.is_null()) return nullptr;
        if (!ref.is_string()) throw engine::FieldError("expected an object name");
        engine::GameObject* g = scene_.FindObjectByName(ref.get<std::string>(), true);
        if (!g) throw engine::FieldError("no object \"" + ref.get<std::string>() + "\"");
        return g;
    }
    engine::Component* ResolveComponent(const engine::Json&, const engine::TypeInfo&) override { return nullptr; }
    engine::Template ResolveTemplate(const engine::Json&) override { return {}; }

private:
    engine::Scene& scene_;
};

class NameStore : public engine::StoreContext {
public:
    engine::Json RefOf(const engine::GameObject* g) override { return g ? engine::Json(g->name()) : engine::Json(); }
    engine::Json RefOf(const engine::Component*) override { return {}; }
};

class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    engine::Scene& scene() { return engine.scene(); }
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    }
    // Sets fields as the scene loader does (each through its declaration), then runs the
    // class's checks. Throws FieldError naming the field.
    void Load(engine::Component& c, const engine::Json& fields);
    engine::Json Store(const engine::Component& c, const std::string& field);

    engine::Engine engine;
    engine::LogCapture log;
};

}  // namespace uitest
