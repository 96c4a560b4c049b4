#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Quorvane::UI::SpeechBubbles
{

// Where a speaking character's speech bubbles hang: an anchor node, an offset from it and a scale.
class DialogPlayer
{
public:
    DialogPlayer(engine::Transform& transform, const engine::Vector3& additionalOffset, float scale)
        : _transform(transform), _additionalOffset(additionalOffset), _scale(scale)
    {
    }

    engine::Transform* Transform() const { return _transform.Get(); }
    const engine::Vector3& AdditionalOffset() const { return _additionalOffset; }
    float Scale() const { return _scale; }
    // True while a speech bubble is shown over the speaker; the bubble creator sets it.
    bool HasSpeechBubble() const { return _hasSpeechBubble; }
    void SetHasSpeechBubble(bool value) { _hasSpeechBubble = value; }

private:
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _additionalOffset;
    float _scale;
    bool _hasSpeechBubble = false;
};

// Whatever speaks in speech bubbles.
class IDialogPlayerProvider
{
public:
    virtual ~IDialogPlayerProvider() = default;
    // Null before the speaker is constructed.
    virtual DialogPlayer* GetDialogPlayer() = 0;
};

} // namespace Quorvane::UI::SpeechBubbles
