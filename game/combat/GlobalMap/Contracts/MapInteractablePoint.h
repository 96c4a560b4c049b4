#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class Collider;
}

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Map
{

class GlobalMapVisual;
class IGlobalMap;

// Anything the player can tap on the world map: a collider on the "Interactable" layer and a sort order that
// decides which point wins when one tap hits several (the greater wins).
class MapInteractablePoint : public engine::Component
{
public:
    void Construct(IGlobalMap& globalMap, GlobalMapVisual& globalMapVisual, Audio::IGlobalAudioPlayer& audioPlayer);

    virtual int CompareTo(const MapInteractablePoint& other) const;
    virtual void Initialize() = 0;
    // What a tap does.
    virtual void Activate() = 0;

    void Show();
    void Hide();

    engine::Collider* ClickCollider() const { return _clickCollider.Get(); }
    engine::Vector3 Position() const;
    int SortOrder() const { return _sortOrder; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<IGlobalMap> _globalMap;
    engine::Ref<GlobalMapVisual> _mapVisual;

private:
    int _sortOrder = 0;
    engine::Ref<engine::Collider> _clickCollider;
};

} // namespace Quorvane::Map
