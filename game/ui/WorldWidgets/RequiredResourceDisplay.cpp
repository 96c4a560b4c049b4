/*
 * Writes a stored amount and an asked amount into two optional labels and colours the stored one
 * by comparing them. SetResourcesAmount sets up a whole offer, while SetCurrentAmount updates only
 * the stored side against the target already kept.
 */
#include "game/ui/WorldWidgets/RequiredResourceDisplay.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <string>

namespace Quorvane::UI::FloatingWindows
{

void RequiredResourceDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_currentAmountLabel", _currentAmountLabel);
    visitor("_targetAmountLabel", _targetAmountLabel);
    visitor("_targetLabelFormat", _targetLabelFormat);
    visitor("_notEnoughColor", _notEnoughColor);
    visitor("_enoughColor", _enoughColor);
}

void RequiredResourceDisplay::SetResourcesAmount(WorldResources::WorldResourceType& resourceType, int currentAmount,
                                                 int targetAmount)
{
    _resourceType.Reset(&resourceType);
    // Has to be set before SetCurrentAmount runs below, which picks the colour by comparing with
    // it.
    _targetAmount = targetAmount;
    if (engine::Text* label = _targetAmountLabel.Get())
    {
        std::string text;
        TextFormat::Format(text, _targetLabelFormat, targetAmount);
        label->SetText(text);
    }
    SetCurrentAmount(currentAmount);
}

void RequiredResourceDisplay::SetCurrentAmount(int currentAmount)
{
    _currentAmount = currentAmount;
    if (engine::Text* label = _currentAmountLabel.Get())
    {
        label->SetText(std::to_string(currentAmount));
        // Reaching the target counts as enough: with a target of 5, 4 takes the first colour and 5
        // the second.
        label->SetColor(currentAmount < _targetAmount ? _notEnoughColor : _enoughColor);
    }
}

} // namespace Quorvane::UI::FloatingWindows
