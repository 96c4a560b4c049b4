#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Characters
{
class DefaultCharactersCreator;
}

namespace Quorvane::Boot
{

// The characters sandbox's level services: its characters creator, the one level service the scene has.
class CharactersSandboxBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;

private:
    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
};

} // namespace Quorvane::Boot
