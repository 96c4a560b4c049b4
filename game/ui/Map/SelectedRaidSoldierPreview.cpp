/*
 * Fills one slot with a soldier or the hero and switches its game object on or off. Both ways in
 * set who occupies the slot and then meet in Activate, which stores the power, writes the label
 * and turns the object on. Position calls go to the slot's rectangle when there is one.
 */
#include "game/ui/Map/SelectedRaidSoldierPreview.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"

namespace Quorvane::UI::Map
{

void SelectedRaidSoldierPreview::ActivateAsSoldier(MemberPtr member)
{
    _memberData = std::move(member);
    _isSoldier = true;
    // Read through the field, because the argument is empty after the move. A missing member or
    // missing progress gives power 0, shown as "0".
    const Combat::PlayerSquad::SquadSoldierProgressData* progress =
        _memberData ? _memberData->CurrentProgressData() : nullptr;
    Activate(progress ? progress->Power() : 0);
}

void SelectedRaidSoldierPreview::ActivateAsPlayer(int power)
{
    // Drops this slot's share of the previous soldier, so MemberData() is null while the hero is
    // shown.
    _memberData.reset();
    _isSoldier = false;
    Activate(power);
}

void SelectedRaidSoldierPreview::Activate(int power)
{
    _power = power;
    if (engine::Text* label = _powerLabel.Get())
        label->SetText(std::to_string(power));
    // Switched on last, once the label carries the new number.
    GetGameObject().SetActive(true);
}

void SelectedRaidSoldierPreview::Deactivate()
{
    // Member, kind and power keep their last values; a free slot is told by its inactive object.
    GetGameObject().SetActive(false);
}

engine::Vector2 SelectedRaidSoldierPreview::AnchoredPosition() const
{
    engine::RectTransform* rect = _rectTransform.Get();
    // Without a rectangle the answer is the origin, which looks the same as a real position of (0,
    // 0).
    return rect ? rect->AnchoredPosition() : engine::Vector2(0.0f);
}

void SelectedRaidSoldierPreview::SetAnchoredPosition(const engine::Vector2& position)
{
    if (engine::RectTransform* rect = _rectTransform.Get())
        rect->SetAnchoredPosition(position);
}

void SelectedRaidSoldierPreview::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_rectTransform", _rectTransform);
    visitor("_powerLabel", _powerLabel);
}

} // namespace Quorvane::UI::Map
