/*
 * Keeps the first project locator alive and destroys later copies.
 */
#include "game/core/ServiceLocator/ProjectServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quorvane::Core
{

engine::Ref<ProjectServices> ProjectServices::_instance;

bool ProjectServices::InitializeLocator()
{
    if (!_instance)
    {
        _instance = engine::Ref<ProjectServices>(this);
        engine::Object::DontDestroyOnLoad(GetGameObject());
        return true;
    }
    engine::Object::Destroy(GetGameObject());
    // False makes Initialize return before the binders run, so nothing is bound twice.
    return false;
}

} // namespace Quorvane::Core
