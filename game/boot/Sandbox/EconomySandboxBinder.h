#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Characters
{
class DefaultCharactersCreator;
}

namespace Quorvane::MetaStorages
{
class MainMetaStorage;
}

namespace Quorvane::WorldResources
{
class PoolWorldResourceCreator;
}

namespace Quorvane::Boot
{

// The economy sandbox's level services, the economy's share of a gameplay scene's: the inventory, the resource
// creator and the characters creator, each under the interface the rest of the game asks for.
class EconomySandboxBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<MetaStorages::MainMetaStorage> _mainMetaStorage;
    engine::Ref<WorldResources::PoolWorldResourceCreator> _worldResourceCreator;
    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
};

} // namespace Quorvane::Boot
