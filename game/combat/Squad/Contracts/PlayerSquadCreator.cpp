/*
 * Turns roster records into soldier characters and puts the hero at the head of the squad they
 * join. Construct stores the services, Initialize makes the hero the leader, and
 * CreatePlayerSquadNearHim then works out one pose per record, has CreateSquadCharacter build the
 * soldier and enlists him through his CombatAI. A soldier's health, weapon and body come from his
 * node in the upgrade tree, while his name and head come from the record. Missing parts of the
 * set-up are reported through ThrowMisconfigured; a soldier without a CombatAI is only logged and
 * skipped.
 */
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Helpers/MathExtensions.h"
#include "game/core/Helpers/Misconfigured.h"

#include <string>

namespace Quorvane::Combat::PlayerSquad
{

namespace
{
// Degrees times this factor give radians: 90 becomes about 1.5708.
constexpr float DEG_TO_RAD = 0.017453292f;
}

void PlayerSquadCreator::Construct(Characters::Player& player, Characters::ICharactersCreator& charactersCreator,
                                   Weapons::IGameHandWeapons& gameHandWeapons,
                                   GlobalPlayerSquadData& globalPlayerSquadData)
{
    _player.Reset(&player);
    _charactersCreator.Reset(&charactersCreator);
    _gameHandWeapons.Reset(&gameHandWeapons);
    _globalPlayerSquadData.Reset(&globalPlayerSquadData);
    // The tree is taken from the roster service once, here, and may be null; CreateSquadCharacter
    // checks it before each use.
    _playerSquadProgressData.Reset(globalPlayerSquadData.SquadProgressionData());
}

void PlayerSquadCreator::Initialize()
{
    CombatSquad* squad = _mainPlayerSquad.Get();
    if (!squad)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator", "has no _mainPlayerSquad");
    Characters::Player* player = _player.Get();
    if (!player)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator", "was not constructed with the hero");
    CharacterCombat* combat = player->Combat();
    if (!combat)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator",
                                    "was given the hero '" + player->Name() + "' without a CharacterCombat");
    // The leader has to be set before Initialize, because an initialised squad refuses a new one.
    // For the same reason this must run before the squad initialises itself at its own start.
    squad->SetLeader(*combat);
    squad->Initialize();
}

void PlayerSquadCreator::CreatePlayerSquadNearHim(std::span<const std::shared_ptr<SquadMemberData>> soldiersToCreate)
{
    CombatSquad* squad = _mainPlayerSquad.Get();
    Characters::Player* player = _player.Get();
    if (!squad || !player)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator", "spawns a squad before Construct and Initialize");
    const engine::Vector3 centre = player->Position();
    // The facing is read from the rotation mesh when the hero's movement has one, otherwise from
    // his own transform, so a hero without movement or mesh still gives a usable rotation.
    const Characters::CharacterMovementBase* movement = player->Movement();
    const engine::Transform* mesh = movement ? movement->RotationMesh() : nullptr;
    const engine::Quaternion rotation = mesh ? mesh->Rotation() : player->GetTransform().Rotation();
    // Half the formation distance puts the spawn ring inside the formation ring: with a distance
    // of 2 the soldiers appear 1 unit from the hero.
    const float radius = 0.5f * squad->DistanceFromLeader();
    const std::size_t count = soldiersToCreate.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Both operands are cast to float because integer division would give 0 for every i below
        // count. With four soldiers the angles are 0, 90, 180 and 270 degrees. An empty span never
        // enters the loop, so count is not zero here.
        const float angle = static_cast<float>(i) / static_cast<float>(count) * 360.0f * DEG_TO_RAD;
        const engine::Vector3 position = centre + Helpers::MathExtensions::AngleRadToDirectionXZ(angle) * radius;
        PlayerSquadCharacterMemberDataHolder& holder = CreateSquadCharacter(soldiersToCreate[i], position, rotation);
        Characters::Character& soldier = *holder.Character();
        // The cast also gives null when the character has no AI at all, so both cases end in the
        // error below.
        auto* ai = dynamic_cast<AI::Combat::CombatAI*>(soldier.GetCharacterAI());
        if (!ai)
        {
            // The soldier stands but can't follow or fight with the squad; the rest of the squad still comes.
            const Characters::Character* soldierTemplate = _playerSquadProgressData->DefaultSquadMemberPrefab();
            engine::Log::Error("PlayerSquadCreator '" + GetGameObject().Name() + "': the soldier template '" +
                                   (soldierTemplate ? soldierTemplate->GetGameObject().Name() : std::string("?")) +
                                   "' has no CombatAI, so '" + soldier.GetGameObject().Name() +
                                   "' is left out of the squad",
                               this);
            // The skipped soldier still uses up his angle on the spawn ring, since that depends on
            // i and count, not on how many have joined.
            continue;
        }
        squad->AddNewSoldier(*ai);
    }
    // Done once after the loop: AddNewSoldier leaves the formation alone, and a soldier's place
    // depends on the final number of soldiers, so places given earlier would be out of date after
    // the next one joined.
    squad->RecalculateSquadSoldierOffsets();
}

PlayerSquadCharacterMemberDataHolder&
PlayerSquadCreator::CreateSquadCharacter(const std::shared_ptr<SquadMemberData>& memberData,
                                         const engine::Vector3& position, const engine::Quaternion& rotation)
{
    PlayerSquadGlobalProgressData* tree = _playerSquadProgressData.Get();
    Characters::ICharactersCreator* creator = _charactersCreator.Get();
    GlobalPlayerSquadData* roster = _globalPlayerSquadData.Get();
    if (!tree || !creator || !roster)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator", "spawns a soldier before Construct");
    if (!memberData)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator", "was asked to spawn an empty roster record");
    const Characters::Character* soldierTemplate = tree->DefaultSquadMemberPrefab();
    if (!soldierTemplate)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator",
                                    "finds no _defaultSquadMemberPrefab in the squad's upgrade tree");
    // The tree's node for the saved name comes first. If the tree lacks that name, the node the
    // record was last resolved to is used, and only a record with neither is an error.
    SquadSoldierProgressData* node = tree->GetSoldierProgressData(memberData->DataName());
    if (!node)
        node = memberData->CurrentProgressData();
    if (!node)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator",
                                    "can't spawn '" + memberData->Name() + "': the tree has no node '" +
                                        memberData->DataName() + "'");
    Characters::Visual::CharacterData* body = node->CharacterData();

    // Holds what differs from the shared template. Weapon is filled only if the node names one and
    // the weapons service is there; otherwise it keeps its default state.
    Characters::CharacterOverrideCreationData creationData;
    if (Weapons::WeaponStaticData* weapon = node->WeaponData())
        if (Weapons::IGameHandWeapons* weapons = _gameHandWeapons.Get())
            creationData.Weapon.Reset(weapons->GetWeapon(*weapon));
    creationData.VisualData.Reset(body);
    creationData.StartHealthAmount = node->MaxHealth();
    // Movement and multipliers belong to the body, so a node without a body passes null for both.
    creationData.MovementData.Reset(body ? body->MovementData() : nullptr);
    creationData.MultipliersData.Reset(body ? body->MultipliersData() : nullptr);

    Characters::Character& soldier =
        creator->CreateCharacter(*soldierTemplate, position, rotation, &GetTransform(), &creationData);
    // Meshes are set only on a CharacterWorkerVisual and only with a body; another kind of visual
    // keeps the look it was created with.
    if (auto* visual = dynamic_cast<Characters::Visual::CharacterWorkerVisual*>(soldier.Visual()); visual && body)
    {
        Characters::Visual::CharacterData* head = nullptr;
        // The record's head name is looked up in the tree; an unknown name falls back to the
        // body's own data for the head, so the soldier is never left without one.
        if (tree->TryGetCharacterData(memberData->HeadName(), head))
            visual->SetVisualMeshData(*body, *head);
        else
            visual->SetVisualMeshData(*body, *body);
    }
    soldier.GetGameObject().SetName(memberData->Name());
    // The holder ties the character to its record and to the node used here. The caller reads the
    // soldier back through it, so Construct has to run before it is returned.
    auto& holder = soldier.GetGameObject().AddComponent<PlayerSquadCharacterMemberDataHolder>();
    holder.Construct(soldier, *roster, memberData, *node);
    return holder;
}

void PlayerSquadCreator::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // Only the squad is a configured field; the other references are handed over in Construct.
    visitor("_mainPlayerSquad", _mainPlayerSquad);
}

} // namespace Quorvane::Combat::PlayerSquad
