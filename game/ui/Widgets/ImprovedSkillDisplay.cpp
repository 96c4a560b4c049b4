/*
 * Writes a skill's name and added amount into two labels, skipping a label that is not set. The
 * icon is only reflected here and not changed.
 */
#include "game/ui/Widgets/ImprovedSkillDisplay.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers/TextFormat.h"

namespace Quorvane::UI::Details
{

void ImprovedSkillDisplay::SetAmount(int amount)
{
    if (engine::Text* label = _addedAmountLabel.Get())
    {
        // The plus sign comes from the format, not from the number: 3 gives "+3" and 0 gives "+0"
        // by default. The member buffer is reused between calls.
        TextFormat::Format(_textBuffer, _addedAmountFormat, amount);
        label->SetText(_textBuffer);
    }
}

void ImprovedSkillDisplay::SetSkillName(std::string_view skillName)
{
    if (engine::Text* label = _skillNameLabel.Get())
        label->SetText(skillName);
}

void ImprovedSkillDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_icon", _icon);
    visitor("_addedAmountFormat", _addedAmountFormat);
    visitor("_addedAmountLabel", _addedAmountLabel);
    visitor("_skillNameLabel", _skillNameLabel);
}

} // namespace Quorvane::UI::Details
