/*
 * Takes a tile from closed to open around its open animation. Initialize silences the build sound,
 * turns the targets' logic off and subscribes to the animation's end. Open starts the animation,
 * and its end event fades the sound and runs SetUpOpened, which turns the colliders off and the
 * logic on. Initialize must come before Open, since without the subscription the end of a reveal
 * would not reach SetUpOpened.
 */
#include "game/economy/Tiles/WorldTile.h"

#include "engine/physics/Collider.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/DynamicAudioSources/FadingAudioSource.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"
#include "game/economy/Tiles/Animations/TileOpenAnimation.h"

namespace Quorvane::Tiles
{

void WorldTile::Initialize()
{
    // A repeated run would subscribe the end handler again and turn off the logic of a tile that
    // is already open.
    if (_initialized)
        return;
    _initialized = true;
    if (!_openAnimation)
        Helpers::ThrowMisconfigured(*this, "WorldTile", "has no _openAnimation");
    if (Audio::DynamicAudioSources::FadingAudioSource* source = _buildFadingSound.Get())
    {
        source->Initialize();
        source->ChangeSoundImmediately(_buildSound.Get());
        source->JumpToZeroVolume();
    }
    for (const auto& target : _enableDisableTargets)
        if (Triggers::ILogicEnableableDisableable* logic = target.Get())
        {
            logic->Initialize();
            logic->DisableLogic();
        }
    // Subscribed before the animation is initialised, so an end raised during that call is not
    // missed.
    _openAnimation->OpenAnimationEnded.Subscribe(this, &WorldTile::OnOpenAnimationEnded);
    _openAnimation->Initialize(*this);
}

void WorldTile::Open()
{
    _openAnimation->StartOpenAnimation();
    if (Audio::DynamicAudioSources::FadingAudioSource* source = _buildFadingSound.Get())
        source->ChangeSoundImmediately(_buildSound.Get());
}

void WorldTile::OpenImmediate()
{
    _openAnimation->OpenImmediate();
    // Once more: a tile without pieces raises no end of its own.
    SetUpOpened();
}

void WorldTile::OnOpenAnimationEnded(Animations::TileOpenAnimation&)
{
    if (Audio::DynamicAudioSources::FadingAudioSource* source = _buildFadingSound.Get())
        source->FadeVolumeToZero();
    SetUpOpened();
}

// Can run twice for one opening, from the animation's end event and again from OpenImmediate, so
// each step here has to tolerate being repeated.
void WorldTile::SetUpOpened()
{
    _openAnimation->StopOpenAnimation();
    SetCollidersEnabled(false);
    for (const auto& target : _enableDisableTargets)
        if (Triggers::ILogicEnableableDisableable* logic = target.Get())
            logic->EnableLogic();
}

void WorldTile::SetCollidersEnabled(bool enabled)
{
    // Empty entries in the list are skipped.
    for (const auto& collider : _blockColliders)
        if (engine::Collider* blocker = collider.Get())
            blocker->SetEnabled(enabled);
}

void WorldTile::OnDestroy()
{
    if (Animations::TileOpenAnimation* animation = _openAnimation.Get())
        animation->OpenAnimationEnded.Unsubscribe(this, &WorldTile::OnOpenAnimationEnded);
}

void WorldTile::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_openAnimation", _openAnimation);
    visitor("_buildSound", _buildSound);
    visitor("_buildFadingSound", _buildFadingSound);
    visitor("_blockColliders", _blockColliders);
    visitor("_enableDisableTargets", _enableDisableTargets);
}

} // namespace Quorvane::Tiles
