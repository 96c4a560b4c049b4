/*
 * Splits travel into two steps: a tap only passes this point to the map as a request, and
 * LoadScene, called by whoever answers it, starts the scene change. Both steps do nothing without
 * a map or a scene.
 */
#include "game/combat/GlobalMap/Points/MapLoadScenePoint.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

namespace Quorvane::Map
{

void MapLoadScenePoint::Initialize()
{
    engine::Text* label = _locationName.Get();
    // Without a scene the label keeps the text it already has.
    if (label && _sceneToLoad)
        label->SetText(_sceneToLoad->FancyName());
}

void MapLoadScenePoint::Activate()
{
    IGlobalMap* map = _globalMap.Get();
    if (!map || !_sceneToLoad)
        return;
    // Tapping the location the player is in does nothing.
    if (map->SceneChanger().CurrentScene().Get() == _sceneToLoad.Get())
        return;
    // Passes the point itself, so the receiver can read its scene and call LoadScene on it.
    map->RequestLoadLevel(*this);
}

void MapLoadScenePoint::LoadScene()
{
    IGlobalMap* map = _globalMap.Get();
    if (map && _sceneToLoad)
        map->SceneChanger().LoadScene(*_sceneToLoad);
}

void MapLoadScenePoint::Reflect(engine::FieldVisitor& visitor)
{
    MapInteractablePoint::Reflect(visitor);
    visitor("_sceneToLoad", _sceneToLoad);
    visitor("_locationName", _locationName);
}

} // namespace Quorvane::Map
