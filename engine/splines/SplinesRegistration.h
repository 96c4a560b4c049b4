/*
 * Declares the splines module's registration, needing only a forward-declared registry.
 */
#pragma once

namespace engine
{

class ComponentRegistry;

void RegisterSplinesComponents(ComponentRegistry& registry);

} // namespace engine
