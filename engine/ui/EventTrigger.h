#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp };

template <>
struct EnumNames<EventTriggerType> {
    static constexpr const char* names[] = {"PointerDown", "PointerUp"};
};

// Listeners for the pointer going down on its object and coming up again (a button held
// to buy). A player's pointer reaches it through UiInput::PointerDown and PointerUp.
// Scene field "triggers": [{"eventID": "PointerDown", "calls": [UiCall, ...]}, ...].
class EventTrigger : public Component {
    ENGINE_TYPE(EventTrigger)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        UiEvent<> callback;
    };

    // Every entry of the event's kind runs, in list order.
    std::vector<Entry> triggers;

    Entry& AddEntry(EventTriggerType eventID);

    // Runs the entries of that kind as they were when it began; a listener may change the
    // list meanwhile.
    void Dispatch(EventTriggerType eventID);
};

template <>
struct FieldCodec<EventTrigger::Entry> {
    static void Load(EventTrigger::Entry& entry, const Json& j, LoadContext& ctx);
    static void Store(const EventTrigger::Entry& entry, Json& j, StoreContext& ctx);
};

}  // namespace engine
