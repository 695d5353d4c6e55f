#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A picture on a canvas, tinted by its colour, drawn up to its fill amount (a progress
// bar fills from 0 to 1). Switched off and on as a component.
class Image : public Component {
    ENGINE_TYPE(Image)
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1; not a number counts as 0

private:
    void CheckFields() const;

    Sprite sprite_;
    Color color_ = kWhite;
    float fillAmount_ = 1;
};

}  // namespace engine
