#pragma once

namespace engine
{

class ComponentRegistry;

// Registers the animation components by name: "Animator", "TwoBoneIKConstraint".
void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace engine
