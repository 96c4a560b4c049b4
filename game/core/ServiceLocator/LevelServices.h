#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/Helpers/TypeNames.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"
#include "game/core/ServiceLocator/ServiceLocator.h"

#include <string_view>

namespace Quorvane::Core
{

// The services of the current scene, bound anew in every scene that has them. The locator of a scene that is
// gone reads as absent.
class LevelServices final : public ServiceLocator<ILevelService>
{
public:
    static constexpr std::string_view MoreThanOneMessage =
        "More Then One LevelServices Detected On Scene. Remove One Of Them Or Combine To Single!";

    // Null after an error log when the service (or the scene's level locator) is missing.
    template <class T> static T* GetService()
    {
        if (LevelServices* instance = _instance.Get())
            return instance->Get<T>();
        engine::Log::Error("Trying To Get Service Of Type " + Helpers::TypeNames::SimpleName<T>() +
                           ", But No LevelServices Is Alive In This Scene!");
        return nullptr;
    }

    // Null without a log when absent.
    template <class T> static T* GetServiceOrDefault()
    {
        T* result = nullptr;
        if (LevelServices* instance = _instance.Get())
            instance->TryGet<T>(result);
        return result;
    }

    template <class T> static bool HasService()
    {
        LevelServices* instance = _instance.Get();
        return instance && instance->Has<T>();
    }

protected:
    bool InitializeLocator() override;

private:
    static engine::Ref<LevelServices> _instance;
};

} // namespace Quorvane::Core
