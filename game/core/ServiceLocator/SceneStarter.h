#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"

#include <cstddef>
#include <vector>

namespace Quorvane::Core
{

// The entry of every scene: when the scene's objects are created it sets up the project and level locators,
// then runs the start steps in list order (the list is not sorted).
class SceneStarter final : public engine::Component
{
public:
    // The most start steps content may list; each may be listed once.
    static constexpr std::size_t MAX_BOOTSTRAPPERS_COUNT = 256;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    engine::Ref<ProjectServices> _projectServices;
    engine::Ref<LevelServices> _levelServices; // empty for a scene without scene services
    std::vector<engine::Ref<Bootstrapper>> _bootsprappers;
};

} // namespace Quorvane::Core
