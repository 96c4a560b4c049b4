#pragma once

#include "engine/core/Component.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/TypeNames.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quorvane::Core
{

namespace Binders
{
template <class ServiceScope> class ServiceBinder;
}

// A type-keyed registry of services, filled by its binders when the scene starts. Keys compare by exact type:
// a service bound under an interface is found under that interface only.
//
// Services are engine objects (components, assets, or plain objects deriving from engine::Object), so that a
// destroyed one reads as absent and callers can keep them across frames as Ref<T>. Get returns a pointer for
// use within the call.
template <class ServiceScope> class ServiceLocator : public engine::Component
{
public:
    using Binder = Binders::ServiceBinder<ServiceScope>;

    // Runs the locator's own set-up and, when that succeeds, every binder in list order. A type bound twice
    // is a configuration error naming the locator, the binder and the type.
    void Initialize();

    template <class T, class I> void BindAs(T& service)
    {
        static_assert(std::is_base_of_v<I, T>, "the service must implement the interface it is bound under");
        static_assert(std::is_base_of_v<ServiceScope, I>, "the interface must belong to this locator's scope");
        static_assert(std::is_base_of_v<engine::Object, T>,
                      "a service is an engine object (a component, an asset, or a plain object deriving from "
                      "engine::Object)");
        const std::type_index key(typeid(I));
        if (_services.count(key))
        {
            // Content binds one service where two were meant, or one twice: the scene can't start as designed.
            const std::string message = "Service Locator '" + GetGameObject().Name() + "': binder '" +
                                        (_bindingBinder.empty() ? std::string("(none)") : _bindingBinder) +
                                        "' binds a second " + Helpers::TypeNames::FullName<I>() +
                                        " (an item with the same key has already been added)";
            engine::Log::Error(message, this);
            throw engine::ConfigurationError(message);
        }
        I* asInterface = &service;
        const engine::Object& object = service;
        _services.emplace(key, Entry{static_cast<void*>(asInterface), object.Handle()});
    }

    template <class T> void BindAsSelf(T& service) { BindAs<T, T>(service); }

    // The service registered under exactly T; null after an error log when there is none.
    template <class T> T* Get() const
    {
        if (T* service = Find<T>())
            return service;
        engine::Log::Error(GetGameObject().Name() + ". Trying To Get Service Of Type " +
                               Helpers::TypeNames::SimpleName<T>() + ", But Service Locator Has No Instance Of It!",
                           this);
        return nullptr;
    }

    template <class T> bool Has() const { return Find<T>() != nullptr; }

    template <class T> bool TryGet(T*& result) const
    {
        result = Find<T>();
        return result != nullptr;
    }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Component::Reflect(visitor);
        visitor("_serviceBinders", _serviceBinders);
    }

protected:
    virtual bool InitializeLocator() = 0;

private:
    struct Entry
    {
        void* service = nullptr; // points at the registered interface of exactly the key's type
        std::shared_ptr<engine::ObjectHandle> handle;
    };

    template <class T> T* Find() const
    {
        static_assert(std::is_base_of_v<ServiceScope, T>, "only services of this locator's scope are registered here");
        auto it = _services.find(std::type_index(typeid(T)));
        if (it == _services.end() || !it->second.handle || !it->second.handle->object)
            return nullptr;
        return static_cast<T*>(it->second.service);
    }

    std::vector<engine::Ref<Binder>> _serviceBinders;
    std::unordered_map<std::type_index, Entry> _services;
    std::string _bindingBinder; // the binder's name while it binds, for errors
};

} // namespace Quorvane::Core

#include "game/core/ServiceLocator/Binders/ServiceBinder.h"

namespace Quorvane::Core
{

template <class ServiceScope> void ServiceLocator<ServiceScope>::Initialize()
{
    const std::string& name = GetGameObject().Name();
    engine::Log::Message("Service Locator Initialize: " + name);
    if (!InitializeLocator())
        return;
    engine::Log::Message("Service Locator '" + name + "' BindAllStart");
    for (std::size_t i = 0; i < _serviceBinders.size(); ++i)
    {
        Binder* binder = _serviceBinders[i].Get();
        if (!binder)
        {
            const std::string message =
                "Service Locator '" + name + "' has no binder at index " + std::to_string(i) + " of _serviceBinders";
            engine::Log::Error(message, this);
            throw engine::ConfigurationError(message);
        }
        const std::string binderName = binder->GetGameObject().Name();
        engine::Log::Message("Service Locator '" + name + "' BindStart: " + binderName);
        _bindingBinder = binderName;
        binder->BindAllServices(*this);
        _bindingBinder.clear();
        engine::Log::Message("Service Locator '" + name + "' BindFinish: " + binderName);
    }
    engine::Log::Message("Service Locator '" + name + "' BindAllEnd");
}

} // namespace Quorvane::Core
