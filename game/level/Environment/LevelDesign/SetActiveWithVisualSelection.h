#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"

#include <array>
#include <vector>

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::WorldJobs::Openers
{
class WorldOpener;
}

namespace Quorvane::Environment::LevelDesign
{

// Shows or hides `_objects` as soon as the opener's variant choice shows something: a previewed variant (before
// the choice is confirmed) or an opened one. `ShowWhenActivated` objects start hidden; `HideWhenActivated` ones
// stay as authored until then.
class SetActiveWithVisualSelection final : public engine::Component
{
public:
    enum class ActionType
    {
        HideWhenActivated = 0,
        ShowWhenActivated = 1,
    };

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnVariantVisualized(WorldJobs::Openers::WorldOpener& opener, int variant);
    void OnOpenerCompleted(Level::Progression::ProgressTarget& opener);
    void PerformAction();

    engine::Ref<WorldJobs::Openers::WorldOpener> _opener;
    ActionType _actionType = ActionType::HideWhenActivated;
    std::vector<engine::Ref<engine::GameObject>> _objects;
};

} // namespace Quorvane::Environment::LevelDesign

template <> struct engine::EnumNames<Quorvane::Environment::LevelDesign::SetActiveWithVisualSelection::ActionType>
{
    static constexpr std::array values{engine::EnumValue{"HideWhenActivated", 0},
                                       engine::EnumValue{"ShowWhenActivated", 1}};
};
