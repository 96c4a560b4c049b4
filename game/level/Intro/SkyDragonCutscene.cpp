/*
 * Flies one shared dragon object along either of two configured paths, each set off once by its
 * own trigger. Start checks the setup, prepares the parts of the animation common to both flights,
 * hides the dragon and subscribes. A trigger handler unsubscribes itself and calls Fly, which
 * loads that path's poses and duration, shows the dragon and enables the component. Update then
 * advances the animation until its end callback hides the dragon and disables the component again.
 */
#include "game/level/Intro/SkyDragonCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"

#include <string>

namespace Quorvane::Level::Intro
{

namespace
{
constexpr const char* ComponentName = "SkyDragonCutscene";
} // namespace

// `name` is the field's name and goes into the message, as in "has no _farAwayFlying.StartPoint",
// so that the two flights can be told apart.
void SkyDragonCutscene::CheckFlight(const FlyData& flight, const char* name) const
{
    if (!flight.StartTrigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, std::string("has no ") + name + ".StartTrigger");
    if (!flight.StartPoint)
        Helpers::ThrowMisconfigured(*this, ComponentName, std::string("has no ") + name + ".StartPoint");
    if (!flight.EndPoint)
        Helpers::ThrowMisconfigured(*this, ComponentName, std::string("has no ") + name + ".EndPoint");
}

void SkyDragonCutscene::Start()
{
    if (!_dragon)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _dragon");
    // Both flights are checked before anything is subscribed, because their triggers are
    // dereferenced without a test at the end of Start.
    CheckFlight(_farAwayFlying, "_farAwayFlying");
    CheckFlight(_overBridgeFlying, "_overBridgeFlying");
    _audioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    if (!_audioPlayer)
        Helpers::ThrowMisconfigured(*this, ComponentName, "found no IGlobalAudioPlayer among the project services");

    // One straight curve serves position, turn and scale, so they progress together at an even
    // rate: a quarter of the way through the time, each is a quarter of the way to its target.
    const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    _moveAnimation.SetTransformTarget(_dragon.Get());
    _moveAnimation.SetPositionCurveXZ(linear);
    _moveAnimation.SetPositionCurveY(linear);
    _moveAnimation.SetRotationCurve(linear);
    _moveAnimation.SetScaleCurve(linear);
    _moveAnimation.SetUpdatePosition(true);
    _moveAnimation.SetUpdateRotation(true);
    // Turned the short way between the two poses, not through the angles' full difference.
    _moveAnimation.SetUseEulerAngles(false);
    _moveAnimation.SetUpdateScale(true);
    // Set once, as both flights end the same way.
    _moveAnimation.SetOnAnimationEndedAction([this](Helpers::UberTransformLocalAnimation&) { OnAnimationEnded(); });

    _dragon->GetGameObject().SetActive(false);
    // Nothing needs updating until a flight starts.
    SetEnabled(false);
    _farAwayFlying.StartTrigger->ItemEntered().Subscribe(this, &SkyDragonCutscene::OnFarAwayEntered);
    _overBridgeFlying.StartTrigger->ItemEntered().Subscribe(this, &SkyDragonCutscene::OnOverBridgeEntered);
}

void SkyDragonCutscene::OnFarAwayEntered(Characters::Player&)
{
    // ItemEntered may be raised again by later entries; unsubscribing first keeps this flight to a
    // single run.
    if (Triggers::PlayerTrigger* trigger = _farAwayFlying.StartTrigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &SkyDragonCutscene::OnFarAwayEntered);
    Fly(_farAwayFlying);
}

void SkyDragonCutscene::OnOverBridgeEntered(Characters::Player&)
{
    if (Triggers::PlayerTrigger* trigger = _overBridgeFlying.StartTrigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &SkyDragonCutscene::OnOverBridgeEntered);
    Fly(_overBridgeFlying);
}

void SkyDragonCutscene::Fly(const FlyData& flight)
{
    const engine::Transform* from = flight.StartPoint.Get();
    const engine::Transform* to = flight.EndPoint.Get();
    engine::Transform* dragon = _dragon.Get();
    if (!from || !to || !dragon)
        return;
    // Both ends of the range are equal, so a FlyTime of 5 gives 5 to 5 and leaves no spread in the
    // duration.
    _moveAnimation.SetAnimationTimeRange(engine::Vector2{flight.FlyTime, flight.FlyTime});
    // The points' local values become the dragon's local pose, so the flight matches the points as
    // placed in the scene when they share the dragon's parent space. Both flights use the same
    // animation object, so every value that differs between them is set again here.
    _moveAnimation.SetStartLocalPosition(from->LocalPosition());
    _moveAnimation.SetTargetLocalPosition(to->LocalPosition());
    _moveAnimation.SetStartRotation(from->LocalEulerAngles());
    _moveAnimation.SetTargetRotation(to->LocalEulerAngles());
    _moveAnimation.SetStartScale(from->LocalScale());
    _moveAnimation.SetTargetScale(to->LocalScale());
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlaySound(flight.SoundToPlay.Get());
    dragon->GetGameObject().SetActive(true);
    _moveAnimation.StartAnimation();
    // Without this Update would not run and the dragon would not move.
    SetEnabled(true);
}

void SkyDragonCutscene::Update()
{
    _moveAnimation.Update(engine::Time::DeltaTime());
}

void SkyDragonCutscene::OnAnimationEnded()
{
    // Hidden at the end of the path, ready to be shown again if the other flight is still to come.
    if (engine::Transform* dragon = _dragon.Get())
        dragon->GetGameObject().SetActive(false);
    SetEnabled(false);
}

void SkyDragonCutscene::OnDestroy()
{
    // Removes the subscription of a flight that was never set off; for one already flown there is
    // nothing left to remove.
    if (Triggers::PlayerTrigger* trigger = _farAwayFlying.StartTrigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
    if (Triggers::PlayerTrigger* trigger = _overBridgeFlying.StartTrigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
}

void SkyDragonCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_dragon", _dragon);
    visitor("_farAwayFlying", _farAwayFlying);
    visitor("_overBridgeFlying", _overBridgeFlying);
}

} // namespace Quorvane::Level::Intro
