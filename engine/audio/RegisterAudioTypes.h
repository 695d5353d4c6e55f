#pragma once

namespace engine {

// Makes the audio components known to scene files by their class names.
void RegisterAudioTypes();

}  // namespace engine
