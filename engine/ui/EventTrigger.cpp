#include "engine/ui/EventTrigger.h"

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(EventTrigger, Component) { t.Field("triggers", &EventTrigger::triggers); }

namespace {
const char* EventName(EventTriggerType id) { return id == EventTriggerType::PointerDown ? "pointerDown" : "pointerUp"; }
}  // namespace

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType eventID) {
    Entry& e = triggers.emplace_back();
    e.eventID = eventID;
    return e;
}

void EventTrigger::Dispatch(EventTriggerType eventID) {
    // Copies: a listener may add, replace or clear entries while they run.
    std::vector<UiEvent<>> run;
    for (const Entry& e : triggers)
        if (e.eventID == eventID) run.push_back(e.callback);
    for (UiEvent<>& event : run) {
        event.SetOwner(this, EventName(eventID));
        event.Invoke();
    }
}

void FieldCodec<EventTrigger::Entry>::Load(EventTrigger::Entry& entry, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) throw FieldError("expected an entry {\"eventID\": ..., \"calls\": [...]}, found " + JsonTypeName(j));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "eventID" && it.key() != "calls")
            throw FieldError("unknown key \"" + it.key() + "\" in an entry", "/" + it.key());
    EventTrigger::Entry out;
    if (!j.contains("eventID")) throw FieldError("an entry needs an \"eventID\"");
    try {
        FieldCodec<EventTriggerType>::Load(out.eventID, j.at("eventID"), ctx);
    } catch (const FieldError& e) {
        throw FieldError(e.what(), "/eventID" + e.where());
    }
    if (j.contains("calls")) {
        try {
            FieldCodec<std::vector<UiCall>>::Load(out.callback.calls, j.at("calls"), ctx);
        } catch (const FieldError& e) {
            throw FieldError(e.what(), "/calls" + e.where());
        }
    }
    entry = std::move(out);
}

void FieldCodec<EventTrigger::Entry>::Store(const EventTrigger::Entry& entry, Json& j, StoreContext& ctx) {
    j = Json::object();
    FieldCodec<EventTriggerType>::Store(entry.eventID, j["eventID"], ctx);
    FieldCodec<std::vector<UiCall>>::Store(entry.callback.calls, j["calls"], ctx);
}

}  // namespace engine
