/*
 * At the end of a frame, once a second of unscaled time has gone by since the last look, walks the
 * scene's text labels and writes those whose text differs from the one kept in shown_.
 */
#include "app/HudEcho.h"

#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"

using namespace engine;

void HudEcho::OnEndOfFrame() {
    const float now = engine_.clock().unscaledTime;
    if (!out_ || now < nextLook_) return;
    nextLook_ = now + 1;
    std::vector<TextLabel*> labels = engine_.scene().FindObjectsByType<TextLabel>();
    for (TextLabel* label : labels) {
        const std::string& text = label->text();
        if (text.empty()) continue;
        // A new name gets an empty entry, which no text reaching this line equals, so a first text
        // is always printed. Labels of the same name share one entry.
        std::string& last = shown_[label->name()];
        if (last == text) continue;
        last = text;
        char when[32];
        std::snprintf(when, sizeof when, "%.1f", static_cast<double>(engine_.clock().time));
        *out_ << "[hud " << when << " s] " << label->name() << ": " << text << "\n";
    }
}
