#pragma once

#include "engine/core/Event.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"

namespace Quorvane::Tiles::Animations
{

// One small designer-placed animated piece of a tile reveal or a building construction: a transform tween, a
// material colour, particles. Its owner starts it, advances it every frame while it is active and listens to its
// end.
class IAnimation : public Characters::IPositionProvider
{
public:
    using AnimationEvent = engine::Event<IAnimation&>;

    // Raised with the piece when it ends (also by CompleteImmediate).
    virtual AnimationEvent& AnimationEnded() = 0;
    // The coarse ordering key of the piece.
    virtual int Priority() const = 0;
    // Prepares the piece with the delay it waits after each start. [Units: s]
    virtual void Initialize(float delay) = 0;
    // (Re)starts the piece.
    virtual void PlayAnimation() = 0;
    // [Units: s]
    virtual void UpdateAnimation(float deltaTime) = 0;
    virtual void SetObjectActive(bool value) = 0;
    // Jumps to the end and raises AnimationEnded.
    virtual void CompleteImmediate() = 0;
};

} // namespace Quorvane::Tiles::Animations
