#pragma once

#include "game/tools/Autoplay/AutoplayStep.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Engine;
}

namespace Quorvane::Tools::Autoplay
{

class AutoplayDirector;
class AutoplayInput;

// The autoplays by name: each makes its list of steps over the director's hands. The app's --autoplay flag and
// the tests look them up here, so that both run the same steps.
class AutoplayRegistry
{
public:
    using StepsFactory = std::function<std::vector<AutoplayStep>(AutoplayInput& input)>;

    // With every autoplay of the game.
    static AutoplayRegistry WithGameAutoplays();

    // A second autoplay under a taken name is a configuration error naming it.
    void Add(std::string name, StepsFactory factory);
    bool Contains(std::string_view name) const;
    // In the order they were added.
    std::vector<std::string> Names() const;
    // The names, comma-separated, for messages.
    std::string NamesList() const;

    // The steps of one autoplay; an unknown name is a configuration error naming it and the known ones.
    std::vector<AutoplayStep> MakeSteps(std::string_view name, AutoplayInput& input) const;
    // A director in the persistent scene playing the autoplay from the next frame on; an unknown name is a
    // configuration error, as for MakeSteps, and makes no director.
    AutoplayDirector& Start(engine::Engine& engine, std::string_view name) const;

private:
    struct Entry
    {
        std::string Name;
        StepsFactory Factory;
    };

    const Entry& Get(std::string_view name) const;

    std::vector<Entry> _entries;
};

} // namespace Quorvane::Tools::Autoplay
