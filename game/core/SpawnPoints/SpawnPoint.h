#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Level::SpawnPoints
{

// Where the hero starts when he comes from `_associatedScene` through its exit `_sceneExitIndex`; its own
// transform gives the place and the facing.
class SpawnPoint final : public engine::Component
{
public:
    Core::SceneData* AssociatedScene() const { return _associatedScene.Get(); }
    int SceneExitIndex() const { return _sceneExitIndex; }
    engine::Vector3 Position() const;
    engine::Vector3 Forward() const;
    engine::Quaternion Rotation() const;

    // The plain integer comparison of the two exit indexes: negative, zero or positive.
    int CompareTo(const SpawnPoint& other) const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Core::SceneData> _associatedScene;
    int _sceneExitIndex = 0;
};

} // namespace Quorvane::Level::SpawnPoints
