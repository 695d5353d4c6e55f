#pragma once
// A component that writes every call it gets into a shared journal.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace coretest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
    ENGINE_TYPE(Recorder)
public:
    std::string label = "r";
    bool throwInAwake = false;
    int order = 0;
    // Runs after each call is written down, with the call's name ("Update").
    std::function<void(Recorder&, const std::string&)> onCall;

protected:
    int CreationOrder() const override { return order; }
    void Awake() override {
        Note("Awake");
        if (throwInAwake) throw std::runtime_error("links missing");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        Journal().push_back(label + "." + what);
        if (onCall) onCall(*this, what);
    }
};

}  // namespace coretest
