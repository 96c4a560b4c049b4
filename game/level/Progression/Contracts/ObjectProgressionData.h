#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
class UniqueObjectData;
} // namespace Quorvane::Core::SaveLoad

namespace Quorvane::Progression
{

// A progression step's saved record: whether it is opened, kept in the scene scope under its unique name +
// "_opened". The step must have its unique object data (the name) set.
class ObjectProgressionData
{
public:
    virtual ~ObjectProgressionData() = default;

    bool IsOpened() const { return _isOpened; }
    void SetIsOpened(bool value) { _isOpened = value; }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const { return _uniqueObjectData.Get(); }
    // Empty without unique object data.
    const std::string& UniqueName() const;

    // The analytics context: the unique name.
    virtual std::string EventContext() const;
    virtual void LoadAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem);
    virtual void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem);

    void Reflect(engine::FieldVisitor& visitor);

protected:
    std::string OpenedKey() const { return UniqueName() + "_opened"; }

private:
    engine::Ref<Core::SaveLoad::UniqueObjectData> _uniqueObjectData;
    bool _isOpened = false;
};

} // namespace Quorvane::Progression
