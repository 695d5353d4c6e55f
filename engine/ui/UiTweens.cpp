/*
 * Starts and kills colour and opacity tweens on widgets. The public overloads forward to templates
 * that wrap the widget's getter and setter in lambdas, and Begin hands these to the TweenSystem of
 * the widget's engine with the widget as both target and link. Kill later finds the tweens by that
 * same target.
 */
#include "engine/ui/UiTweens.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

TweenSystem& SystemOf(Component& c) { return c.scene().engine().Service<TweenSystem>(); }

// Callers name T themselves, because it cannot be deduced from a lambda passed as a std::function.
template <class T, class W>
Tween Begin(W& widget, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    // Tested before SystemOf, which reaches the engine through the widget's scene.
    if (!Alive(&widget)) {
        Log::Warning("tween: " + widget.Describe() + " is destroyed; no tween started");
        return Tween();
    }
    return SystemOf(widget).template To<T>(std::move(get), std::move(set), end, duration, &widget).SetLink(&widget);
}

// Text labels and images keep their opacity in their colour.
template <class W>
Tween ColorTween(W& w, Color end, float duration) {
    // The lambdas keep this plain pointer beyond the call; the link set in Begin ends the tween
    // with the widget.
    W* p = &w;
    return Begin<Color>(w, [p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, end, duration);
}

// Fits any widget with alpha and SetAlpha, which is how canvas groups share it with labels and
// images.
template <class W>
Tween Alpha(W& w, float end, float duration) {
    W* p = &w;
    return Begin<float>(w, [p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, end, duration);
}

// By the same pointer the tweens were started with.
template <class W>
int Kill(W& w, bool complete) {
    TweenSystem* system = w.scene().engine().template FindService<TweenSystem>();
    // Without a tween system there is nothing to kill, so the count is 0.
    return system ? system->Kill(static_cast<const void*>(&w), complete) : 0;
}

}  // namespace

Tween DOColor(TextLabel& label, Color end, float duration) { return ColorTween(label, end, duration); }
Tween DOColor(Image& image, Color end, float duration) { return ColorTween(image, end, duration); }

Tween DOFade(TextLabel& label, float endAlpha, float duration) { return Alpha(label, endAlpha, duration); }
Tween DOFade(Image& image, float endAlpha, float duration) { return Alpha(image, endAlpha, duration); }
Tween DOFade(CanvasGroup& group, float endAlpha, float duration) { return Alpha(group, endAlpha, duration); }

int DOKill(TextLabel& label, bool complete) { return Kill(label, complete); }
int DOKill(Image& image, bool complete) { return Kill(image, complete); }
int DOKill(CanvasGroup& group, bool complete) { return Kill(group, complete); }

}  // namespace engine
