#pragma once

#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"

#include <string>

namespace Quorvane::MetaStorages
{

// A local storage's save name: the start of every save key of its counts.
class MetaStorageData final : public engine::Asset
{
public:
    const std::string& StorageNameForSaving() const { return _storageNameForSaving; }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Asset::Reflect(visitor);
        visitor("_storageNameForSaving", _storageNameForSaving);
    }

private:
    std::string _storageNameForSaving = "meta_storage_name";
};

} // namespace Quorvane::MetaStorages
