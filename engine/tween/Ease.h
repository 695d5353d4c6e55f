#pragma once
#include <optional>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine {

// The usual published ease curves (Robert Penner's), numbered as tweening libraries
// number them so that scene data may give either the name or the number.
// Unset stands for the default ease.
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when it sets no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The Back curves' overshoot.
inline constexpr float kBackOvershoot = 1.70158f;

// The curve at t (0 at the start, 1 at the end); Back and Elastic leave [0, 1] between.
float EvaluateEase(Ease ease, float t);

// "OutBack" -> Ease::OutBack; nothing for a name that is not an ease (names are case-sensitive).
std::optional<Ease> EaseFromName(std::string_view name);
const char* EaseName(Ease ease);

template <>
struct EnumNames<Ease> {
    static constexpr const char* names[] = {
        "Unset",
        "Linear",
        "InSine", "OutSine", "InOutSine",
        "InQuad", "OutQuad", "InOutQuad",
        "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart",
        "InQuint", "OutQuint", "InOutQuint",
        "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc",
        "InElastic", "OutElastic", "InOutElastic",
        "InBack", "OutBack", "InOutBack",
        "InBounce", "OutBounce", "InOutBounce",
    };
};

}  // namespace engine
