/*
 * Maps autoplay names to factories that build their steps, and starts a director on one of them.
 * Registration fills a vector that is searched from front to back, so the order of adding is also
 * the order in which names are listed. Both ways of getting steps go through the same lookup,
 * which logs and throws on an unknown name.
 */
#include "game/tools/Autoplay/AutoplayRegistry.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/Log.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/CutsceneAutoplays.h"
#include "game/tools/Autoplay/DragonAutoplays.h"
#include "game/tools/Autoplay/IntroAutoplays.h"
#include "game/tools/Autoplay/MainCityAutoplays.h"
#include "game/tools/Autoplay/MapAutoplays.h"
#include "game/tools/Autoplay/ProgressionAutoplays.h"
#include "game/tools/Autoplay/RaidAutoplays.h"
#include "game/tools/Autoplay/SandboxAutoplays.h"
#include "game/tools/Autoplay/SquadAutoplays.h"
#include "game/tools/Autoplay/TutorialAutoplays.h"

#include <utility>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// Never returns, which lets Get end on a call to it without a return value.
[[noreturn]] void Misconfigured(const std::string& message)
{
    engine::Log::Error(message);
    throw engine::ConfigurationError(message);
}
} // namespace

AutoplayRegistry AutoplayRegistry::WithGameAutoplays()
{
    AutoplayRegistry registry;
    SandboxAutoplays::AddTo(registry);
    MainCityAutoplays::AddTo(registry);
    SquadAutoplays::AddTo(registry);
    RaidAutoplays::AddTo(registry);
    MapAutoplays::AddTo(registry);
    TutorialAutoplays::AddTo(registry);
    CutsceneAutoplays::AddTo(registry);
    ProgressionAutoplays::AddTo(registry);
    DragonAutoplays::AddTo(registry);
    IntroAutoplays::AddTo(registry);
    return registry;
}

void AutoplayRegistry::Add(std::string name, StepsFactory factory)
{
    // Both checks read the name, so they come before the moves below; a rejected entry leaves the
    // list unchanged.
    if (Contains(name))
        Misconfigured("Autoplay '" + name + "' is registered twice");
    // An empty std::function would otherwise throw only once its steps were asked for.
    if (!factory)
        Misconfigured("Autoplay '" + name + "' has no steps factory");
    _entries.push_back(Entry{std::move(name), std::move(factory)});
}

bool AutoplayRegistry::Contains(std::string_view name) const
{
    for (const Entry& entry : _entries)
        if (entry.Name == name)
            return true;
    return false;
}

std::vector<std::string> AutoplayRegistry::Names() const
{
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const Entry& entry : _entries)
        names.push_back(entry.Name);
    return names;
}

std::string AutoplayRegistry::NamesList() const
{
    std::string list;
    // The separator goes before every name but the first: "a", then "a, b".
    for (const Entry& entry : _entries)
        list += (list.empty() ? "" : ", ") + entry.Name;
    return list.empty() ? "none" : list;
}

// The reference points into the vector, so a later Add may invalidate it.
const AutoplayRegistry::Entry& AutoplayRegistry::Get(std::string_view name) const
{
    for (const Entry& entry : _entries)
        if (entry.Name == name)
            return entry;
    Misconfigured("Unknown autoplay '" + std::string(name) + "' (known: " + NamesList() + ")");
}

std::vector<AutoplayStep> AutoplayRegistry::MakeSteps(std::string_view name, AutoplayInput& input) const
{
    // Steps may capture the input by reference, so it must outlive them.
    return Get(name).Factory(input);
}

AutoplayDirector& AutoplayRegistry::Start(engine::Engine& engine, std::string_view name) const
{
    // Looked up before the director is created, so an unknown name throws with nothing left behind
    // in the scene.
    const Entry& entry = Get(name);
    AutoplayDirector& director = AutoplayDirector::Create(engine);
    director.Play(entry.Name, entry.Factory(director.Input()));
    return director;
}

} // namespace Quorvane::Tools::Autoplay
