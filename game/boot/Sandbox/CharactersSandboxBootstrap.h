#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Combat
{
class CombatTeam;
}

namespace Quorvane::Characters
{
class Character;
class HandInstrument;
} // namespace Quorvane::Characters

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Boot
{

class DefaultSceneBootstrap;
class SandboxHitter;

// The characters sandbox's show, once the scene has started: a worker created through the scene's characters
// creator from the template with another look, a team and a start health of its own, handed to the hitter, and the
// axe put into the placed worker's right hand.
class CharactersSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    Characters::Character* CreatedWorker() const { return _createdWorker.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<DefaultSceneBootstrap> _defaultSceneBootstrap;
    engine::Ref<Characters::Character> _workerTemplate;
    engine::Ref<engine::Transform> _createdWorkerPoint;
    engine::Ref<Characters::Visual::CharacterData> _createdWorkerVisual;
    engine::Ref<Combat::CombatTeam> _createdWorkerTeam;
    int _createdWorkerStartHealth = 120; // [Limit: > 0]
    engine::Ref<Characters::Character> _placedWorker;
    engine::Ref<Characters::HandInstrument> _axe;
    engine::Ref<SandboxHitter> _hitter;

    engine::Ref<Characters::Character> _createdWorker;
};

} // namespace Quorvane::Boot
