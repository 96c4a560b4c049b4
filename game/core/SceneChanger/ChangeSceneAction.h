#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Core
{

// A scene exit: when the hero enters its trigger, the scene changer loads `_sceneToLoad`, and the new scene
// places the hero at the spawn point of this scene with `_exitIndex`.
class ChangeSceneAction final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerEntered(Characters::Player& player);

    engine::Ref<SceneData> _sceneToLoad;
    int _exitIndex = 0;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
};

} // namespace Quorvane::Core
