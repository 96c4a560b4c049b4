/*
 * Plays a tile's reveal without a progression step. Start initialises the tile, which also
 * subscribes it to the animation's end, so a reveal played from here still leaves the tile set up
 * as opened.
 */
#include "game/economy/Tiles/TileAnimationTestPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/Tiles/Animations/TileOpenAnimation.h"
#include "game/economy/Tiles/WorldTile.h"

namespace Quorvane::Tiles
{

void TileAnimationTestPlayer::Start()
{
    if (WorldTile* tile = _tile.Get())
        tile->Initialize();
    if (auto* own = GetGameObject().GetComponent<Animations::TileOpenAnimation>())
        own->SetEnabled(false);
}

void TileAnimationTestPlayer::PlayOpenAnimation()
{
    WorldTile* tile = _tile.Get();
    // Tests the tile before asking for its animation, so both missing cases end in the same
    // warning.
    if (!tile || !tile->OpenAnimation())
    {
        engine::Log::WarningF("TileAnimationTestPlayer '{}' has no tile with an open animation to play",
                              GetGameObject().Name());
        return;
    }
    tile->OpenAnimation()->StartOpenAnimation();
}

void TileAnimationTestPlayer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_tile", _tile);
}

} // namespace Quorvane::Tiles
