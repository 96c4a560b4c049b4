#include "game/core/Helpers/Layers.h"

#include "engine/physics/LayerMask.h"

namespace Quorvane::Helpers
{

// Looked up on each call rather than cached: a test runs several engines with different projects, and a
// lookup is a few name comparisons without allocation.
int Layers::Default()
{
    return engine::LayerMask::GetMask({"Default"});
}
int Layers::Character()
{
    return engine::LayerMask::GetMask({"Character"});
}
int Layers::CharacterTrigger()
{
    return engine::LayerMask::GetMask({"CharacterTrigger"});
}
int Layers::Interactable()
{
    return engine::LayerMask::GetMask({"Interactable"});
}
int Layers::DefaultAndStatic()
{
    return engine::LayerMask::GetMask({"Default", "Static"});
}
int Layers::DefaultAndWater()
{
    return engine::LayerMask::GetMask({"Default", "Water"});
}

} // namespace Quorvane::Helpers
