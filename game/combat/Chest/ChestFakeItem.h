#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::Displayer
{
class ScaleDisplayer;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResource;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Environment::Chests
{

// The reward item shown turning over the hero's head while he holds up a raid's reward.
class ChestFakeItem final : public engine::Component
{
public:
    void Construct(WorldResources::IWorldResourceCreator& worldResourceCreator);
    void Initialize();
    // Puts an inert item of that kind in its holder in place of the previous one.
    void SetResource(WorldResources::WorldResourceType& resourceType);
    void Show(const engine::Vector3& position);
    void Hide();
    void HideImmediate();

    WorldResources::WorldResource* CurrentResource() const { return _currentResource.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    // [Units: deg/s]
    float _rotationSpeed = 20.0f;
    engine::Ref<engine::Transform> _resourceParent;
    engine::Ref<Displayer::ScaleDisplayer> _displayer;
    engine::Ref<engine::ParticleSystem> _particles;

    engine::Ref<WorldResources::WorldResource> _currentResource;
    engine::Ref<WorldResources::IWorldResourceCreator> _worldResourceCreator;
};

} // namespace Quorvane::Environment::Chests
