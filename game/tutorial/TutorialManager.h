#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/tutorial/TutorialTask.h"

class InteractableObject;
class TutorialArrow;
namespace engine {
class TextLabel;
}

// The tutorial: a fixed list of tasks done in order. The places where actions happen
// report them here; an action that matches the current task completes it, and the next
// task shows 2 seconds later. The arrow points at the current task's target.
//
// A pick or push task whose target is destroyed before it is done can never be done: it
// is passed over, without a completion event, and the next task shows at once.
class TutorialManager : public engine::Component {
    ENGINE_TYPE(TutorialManager)
public:
    float fadeDuration = 0.5f;  // seconds of the advice line's fade-out
    int currentTaskIndex = 0;

    // Shows the current task's message; nothing when there is no current task.
    void SetTask();
    void HandlePickTask(const InteractableObject& picked);
    void HandleTradeTask(const InteractableObject& sold);
    void HandleBuyTask(const InteractableObject& bought);
    void HandleBurnTask(const InteractableObject& burnt);
    void HandleInteractionTask(const InteractableObject& pushed);
    // One line of timed advice; a new one cuts a running fade-out short.
    void ShowAdviceMessage(const std::string& message, float duraction = 2);

protected:
    void Start() override;
    void Update() override;

private:
    // The task at currentTaskIndex, or null when the index is outside the list.
    const TutorialTask* GetCurrentTask() const;
    // Completes the current task when it has this type and `matches` holds for it.
    template <class Match>
    void Handle(TutorialTask::Type type, Match matches);
    void CompleteTask();
    void HideAdviceMessage();
    void FadeAdviceWhenDue();
    // A pick or push task whose target was set and is gone.
    bool IsUnreachable(int index) const;
    // Moves past unreachable tasks at the current index; true when it passed any.
    bool SkipUnreachableTasks();

    // Refuses a pick or push task without its object: nothing could ever complete it.
    void CheckTasks() const;
    std::vector<TutorialTask> Tasks() const { return tasks; }
    void SetTasks(std::vector<TutorialTask> list);

    engine::Ref<TutorialArrow> tutorialArrow;
    engine::Ref<engine::TextLabel> taskMessage;
    engine::Ref<engine::TextLabel> adviceMessage;
    bool showAdviceMessage = false;
    float adviceMessageTimer = 0;  // game time
    std::vector<TutorialTask> tasks;
    std::vector<bool> hadTarget_;  // per task: the scene gave it a target
    int shownTaskIndex_ = -1;      // the task whose message is on screen
    engine::Tween adviceFade_;
    engine::Color adviceColor_;
};
