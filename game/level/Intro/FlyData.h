#pragma once

#include "engine/core/Ref.h"

namespace engine
{
class FieldVisitor;
class Transform;
} // namespace engine

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Level::Intro
{

// One flight of the sky dragon: the hero walking into the trigger sends it from the start point's local pose to
// the end point's over the time, with a sound.
struct FlyData
{
    engine::Ref<Triggers::PlayerTrigger> StartTrigger;
    // [Units: s] [Limit: >= 0; 0 lands at once]
    float FlyTime = 0.0f;
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> EndPoint;
    // May be none.
    engine::Ref<Core::Sounds::SoundData> SoundToPlay;

    void Reflect(engine::FieldVisitor& visitor);
};

} // namespace Quorvane::Level::Intro
