/*
 * Fades sprites by scaling the alphas recorded in Initialize with one common factor. Initialize
 * must run before a fade can show, since ApplyValue changes only sprites that have a recorded
 * alpha. The two lists are matched by index, so their order must stay the same afterwards.
 */
#include "game/core/Displayers/SpriteDisplayer.h"

#include <algorithm>
#include <string>

namespace Quorvane::Displayer
{

void SpriteDisplayer::Initialize()
{
    // Comes before the loop below, which dereferences every sprite without a null test.
    CheckConfiguration();
    _animation = Helpers::CurvedAnimationT();
    // Cleared so that a second call records afresh; the alphas read are the current ones, so call
    // it while the sprites are at full strength.
    _maxSpriteAlphas.clear();
    _maxSpriteAlphas.reserve(_allSprites.size());
    for (const auto& sprite : _allSprites)
        _maxSpriteAlphas.push_back(sprite->GetColor().a);
    ApplyValue(1.0f);
    SetEnabled(false);
}

void SpriteDisplayer::ApplyValue(const float& factor)
{
    _currentAlpha = factor;
    // Sprites listed after Initialize have no recorded alpha and are left alone.
    const std::size_t count = std::min(_allSprites.size(), _maxSpriteAlphas.size());
    for (std::size_t i = count; i-- > 0;)
    {
        engine::SpriteRenderer* sprite = _allSprites[i].Get();
        if (!sprite)
            continue;
        engine::Color color = sprite->GetColor();
        // Scales the recorded alpha, not the current one, so repeated calls do not compound: 0.8
        // at factor 0.5 gives 0.4 each time.
        color.a = _maxSpriteAlphas[i] * factor;
        sprite->SetColor(color);
    }
}

void SpriteDisplayer::CheckConfiguration() const
{
    for (std::size_t i = 0; i < _allSprites.size(); ++i)
        RequireField(static_cast<bool>(_allSprites[i]), "_allSprites[" + std::to_string(i) + "]");
}

void SpriteDisplayer::Reflect(engine::FieldVisitor& visitor)
{
    BaseDisplayer::Reflect(visitor);
    visitor("_allSprites", _allSprites);
    ReflectTiming(visitor, false, false, false);
}

} // namespace Quorvane::Displayer
