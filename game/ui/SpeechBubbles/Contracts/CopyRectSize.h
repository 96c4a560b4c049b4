#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class FieldVisitor;
class RectTransform;
} // namespace engine

namespace Quorvane::UI::SpeechBubbles
{

// Sizes a background to its text plus a margin: quickly when the text grows, slowly when it shrinks, and not at
// all once the two match.
class CopyRectSize
{
public:
    // Takes the background's size as it stands and lifts it over the text by half the vertical margin. Without
    // both rectangles it does nothing, here and in UpdateSize.
    void Initialize();
    void UpdateSize(float deltaTime);

    const engine::Vector2& CurrentSize() const { return _currentSize; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Ref<engine::RectTransform> _target;
    engine::Ref<engine::RectTransform> _copySizeFrom;
    engine::Vector2 _addToSize{40.0f, 40.0f}; // [Units: px]
    float _growSmoothTime = 0.05f;            // seconds
    float _shrinkSmoothTime = 0.2f;           // seconds
    engine::Vector2 _currentSize{0.0f};
    engine::Vector2 _sizeVelocity{0.0f};
};

} // namespace Quorvane::UI::SpeechBubbles
