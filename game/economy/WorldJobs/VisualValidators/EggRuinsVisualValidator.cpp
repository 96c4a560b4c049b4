/*
 * Makes this job's look follow the one currently chosen on another job. A map pairs looks of that
 * job with looks of this one; the validator finds the entry in its own list that holds a mapped
 * look, switches the visuals and points the entry at the new data. OnInitialized has to run first,
 * as it gathers the mapped looks.
 */
#include "game/economy/WorldJobs/VisualValidators/EggRuinsVisualValidator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/Openers/WorldJobStaticOpenVisualData.h"
#include "game/economy/WorldJobs/WorldJob.h"

namespace Quorvane::WorldJobs::VisualValidator
{

void EggRuinsVisualValidator::OnInitialized()
{
    // Cleared so that a repeated initialization does not list the looks twice.
    _allRvVisuals.clear();
    for (const VisualsMapEntry& entry : _visualsMap)
        _allRvVisuals.push_back(entry.Value);
}

void EggRuinsVisualValidator::ValidatedVisuals()
{
    const WorldJob* eggJob = _eggJobVisual.Get();
    const WorldJobStaticOpenVisualData* chosen = eggJob ? eggJob->CurrentJobData() : nullptr;
    std::vector<JobVisualData>* ownLooks = OriginalVisuals();
    // A chosen look implies a job, so eggJob can be used below without another test.
    if (!chosen || !ownLooks)
        return;
    JobVisualData* ownMapped = nullptr;
    for (JobVisualData& own : *ownLooks)
    {
        for (const JobVisualData& mapped : _allRvVisuals)
            if (own.StaticVisualData.Get() == mapped.StaticVisualData.Get())
            {
                ownMapped = &own;
                break;
            }
        if (ownMapped)
            break;
    }
    const JobVisualData* chosenLook = nullptr;
    for (const VisualsMapEntry& entry : _visualsMap)
        if (entry.Key.Get() == chosen)
        {
            chosenLook = &entry.Value;
            break;
        }
    if (!ownMapped || !chosenLook)
    {
        engine::Log::ErrorF("'{}' cannot follow the look of job '{}': {}; its looks stay as they are",
                            GetGameObject().Name(), eggJob->GetGameObject().Name(),
                            chosenLook ? "none of its job's looks is a mapped look" : "that look has no mapping");
        return;
    }
    // The chosen look is among those switched off here, so it has to be switched on afterwards.
    for (const JobVisualData& mapped : _allRvVisuals)
        mapped.SetVisualsActive(false);
    chosenLook->SetVisualsActive(true);
    // The new data is a mapped look too, so the next call finds this entry again. With keys 1 and
    // 2 mapped to X and Y, choosing 2 turns X into Y, and choosing 1 later turns it back.
    ownMapped->StaticVisualData = chosenLook->StaticVisualData;
}

void EggRuinsVisualValidator::VisualsMapEntry::Reflect(engine::FieldVisitor& visitor)
{
    visitor("Key", Key);
    visitor("Value", Value);
}

void EggRuinsVisualValidator::Reflect(engine::FieldVisitor& visitor)
{
    JobVisualValidator::Reflect(visitor);
    visitor("_eggJobVisual", _eggJobVisual);
    visitor("_visualsMap", _visualsMap);
}

} // namespace Quorvane::WorldJobs::VisualValidator
