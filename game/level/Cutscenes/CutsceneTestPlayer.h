#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Level::Cutscenes
{

class TimelineCutscene;

// A developer aid: plays one cut-scene through the scene's player on request.
class CutsceneTestPlayer final : public engine::Component
{
public:
    // Plays `_cutscene` without a callback; a missing cut-scene is a content error.
    void StartCutscene();

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<TimelineCutscene> _cutscene;
};

} // namespace Quorvane::Level::Cutscenes
