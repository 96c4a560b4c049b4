/*
 * Adds six physics component types to the given registry, each under a string equal to its class
 * name.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine
{

void RegisterPhysicsComponents(ComponentRegistry& registry)
{
    // The name is written out apart from the type, so renaming the class alone leaves the
    // registered name as it was.
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<MeshCollider>("MeshCollider");
    registry.Register<CharacterController>("CharacterController");
    registry.Register<Rigidbody>("Rigidbody");
}

} // namespace engine
