#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Level::Cutscenes
{
class TimelineCutscene;
}

namespace Quorvane::Level::TimelineCutscenes
{
class ITimelineCutscenesPlayer;
}

namespace Quorvane::Environment::LevelDesign
{

// Its own object shown (or hidden) while a cut-scene plays and the other way once it ends. Nothing is set at
// start: the object stays as authored until the first cut-scene starts.
class ShowHideWithCutSceneActive final : public engine::Component
{
public:
    enum class ShowAction
    {
        Show = 0,
        Hide = 1,
    };

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCutsceneStarted(Level::TimelineCutscenes::ITimelineCutscenesPlayer& player,
                           const Level::Cutscenes::TimelineCutscene& cutscene);
    void OnCutsceneEnded(Level::TimelineCutscenes::ITimelineCutscenesPlayer& player,
                         const Level::Cutscenes::TimelineCutscene& cutscene);

    ShowAction _whenCutsceneActive = ShowAction::Show;
    engine::Ref<Level::TimelineCutscenes::ITimelineCutscenesPlayer> _cutscenesPlayer;
};

} // namespace Quorvane::Environment::LevelDesign

template <> struct engine::EnumNames<Quorvane::Environment::LevelDesign::ShowHideWithCutSceneActive::ShowAction>
{
    static constexpr std::array values{engine::EnumValue{"Show", 0}, engine::EnumValue{"Hide", 1}};
};
