#include "engine/platform/NativeMessages.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine
{

namespace
{
GameObject* FindActiveObject(SceneManager& scenes, std::string_view name)
{
    for (Scene* scene : {&scenes.PersistentScene(), scenes.ActiveScene()})
    {
        if (!scene)
            continue;
        for (const auto& object : scene->AllGameObjects())
            if (object && !object->IsDestroyed() && object->ActiveInHierarchy() && object->Name() == name)
                return object.get();
    }
    return nullptr;
}
} // namespace

NativeMessages::NativeMessages()
{
    // A start-up's few messages fit without growing.
    _queue.reserve(16);
    _delivering.reserve(16);
    _receivers.reserve(4);
}

void NativeMessages::Post(std::string_view object, std::string_view method, std::string_view argument)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _queue.push_back(NativeMessage{std::string(object), std::string(method), std::string(argument)});
}

std::size_t NativeMessages::PendingCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _queue.size();
}

std::size_t NativeMessages::Deliver(Engine& engine)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_queue.empty())
            return 0;
        _delivering.swap(_queue);
    }
    std::size_t delivered = 0;
    for (const NativeMessage& message : _delivering)
    {
        GameObject* object = FindActiveObject(engine.Scenes(), message.object);
        if (!object)
        {
            Log::WarningF("Native message '{}' to '{}' dropped: no such object", message.method, message.object);
            continue;
        }
        _receivers.clear();
        object->GetComponents<INativeMessageReceiver>(_receivers);
        if (_receivers.empty())
        {
            Log::WarningF("Native message '{}' to '{}' dropped: the object has no receiver", message.method,
                          message.object);
            continue;
        }
        ++delivered;
        for (INativeMessageReceiver* receiver : _receivers)
        {
            auto* component = dynamic_cast<Component*>(receiver);
            if (!component)
                continue;
            engine.GuardComponentCall(*component, "OnMessage",
                                      [&] { receiver->OnMessage(message.method, message.argument); });
        }
    }
    _delivering.clear();
    return delivered;
}

} // namespace engine
