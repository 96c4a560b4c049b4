/*
 * Adds a skin type to the character data, green unless the reflected data sets another.
 */
#pragma once

#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/DragonVisualType.h"

namespace Quorvane::Characters::Visual
{

// A skin of the dragon.
class DragonVisualData : public CharacterData
{
public:
    // The return type needs Visual:: because inside the class the plain name means this method.
    Visual::DragonVisualType DragonVisualType() const { return _dragonVisualType; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    Visual::DragonVisualType _dragonVisualType = Visual::DragonVisualType::Green;
};

} // namespace Quorvane::Characters::Visual
