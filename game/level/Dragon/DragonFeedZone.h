#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/core/Timers/SimpleTimer.h"

#include <string>
#include <vector>

namespace engine
{
class Object;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Characters
{
class Character;
class IPlayerProvider;
class Player;
namespace Visual
{
class DragonVisual;
}
} // namespace Quorvane::Characters

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::GenericAnimations
{
class GenericTransformAnimation;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::FloatingWindows
{
class FloatingWindowsCanvas;
}

namespace Quorvane::UI::SpentResources
{
class SpentResourcesCanvas;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::Dragon
{

class GlobalPlayerDragon;

// The dragon's feeding spot, on the dragon: the hero walking up opens the feed window over it, and the dragon
// answers each feeding (a glow, a bite, icons flying into its mouth, now and then a line of the hero) and each
// level it reaches (a pulse, its size; the reward pose at a new main level). It grows from `_startScale` at main
// level 0 to `_finalScale` at the endless level.
//
// A main canvas without floating windows or spent canvas, or a scene without speech bubbles, is accepted: there
// is no window, icon or line, and one warning the first time one is wanted.
class DragonFeedZone final : public engine::Component
{
public:
    // The dragon visual's scale for a main level. [Units: local scale]
    engine::Vector3 ScaleForMainLevel(int mainLevelIndex) const;
    // Icons flown per feeding of `count`, and their spacing. [Units: s]
    int FlyingIconsCount(int count) const;
    float DelayBetweenFlyingIcons(int count) const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPlayerEntered(Characters::Player& player);
    void OnPlayerExited(Characters::Player& player);
    void OnDragonLogicEnabled(engine::Object& sender);
    void OnDragonLogicDisabled(engine::Object& sender);
    void OnDragonFed(WorldResources::WorldResourceType* resourceType, int count);
    void OnReachedNextSubLevel();
    void OnReachedNewMainLevel();
    void PlayEatAnimationUnlessRewarded();
    void PlayUnstoppable(int animationHash);
    void UpdateScale();
    void SpeakUpgradeDialog();
    engine::Routine Glow();
    engine::Routine FlyIcons(WorldResources::WorldResourceType* resourceType, int iconsCount, float delay);
    // Warns once what of the scene's services the zone went without.
    void WarnMissingServices();

    engine::Ref<Characters::Character> _dragon;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    engine::Ref<Characters::Visual::DragonVisual> _dragonVisual;
    engine::Ref<GenericAnimations::GenericTransformAnimation> _scaleAnimation;
    engine::Vector3 _startScale{1.0f};
    engine::Vector3 _finalScale{1.0f};
    // [Units: s]
    float _glowTime = 0.3f;
    engine::Ref<Core::Sounds::SoundData> _upgradeSound;
    engine::Ref<Core::Sounds::SoundData> _feedSound;
    // Spelt as the designers know it.
    engine::Ref<engine::ParticleSystem> _upgrdeParticles;
    engine::Ref<engine::ParticleSystem> _eatParticles;
    engine::Ref<engine::Transform> _mouthPoint;
    // [Units: s]
    float _flyingItemsAnimationTime = 1.0f;
    // [Units: s]
    float _minDelayBetweenFlyingItems = 0.1f;
    // [Units: s]
    float _delayBeforeUpdateDialogs = 10.0f;
    std::vector<engine::Ref<Dialogs::DialogData>> _playerUpgradeDialogs;

    engine::Ref<GlobalPlayerDragon> _globalPlayerDragon;
    engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<Characters::IPlayerProvider> _playerProvider;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<UI::SpentResources::SpentResourcesCanvas> _spentCanvas;
    // Starts run out, so that the first feeding of a visit speaks.
    Helpers::SimpleTimer _delayDialogTimer{0.0f};

    engine::RoutineHandle _glowRoutine;
    std::string _missingServices;
    bool _started = false;
};

} // namespace Quorvane::Dragon
