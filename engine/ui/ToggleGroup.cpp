/*
 * Tracks the registered toggles of a group and switches the others off when one goes on.
 * Toggle::Set calls NotifyToggleOn after changing its own flag, and asks AnyTogglesOn whether the
 * toggle may stay off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine
{

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    for (const Ref<Toggle>& t : _toggles)
        if (t.Get() == &toggle)
            return;
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    // Also sweeps out references whose toggle is gone.
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

bool ToggleGroup::AnyTogglesOn() const
{
    return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const
{
    for (const Ref<Toggle>& t : _toggles)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback)
{
    // Indexed, because a listener run by Raise may register a toggle and so move the vector's
    // storage.
    for (std::size_t i = 0; i < _toggles.size(); ++i)
    {
        Toggle* t = _toggles[i].Get();
        if (!t || t == &on || !t->IsOn())
            continue;
        // Straight to the flag: the group's own rule must not turn it back on.
        t->_isOn = false;
        t->ShowCheck();
        if (sendCallback)
            t->onValueChanged.Raise(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allow = _allowSwitchOff;
    // Lifts the rule during the loop; otherwise Set would turn the last toggle back on. The old
    // setting returns afterwards.
    _allowSwitchOff = true;
    for (std::size_t i = 0; i < _toggles.size(); ++i)
        if (Toggle* t = _toggles[i].Get())
            t->Set(false, sendCallback);
    _allowSwitchOff = allow;
}

void ToggleGroup::Start()
{
    // Without switching off, a group that starts with several toggles on keeps the first.
    if (Toggle* first = FirstActiveToggle(); first && !_allowSwitchOff)
        NotifyToggleOn(*first, false);
}

void ToggleGroup::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_allowSwitchOff", _allowSwitchOff);
}

} // namespace engine
