/*
 * Groups references to separate request assets, so that one asset supplies the shared set while
 * each request keeps its own angle, change time and curve.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/core/Camera/LocalFOVData.h"

namespace Quorvane::CameraStuff
{

// The field-of-view requests the whole game shares.
class GlobalFieldOfViewData : public engine::Asset
{
public:
    // The getters return the reference itself, which may be empty, so a caller has to test it
    // before dereferencing.
    const engine::Ref<LocalFOVData>& DefaultFOV() const { return _defaultFOV; }
    const engine::Ref<LocalFOVData>& SprintFOV() const { return _sprintFOV; }
    const engine::Ref<LocalFOVData>& CharacterSelectFOV() const { return _characterSelectFOV; }
    const engine::Ref<LocalFOVData>& BuildingSelectFOV() const { return _buildingSelectFOV; }
    const engine::Ref<LocalFOVData>& CutSceneCloseFOV() const { return _cutSceneCloseFOV; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // These start out empty and have no setters; Reflect gives a visitor access to them.
    engine::Ref<LocalFOVData> _defaultFOV;
    engine::Ref<LocalFOVData> _sprintFOV;
    engine::Ref<LocalFOVData> _characterSelectFOV;
    engine::Ref<LocalFOVData> _buildingSelectFOV;
    engine::Ref<LocalFOVData> _cutSceneCloseFOV;
};

} // namespace Quorvane::CameraStuff
