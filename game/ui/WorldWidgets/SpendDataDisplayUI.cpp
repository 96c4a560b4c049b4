/*
 * Fills one row of a spend panel and recolours it as the paid count rises. SetData sets the images
 * and the target, then hands over to SetCurrentCount, which later updates use alone. Numbers are
 * formatted into a member buffer.
 */
#include "game/ui/WorldWidgets/SpendDataDisplayUI.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <charconv>

namespace Quorvane::UI::World
{

void SpendDataDisplayUI::SetData(int currentCount, int targetCount,
                                 const WorldResources::WorldResourceType& resourceType, engine::Sprite* backgroundIcon)
{
    if (engine::Image* icon = _icon.Get())
        icon->SetSprite(resourceType.Icon());
    if (engine::Image* background = _background.Get())
        background->SetSprite(backgroundIcon);
    // Stored before SetCurrentCount is called, since the fill colour depends on it.
    _targetItemsCount = targetCount;
    if (engine::Text* label = _targetCount.Get())
    {
        _buffer[0] = '/';
        // Digits start after the slash, so 25 gives "/25". std::to_chars adds no terminating zero,
        // so the label is given the length, here 3. A 32-bit int needs at most 11 characters,
        // which fits beside the slash.
        const auto written = std::to_chars(_buffer.data() + 1, _buffer.data() + _buffer.size(), targetCount);
        label->SetText(_buffer.data(), static_cast<int>(written.ptr - _buffer.data()));
    }
    SetCurrentCount(currentCount);
}

void SpendDataDisplayUI::SetCurrentCount(int count)
{
    _currentItemsCount = count;
    if (engine::Text* label = _currentCount.Get())
    {
        const auto written = std::to_chars(_buffer.data(), _buffer.data() + _buffer.size(), count);
        label->SetText(_buffer.data(), static_cast<int>(written.ptr - _buffer.data()));
    }
    // Chosen anew on every change: 9 of 10 keeps the default colour, 10 of 10 or more takes the
    // filled one, and a lower count later turns it back.
    ChangeColorTo(_currentItemsCount >= _targetItemsCount ? _fullyFilledColor : _defaultColor);
}

void SpendDataDisplayUI::ChangeColorTo(const engine::Color& color)
{
    if (engine::Text* label = _currentCount.Get())
        label->SetColor(color);
    if (engine::Text* label = _targetCount.Get())
        label->SetColor(color);
}

engine::Vector3 SpendDataDisplayUI::IconWorldPosition() const
{
    if (const engine::Image* icon = _icon.Get())
        return icon->GetTransform().Position();
    return GetTransform().Position();
}

void SpendDataDisplayUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_currentCount", _currentCount);
    visitor("_targetCount", _targetCount);
    visitor("_icon", _icon);
    visitor("_background", _background);
    visitor("_defaultColor", _defaultColor);
    visitor("_fullyFilledColor", _fullyFilledColor);
}

} // namespace Quorvane::UI::World
