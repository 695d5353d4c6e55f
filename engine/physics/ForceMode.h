#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,           // newtons, spread over the next physics step
    Acceleration,    // like Force, regardless of mass
    Impulse,         // change of momentum, now: velocity changes by impulse / mass
    VelocityChange,  // change of velocity, now, regardless of mass
};

}  // namespace engine
