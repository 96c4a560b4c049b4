#pragma once

#include "engine/core/Component.h"

namespace engine
{

// The ears, on the main camera: spatial sounds of its engine fade and pan from its place. The global volume
// lives here too.
class AudioListener final : public Component
{
public:
    // The master volume of the current engine's audio, 0..1.
    static float Volume();
    static void SetVolume(float volume);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
