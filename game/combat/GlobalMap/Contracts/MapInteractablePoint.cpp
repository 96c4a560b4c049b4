/*
 * Holds what tappable map points have in common: the injected services, the ordering between
 * points, and showing or hiding. Activate and Initialize are left to the derived types.
 */
#include "game/combat/GlobalMap/Contracts/MapInteractablePoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"

namespace Quorvane::Map
{

void MapInteractablePoint::Construct(IGlobalMap& globalMap, GlobalMapVisual& globalMapVisual,
                                     Audio::IGlobalAudioPlayer& audioPlayer)
{
    _globalMap = engine::Ref<IGlobalMap>(globalMap);
    _mapVisual = engine::Ref<GlobalMapVisual>(globalMapVisual);
    _audioPlayer = engine::Ref<Audio::IGlobalAudioPlayer>(audioPlayer);
}

int MapInteractablePoint::CompareTo(const MapInteractablePoint& other) const
{
    // Compares instead of subtracting, because the difference of two extreme ints could overflow.
    // Orders 2 and 5 give -1, so in the map's ascending sort the 5 lands later and takes the tap.
    return _sortOrder < other._sortOrder ? -1 : (_sortOrder > other._sortOrder ? 1 : 0);
}

void MapInteractablePoint::Show()
{
    GetGameObject().SetActive(true);
}

void MapInteractablePoint::Hide()
{
    GetGameObject().SetActive(false);
}

engine::Vector3 MapInteractablePoint::Position() const
{
    return GetTransform().Position();
}

void MapInteractablePoint::Reflect(engine::FieldVisitor& visitor)
{
    // The services are not reflected; they arrive through Construct.
    engine::Component::Reflect(visitor);
    visitor("_sortOrder", _sortOrder);
    visitor("_clickCollider", _clickCollider);
}

} // namespace Quorvane::Map
