#pragma once

#include "engine/core/Component.h"

namespace engine
{
class MaterialPropertyBlock;
}

namespace Quorvane::Characters
{

class Character;
class CharacterCape;
class HoldPoint;

// A character's look.
class CharacterVisual : public engine::Component
{
public:
    virtual void Initialize() {}
    virtual void SetNewCharacter(Character& character) { (void)character; }
    virtual void EnableLogic() {}
    virtual void DisableLogic() {}
    virtual void SetHoldPoints(HoldPoint* leftHoldPoint, HoldPoint* rightHoldPoint)
    {
        (void)leftHoldPoint;
        (void)rightHoldPoint;
    }
    virtual void SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block) { (void)block; }
    virtual void AddCape(CharacterCape& cape) { (void)cape; }
};

} // namespace Quorvane::Characters
