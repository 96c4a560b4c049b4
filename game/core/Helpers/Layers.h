#pragma once

namespace Quorvane::Helpers
{

// Physics layer masks by the game's layer names, read from the running project's layers.
class Layers
{
public:
    static int Default();
    static int Character();
    static int CharacterTrigger();
    static int Interactable();
    static int DefaultAndStatic();
    static int DefaultAndWater();
};

} // namespace Quorvane::Helpers
