#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Player/Contracts/IPlayerProvider.h"
#include "game/characters/Player/Contracts/Player.h"

namespace Quorvane::Characters
{

// Gives the designer-set hero, or the one the scene's binder hands it.
class PlayerProviderDefault final : public engine::Component, public IPlayerProvider
{
public:
    Player* GetPlayer() const override { return _player.Get(); }
    void SetPlayer(Player* player) { _player = player; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Player> _player;
};

} // namespace Quorvane::Characters
