/*
 * Forwards the master volume to the current engine's AudioSystem, and registers the component as
 * the listener of its own engine's AudioSystem while it is enabled. Clearing passes this listener
 * along, so a newer one stays registered.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine
{

float AudioListener::Volume()
{
    return Engine::Current().Module<AudioSystem>().MasterVolume();
}
void AudioListener::SetVolume(float volume)
{
    Engine::Current().Module<AudioSystem>().SetMasterVolume(volume);
}

void AudioListener::OnEnable()
{
    if (auto* system = GetEngine().FindModule<AudioSystem>())
        system->SetListener(this);
}

void AudioListener::OnDisable()
{
    if (auto* system = GetEngine().FindModule<AudioSystem>())
        system->ClearListener(this);
}

} // namespace engine
