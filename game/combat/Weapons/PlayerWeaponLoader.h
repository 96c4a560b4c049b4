#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Combat
{

class IGameHandWeapons;

// Gives the hero his current weapon in a fighting scene. It stands so far as the raid step uses it: it keeps what
// it is handed and whether it has started; the weapon choice comes with the hero's progression.
class PlayerWeaponLoader final : public engine::Component
{
public:
    void Construct(Characters::GlobalPlayerProgression* playerProgression, IGameHandWeapons& gameHandWeapons,
                   Characters::Player& player);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Characters::GlobalPlayerProgression> _playerProgression;
    engine::Ref<IGameHandWeapons> _gameHandWeapons;
    engine::Ref<Characters::Player> _player;
    bool _initialized = false;
};

} // namespace Quorvane::Combat
