#pragma once

#include "engine/core/Component.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"

namespace Quorvane::Characters
{

// The add-on that turns a character's head toward what interests it. Only its place among a look's add-ons
// stands yet (dialogs and cut-scenes find it through the look); the bone work comes with the procedural
// animation of characters.
class HeadLookAt : public engine::Component, public ICharacterDataUser
{
public:
    void SetNewCharacter(Character&) override {}
    void Initialize() override {}
    void OnLogicEnabled() override {}
    void OnLogicDisabled() override {}
};

} // namespace Quorvane::Characters
