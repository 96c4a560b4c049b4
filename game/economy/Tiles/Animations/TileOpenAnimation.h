#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quorvane::Tiles
{
class WorldTile;
}

namespace Quorvane::Tiles::Animations
{

// How a tile reveals itself: started by its tile, it raises OpenAnimationEnded once every piece has ended.
class TileOpenAnimation : public engine::Component
{
public:
    using OpenAnimationEvent = engine::Event<TileOpenAnimation&>;

    virtual void Initialize(WorldTile& worldTile) = 0;
    // Ignored while a reveal runs.
    virtual void StartOpenAnimation() = 0;
    // Per-frame work off.
    virtual void StopOpenAnimation() = 0;
    // Every piece at its end pose at once.
    virtual void OpenImmediate() = 0;

    OpenAnimationEvent OpenAnimationEnded;

protected:
    void InvokeAnimationEnded() { OpenAnimationEnded.Raise(*this); }
};

} // namespace Quorvane::Tiles::Animations
