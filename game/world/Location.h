/*
 * Describes a chunk by its kind and by two lists of objects to switch on mobile devices, and gives
 * the kinds their text names.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

class BridgeManager;
namespace engine {
class GameObject;
}

// The root of one chunk of the world.
class Location : public engine::Component {
    ENGINE_TYPE(Location)
public:
    enum class Type { Town = 0, PointOfInterest = 1 };

    Type type = Type::PointOfInterest;
    std::vector<engine::Ref<engine::GameObject>> disableInMobile;
    std::vector<engine::Ref<engine::GameObject>> enableInMobile;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<BridgeManager> bridgeManager;
};

// The names follow the enumerator values, 0 then 1. The specialization sits in the header because
// it must be declared before its first use.
template <>
struct engine::EnumNames<Location::Type> {
    static constexpr const char* names[] = {"Town", "PointOfInterest"};
};
