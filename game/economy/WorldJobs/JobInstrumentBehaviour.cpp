/*
 * Lends a tool to the character who starts one of the listed states and brings it back later.
 * Initialize records the tool's resting pose and start durability and subscribes to the states and
 * the job. An abort or a change to an unlisted state only marks the tool for removal; Update then
 * counts the delay, watches the user's distance and calls ReturnInstrument, which takes the tool
 * out of the hand and starts the flight home. Durability is counted separately and only switches
 * the tool object on or off.
 */
#include "game/economy/WorldJobs/JobInstrumentBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/WorldJob.h"

#include <algorithm>

namespace Quorvane::WorldJobs
{

void JobInstrumentBehaviour::Awake()
{
    Initialize();
}

void JobInstrumentBehaviour::Initialize()
{
    // Both Awake and outside callers may get here, in either order. A second run would subscribe
    // the handlers again and could record a worn durability or a tool that is away from its
    // resting place.
    if (_initialized)
        return;
    _initialized = true;
    _startDurability = _durability;
    if (Characters::HandInstrument* tool = _instrument.Get())
    {
        engine::Transform& transform = tool->GetTransform();
        _defaultInstrumentWorldPosition = transform.Position();
        _defaultInstumentLocalPosition = transform.LocalPosition();
        _defaultInstrumentLocalRotation = transform.LocalRotation();
        _defaultInstrumentLocalScale = transform.LocalScale();
        // The resting parent is the frame for the return flight, matching the local position and
        // rotation that ReturnInstrument passes.
        _returnAnimation.Initialize(transform.Parent());
    }
    for (const auto& state : _activateWithStates)
    {
        if (!state)
            continue;
        state->StateJobStarted.Subscribe(this, &JobInstrumentBehaviour::OnStateJobStarted);
        state->StateJobAborted.Subscribe(this, &JobInstrumentBehaviour::OnStateJobAborted);
    }
    if (WorldJob* job = _mainJob.Get())
        job->StateChanged.Subscribe(this, &JobInstrumentBehaviour::OnStateChanged);
}

bool JobInstrumentBehaviour::IsListed(const JobStates::WorldJobState& state) const
{
    // Empty entries in the list never match, since the address of a reference is not null.
    return std::any_of(_activateWithStates.begin(), _activateWithStates.end(),
                       [&state](const engine::Ref<JobStates::WorldJobState>& listed)
                       { return listed.Get() == &state; });
}

void JobInstrumentBehaviour::OnStateJobStarted(JobStates::WorldJobState&, Characters::Character& character)
{
    Characters::HandInstrument* tool = _instrument.Get();
    if (!GetGameObject().ActiveInHierarchy() || !tool)
        return;
    // A restart during the delay cancels the pending return, and a return flight already under way
    // is stopped so that it does not keep moving a tool that is in a hand again.
    _shouldRemoveInsturment = false;
    _returnAnimation.StopItemMoving(*tool);
    _characterToUseInstrument = character;
    character.EquipInstrumentInHand(*tool, _handToEquip);
    tool->ActivateAdditionalEffects();
}

void JobInstrumentBehaviour::OnStateJobAborted(JobStates::WorldJobState&, Characters::Character& character)
{
    // Aborts by anyone but the present holder of the tool are ignored.
    if (_characterToUseInstrument.Get() != &character)
        return;
    _passedTime = 0.0f;
    _shouldRemoveInsturment = true;
}

void JobInstrumentBehaviour::OnStateChanged(JobStates::WorldJobState& state)
{
    // Moving between listed states keeps the tool in hand. An unlisted state restarts the delay
    // from zero, even if an abort had already begun it.
    if (IsListed(state) || !_characterToUseInstrument)
        return;
    _passedTime = 0.0f;
    _shouldRemoveInsturment = true;
}

void JobInstrumentBehaviour::Update()
{
    if (_shouldRemoveInsturment)
    {
        _passedTime += engine::Time::DeltaTime();
        // With the default delay of 1.5 s and frames of 0.5 s, the third frame returns the tool.
        // Until then, walking far enough away returns it early.
        if (_passedTime >= _delayBeforeStartReturn)
            ReturnInstrument();
        else
            CheckDistance();
    }
    // Tested again rather than joined with an else, because ReturnInstrument may just have cleared
    // the flag; the flight then advances in the same frame.
    if (!_shouldRemoveInsturment)
        _returnAnimation.UpdateItemMove(engine::Time::DeltaTime());
    if (_alwaysTryDistanceRemove && _characterToUseInstrument)
        CheckDistance();
}

void JobInstrumentBehaviour::CheckDistance()
{
    Characters::Character* user = _characterToUseInstrument.Get();
    if (!user)
        return;
    const engine::Vector3 origin =
        _useInstrumentWorldPositionAsOrigin ? _defaultInstrumentWorldPosition : GetTransform().Position();
    const engine::Vector3 offset = user->GetTransform().Position() - origin;
    // Squared lengths avoid a square root. With the default of 3, an offset of (3, 0, 0) gives 9
    // >= 9, so the exact limit already returns the tool.
    if (engine::Vec::SqrMagnitude(offset) >= _distanceFromOrignToReturn * _distanceFromOrignToReturn)
        ReturnInstrument();
}

void JobInstrumentBehaviour::ReturnInstrument()
{
    _shouldRemoveInsturment = false;
    Characters::HandInstrument* tool = _instrument.Get();
    Characters::Character* user = _characterToUseInstrument.Get();
    if (tool)
    {
        // The user may be gone by now; the tool still flies home, it just has no hand to be taken
        // from.
        if (user)
            user->RemoveEquippedInstrument(*tool, _handToEquip);
        _returnAnimation.MoveItemTo(*tool, _defaultInstumentLocalPosition, _defaultInstrumentLocalRotation);
        tool->DeactivateAdditionalEffects();
    }
    // Cleared even without a tool, so that CheckDistance and OnStateChanged have no user left to
    // act on.
    _characterToUseInstrument = nullptr;
}

void JobInstrumentBehaviour::DecreaseDurability()
{
    --_durability;
    // Starting from 1000, the thousandth call hides the tool. Further calls go on counting below
    // zero, and RestoreDurability sets the start value whatever the count has reached.
    if (_durability <= 0)
        if (Characters::HandInstrument* tool = _instrument.Get())
            tool->GetGameObject().SetActive(false);
}

void JobInstrumentBehaviour::RestoreDurability()
{
    _durability = _startDurability;
    if (Characters::HandInstrument* tool = _instrument.Get())
        tool->GetGameObject().SetActive(true);
}

void JobInstrumentBehaviour::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_durability", _durability);
    visitor("_handToEquip", _handToEquip);
    visitor("_instrument", _instrument);
    visitor("_mainJob", _mainJob);
    visitor("_activateWithStates", _activateWithStates);
    visitor("_delayBeforeStartReturn", _delayBeforeStartReturn);
    visitor("_distanceFromOrignToReturn", _distanceFromOrignToReturn);
    visitor("_alwaysTryDistanceRemove", _alwaysTryDistanceRemove);
    visitor("_useInstrumentWorldPositionAsOrigin", _useInstrumentWorldPositionAsOrigin);
    visitor("_returnAnimation", _returnAnimation);
}

} // namespace Quorvane::WorldJobs
