#pragma once

#include <string_view>

namespace engine
{
class Component;
}

namespace Quorvane::Helpers
{

// A designer-set reference a component cannot work without is missing: logs "<Type> '<object>' <problem>" with
// the component as context, then throws it as a std::logic_error.
[[noreturn]] void ThrowMisconfigured(const engine::Component& component, std::string_view componentType,
                                     std::string_view problem);

} // namespace Quorvane::Helpers
