#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Tools
{

// The components of the publisher's template and the developer tools, by name, for content and Instantiate.
class ToolsRegistration
{
public:
    static void RegisterComponents(engine::ComponentRegistry& registry);
};

} // namespace Quorvane::Tools
