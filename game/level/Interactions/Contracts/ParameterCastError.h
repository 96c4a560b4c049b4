#pragma once

#include "engine/core/ConfigurationError.h"

#include <string>

namespace Quorvane::Interactions
{

// A command's object parameter references an object of another type than the command reads: the scene's wiring
// is wrong, so it stops the run like any other configuration error.
class ParameterCastError final : public engine::ConfigurationError
{
public:
    explicit ParameterCastError(const std::string& message) : engine::ConfigurationError(message) {}
};

} // namespace Quorvane::Interactions
