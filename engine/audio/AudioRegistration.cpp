/*
 * Registers the two audio components and, as an asset type, AudioClip, each under a string equal
 * to its class name.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine
{

void RegisterAudioComponents(ComponentRegistry& registry)
{
    registry.Register<AudioSource>("AudioSource");
    registry.Register<AudioListener>("AudioListener");
    registry.RegisterAsset<AudioClip>("AudioClip");
}

} // namespace engine
