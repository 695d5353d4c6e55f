#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialTask.h"

class InteractableObject;
namespace engine {
class TextLabel;
}

// The tutorial: a fixed list of tasks done in order. The places where actions happen
// report them here; an action that matches the current task completes it, and the next
// task shows 2 seconds later. The arrow over the target and the advice line come with
// the rest of the tutorial.
class TutorialManager : public engine::Component {
    ENGINE_TYPE(TutorialManager)
public:
    int currentTaskIndex = 0;

    // Shows the current task's message; nothing when there is no current task.
    void SetTask();
    void HandlePickTask(const InteractableObject& picked);
    void HandleTradeTask(const InteractableObject& sold);
    void HandleBuyTask(const InteractableObject& bought);
    void HandleBurnTask(const InteractableObject& burnt);
    void HandleInteractionTask(const InteractableObject& pushed);

private:
    // The task at currentTaskIndex, or null when the index is outside the list.
    const TutorialTask* GetCurrentTask() const;
    // Completes the current task when it has this type and `matches` holds for it.
    template <class Match>
    void Handle(TutorialTask::Type type, Match matches);
    void CompleteTask();

    engine::Ref<engine::TextLabel> taskMessage;
    std::vector<TutorialTask> tasks;
};
