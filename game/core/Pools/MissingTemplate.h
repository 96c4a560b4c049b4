#pragma once

#include <string_view>

namespace Quorvane::Core::Pools
{

// A factory asked for a copy of a template it was never given: a set-up error of its owner.
[[noreturn]] void ThrowMissingTemplate(std::string_view itemKind);

} // namespace Quorvane::Core::Pools
