#pragma once

#include "game/characters/Visuals/CharacterVisual.h"

namespace Quorvane::Characters
{

class CharacterData;

// The look of workers, soldiers and enemies: a body and a head mesh from a character data asset.
class CharacterWorkerVisual : public CharacterVisual
{
public:
    virtual void SetVisualMeshData(CharacterData* data) { (void)data; }
};

} // namespace Quorvane::Characters
