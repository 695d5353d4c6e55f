#include "game/tutorial/TutorialManager.h"

#include <cstdio>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/TextLabel.h"
#include "game/interaction/InteractableObject.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Loc.h"

using namespace engine;

ENGINE_DEFINE_TYPE(TutorialManager, Component) {
    t.Field("taskMessage", &TutorialManager::taskMessage);
    t.Field("tasks", &TutorialManager::tasks);
    t.Field("currentTaskIndex", &TutorialManager::currentTaskIndex);
    t.Operation("SetTask", &TutorialManager::SetTask);
}

const TutorialTask* TutorialManager::GetCurrentTask() const {
    if (currentTaskIndex < 0 || currentTaskIndex >= static_cast<int>(tasks.size())) return nullptr;
    return &tasks[static_cast<size_t>(currentTaskIndex)];
}

void TutorialManager::SetTask() {
    const TutorialTask* task = GetCurrentTask();
    if (!task || !taskMessage) return;
    taskMessage->gameObject().SetActive(true);
    taskMessage->SetText(Loc::LookupValue(task->message));
}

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
    const TutorialTask& task = tasks[static_cast<size_t>(currentTaskIndex)];
    if (taskMessage) taskMessage->gameObject().SetActive(false);
    // Takes back the target's highlight: a later aim shows it white, on the visible parts.
    if (GameObject* target = task.targetObject.get(); Alive(target)) {
        if (Outline* outline = target->GetComponent<Outline>()) {
            outline->SetEnabled(false);
            outline->SetOutlineColor(kWhite);
            outline->SetOutlineMode(OutlineMode::OutlineVisible);
        }
    }
    char name[48];
    std::snprintf(name, sizeof name, "task_%04d_completed", currentTaskIndex);
    AnalyticsManager::ReportEvent(name);
    ++currentTaskIndex;
    Invoke("SetTask", 2);
}
