#include "game/boot/Sandbox/CutsceneSandboxTrigger.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"

namespace Quorvane::Boot
{

void CutsceneSandboxTrigger::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_trigger", _trigger);
    visitor("_cutscene", _cutscene);
    visitor("_hero", _hero);
    visitor("_lamp", _lamp);
}

void CutsceneSandboxTrigger::Bootstrap()
{
    constexpr const char* Type = "CutsceneSandboxTrigger";
    if (!_trigger)
        Helpers::ThrowMisconfigured(*this, Type, "has no _trigger");
    if (!_cutscene)
        Helpers::ThrowMisconfigured(*this, Type, "has no _cutscene");
    if (!_hero)
        Helpers::ThrowMisconfigured(*this, Type, "has no _hero");
    if (!_lamp)
        Helpers::ThrowMisconfigured(*this, Type, "has no _lamp");
    auto* arrows = Core::LevelServices::GetService<Environment::PointingArrows::ArrowPathVisualization>();
    if (!arrows)
        Helpers::ThrowMisconfigured(*this, Type, "finds no ArrowPathVisualization in its scene");
    arrows->ShowPath(*_hero, *_lamp, true);
    _trigger->FirstItemEntered().Subscribe(this, &CutsceneSandboxTrigger::OnHeroEntered);
}

void CutsceneSandboxTrigger::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
}

void CutsceneSandboxTrigger::OnHeroEntered(Characters::Player& hero)
{
    // Once per scene load.
    _trigger->FirstItemEntered().UnsubscribeAll(this);
    auto* player = Core::LevelServices::GetService<Level::TimelineCutscenes::ITimelineCutscenesPlayer>();
    if (!player)
        return;
    // The blocked input no longer steers him, so he would run on with the last push of the joystick through the
    // whole cut-scene: he waits at the trigger instead.
    if (Characters::CharacterMovementBase* movement = hero.Movement())
        movement->ForceStopMovement();
    // The player keeps the callback past this piece's life, so it holds a reference that dies with it.
    player->Play(*_cutscene,
                 [self = engine::Ref<CutsceneSandboxTrigger>(this)](const Level::Cutscenes::TimelineCutscene&)
                 {
                     if (CutsceneSandboxTrigger* trigger = self.Get())
                         ++trigger->_cutsceneEndsReceived;
                 });
}

} // namespace Quorvane::Boot
