#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <utility>

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
}

namespace Quorvane::MetaStorages
{

class IMetaStorage;

// A character's transfer point between its stored resources and the world.
class MetaResourcesSpendPoint : public engine::Component
{
public:
    void Construct(engine::Ref<IMetaStorage> metaStorage,
                   engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator)
    {
        _metaStorage = std::move(metaStorage);
        _worldResourceCreator = std::move(worldResourceCreator);
    }
    void Initialize() { _initialized = true; }

    IMetaStorage* MetaStorage() const { return _metaStorage.Get(); }
    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<IMetaStorage> _metaStorage;
    engine::Ref<WorldResources::IWorldResourceCreator> _worldResourceCreator;
    bool _initialized = false;
};

} // namespace Quorvane::MetaStorages
