#pragma once

#include "engine/core/Ref.h"

namespace engine
{
class FieldVisitor;
class Transform;
} // namespace engine

namespace Quorvane::CameraStuff
{
class LocalFOVData;
}

namespace Quorvane::Tiles
{

// One point the camera shows when its tile opens.
struct CameraLookPoint
{
    engine::Ref<engine::Transform> Point;
    // [Units: s]
    float AdditionalShowTime = 0.0f;
    // May be empty: the camera's own field of view.
    engine::Ref<CameraStuff::LocalFOVData> CustomFov;

    void Reflect(engine::FieldVisitor& visitor);
};

} // namespace Quorvane::Tiles
