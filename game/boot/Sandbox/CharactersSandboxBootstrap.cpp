#include "game/boot/Sandbox/CharactersSandboxBootstrap.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/boot/Sandbox/SandboxHitter.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/ui/Input/Contracts/InputCanvas.h"

#include <string>

namespace Quorvane::Boot
{

void CharactersSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_levelCharacters", _levelCharacters);
    visitor("_player", _player);
    visitor("_joystickInput", _joystickInput);
    visitor("_mainCameraProvider", _mainCameraProvider);
    visitor("_inputCanvasTemplate", _inputCanvasTemplate);
    visitor("_playerSprintIsEnabled", _playerSprintIsEnabled);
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

void CharactersSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_levelCharacters), "_levelCharacters");
    RequireField(static_cast<bool>(_player), "_player");
    RequireField(static_cast<bool>(_joystickInput), "_joystickInput");
    RequireField(static_cast<bool>(_mainCameraProvider), "_mainCameraProvider");
    RequireField(static_cast<bool>(_inputCanvasTemplate), "_inputCanvasTemplate");
    RequireField(static_cast<bool>(_workerTemplate), "_workerTemplate");
    RequireField(static_cast<bool>(_createdWorkerPoint), "_createdWorkerPoint");
    RequireField(static_cast<bool>(_createdWorkerVisual), "_createdWorkerVisual");
    RequireField(static_cast<bool>(_createdWorkerTeam), "_createdWorkerTeam");
    RequireField(_createdWorkerStartHealth > 0, "_createdWorkerStartHealth above 0");
    RequireField(static_cast<bool>(_placedWorker), "_placedWorker");
    RequireField(static_cast<bool>(_axe), "_axe");
    RequireField(static_cast<bool>(_hitter), "_hitter");

    _inputCanvas.Reset(&engine::Instantiate(*_inputCanvasTemplate));

    // Construct before initialise, in a scene start's order: the creator first, the registry right after it (it
    // wires the placed characters through the creator), then the player input. No remote service exists, so the
    // upper part of the screen is never blocked.
    _charactersCreator->Construct({}, {}, {}, {});
    Characters::ICharactersCreator& creator = *_charactersCreator;
    _levelCharacters->Construct(engine::Ref<Characters::ICharactersCreator>(creator), {});
    _joystickInput->Construct(*_mainCameraProvider, *_inputCanvas, *_player, false);
    if (auto* audioPlayer = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>())
        audioPlayer->SetMainCameraProvider(*_mainCameraProvider);

    // The player input starts after the characters, so that it finds the hero's movement ready.
    _inputCanvas->Initialize();
    _mainCameraProvider->Initialize();
    _levelCharacters->Initialize();
    _joystickInput->Initialize();
    if (Characters::CharacterMovementBase* movement = _player->Movement())
        movement->SetCanSpring(_playerSprintIsEnabled);

    Characters::CharacterOverrideCreationData worker;
    worker.VisualData = _createdWorkerVisual;
    worker.Team = _createdWorkerTeam;
    worker.StartHealthAmount = _createdWorkerStartHealth;
    Characters::Character& created = _charactersCreator->CreateCharacter(
        *_workerTemplate, _createdWorkerPoint->Position(), _createdWorkerPoint->Rotation(), nullptr, &worker);
    _createdWorker.Reset(&created);

    _placedWorker->EquipInstrumentInHand(*_axe, Characters::HandType::Right);
    _hitter->StartHitting(created);
}

} // namespace Quorvane::Boot
