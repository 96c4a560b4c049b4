#pragma once

#include "game/level/Progression/Contracts/ObjectProgressionData.h"

namespace Quorvane::Progression
{

// The record of a step that opens one of several variants: also the chosen variant, kept in the scene scope
// under the unique name + "_variant", after the opened flag.
class ObjectWithVisualProgressionData final : public ObjectProgressionData
{
public:
    int VisualIndex() const { return _visualIndex; }
    void SetVisualIndex(int value) { _visualIndex = value; }

    // The unique name, "_" and the variant index.
    std::string EventContext() const override;
    void LoadAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;

private:
    std::string VariantKey() const { return UniqueName() + "_variant"; }

    int _visualIndex = 0;
};

} // namespace Quorvane::Progression
