#pragma once
#include "engine/core/Component.h"

// Where the game meets a host games platform. On this build the device always
// counts as a phone; the pause, sound and authorization hooks come with their work.
class BridgeManager : public engine::Component {
    ENGINE_TYPE(BridgeManager)
public:
    bool IsMobileDevice() const { return true; }
};
