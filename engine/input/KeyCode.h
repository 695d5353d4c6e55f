#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Keyboard keys and mouse buttons (Mouse0 left, Mouse1 right, Mouse2 middle).
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Mouse0, Mouse1, Mouse2,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Mouse2) + 1;
inline constexpr int kMouseButtonCount = 3;

// A real key or mouse button (not None, not outside the enumeration).
inline constexpr bool IsValidKey(KeyCode key) {
    const int i = static_cast<int>(key);
    return i > 0 && i < kKeyCodeCount;
}

// The key of a mouse button: 0 left, 1 right, 2 middle; another number throws.
inline KeyCode MouseButtonKey(int button) {
    if (button < 0 || button >= kMouseButtonCount)
        throw std::invalid_argument("no mouse button " + std::to_string(button) + " (0 left, 1 right, 2 middle)");
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace engine
