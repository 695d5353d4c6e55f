/*
 * Steps through the task list by currentTaskIndex and runs a separate line of timed advice.
 * SetTask shows the current task and aims the arrow; the Handle methods compare a reported action
 * with that task, and a match leads to CompleteTask, which clears the display, reports the event,
 * advances the index and schedules SetTask again. Update watches the shown task for a lost target
 * and starts the advice fade when its time is up. hadTarget_ runs parallel to tasks and must keep
 * the same length.
 */
#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Outline.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "game/interaction/InteractableObject.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Loc.h"
#include "game/tutorial/TutorialArrow.h"

using namespace engine;

ENGINE_DEFINE_TYPE(TutorialManager, Component) {
    t.Field("tutorialArrow", &TutorialManager::tutorialArrow);
    t.Field("taskMessage", &TutorialManager::taskMessage);
    t.Field("adviceMessage", &TutorialManager::adviceMessage);
    t.Field("fadeDuration", &TutorialManager::fadeDuration);
    // Loading goes through SetTasks rather than straight into the field, because hadTarget_ has to
    // be rebuilt with the list.
    t.Property("tasks", &TutorialManager::Tasks, &TutorialManager::SetTasks);
    t.Field("currentTaskIndex", &TutorialManager::currentTaskIndex);
    t.Validate(&TutorialManager::CheckTasks);
    // CompleteTask invokes SetTask by this name, so the two strings must stay equal.
    t.Operation("SetTask", &TutorialManager::SetTask);
}

const TutorialTask* TutorialManager::GetCurrentTask() const {
    // After the last task the index equals the list's size; the null returned then makes SetTask
    // and Handle do nothing, which is how the tutorial ends.
    if (currentTaskIndex < 0 || currentTaskIndex >= static_cast<int>(tasks.size())) return nullptr;
    return &tasks[static_cast<size_t>(currentTaskIndex)];
}

void TutorialManager::CheckTasks() const {
    for (size_t i = 0; i < tasks.size(); ++i) {
        const TutorialTask::Type type = tasks[i].type;
        // Only these two types compare the object itself. The others match by itemType, and for
        // them the target merely guides the arrow. The error names its place by index, such as
        // /tasks/2/targetObject.
        if ((type == TutorialTask::Type::Pick || type == TutorialTask::Type::Interaction) && !tasks[i].targetObject)
            throw FieldError(std::string("a ") + (type == TutorialTask::Type::Pick ? "Pick" : "Interaction") +
                                 " task needs the object to act on as its targetObject",
                             "/tasks/" + std::to_string(i) + "/targetObject");
    }
}

void TutorialManager::SetTasks(std::vector<TutorialTask> list) {
    tasks = std::move(list);
    hadTarget_.clear();
    // Noted while the list is set, because later an empty link could mean either never set or
    // destroyed, and only the second makes a task unreachable.
    for (const TutorialTask& task : tasks) hadTarget_.push_back(task.targetObject.get() != nullptr);
}

void TutorialManager::Start() {
    // Room for the longest task line, so that showing a task allocates nothing.
    if (!taskMessage) return;
    std::size_t longest = 0;
    // Measures the localized text, not the key, since that is what SetTask puts into the label.
    for (const TutorialTask& task : tasks) longest = std::max(longest, Loc::LookupView(task.message).size());
    taskMessage->ReserveText(longest);
}

void TutorialManager::SetTask() {
    // Runs before the task is read, as it may move currentTaskIndex.
    SkipUnreachableTasks();
    const TutorialTask* task = GetCurrentTask();
    if (!task) return;
    // A task without a target leaves the arrow alone; CompleteTask has already hidden it after the
    // previous task.
    if (GameObject* target = task->targetObject.get(); Alive(target) && tutorialArrow) tutorialArrow->SetTarget(target);
    if (!taskMessage) return;
    taskMessage->gameObject().SetActive(true);
    taskMessage->SetText(Loc::LookupView(task->message));
    // Set only once the message is up, so Update's check leaves alone a task still waiting out its
    // delay.
    shownTaskIndex_ = currentTaskIndex;
}

bool TutorialManager::IsUnreachable(int index) const {
    // An index outside the list counts as reachable, which ends the loop in SkipUnreachableTasks
    // when the remaining tasks are all gone.
    if (index < 0 || index >= static_cast<int>(tasks.size())) return false;
    const TutorialTask& task = tasks[static_cast<size_t>(index)];
    const bool needsTarget = task.type == TutorialTask::Type::Pick || task.type == TutorialTask::Type::Interaction;
    return needsTarget && hadTarget_[static_cast<size_t>(index)] && !Alive(task.targetObject.get());
}

bool TutorialManager::SkipUnreachableTasks() {
    bool skipped = false;
    // Passes several in a row: if the targets of tasks 2 and 3 are gone and 4 is fine, the index
    // goes from 2 to 4.
    while (IsUnreachable(currentTaskIndex)) {
        Log::Info("Tutorial: task " + std::to_string(currentTaskIndex) + " is passed over: its target is gone");
        ++currentTaskIndex;
        skipped = true;
    }
    return skipped;
}

void TutorialManager::Update() {
    // The task on screen lost its target: nothing can complete it, so show the next one.
    if (shownTaskIndex_ >= 0 && shownTaskIndex_ == currentTaskIndex && IsUnreachable(currentTaskIndex)) {
        // Cleared before SetTask, which sets it again only if there is a further task to show.
        shownTaskIndex_ = -1;
        if (taskMessage) taskMessage->gameObject().SetActive(false);
        if (tutorialArrow) tutorialArrow->Hide();
        SetTask();
    }
    FadeAdviceWhenDue();
}

// Shared path of the five Handle methods below. An action that does not fit the current task is
// dropped, not kept for a later one. The type is compared before `matches` runs, so each matcher
// may rely on the fields its type uses.
template <class Match>
void TutorialManager::Handle(TutorialTask::Type type, Match matches) {
    const TutorialTask* task = GetCurrentTask();
    if (task && task->type == type && matches(*task)) CompleteTask();
}

namespace {
// A task whose target is empty or gone matches no object.
bool IsTarget(const TutorialTask& task, const InteractableObject& object) {
    return Alive(task.targetObject.get()) && task.targetObject.get() == &object.gameObject();
}
}  // namespace

void TutorialManager::HandlePickTask(const InteractableObject& picked) {
    Handle(TutorialTask::Type::Pick, [&](const TutorialTask& task) { return IsTarget(task, picked); });
}
// Trade, buy and burn tasks accept any object of the right kind, whereas pick and interaction
// tasks want the one object named.
void TutorialManager::HandleTradeTask(const InteractableObject& sold) {
    Handle(TutorialTask::Type::Trade, [&](const TutorialTask& task) { return sold.type == task.itemType; });
}
void TutorialManager::HandleBuyTask(const InteractableObject& bought) {
    Handle(TutorialTask::Type::Buy, [&](const TutorialTask& task) { return bought.type == task.itemType; });
}
void TutorialManager::HandleBurnTask(const InteractableObject& burnt) {
    Handle(TutorialTask::Type::Burn, [&](const TutorialTask& task) { return burnt.type == task.itemType; });
}
void TutorialManager::HandleInteractionTask(const InteractableObject& pushed) {
    Handle(TutorialTask::Type::Interaction, [&](const TutorialTask& task) { return IsTarget(task, pushed); });
}

void TutorialManager::CompleteTask() {
    // Read before the index advances; the clean-up below belongs to the finished task.
    const TutorialTask& task = tasks[static_cast<size_t>(currentTaskIndex)];
    if (taskMessage) taskMessage->gameObject().SetActive(false);
    if (tutorialArrow) tutorialArrow->Hide();
    shownTaskIndex_ = -1;
    // Takes back the target's highlight: a later aim shows it white, on the visible parts.
    if (GameObject* target = task.targetObject.get(); Alive(target)) {
        if (Outline* outline = target->GetComponent<Outline>()) {
            outline->SetEnabled(false);
            outline->SetOutlineColor(kWhite);
            outline->SetOutlineMode(OutlineMode::OutlineVisible);
        }
    }
    char name[48];
    // Uses the index of the finished task, so it must precede the increment: task 3 reports
    // "task_0003_completed".
    std::snprintf(name, sizeof name, "task_%04d_completed", currentTaskIndex);
    AnalyticsManager::ReportEvent(name);
    ++currentTaskIndex;
    // The delay leaves a pause with neither message nor arrow between two tasks.
    Invoke("SetTask", 2);
}

void TutorialManager::ShowAdviceMessage(const std::string& message, float duraction) {
    if (!adviceMessage) return;
    // The running fade would hide the new line as it completes.
    if (adviceFade_.IsActive()) adviceFade_.Kill();
    Color c = adviceMessage->color();
    // A fade cut off halfway leaves the label partly transparent, so full opacity is restored for
    // the new line.
    c.a = 1;
    adviceMessage->SetColor(c);
    adviceMessage->SetText(message);
    // Shown at time 10 with the default 2, the line starts to fade just after 12 and, with a
    // fadeDuration of 0.5, is gone about 12.5.
    adviceMessageTimer = Time::time() + duraction;
    showAdviceMessage = true;
    adviceMessage->gameObject().SetActive(true);
}

void TutorialManager::FadeAdviceWhenDue() {
    // Update calls this every frame; the IsActive test keeps a running fade from being started
    // afresh each time.
    if (!showAdviceMessage || adviceFade_.IsActive() || !(adviceMessageTimer < Time::time()) || !adviceMessage) return;
    // Saved before the fade takes alpha to 0, so that HideAdviceMessage can give the label its
    // colour back.
    adviceColor_ = adviceMessage->color();
    Color clear = adviceColor_;
    clear.a = 0;
    adviceFade_ = DOColor(*adviceMessage, clear, fadeDuration).OnComplete([this] { HideAdviceMessage(); });
}

void TutorialManager::HideAdviceMessage() {
    showAdviceMessage = false;
    if (!adviceMessage) return;
    adviceMessage->SetColor(adviceColor_);
    adviceMessage->gameObject().SetActive(false);
}
