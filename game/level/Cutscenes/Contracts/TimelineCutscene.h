#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "engine/timeline/Timeline.h"

namespace Quorvane::Level::Cutscenes
{

// An authored cut-scene sequence, played through the scene's cut-scene player: its engine timeline (`_timeline`),
// whose tracks and signals the player plays on its scene. Without one it lasts 0 s.
class TimelineCutscene final : public engine::Asset
{
public:
    TimelineCutscene() = default;
    explicit TimelineCutscene(engine::Ref<engine::Timeline> timeline) : _timeline(std::move(timeline)) {}

    // The timeline's length; 0 without one. [Units: s]
    double Duration() const;
    // The sequence to play; empty for a bare cut-scene.
    engine::Ref<engine::Timeline> Timeline() const { return _timeline; }

    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::Timeline> _timeline;
};

} // namespace Quorvane::Level::Cutscenes
