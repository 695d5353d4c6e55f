/*
 * Runs two independent kinds of HUD text. Stacked notifications are copies of a template label,
 * kept oldest first in activeNotifications; each gets its own routine that waits, fades it out,
 * takes it off the list and lets the rest close the gap. The single message reuses one label:
 * showing it sets an end time, Update watches for that time, and the completion callback of the
 * fade switches the label off. The two share fadeDuration.
 */
#include "game/hud/NotificationManager.h"

#include <algorithm>

#include "engine/core/Declare.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

ENGINE_DEFINE_TYPE(NotificationManager, Component) {
    t.Field("notificationPrefab", &NotificationManager::notificationPrefab);
    t.Field("fadeDuration", &NotificationManager::fadeDuration);
    t.Field("displayTime", &NotificationManager::displayTime);
    t.Field("verticalSpacing", &NotificationManager::verticalSpacing);
    t.Field("interectionMessageText", &NotificationManager::interectionMessageText);
    t.Validate(&NotificationManager::CheckFields);
}

namespace {
// Compares the squared length of the four channels with a tiny limit instead of testing for exact
// zeros. Alpha counts too, so opaque black (0, 0, 0, 1) gives 1 and is a real colour.
bool IsNoColor(Color c) {
    const float d = c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a;
    return d < 1e-10f;
}

// Whether the root object of a template carries a text label.
bool RootHasLabel(const TemplateData& data) {
    const Json* components = data.root.is_object() && data.root.contains("components") ? &data.root.at("components") : nullptr;
    if (!components || !components->is_array()) return false;
    for (const Json& c : *components) {
        if (!c.is_object() || !c.contains("type") || !c.at("type").is_string()) continue;
        const TypeInfo* type = TypeRegistry::Find(c.at("type").get<std::string>());
        if (type && type->IsA(TextLabel::StaticType())) return true;
    }
    return false;
}
}  // namespace

void NotificationManager::CheckFields() const {
    // Every notification is a copy of this label; without one, each would be lost.
    if (!notificationPrefab.valid())
        throw FieldError("notificationPrefab must name a template of a text label", "/notificationPrefab");
    if (!RootHasLabel(*notificationPrefab.data()))
        throw FieldError("notificationPrefab \"" + notificationPrefab.path() + "\" has no TextLabel on its root object",
                         "/notificationPrefab");
    // The message methods use this label without a null test and rely on this check.
    if (!interectionMessageText)
        throw FieldError("interectionMessageText must name the message label", "/interectionMessageText");
}

void NotificationManager::ShowNotification(const std::string& notification, Color color) {
    GameObject* object = scene().Instantiate(notificationPrefab, &transform());
    TextLabel* label = object ? object->GetComponent<TextLabel>() : nullptr;
    if (!label) {
        Log::Error(Describe() + ": notificationPrefab \"" + notificationPrefab.path() +
                   "\" gives no text label; notification \"" + notification + "\" not shown");
        if (object) scene().Destroy(object);
        return;
    }
    label->SetText(notification);
    label->SetAlpha(0);
    label->transform().SetLocalScale(Vec3(0.8f));
    if (!IsNoColor(color)) label->SetColor(color);

    // The label joins the list before the positions are worked out, so it gets a slot below the
    // older ones at once.
    activeNotifications.push_back(label);
    UpdateNotificationPositions();

    DOFade(*label, 1, fadeDuration);
    DOScale(label->transform(), Vec3(1), fadeDuration).SetEase(Ease::OutBack);
    StartRoutine(HideNotification(label));
}

void NotificationManager::UpdateNotificationPositions() {
    // The slot follows from the index: with a spacing of 40 the first label goes to 0 and the
    // third to -80. Every entry is dereferenced, so a label must leave the list before its object
    // is destroyed.
    for (size_t i = 0; i < activeNotifications.size(); ++i)
        DOLocalMoveY(activeNotifications[i]->transform(), -static_cast<float>(i) * verticalSpacing, 0.3f)
            .SetEase(Ease::OutQuad);
}

Routine NotificationManager::HideNotification(TextLabel* label) {
    // The wait starts together with the fade-in, so displayTime includes it: with the defaults of
    // 2 and 0.5 the fade-out begins after 2 seconds and the object goes after about 2.5.
    co_await WaitForSeconds{displayTime};
    DOFade(*label, 0, fadeDuration);
    DOScale(label->transform(), Vec3(0.8f), fadeDuration).SetEase(Ease::InBack);
    co_await WaitForSeconds{fadeDuration};
    std::erase(activeNotifications, label);
    scene().Destroy(&label->gameObject());
    UpdateNotificationPositions();
}

void NotificationManager::ShowNotificationMessage(const std::string& message, float duraction) {
    // A new message ends a running fade-out, which would otherwise hide it early.
    if (messageFading_) {
        messageFade_.Kill();
        messageFading_ = false;
    }
    // A fade that was cut short can leave the label partly transparent, so full alpha is put back
    // while the hue stays.
    Color c = interectionMessageText->color();
    c.a = 1;
    interectionMessageText->SetColor(c);
    interectionMessageText->SetText(message);
    interectionMessageTimer = Time::time() + duraction;
    showInterectionMessage = true;
    interectionMessageText->gameObject().SetActive(true);
}

void NotificationManager::Update() {
    // showInterectionMessage stays true until the fade completes; without the messageFading_ test
    // each frame of the fade would start another one.
    if (showInterectionMessage && !messageFading_ && interectionMessageTimer < Time::time()) HideNotificationMessage();
}

void NotificationManager::HideNotificationMessage() {
    const Color shown = interectionMessageText->color();
    messageFading_ = true;
    messageFade_ = DOColor(*interectionMessageText, {shown.r, shown.g, shown.b, 0}, fadeDuration);
    messageFade_.OnComplete([this, shown] {
        messageFading_ = false;
        showInterectionMessage = false;
        // Puts back the colour from before the fade, so the hidden label does not keep an alpha of
        // 0.
        interectionMessageText->SetColor(shown);
        interectionMessageText->gameObject().SetActive(false);
    });
}
