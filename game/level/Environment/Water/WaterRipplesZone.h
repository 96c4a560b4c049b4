#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/level/Environment/Water/WaterRipple.h"

#include <memory>
#include <vector>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::Environment::Water
{

// A water area: every character that wades in gets a pooled ripple that follows him on the surface (the zone's
// own height); when he leaves, his ripple fades and goes back to the pool.
class WaterRipplesZone final : public engine::Component
{
public:
    // Once, at the start (later calls do nothing): takes the surface height, makes the pool and listens to the
    // trigger. Without a ripple template or a trigger it logs and throws, naming the field.
    void Initialize();

    int ActiveRipplesCount() const { return static_cast<int>(_acitveRipples.size()); }
    WaterRipple* ActiveRipple(int index) const { return _acitveRipples.at(static_cast<std::size_t>(index)).Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemEntered(Characters::Character& character);
    void OnItemExited(Characters::Character& character);
    // Ripples that stopped following by themselves (their wader was destroyed in the water) are no longer his.
    void DropFadingRipples();

    engine::Ref<WaterRipple> _ripplePrefab;
    engine::Ref<Triggers::CharacterTrigger> _trigger;
    float _yPosition = 0.0f;
    std::vector<engine::Ref<WaterRipple>> _acitveRipples;
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<WaterRipple>> _ripplesPool;
};

} // namespace Quorvane::Environment::Water
