/*
 * Holds one on/off value and passes its changes through Set, which lets the group overrule them
 * before the check graphic and the event follow. A toggle is registered with its group while it is
 * enabled; OnEnable, OnDisable and SetGroup keep that so.
 */
#include "engine/ui/Toggle.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine
{

void Toggle::SetIsOn(bool value)
{
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value)
{
    Set(value, false);
}

void Toggle::Set(bool value, bool notify)
{
    if (_isOn == value)
        return;
    _isOn = value;
    ToggleGroup* group = _group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled())
    {
        // _isOn already holds the new value, so AnyTogglesOn no longer counts this toggle:
        // switching off the last one in a group that forbids it puts it back on here.
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff()))
        {
            _isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheck();
    // A change that the group reverted raises no event.
    if (notify && _isOn == value)
        onValueChanged.Raise(_isOn);
}

void Toggle::ShowCheck()
{
    if (Graphic* g = _graphic.Get())
    {
        Color c = g->RendererColor();
        c.a = _isOn ? 1.0f : 0.0f;
        g->SetRendererColor(c);
    }
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // The old group must drop this toggle before _group is overwritten.
    if (ToggleGroup* old = _group.Get())
        old->UnregisterToggle(*this);
    _group.Reset(group);
    if (group && IsActiveAndEnabled())
    {
        group->RegisterToggle(*this);
        if (_isOn)
            group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic)
{
    _graphic.Reset(graphic);
    ShowCheck();
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get())
        group->RegisterToggle(*this);
    ShowCheck();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = _group.Get())
        group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!_isOn);
}

void Toggle::Reflect(FieldVisitor& v)
{
    Selectable::Reflect(v);
    v("_isOn", _isOn);
    v("_group", _group);
    v("_graphic", _graphic);
}

} // namespace engine
