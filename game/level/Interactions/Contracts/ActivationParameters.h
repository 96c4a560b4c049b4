#pragma once

#include "game/level/Interactions/Contracts/ActivationParameterData.h"

#include <vector>

namespace engine
{
class Component;
}

namespace Quorvane::Interactions
{

// The arguments of one command, read by index. A bad index logs and reads as the shared default parameter,
// so a command missing an argument runs with zero values.
class ActivationParameters
{
public:
    ActivationParameters() = default;
    // Implicit: a command's stored argument list is its parameters.
    ActivationParameters(const std::vector<ActivationParameterData>& parameters) : _parameters(&parameters) {}

    const ActivationParameterData& GetParameter(int index) const;
    // As above; the error names the sender and has it as context.
    const ActivationParameterData& GetParameter(int index, const engine::Component* sender) const;
    const ActivationParameterData& operator[](int index) const { return GetParameter(index); }

    int Count() const { return _parameters ? static_cast<int>(_parameters->size()) : 0; }

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    const std::vector<ActivationParameterData>* _parameters = nullptr;
    static const ActivationParameterData _defaultParameter;
};

} // namespace Quorvane::Interactions
