#pragma once

namespace engine
{

class ComponentRegistry;

// Registers the audio components by name: "AudioSource", "AudioListener".
void RegisterAudioComponents(ComponentRegistry& registry);

} // namespace engine
