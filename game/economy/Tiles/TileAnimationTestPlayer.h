#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Tiles
{

class WorldTile;

// A developer aid: initialises its tile when the scene starts (switching off an open animation on its own
// object) so that the inspector's button can play the tile's reveal while the game runs.
class TileAnimationTestPlayer : public engine::Component
{
public:
    // The inspector's button.
    void PlayOpenAnimation();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    engine::Ref<WorldTile> _tile;
};

} // namespace Quorvane::Tiles
