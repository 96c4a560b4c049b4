#include "game/core/Maker/Taptic.h"

#include "engine/core/Application.h"
#include "engine/platform/Haptics.h"

namespace
{
void Play(engine::HapticPattern pattern)
{
    if (engine::Application::IsEditor())
        return;
    engine::Haptics::Play(pattern); // the package itself honours the global switch
}
} // namespace

bool Taptic::TapticOn()
{
    return engine::Haptics::Enabled();
}
void Taptic::SetTapticOn(bool on)
{
    engine::Haptics::SetEnabled(on);
}

void Taptic::Selection()
{
    Play(engine::HapticPattern::Selection);
}
void Taptic::Success()
{
    Play(engine::HapticPattern::Success);
}
void Taptic::Warning()
{
    Play(engine::HapticPattern::Warning);
}
void Taptic::Failure()
{
    Play(engine::HapticPattern::Failure);
}
void Taptic::Light()
{
    Play(engine::HapticPattern::LightImpact);
}
void Taptic::Medium()
{
    Play(engine::HapticPattern::MediumImpact);
}
void Taptic::Heavy()
{
    Play(engine::HapticPattern::HeavyImpact);
}
void Taptic::SoftImpact()
{
    Play(engine::HapticPattern::SoftImpact);
}
void Taptic::RigidImpact()
{
    Play(engine::HapticPattern::RigidImpact);
}
void Taptic::Default()
{
    Play(engine::HapticPattern::Vibrate);
}
