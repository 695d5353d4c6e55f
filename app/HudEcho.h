#pragma once
#include <map>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"

// Without a window, prints what the HUD shows: once a second, every shown text label
// whose text changed since it was last printed ("[hud 12.0 s] Distance: 96m").
class HudEcho final : public engine::EngineSystem {
public:
    explicit HudEcho(engine::Engine& engine) : engine_(engine) {}
    void SetOutput(std::ostream* out) { out_ = out; }

    engine::ServiceOrder order() const override { return engine::ServiceOrder::Diagnostics; }
    void OnEndOfFrame() override;
    void OnSceneUnload(engine::Scene&) override { shown_.clear(); }

private:
    engine::Engine& engine_;
    std::ostream* out_ = nullptr;
    float nextLook_ = 0;
    std::map<std::string, std::string> shown_;  // by object name
};
