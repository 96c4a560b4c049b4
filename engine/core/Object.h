#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine
{

class Object;
class GameObject;

// The shared slot through which `Ref`s see an object; cleared when the object is destroyed.
struct ObjectHandle
{
    Object* object = nullptr;
};

// Base of everything with a name and an identity: game objects, components and assets.
class Object
{
public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);            // a copy is a new object with the same name
    Object& operator=(const Object& other); // keeps this object's identity
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::int64_t GetInstanceID() const { return _instanceId; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return _handle; }

    // Destroys at the end of the frame. Destroying what is already destroyed, or pending, does nothing.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // Moves a root game object (or the root of the given one) into the persistent scene.
    static void DontDestroyOnLoad(GameObject& object);

protected:
    // Called by owners when the object is really gone: every Ref reads empty from here on.
    void ReleaseHandle();

private:
    std::string _name;
    std::int64_t _instanceId;
    std::shared_ptr<ObjectHandle> _handle;
};

} // namespace engine
