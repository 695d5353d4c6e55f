#pragma once

namespace engine {

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// Local rotation to absolute Euler angles by the shortest arc, or added about the object's own axes
// (which can turn a full 360 degrees and more).
enum class RotateMode { Fast, LocalAxisAdd };

// Full: each shake direction anywhere within the randomness; Harmonic: a more even back-and-forth.
enum class ShakeRandomnessMode { Full, Harmonic };

}  // namespace engine
