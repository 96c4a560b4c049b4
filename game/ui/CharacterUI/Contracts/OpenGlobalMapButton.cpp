/*
 * Ties the button to three sources: the global map, the level's progression and the raids player.
 * Construct stores them, then Initialize checks them, subscribes and sets the first state. A click
 * only asks the map to activate or deactivate; the visuals change when the map raises Opened or
 * Closed, so they also follow changes started elsewhere. Opening stops the pulse, while closing or
 * a new progression target runs EvaluatePulse, which asks ShouldPulse and starts or stops the glow
 * and scale animation. OnDestroy drops the map subscriptions.
 */
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/WorldWidgets/Contracts/LoopedTransformAnimation.h"

namespace Quorvane::UI::CharacterUI
{

void OpenGlobalMapButton::Construct(Quorvane::Map::IGlobalMap& globalMap,
                                    Core::Raids::GlobalGameRaidsPlayer& gameRaidsPlayer,
                                    Progression::LevelProgression& levelProgression)
{
    _globalMap = engine::Ref<Quorvane::Map::IGlobalMap>(globalMap);
    _raidsPlayer = engine::Ref<Core::Raids::GlobalGameRaidsPlayer>(gameRaidsPlayer);
    _levelProgression = engine::Ref<Progression::LevelProgression>(levelProgression);
}

// Must run after Construct, since a missing button, map, raids player or progression is reported
// as a misconfiguration before anything is subscribed.
void OpenGlobalMapButton::Initialize()
{
    if (!_button)
        Helpers::ThrowMisconfigured(*this, "OpenGlobalMapButton", "has no _button");
    if (!_globalMap || !_raidsPlayer || !_levelProgression)
        Helpers::ThrowMisconfigured(*this, "OpenGlobalMapButton", "was initialised before Construct");

    // Drops the map handlers held by the current tokens before those tokens are overwritten;
    // afterwards they could no longer be unsubscribed.
    Unsubscribe();
    Quorvane::Map::IGlobalMap& map = *_globalMap;
    _openedToken = map.Opened().Subscribe([this](Quorvane::Map::IGlobalMap&) { ApplyOpenedState(); });
    _closedToken = map.Closed().Subscribe([this](Quorvane::Map::IGlobalMap&) { ApplyClosedState(); });
    // Availability can change while the map is open or closed, so the handler picks the state from
    // IsOpened instead of assuming one.
    _availableToken = map.BecameAvailableForPlayer().Subscribe(
        [this](Quorvane::Map::IGlobalMap& availableMap)
        {
            if (availableMap.IsOpened())
                ApplyOpenedState();
            else
                ApplyClosedState();
        });

    if (Details::LoopedTransformAnimation* animation = _scaleAnimation.Get())
        animation->Initialize();
    // Puts glow, animation and icon scale into their resting state first; ApplyClosedState below
    // may then start the pulse through EvaluatePulse.
    StopAnimation();
    _button->onClick.Subscribe([this] { OnClicked(); });
    _levelProgression->ShowedNewTarget().Subscribe([this](Level::Progression::ProgressTarget&) { EvaluatePulse(); });
    ApplyClosedState();
}

// Leaves the button's look alone: the map's own Opened and Closed events bring it up to date.
void OpenGlobalMapButton::OnClicked()
{
    Quorvane::Map::IGlobalMap* map = _globalMap.Get();
    if (!map)
        return;
    if (map->IsOpened())
        map->DeactivateMap();
    else
        map->ActivateMap();
}

// Shows the button without asking AvailableForPlayer, because while the map is open the same
// button is the way to close it.
void OpenGlobalMapButton::ApplyOpenedState()
{
    if (engine::GameObject* closeVisual = _closeMapVisual.Get())
        closeVisual->SetActive(true);
    if (engine::Button* button = _button.Get())
        button->GetGameObject().SetActive(true);
    StopAnimation();
}

// A missing map counts as unavailable and hides the button. The pulse is decided last and reads
// IsOpened again, so it can start only if the map already reports itself closed when it raises
// Closed.
void OpenGlobalMapButton::ApplyClosedState()
{
    if (engine::GameObject* closeVisual = _closeMapVisual.Get())
        closeVisual->SetActive(false);
    Quorvane::Map::IGlobalMap* map = _globalMap.Get();
    if (engine::Button* button = _button.Get())
        button->GetGameObject().SetActive(map && map->AvailableForPlayer());
    EvaluatePulse();
}

// An open map, no progression or no current target means no pulse. A raid-completion target pulses
// at once, whatever the raids player says. Any other target pulses only while there is a current
// mission raid that the player has not completed: with that raid finished once, the result is
// false.
bool OpenGlobalMapButton::ShouldPulse() const
{
    Quorvane::Map::IGlobalMap* map = _globalMap.Get();
    Progression::LevelProgression* progression = _levelProgression.Get();
    if (!map || map->IsOpened() || !progression)
        return false;
    Level::Progression::ProgressTarget* step = progression->CurrentTarget();
    if (!step)
        return false;
    if (dynamic_cast<CompleteRaidProgressTarget*>(step))
        return true;
    Core::Raids::GlobalGameRaidsPlayer* raids = _raidsPlayer.Get();
    Core::Raids::StaticRaidData* missionRaid = raids ? raids->CurrentMissionRaid() : nullptr;
    // A non-null missionRaid implies a non-null raids, which is why raids is used here without its
    // own check.
    return missionRaid && !raids->RaidCompletedByPlayerAtLeastOnce(missionRaid);
}

void OpenGlobalMapButton::EvaluatePulse()
{
    if (ShouldPulse())
        StartAnimation();
    else
        StopAnimation();
}

// Also callable from outside, past ShouldPulse; a later EvaluatePulse or an opening map can still
// stop what it started.
void OpenGlobalMapButton::StartAnimation()
{
    _isPulsing = true;
    if (engine::ParticleSystem* glow = _glowParticles.Get())
        glow->Play();
    if (Details::LoopedTransformAnimation* animation = _scaleAnimation.Get())
        animation->Play();
}

void OpenGlobalMapButton::StopAnimation()
{
    _isPulsing = false;
    if (Details::LoopedTransformAnimation* animation = _scaleAnimation.Get())
        animation->Stop();
    if (engine::ParticleSystem* glow = _glowParticles.Get())
        glow->Stop();
    // The loop can be halted partway through a cycle, so the icon's scale is set back, and only
    // after the animation has stopped and no longer drives it.
    if (engine::Transform* icon = _mapIconVisual.Get())
        icon->SetLocalScale(engine::Vector3{1.0f});
}

// Nothing in this class activates this object again.
void OpenGlobalMapButton::Hide()
{
    GetGameObject().SetActive(false);
}

void OpenGlobalMapButton::Unsubscribe()
{
    // The map outlives the scene; its own unload clearing may already have dropped these.
    if (Quorvane::Map::IGlobalMap* map = _globalMap.Get())
    {
        map->Opened().Unsubscribe(_openedToken);
        map->Closed().Unsubscribe(_closedToken);
        map->BecameAvailableForPlayer().Unsubscribe(_availableToken);
    }
    // Cleared tokens keep a second call, such as OnDestroy after an earlier Unsubscribe, from
    // passing the old ones again.
    _openedToken = {};
    _closedToken = {};
    _availableToken = {};
}

void OpenGlobalMapButton::OnDestroy()
{
    Unsubscribe();
}

// Lists the references set on the component; the map, raids player and progression are left out
// because Construct supplies them.
void OpenGlobalMapButton::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_button", _button);
    visitor("_closeMapVisual", _closeMapVisual);
    visitor("_mapIconVisual", _mapIconVisual);
    visitor("_scaleAnimation", _scaleAnimation);
    visitor("_glowParticles", _glowParticles);
}

} // namespace Quorvane::UI::CharacterUI
