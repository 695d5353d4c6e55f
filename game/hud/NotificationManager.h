#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"

namespace engine {
class TextLabel;
}

// Short texts on the HUD: stacked notifications that fade in and out, and one
// single-line message that shows for a while and then fades.
class NotificationManager : public engine::Component {
    ENGINE_TYPE(NotificationManager)
public:
    engine::Template notificationPrefab;  // a text label
    float fadeDuration = 0.5f;
    float displayTime = 2;
    float verticalSpacing = 40;

    // The all-zero colour keeps the template's colour.
    void ShowNotification(const std::string& notification, engine::Color color = {0, 0, 0, 0});
    void ShowNotificationMessage(const std::string& message, float duraction = 2);

    const std::vector<engine::Ref<engine::TextLabel>>& notifications() const { return activeNotifications; }

protected:
    void Update() override;

private:
    void UpdateNotificationPositions();
    engine::Routine HideNotification(engine::TextLabel* label);
    void HideNotificationMessage();
    // Rejects a scene without the template or the message label.
    void CheckFields() const;

    std::vector<engine::Ref<engine::TextLabel>> activeNotifications;
    engine::Ref<engine::TextLabel> interectionMessageText;
    float interectionMessageTimer = 0;
    bool showInterectionMessage = false;
    bool messageFading_ = false;
    engine::Tween messageFade_;
};
