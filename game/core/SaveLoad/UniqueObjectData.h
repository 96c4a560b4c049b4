#pragma once

#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"

#include <string>

namespace Quorvane::Core::SaveLoad
{

// The name from which an object that persists state of its own builds its save keys.
class UniqueObjectData : public engine::Asset
{
public:
    const std::string& UniqueName() const { return _uniqueName; }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Asset::Reflect(visitor);
        visitor("_uniqueName", _uniqueName);
    }

private:
    std::string _uniqueName = "new_unique_name";
};

} // namespace Quorvane::Core::SaveLoad
