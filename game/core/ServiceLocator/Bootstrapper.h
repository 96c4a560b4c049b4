#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Core
{

// One start step of a scene, run by the scene's SceneStarter in its list order.
class Bootstrapper : public engine::Component
{
public:
    // The plain integer comparison of the two steps' DefaultStartOrder: negative, zero or positive.
    int CompareTo(const Bootstrapper& other) const;
    virtual int DefaultStartOrder() const = 0;
    virtual void Bootstrap() = 0;
};

} // namespace Quorvane::Core
