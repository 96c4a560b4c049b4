#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobVisualValidator.h"
#include "game/economy/WorldJobs/JobVisualData.h"

#include <vector>

namespace Quorvane::WorldJobs
{
class WorldJob;
class WorldJobStaticOpenVisualData;
} // namespace Quorvane::WorldJobs

namespace Quorvane::WorldJobs::VisualValidator
{

// Lets a job's looks follow another job's chosen look: the mapped look of the other job's choice is shown, and
// the job's own look in the mapped slot takes its data. A choice without a mapping, or a job without a mapped
// look, logs an error and changes nothing.
class EggRuinsVisualValidator final : public JobVisualValidator
{
public:
    // One entry of the designer's map from the other job's look data to the look shown for it.
    struct VisualsMapEntry
    {
        engine::Ref<WorldJobStaticOpenVisualData> Key;
        JobVisualData Value;

        void Reflect(engine::FieldVisitor& visitor);
    };

    void ValidatedVisuals() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;

private:
    engine::Ref<WorldJob> _eggJobVisual;
    std::vector<VisualsMapEntry> _visualsMap;
    std::vector<JobVisualData> _allRvVisuals;
};

} // namespace Quorvane::WorldJobs::VisualValidator
