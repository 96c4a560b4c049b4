/*
 * Connects a derived binder to whichever locator runs it: the public call stores the locator, then
 * invokes the hook, whose bind helpers forward to it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/ServiceLocator.h"

namespace Quorvane::Core::Binders
{

// Registers a set of services in the locator that runs it.
template <class ServiceScope> class ServiceBinder : public engine::Component
{
public:
    void BindAllServices(ServiceLocator<ServiceScope>& serviceLocator)
    {
        // Stored first, because the helpers dereference it during BindServices.
        _serviceLocator = engine::Ref<ServiceLocator<ServiceScope>>(serviceLocator);
        BindServices();
    }

protected:
    virtual void BindServices() = 0;

    template <class T, class I> void BindAs(T& service) { _serviceLocator->template BindAs<T, I>(service); }
    template <class T> void BindAsSelf(T& service) { _serviceLocator->template BindAsSelf<T>(service); }

private:
    engine::Ref<ServiceLocator<ServiceScope>> _serviceLocator;
};

} // namespace Quorvane::Core::Binders
