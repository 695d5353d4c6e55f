#pragma once

namespace engine {

// The clocks of one engine. Game time advances by each frame's step times the
// time scale; unscaled time and the frame count go on while the scale is 0.
struct Clock {
    float time = 0;
    float deltaTime = 0;
    float unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is cut to this
    int frameCount = 0;
    bool inFixedStep = false;
};

// Reads the clock of the current engine. Inside a physics step, time and deltaTime
// are those of the fixed step.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static constexpr float kMaxTimeScale = 100;
    static void SetTimeScale(float scale);  // kept between 0 and kMaxTimeScale; not a number counts as 0
    static float fixedDeltaTime();
    static int frameCount();
};

}  // namespace engine
