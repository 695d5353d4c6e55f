#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "game/items/Item.h"

class TrainManager;
class LocationManager;
namespace engine {
class Collider;
class Outline;
}  // namespace engine

// A world object the player can use: what it is, the line the HUD shows under its
// name, how it is used and the values read when it is. It knows whether the player is
// within reach, keeps itself under the train while it rests on it (under the current
// location otherwise) and switches its outline. It always comes with an Outline.
class InteractableObject : public engine::Component {
    ENGINE_TYPE(InteractableObject)
public:
    enum class Type { None, Coal, TrainStarter, BridgeLever, GoldBar, Oil, Cash, Revolver, Rifle, RevolverAmmo, RifleAmmo };
    enum class Description { None, Fuel, Jewel, Ordinary, Weapon, Ammo };
    enum class Interaction { Pick, Push, Buy };

    bool playerInRange = false;
    bool isOnTrain = false;
    float fuelValue = 0;
    int moneyValue = 0;
    int ammoValue = 0;
    int price = 0;
    Type type = Type::None;
    Description description = Description::None;
    Interaction interaction = Interaction::Pick;
    Item::Type itemType = Item::Type::None;
    bool isHighlighted = false;  // losing aim never switches the outline off
    bool isDestroyable = true;   // picking destroys the object

    // The translated name of the object's type.
    std::string GetItemName() const;
    // The HUD line under the name, or none when there is no line.
    std::optional<std::string> GetDescription() const;
    void ShowOutline();
    void HideOutline();

    // Contacts run while the component is disabled too (a just-dropped object).
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    void Awake() override;

private:
    // Drops the train contacts whose collider has gone (no end is reported for them).
    void ForgetGoneContacts();

    engine::Ref<engine::Outline> outline;
    engine::Ref<TrainManager> trainManager;
    engine::Ref<LocationManager> locationManager;
    // The train colliders in contact, once per begun and not yet ended contact.
    std::vector<engine::Ref<engine::Collider>> currentTrainContacts;
};

template <>
struct engine::EnumNames<InteractableObject::Type> {
    static constexpr const char* names[] = {"None",   "Coal", "TrainStarter", "BridgeLever",  "GoldBar",  "Oil",
                                            "Cash",   "Revolver", "Rifle",    "RevolverAmmo", "RifleAmmo"};
};
template <>
struct engine::EnumNames<InteractableObject::Description> {
    static constexpr const char* names[] = {"None", "Fuel", "Jewel", "Ordinary", "Weapon", "Ammo"};
};
template <>
struct engine::EnumNames<InteractableObject::Interaction> {
    static constexpr const char* names[] = {"Pick", "Push", "Buy"};
};

// The name of a value, as localization keys, templates and log lines use it.
template <class E>
const char* NameOf(E value) {
    return engine::EnumNames<E>::names[static_cast<int>(value)];
}
