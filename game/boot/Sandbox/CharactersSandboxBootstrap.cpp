/*
 * Bootstrap creates one worker at a marked point with its own look, team and health, puts an axe
 * in the hand of another worker already placed in the scene, and sets the hitter on the created
 * one. The characters creator comes from the default scene bootstrap, which must have run before.
 */
#include "game/boot/Sandbox/CharactersSandboxBootstrap.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/boot/Sandbox/SandboxHitter.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/core/Helpers/Misconfigured.h"

#include <string>

namespace Quorvane::Boot
{

void CharactersSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultSceneBootstrap", _defaultSceneBootstrap);
    visitor("_workerTemplate", _workerTemplate);
    visitor("_createdWorkerPoint", _createdWorkerPoint);
    visitor("_createdWorkerVisual", _createdWorkerVisual);
    visitor("_createdWorkerTeam", _createdWorkerTeam);
    visitor("_createdWorkerStartHealth", _createdWorkerStartHealth);
    visitor("_placedWorker", _placedWorker);
    visitor("_axe", _axe);
    visitor("_hitter", _hitter);
}

void CharactersSandboxBootstrap::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "CharactersSandboxBootstrap", std::string("has no ") + field);
}

// Every check comes before CreateCharacter, so a wiring error does not leave a worker created in a
// scene whose start then stops.
void CharactersSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_defaultSceneBootstrap), "_defaultSceneBootstrap");
    RequireField(static_cast<bool>(_workerTemplate), "_workerTemplate");
    RequireField(static_cast<bool>(_createdWorkerPoint), "_createdWorkerPoint");
    RequireField(static_cast<bool>(_createdWorkerVisual), "_createdWorkerVisual");
    RequireField(static_cast<bool>(_createdWorkerTeam), "_createdWorkerTeam");
    // The same check serves for a number: 0 or less gives "has no _createdWorkerStartHealth above
    // 0", while 1 passes.
    RequireField(_createdWorkerStartHealth > 0, "_createdWorkerStartHealth above 0");
    RequireField(static_cast<bool>(_placedWorker), "_placedWorker");
    RequireField(static_cast<bool>(_axe), "_axe");
    RequireField(static_cast<bool>(_hitter), "_hitter");
    Characters::ICharactersCreator* creator = _defaultSceneBootstrap->CharactersCreator();
    RequireField(creator != nullptr, "characters creator: its _defaultSceneBootstrap has not run");

    // The overrides live on the stack and are passed by address, so they last only until Bootstrap
    // returns.
    Characters::CharacterOverrideCreationData worker;
    worker.VisualData = _createdWorkerVisual;
    worker.Team = _createdWorkerTeam;
    worker.StartHealthAmount = _createdWorkerStartHealth;
    Characters::Character& created = creator->CreateCharacter(*_workerTemplate, _createdWorkerPoint->Position(),
                                                              _createdWorkerPoint->Rotation(), nullptr, &worker);
    // The creator returns a reference; the worker is kept in a member so that this object can
    // still reach it after the start.
    _createdWorker.Reset(&created);

    // Two different workers are used here: the placed one gets the axe, and the created one is the
    // hitter's target.
    _placedWorker->EquipInstrumentInHand(*_axe, Characters::HandType::Right);
    _hitter->StartHitting(created);
}

} // namespace Quorvane::Boot
