#pragma once

#include <stdexcept>
#include <string>

namespace engine
{

// A configuration error: content or a designer-set field the game cannot run without is missing or wrong.
// It is logged where it is found, then thrown as this type. The engine's per-component guard lets it pass
// (the run stops with its message and status 1), while any other exception from a component's frame work is
// logged with the object and the frame goes on.
class ConfigurationError : public std::logic_error
{
public:
    explicit ConfigurationError(const std::string& message) : std::logic_error(message) {}
};

} // namespace engine
