#pragma once

#include <string_view>

namespace Quorvane::Pool
{

// A factory asked for a copy of a template it was never given: a set-up error of its owner.
[[noreturn]] void ThrowMissingTemplate(std::string_view itemKind);

} // namespace Quorvane::Pool
