#pragma once

#include <stdexcept>
#include <string>

namespace Quorvane::Helpers
{

// A caller passed a bad argument; `ParamName` names it.
class ArgumentException : public std::invalid_argument
{
public:
    ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), _paramName(std::move(paramName))
    {
    }
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

} // namespace Quorvane::Helpers
