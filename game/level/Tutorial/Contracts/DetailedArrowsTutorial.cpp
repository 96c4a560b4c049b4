/*
 * Turns game events into destinations for the ground arrows. Construct stores the collaborators,
 * Initialize checks the production steps, and StartGuidance subscribes to the hero's pile and
 * inventory, the listed steps' storages and the level progression. Reports of changed stock or
 * payment lead to UpdateDestination, which reads the current zone, picks a place and hands it to
 * _targetChanger; Update runs that object's clock, and its event draws the path.
 * _currentSpendZoneTarget ties the handlers together: while it is empty, changes of stock are
 * ignored.
 */
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TransformUtils.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Tutorial/Contracts/DetailedJobData.h"

#include <algorithm>
#include <string>

namespace Quorvane::Tutorial::DetailedArrows
{

namespace
{
using WorldResources::WorldResourcesHolder;

// A missing storage counts as an empty one.
int StoredOfType(const WorldResourcesHolder* storage, const WorldResources::WorldResourceType* type)
{
    return storage ? storage->ResourcesCountOfType(type) : 0;
}

// Walks the previous steps from `entry` depth first; `path` holds the steps being walked. A step met again on
// the path closes a cycle, on which the job search would walk for ever.
void ThrowOnCycle(DetailedJobData& entry, std::vector<const DetailedJobData*>& path,
                  std::vector<const DetailedJobData*>& cleared)
{
    // A cleared step has had everything behind it walked without meeting a cycle, so a step shared
    // by several chains is walked once.
    if (std::find(cleared.begin(), cleared.end(), &entry) != cleared.end())
        return;
    if (std::find(path.begin(), path.end(), &entry) != path.end())
    {
        // The message starts at the repeated step, not at the start of the walk: with A, B, C on
        // the path and B met again it reads "B -> C -> B".
        std::string cycle;
        for (auto it = std::find(path.begin(), path.end(), &entry); it != path.end(); ++it)
            cycle += (*it)->GetGameObject().Name() + " -> ";
        cycle += entry.GetGameObject().Name();
        Helpers::ThrowMisconfigured(entry, "DetailedJobData", "comes back to itself through _previousJobs: " + cycle);
    }
    path.push_back(&entry);
    for (const auto& previous : entry.PreviousJobs())
        ThrowOnCycle(*previous, path, cleared);
    // The step leaves the path once its previous steps are done. Two branches that share a step
    // are therefore no cycle; only a step that leads back to itself is.
    path.pop_back();
    cleared.push_back(&entry);
}
} // namespace

void DetailedArrowsTutorial::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_startsAfter", _startsAfter);
    visitor("_jobsAndResourceData", _jobsAndResourceData);
}

void DetailedArrowsTutorial::Construct(Progression::LevelProgression& levelProgression, Characters::Player& player,
                                       Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization,
                                       Environment::PointingArrows::ArrowsToLevelProgression& arrowsToLevelProgression)
{
    _levelProgression.Reset(&levelProgression);
    _player.Reset(&player);
    _arrowPathVisualization.Reset(&arrowPathVisualization);
    _arrowsToLevelProgression.Reset(&arrowsToLevelProgression);
    // The pile and inventory found here are the ones whose events are listened to. Either may be
    // null, and later uses check for that. The counting helpers below ask the character again on
    // each call.
    _playerResourceHolder.Reset(player.FindResourcesHolder());
    _metaStorage.Reset(player.MetaStorage());
}

void DetailedArrowsTutorial::Initialize()
{
    if (_initialized)
        return;
    // Runs before anything else, because the loops below dereference the entries without a check.
    for (const auto& entry : _jobsAndResourceData)
        if (!entry)
            Helpers::ThrowMisconfigured(*this, "DetailedArrowsTutorial", "has an empty slot in _jobsAndResourceData");
    // Every step the search may walk to starts, the listed ones and those they name as previous.
    std::vector<DetailedJobData*> pending;
    for (const auto& entry : _jobsAndResourceData)
        pending.push_back(entry.Get());
    while (!pending.empty())
    {
        DetailedJobData* entry = pending.back();
        pending.pop_back();
        // Skipping initialised steps also ends this walk when the steps form a cycle, which is
        // looked for only afterwards.
        if (entry->IsInitialized())
            continue;
        // Must come before the previous steps are pushed: it refuses empty slots among them, and
        // both this walk and ThrowOnCycle rely on that.
        entry->Initialize();
        for (const auto& previous : entry->PreviousJobs())
            pending.push_back(previous.Get());
    }
    std::vector<const DetailedJobData*> path;
    std::vector<const DetailedJobData*> cleared;
    for (const auto& entry : _jobsAndResourceData)
        ThrowOnCycle(*entry, path, cleared);
    _tempJobs.reserve(_jobsAndResourceData.size());
    // Set only after the checks have passed, so an error thrown above leaves the component
    // uninitialised.
    _initialized = true;

    if (!_startsAfter || _startsAfter->IsOpened())
        StartGuidance();
    else
        _startsAfter->Completed.Subscribe(this, &DetailedArrowsTutorial::OnStartsAfterCompleted);
}

void DetailedArrowsTutorial::OnStartsAfterCompleted(Level::Progression::ProgressTarget& target)
{
    // The wait is over after one completion, so the subscription goes before the guidance starts.
    target.Completed.Unsubscribe(this, &DetailedArrowsTutorial::OnStartsAfterCompleted);
    StartGuidance();
}

void DetailedArrowsTutorial::StartGuidance()
{
    // Does nothing before Construct has supplied the collaborators, and keeps a second call from
    // subscribing everything twice.
    if (_guidanceStarted || !_levelProgression || !_player || !_arrowPathVisualization || !_arrowsToLevelProgression)
        return;
    _guidanceStarted = true;
    _targetChanger.ArrowsPathChanged().Subscribe(
        [this](engine::Transform& origin, const engine::Vector3& target)
        {
            if (_arrowPathVisualization)
                _arrowPathVisualization->ShowPath(origin, target);
        });
    // Switched off before the first destination is chosen, so that the automatic mode and this
    // component do not both steer the arrows.
    _arrowsToLevelProgression->SetAutoUpdateArrowsWithLevelProgression(false);
    if (_metaStorage)
    {
        _metaStorage->AddedNewResource().Subscribe(this, &DetailedArrowsTutorial::OnMetaStorageChanged);
        _metaStorage->RemovedResource().Subscribe(this, &DetailedArrowsTutorial::OnMetaStorageChanged);
    }
    if (_playerResourceHolder)
    {
        _playerResourceHolder->WorldResourceAdded().Subscribe(this, &DetailedArrowsTutorial::OnHolderChanged);
        _playerResourceHolder->WorldResourceRemoved().Subscribe(this, &DetailedArrowsTutorial::OnHolderChanged);
    }
    for (const auto& entry : _jobsAndResourceData)
    {
        // Not checked for null, since Initialize refuses a step without a result storage.
        WorldResourcesHolder* storage = entry->ResultResourceStorage();
        storage->WorldResourceAdded().Subscribe(this, &DetailedArrowsTutorial::OnHolderChanged);
        storage->WorldResourceRemoved().Subscribe(this, &DetailedArrowsTutorial::OnHolderChanged);
    }
    _levelProgression->ShowedNewTarget().Subscribe(this, &DetailedArrowsTutorial::OnShowedTarget);
    // The event reports only later steps, so the one already current is passed in by hand. It may
    // be null, which is handled like a step without a zone.
    OnShowedNewTarget(_levelProgression->CurrentTarget());
}

void DetailedArrowsTutorial::Update()
{
    _targetChanger.Update(engine::Time::DeltaTime());
}

void DetailedArrowsTutorial::OnShowedNewTarget(Level::Progression::ProgressTarget* newTarget)
{
    // A zone is listened to while its step is current. A step completing on its zone's payment shows the next
    // step before that zone reports itself paid: let go of it first, so that its report does not hide the
    // arrows the next step has just asked for.
    UnsubscribeFromZone();
    // The extraction yields the interface, while the handlers need the events and item state of
    // ResourceSpendZone. A zone of another kind is treated as no zone.
    SpendZones::IResourceSpendZone* found = nullptr;
    auto* zone =
        TryExtractSpendZoneFromTarget(newTarget, found) ? dynamic_cast<SpendZones::ResourceSpendZone*>(found) : nullptr;
    if (zone)
    {
        // Has to be set before UpdateDestination, which reads the zone from this field and returns
        // at once when it is empty.
        _currentSpendZoneTarget.Reset(zone);
        SubscribeToZone(*zone);
        UpdateDestination();
        return;
    }
    _currentTargetState = TargetState::None;
    _currentSpendZoneTarget.Reset();
    _arrowsToLevelProgression->ForceUpdateArrowsToCurrentTarget();
}

void DetailedArrowsTutorial::SubscribeToZone(SpendZones::ResourceSpendZone& zone)
{
    zone.ResourceSpent.Subscribe(this, &DetailedArrowsTutorial::OnResourceSpent);
    zone.AllResourcesSpent.Subscribe(this, &DetailedArrowsTutorial::OnAllResourcesSpent);
}

void DetailedArrowsTutorial::UnsubscribeFromZone()
{
    // The field itself stays set; OnShowedNewTarget replaces or resets it after this call.
    if (SpendZones::ResourceSpendZone* zone = _currentSpendZoneTarget.Get())
    {
        zone->ResourceSpent.UnsubscribeAll(this);
        zone->AllResourcesSpent.UnsubscribeAll(this);
    }
}

int DetailedArrowsTutorial::StillNeeded(const WorldResources::WorldResourceType* resourceType) const
{
    const SpendZones::ResourceSpendZone* zone = _currentSpendZoneTarget.Get();
    if (!zone || !resourceType)
        return 0;
    // A filled entry does not end the search: if the first entry of the kind is filled and a
    // second one lacks 4, the result is 4.
    for (const SpendZones::SpendData& data : zone->ResourcesToSpend())
        if (data.ResourceType() == resourceType && !data.IsFilled())
            return data.ResourcesToSpentLeft();
    return 0;
}

void DetailedArrowsTutorial::UpdateDestination()
{
    SpendZones::ResourceSpendZone* zone = _currentSpendZoneTarget.Get();
    if (!zone)
        return;
    engine::Transform& hero = _player->GetTransform();
    // One needed item is enough to send the hero to the zone, even if it does not cover the need:
    // with 3 missing and 1 carried, the arrows lead to the zone, not to a pile.
    if (CharacterHasAnyResourceToSpendInSpendZone(*_player, *zone))
    {
        _currentTargetState = TargetState::SpendZone;
        _targetChanger.ChangePath(hero, zone->GetTransform().Position());
        return;
    }
    // List order is priority: the first entry that is needed, in stock and has a place to stand
    // wins, however far away it is. With 3 missing, a pile of 2 and nothing on the hero, the sum
    // is 2 and the entry qualifies; with an empty pile it is 0 and the next is tried.
    for (const auto& entry : _jobsAndResourceData)
    {
        const WorldResources::WorldResourceType* resource = entry->ResultResource();
        if (StillNeeded(resource) <= 0 || StoredOfType(entry->ResultResourceStorage(), resource) +
                                                  CharactersResourcesOfTypeCount(*_player, resource) <=
                                              0)
            continue;
        // A pile whose job is unknown, or not running, has no place to stand at: the next entry is asked.
        const WorldJobs::WorldJob* storageJob = entry->ResultStorageJob();
        const WorldJobs::JobStates::WorldJobState* state = storageJob ? storageJob->CurrentJobState() : nullptr;
        if (!state)
            continue;
        _currentTargetState = TargetState::Storage;
        _targetChanger.ChangePath(hero, state->GetWorkingPosition());
        return;
    }
    // PointAtJob may return without making a request; a destination already shown or waiting then
    // stays as it is.
    _currentTargetState = TargetState::Job;
    PointAtJob();
}

void DetailedArrowsTutorial::PointAtJob()
{
    DetailedJobData* entry = nullptr;
    // Takes the first listed step whose resource the zone lacks. Later entries are not tried, even
    // when this one yields no job.
    for (const auto& candidate : _jobsAndResourceData)
        if (StillNeeded(candidate->ResultResource()) > 0)
        {
            entry = candidate.Get();
            break;
        }
    // Reached when the zone's open needs are all of kinds that no listed step makes, or when
    // nothing is open.
    if (!entry)
        return;
    const WorldJobs::WorldJob* job = ChooseJob(entry);
    // ChooseJob can give null: a step whose storage job was not found in Initialize still reports
    // its stocked pile, and the answer is then that unset job.
    if (!job)
    {
        engine::Log::Error("Job is NULL! Target Job " + entry->GetGameObject().Name(), this);
        return;
    }
    const WorldJobs::JobStates::WorldJobState* state = job->CurrentJobState();
    if (!state)
    {
        engine::Log::Error("Job state is NULL! Job " + job->GetGameObject().Name(), this);
        return;
    }
    _targetChanger.ChangePath(_player->GetTransform(), state->GetWorkingPosition());
}

// Tells whether the hero should go to the step's producing job now. Any one of three signs is
// enough: the job is already producing, all its input storages are stocked, or the hero has an
// item made by a previous step.
bool DetailedArrowsTutorial::ShouldProduce(const DetailedJobData& entry) const
{
    const WorldJobs::JobStates::WorldJobState* state = entry.ProduceJob()->CurrentJobState();
    if (state && state->IsProducingState())
        return true;
    const auto storages = entry.PreProducingStorages();
    // The check for emptiness is needed because all_of is true for an empty range; without it, a
    // step with no input storages would always count as ready. With two storages, one stocked and
    // one empty, the answer here is no.
    if (!storages.empty() && std::all_of(storages.begin(), storages.end(),
                                         [](const auto& storage) { return storage->HasStoredResources(); }))
        return true;
    for (const auto& previous : entry.PreviousJobs())
        if (CharactersResourcesOfTypeCount(*_player, previous->ResultResource()) > 0)
            return true;
    return false;
}

// Walks the chain back to the place where work can go on. Take C made from B, and B made from A,
// with no job running and the hero holding nothing. If all piles are empty, the walk passes C and
// B and ends at A's producing job. If A's pile has stock, the pass at B returns A's storage job
// instead.
WorldJobs::WorldJob* DetailedArrowsTutorial::ChooseJob(DetailedJobData* entry)
{
    const auto closestPrevious = [this](const DetailedJobData& of)
    {
        // _tempJobs is scratch space shared with the loop below, so each user clears and refills
        // it before reading. Callers make sure there is at least one previous step, as the result
        // is dereferenced.
        _tempJobs.clear();
        for (const auto& previous : of.PreviousJobs())
            _tempJobs.push_back(previous.Get());
        return Helpers::TransformUtils::ClosestTo(_tempJobs, _player->Position());
    };
    // At the start of a chain, finished items are fetched before more are made.
    const auto finish = [](const DetailedJobData& at)
    { return at.ResultResourceStorage()->HasStoredResources() ? at.ResultStorageJob() : at.ProduceJob(); };

    if (entry->PreviousJobs().empty())
        return finish(*entry);
    // The step's own pile is not asked here: UpdateDestination has already passed it over, as
    // empty or without a place to stand.
    if (ShouldProduce(*entry))
        return entry->ProduceJob();
    entry = closestPrevious(*entry);
    // Each pass is one step back along the chain, which has no cycles (Initialize refuses them).
    while (true)
    {
        if (entry->PreviousJobs().empty())
            return finish(*entry);
        _tempJobs.clear();
        for (const auto& previous : entry->PreviousJobs())
            if (previous->ResultResourceStorage()->HasStoredResources())
                _tempJobs.push_back(previous.Get());
        // The order of the checks decides the result: a stocked pile one step further back wins
        // over this step's own pile, and that wins over running its job. With nothing stocked the
        // list is empty and the search goes on.
        if (DetailedJobData* stocked = Helpers::TransformUtils::ClosestTo(_tempJobs, _player->Position()))
            return stocked->ResultStorageJob();
        if (entry->ResultResourceStorage()->HasStoredResources())
            return entry->ResultStorageJob();
        if (ShouldProduce(*entry))
            return entry->ProduceJob();
        entry = closestPrevious(*entry);
    }
}

void DetailedArrowsTutorial::OnHeroOrStorageChanged()
{
    const SpendZones::ResourceSpendZone* zone = _currentSpendZoneTarget.Get();
    // While items are still flying into the zone the counts are in between, so the choice is left
    // to OnResourceSpent.
    if (zone && !zone->IsMovingItems())
        UpdateDestination();
}

void DetailedArrowsTutorial::OnMetaStorageChanged(MetaStorages::IMetaStorage&, WorldResources::WorldResourceType&)
{
    OnHeroOrStorageChanged();
}

void DetailedArrowsTutorial::OnHolderChanged(WorldResourcesHolder&, WorldResources::WorldResource&)
{
    OnHeroOrStorageChanged();
}

void DetailedArrowsTutorial::OnResourceSpent(SpendZones::ResourceSpendZone& zone, WorldResources::WorldResourceType&)
{
    // Payments report one by one, so the path is chosen again only when nothing is left in flight.
    // A fully filled zone is left to OnAllResourcesSpent.
    if (zone.IsMovingItems() || zone.IsFullyFilled())
        return;
    const MetaStorages::MetaResourcesSpendPoint* spendPoint = _player->MetaResourcesSpendPoint();
    // Items still on the move in the hero's pile or at his spend point would also change the
    // counts.
    if ((_playerResourceHolder && _playerResourceHolder->HasMovingItems()) ||
        (spendPoint && spendPoint->HasMovingItems()))
        return;
    UpdateDestination();
}

void DetailedArrowsTutorial::OnAllResourcesSpent(SpendZones::ResourceSpendZone& zone)
{
    zone.ResourceSpent.UnsubscribeAll(this);
    zone.AllResourcesSpent.UnsubscribeAll(this);
    // Dropped together with the arrows; otherwise Update would apply the waiting destination later
    // and draw a path to the paid zone.
    _targetChanger.DisableChangingPath();
    _arrowPathVisualization->HideAllArrows();
    // Hiding clears all arrows, including those of a current step without a zone, so these are
    // asked for again.
    if (!_currentSpendZoneTarget)
        _arrowsToLevelProgression->ForceUpdateArrowsToCurrentTarget();
}

void DetailedArrowsTutorial::OnDestroy()
{
    UnsubscribeAll();
}

void DetailedArrowsTutorial::UnsubscribeAll()
{
    // Comes before the guidance check because this subscription is made while the guidance has not
    // started yet.
    if (_startsAfter)
        _startsAfter->Completed.UnsubscribeAll(this);
    if (!_guidanceStarted)
        return;
    if (_levelProgression)
        _levelProgression->ShowedNewTarget().UnsubscribeAll(this);
    if (_metaStorage)
    {
        _metaStorage->AddedNewResource().UnsubscribeAll(this);
        _metaStorage->RemovedResource().UnsubscribeAll(this);
    }
    if (_playerResourceHolder)
    {
        _playerResourceHolder->WorldResourceAdded().UnsubscribeAll(this);
        _playerResourceHolder->WorldResourceRemoved().UnsubscribeAll(this);
    }
    // Entries and storages are checked here, unlike in StartGuidance, because they may be gone by
    // the time this component is destroyed.
    for (const auto& entry : _jobsAndResourceData)
        if (WorldResourcesHolder* storage = entry ? entry->ResultResourceStorage() : nullptr)
        {
            storage->WorldResourceAdded().UnsubscribeAll(this);
            storage->WorldResourceRemoved().UnsubscribeAll(this);
        }
    UnsubscribeFromZone();
}

bool DetailedArrowsTutorial::TryExtractSpendZoneFromTarget(const Level::Progression::ProgressTarget* progressTarget,
                                                           SpendZones::IResourceSpendZone*& spendZone)
{
    spendZone = nullptr;
    // A dynamic_cast of null gives null, so a missing step falls through both branches. An opener
    // that has no zone gives false as well.
    if (const auto* opener = dynamic_cast<const WorldJobs::Openers::WorldOpener*>(progressTarget))
        spendZone = opener->SpendZone();
    else if (const auto* tileOpener = dynamic_cast<const Quorvane::SpendZone::OpenTileBySpendZone*>(progressTarget))
        spendZone = tileOpener->SpendZone();
    return spendZone != nullptr;
}

bool DetailedArrowsTutorial::CharacterHasAnyResourceToSpendInSpendZone(const Characters::Character& character,
                                                                       const SpendZones::IResourceSpendZone& zone)
{
    // Every zone the game places is a ResourceSpendZone; any other kind needs nothing.
    const auto* spendZone = dynamic_cast<const SpendZones::ResourceSpendZone*>(&zone);
    if (!spendZone)
        return false;
    const WorldResources::WorldResourcesHolder* holder = character.FindResourcesHolder();
    const MetaStorages::IMetaStorage* storage = character.MetaStorage();
    for (const SpendZones::SpendData& data : spendZone->ResourcesToSpend())
    {
        const WorldResources::WorldResourceType* kind = data.ResourceType();
        // Filled entries do not count: if the zone has all its wood and lacks 2 stone, a hero with
        // only wood gives false.
        if (data.IsFilled() || !kind)
            continue;
        if (holder && holder->HasResourceOfType(kind))
            return true;
        if (storage && storage->HasStoredResourcesOfType(*kind))
            return true;
    }
    return false;
}

int DetailedArrowsTutorial::CharactersResourcesOfTypeCount(const Characters::Character& character,
                                                           const WorldResources::WorldResourceType* resourceType)
{
    if (!resourceType)
        return 0;
    const MetaStorages::IMetaStorage* storage = character.MetaStorage();
    const WorldResources::WorldResourcesHolder* holder = character.FindResourcesHolder();
    // Either source may be missing and then adds 0: 2 stored and 3 carried give 5, or 3 without a
    // storage.
    return (storage ? storage->StoredResourcesCountOfType(*resourceType) : 0) +
           (holder ? holder->ResourcesCountOfType(resourceType) : 0);
}

} // namespace Quorvane::Tutorial::DetailedArrows
