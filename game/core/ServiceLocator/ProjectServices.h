#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/Helpers/TypeNames.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"
#include "game/core/ServiceLocator/ServiceLocator.h"

namespace Quorvane::Core
{

// The services of the whole run. The first scene started keeps its copy across every later scene load and binds
// it; later scenes' copies destroy themselves unbound.
class ProjectServices final : public ServiceLocator<IProjectService>
{
public:
    // Null after an error log when the service (or any project locator) is missing.
    template <class T> static T* GetService()
    {
        if (ProjectServices* instance = _instance.Get())
            return instance->Get<T>();
        engine::Log::Error("Trying To Get Service Of Type " + Helpers::TypeNames::SimpleName<T>() +
                           ", But No ProjectServices Was Initialized!");
        return nullptr;
    }

protected:
    bool InitializeLocator() override;

private:
    static engine::Ref<ProjectServices> _instance;
};

} // namespace Quorvane::Core
