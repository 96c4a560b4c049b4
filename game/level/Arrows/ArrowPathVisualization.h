#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Environment::PointingArrows
{

class ArrowCreatorPooled;

// The ground arrows along a path, a level service. So far it only keeps the arrow pool it will draw from.
class ArrowPathVisualization final : public engine::Component, public ILevelService
{
public:
    void SetArrowCreator(ArrowCreatorPooled& arrowCreator);
    // Once; later calls do nothing.
    void Initialize() { _initialized = true; }

    ArrowCreatorPooled* ArrowCreator() const;
    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<ArrowCreatorPooled> _arrowCreator;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::PointingArrows
