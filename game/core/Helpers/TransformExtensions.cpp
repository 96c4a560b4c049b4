#include "game/core/Helpers/TransformExtensions.h"

namespace Quorvane::Helpers
{

std::vector<engine::Transform*> TransformExtensions::GetAllChildes(const engine::Transform& transform)
{
    return transform.Children();
}

} // namespace Quorvane::Helpers
