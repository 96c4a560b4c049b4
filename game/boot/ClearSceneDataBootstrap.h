#pragma once

#include "game/core/ServiceLocator/Bootstrapper.h"

namespace Quorvane::Boot
{

// First of a scene's steps: the scene starts from an empty scene scope, in memory and in the store, every time.
class ClearSceneDataBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return -1000; }
    void Bootstrap() override;
};

} // namespace Quorvane::Boot
