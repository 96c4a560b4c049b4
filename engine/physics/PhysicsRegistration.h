#pragma once

namespace engine
{

class ComponentRegistry;

// Registers the physics components by name: BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
// CharacterController, Rigidbody.
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace engine
