#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Image;
class TextLabel;

// Tweens of widgets, started on their engine's TweenSystem. The widget is each tween's
// target (for DOKill) and its link: once the widget is destroyed the tween is killed
// instead of writing to it. On a destroyed widget nothing starts and the handle is empty.
// They run on game time unless SetUpdate(true) is asked for.

// The whole colour, alpha included.
Tween DOColor(TextLabel& label, Color end, float duration);
Tween DOColor(Image& image, Color end, float duration);

// The alpha only: red, green and blue stay whatever they are meanwhile.
Tween DOFade(TextLabel& label, float endAlpha, float duration);
Tween DOFade(Image& image, float endAlpha, float duration);
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);

// Kills every tween whose target is this widget; returns how many.
int DOKill(TextLabel& label, bool complete = false);
int DOKill(Image& image, bool complete = false);
int DOKill(CanvasGroup& group, bool complete = false);

}  // namespace engine
