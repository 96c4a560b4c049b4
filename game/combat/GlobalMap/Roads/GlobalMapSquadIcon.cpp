/*
 * Moves a reusable icon along a route in step with a running raid. PathToFollow must be filled
 * before AttachToRaid, which samples it at once. The attached flag and the raid are set and
 * cleared together, and updates and taps do nothing without both.
 */
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"

#include <utility>

namespace Quorvane::Map
{

GlobalMapSquadIcon::GlobalMapSquadIcon() : _pathToFollow(PATH_CAPACITY) {}

void GlobalMapSquadIcon::Construct(Audio::IGlobalAudioPlayer& audioPlayer,
                                   ShowRaidProgressRequest requestShowRaidProgress)
{
    _audioPlayer.Reset(&audioPlayer);
    _requestShowRaidProgress = std::move(requestShowRaidProgress);
}

void GlobalMapSquadIcon::Initialize()
{
    _isTimeLeftShown = false;
    if (UI::Details::TimeLeftTimerText* label = _timeLeftText.Get())
    {
        label->Initialize();
        label->HideImmediate();
    }
}

void GlobalMapSquadIcon::AttachToRaid(Combat::Raid::ActiveRaidData& raidData, engine::Component& startPoint,
                                      engine::Component& targetPoint)
{
    _attachedToRaid = true;
    _raid = &raidData;
    _startPoint.Reset(&startPoint);
    _targetPoint.Reset(&targetPoint);
    // Needs the raid set above. Without it the icon would stay where its previous raid left it
    // until the next update.
    UpdatePositionAndTime();
    _isTimeLeftShown = true;
    if (UI::Details::TimeLeftTimerText* label = _timeLeftText.Get())
        label->Show();
}

void GlobalMapSquadIcon::UpdatePositionAndTime()
{
    if (!_attachedToRaid || !_raid)
        return;
    float fraction = 1.0f;
    // Fraction 0 is the start of the route and 1 the raid point. With 0.3 of the stage passed, the
    // way out gives 0.3 and the way back 1 - 0.3 = 0.7. Any state not named here counts as the way
    // back.
    switch (_raid->CurrentState())
    {
    case Combat::Raid::RaidState::GoingToTarget: fraction = _raid->StatePassedTimeNormalized(); break;
    case Combat::Raid::RaidState::Raiding: fraction = 1.0f; break;
    default: fraction = 1.0f - _raid->StatePassedTimeNormalized(); break;
    }
    engine::Vector3 position{0.0f};
    engine::Vector3 direction{0.0f};
    _pathToFollow.SamplePointByDistanceNormalized(fraction, position, direction);
    GetTransform().SetPosition(position);
    _timeLeft = _raid->StateMoveLeftTime();
    if (UI::Details::TimeLeftTimerText* label = _timeLeftText.Get())
        label->SetTimeLeftBySecondsLeft(_timeLeft);
}

void GlobalMapSquadIcon::Activate()
{
    if (!_attachedToRaid || !_raid)
        return;
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
    // Empty until the second Construct overload has run, and calling an empty std::function
    // throws.
    if (_requestShowRaidProgress)
        _requestShowRaidProgress(_raid->RaidToPlay());
}

void GlobalMapSquadIcon::Reflect(engine::FieldVisitor& visitor)
{
    MapInteractablePoint::Reflect(visitor);
    visitor("_timeLeftText", _timeLeftText);
}

void GlobalMapSquadIcon::Release()
{
    // The raids service lets a returned raid go at the end of the frame: a free icon must not keep it.
    ResetData();
    GetGameObject().SetActive(false);
    // Raised last: a listener may hand the icon out again at once, and clearing or switching it
    // off afterwards would undo the new attachment.
    _released.Raise(*this);
}

void GlobalMapSquadIcon::ResetData()
{
    // Only the attachment is cleared; the last time left and the label's shown flag keep their
    // values.
    _attachedToRaid = false;
    _raid = nullptr;
    _startPoint.Reset(nullptr);
    _targetPoint.Reset(nullptr);
}

} // namespace Quorvane::Map
