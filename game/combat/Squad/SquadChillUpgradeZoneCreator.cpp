/*
 * Turns the events of the soldier zones into changes of the roster record and of the soldier
 * standing in the scene. Both paths have the same shape: RecordLevel moves the record to the new
 * node first, then a cut-scene calls UpgradeSoldier partway and an end callback last. A hire takes
 * the node's first variant and plays on the soldier himself, while an upgrade waits for the
 * selection screen, whose answer arrives in OnSelectedUpgrade and is applied to
 * _currentSoldierToUpgrade. Initialize must run before an upgrade, because it makes the preview
 * and subscribes to the screen. The callbacks hold engine::Ref handles and test them, as their
 * objects may be gone by then.
 */
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/HandType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SoldierUpgradePreview.h"
#include "game/combat/Squad/SoldierUpgradeZone.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/SoldierUpgradeSelectionUI.h"

#include <algorithm>
#include <string>

namespace Quorvane::Combat::PlayerSquad
{

using PlayerSquad::PlayerSquadCharacterMemberDataHolder;
using PlayerSquad::SoldierUpgradeZone;
using PlayerSquad::SquadSoldierProgressData;

namespace
{
constexpr const char* Self = "SquadChillUpgradeZoneCreator";
}

void SquadChillUpgradeZoneCreator::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // Only the scene's settings are visited; the services, the preview and the created zones are
    // filled at run time by Construct, Initialize and CreateSingleSquadMemberForUpgrade.
    visitor("_autoSpawnSoldiersOnStart", _autoSpawnSoldiersOnStart);
    visitor("_spawnPoints", _spawnPoints);
    visitor("_upgradeZonePrefab", _upgradeZonePrefab);
    visitor("_upgradePreviewPrefab", _upgradePreviewPrefab);
    visitor("_upgradeWarriorCutscene", _upgradeWarriorCutscene);
}

// Stores handles and prepares the hire cut-scene; subscribing, making the preview and spawning are
// left to Initialize. Camera and input are looked up here and not passed in, so they must be
// registered before this call: without them the cut-scene stays unconstructed and OnSoldierHired
// ends in a configuration error.
void SquadChillUpgradeZoneCreator::Construct(PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                                             PlayerSquad::PlayerSquadCreator& playerSquadCreator,
                                             Weapons::IGameHandWeapons& gameHandWeapons, UI::MainCanvas& mainCanvas)
{
    _globalPlayerSquadData.Reset(&globalPlayerSquadData);
    _playerSquadCreator.Reset(&playerSquadCreator);
    _gameHandWeapons.Reset(&gameHandWeapons);
    _mainCanvas.Reset(&mainCanvas);
    auto* camera = Core::LevelServices::GetServiceOrDefault<CameraStuff::ICameraController>();
    auto* input = Core::LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
    // A scene without a camera rig or player input can still list its soldiers; only a hire needs them.
    if (camera && input)
        _upgradeWarriorCutscene.Construct(
            Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>(), *camera, *input,
            Core::LevelServices::GetServiceOrDefault<Quorvane::VFX::IInstancedParticlesPlayer>());
}

void SquadChillUpgradeZoneCreator::Start()
{
    Initialize();
}

void SquadChillUpgradeZoneCreator::Initialize()
{
    // The bootstrap and Start may both get here. A second pass would subscribe to the screen again
    // and make a second preview.
    if (_initialized)
        return;
    if (!IsConstructed())
    {
        auto* roster = Core::ProjectServices::GetService<PlayerSquad::GlobalPlayerSquadData>();
        auto* squadCreator = Core::LevelServices::GetService<PlayerSquad::PlayerSquadCreator>();
        auto* weapons = Core::LevelServices::GetService<Weapons::IGameHandWeapons>();
        auto* canvas = Core::LevelServices::GetService<UI::MainCanvas>();
        if (!roster || !squadCreator || !weapons || !canvas)
            Helpers::ThrowMisconfigured(*this, Self,
                                        "found no roster, squad creator, hand weapons or main canvas to start with");
        Construct(*roster, *squadCreator, *weapons, *canvas);
    }
    // Set only after the services are in place, so a failed lookup leaves the component
    // uninitialised and a later call can try again.
    _initialized = true;

    if (UI::SoldierUpgradeSelectionUI* screen = UpgradeScreen())
    {
        screen->SelectionEnded.Subscribe(this, &SquadChillUpgradeZoneCreator::OnSelectedUpgrade);
        // Kept apart from the canvas so that OnDestroy unsubscribes from the very screen
        // subscribed to here, even if the canvas is already gone.
        _subscribedScreen.Reset(screen);
    }
    if (PlayerSquad::SoldierUpgradePreview* prefab = _upgradePreviewPrefab.Get())
    {
        // One preview serves every upgrade: it is made as a child of this object and stays hidden
        // until OnSoldierUpgraded dresses and shows it.
        PlayerSquad::SoldierUpgradePreview& preview = engine::Instantiate(*prefab, &GetTransform());
        if (Weapons::IGameHandWeapons* weapons = _gameHandWeapons.Get())
            preview.Construct(*weapons);
        preview.Initialize();
        preview.Hide();
        _upgradePreview.Reset(&preview);
    }
    if (_autoSpawnSoldiersOnStart)
        CreateAllSquadMembers(_globalPlayerSquadData->AllSquadMembers());
}

UI::SoldierUpgradeSelectionUI* SquadChillUpgradeZoneCreator::UpgradeScreen() const
{
    // Asked afresh at each use, so callers must handle null, which is the answer when the canvas
    // is gone.
    const UI::MainCanvas* canvas = _mainCanvas.Get();
    return canvas ? canvas->SoldierUpgradeUI() : nullptr;
}

void SquadChillUpgradeZoneCreator::CreateAllSquadMembers(std::span<const MemberPtr> allSquadMembers)
{
    // The shorter list decides: 5 members and 3 points place members 0 to 2, while 2 members and 3
    // points leave point 2 unused. An empty point is an error only when the loop reaches it, with
    // the soldiers before it already placed.
    const std::size_t count = std::min(allSquadMembers.size(), _spawnPoints.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const engine::Transform* point = _spawnPoints[i].Get();
        if (!point)
            Helpers::ThrowMisconfigured(*this, Self, "has an empty entry " + std::to_string(i) + " in _spawnPoints");
        CreateSingleSquadMemberForUpgrade(allSquadMembers[i], point->Position(), point->Rotation());
    }
}

bool SquadChillUpgradeZoneCreator::HasUpgradeZoneFor(const MemberPtr& memberData,
                                                     SoldierUpgradeZone*& upgradeZone) const
{
    // Cleared first, so the caller gets null whenever the result is false.
    upgradeZone = nullptr;
    // Walks from the newest zone to the oldest, so the latest one wins if several hold the record.
    for (auto it = _createdSoldiers.rbegin(); it != _createdSoldiers.rend(); ++it)
    {
        SoldierUpgradeZone* zone = it->Get();
        // The list keeps handles to destroyed zones, which read as null here and are passed over.
        const PlayerSquadCharacterMemberDataHolder* holder = zone ? zone->PlayerSquadCharacterMember() : nullptr;
        // Compares the pointers and not the records, whose operator== goes by unique id: a second
        // object with id 7 does not match the first. A null record matches nothing.
        if (holder && memberData && holder->MemberData().get() == memberData.get())
        {
            upgradeZone = zone;
            return true;
        }
    }
    return false;
}

SoldierUpgradeZone& SquadChillUpgradeZoneCreator::CreateSingleSquadMemberForUpgrade(const MemberPtr& memberData,
                                                                                    const engine::Vector3& position,
                                                                                    const engine::Quaternion& rotation)
{
    // Reusing the zone keeps one soldier per record and avoids subscribing to its events a second
    // time.
    if (SoldierUpgradeZone* existing = nullptr; HasUpgradeZoneFor(memberData, existing))
    {
        // TeleportTo takes a facing direction, so the rotation is applied to the forward axis; an
        // identity rotation gives (0, 0, 1). If the holder, character or movement is missing, the
        // zone is returned without a move.
        if (PlayerSquadCharacterMemberDataHolder* holder = existing->PlayerSquadCharacterMember())
            if (Characters::Character* soldier = holder->Character())
                if (Characters::CharacterMovementBase* movement = soldier->Movement())
                    movement->TeleportTo(position, rotation * engine::Vector3{0.0f, 0.0f, 1.0f});
        return *existing;
    }
    if (!_upgradeZonePrefab)
        Helpers::ThrowMisconfigured(*this, Self, "has no _upgradeZonePrefab");
    // Everything the zone needs is checked before the squad creator is called, so a configuration
    // error leaves no soldier standing without a zone.
    if (!_playerSquadCreator || !_mainCanvas || !_mainCanvas->FloatingWindows())
        Helpers::ThrowMisconfigured(*this, Self, "has no squad creator or main canvas with floating windows");
    PlayerSquadCharacterMemberDataHolder& holder =
        _playerSquadCreator->CreateSquadCharacter(memberData, position, rotation);
    Characters::Character* soldier = holder.Character();
    // The zone hangs on the soldier so that it goes where he goes; the holder's transform stands
    // in when there is no character.
    engine::Transform* parent = soldier ? &soldier->GetTransform() : &holder.GetTransform();
    SoldierUpgradeZone& zone = engine::Instantiate(*_upgradeZonePrefab, parent);
    // Construct hands over the soldier and the windows that Initialize works with, so the order
    // matters. The events are subscribed once the zone is ready.
    zone.Construct(holder, *_mainCanvas->FloatingWindows());
    zone.Initialize();
    zone.SoldierUpgraded.Subscribe(this, &SquadChillUpgradeZoneCreator::OnSoldierUpgraded);
    zone.SoldierHired.Subscribe(this, &SquadChillUpgradeZoneCreator::OnSoldierHired);
    _createdSoldiers.emplace_back(zone);
    return zone;
}

void SquadChillUpgradeZoneCreator::OnSoldierHired(SoldierUpgradeZone& zone, bool hideWeapon)
{
    PlayerSquadCharacterMemberDataHolder* holder = zone.PlayerSquadCharacterMember();
    SquadSoldierProgressData* node = holder ? holder->ProgressData() : nullptr;
    // Null when the holder, its node or a first variant is missing; the one warning below covers
    // all three, with an empty name if there is no node.
    SquadSoldierProgressData* variant = node ? node->NextFirstProgression() : nullptr;
    if (!variant)
    {
        engine::Log::Warning("SquadChillUpgradeZoneCreator: the node '" + (node ? node->UniqueName() : std::string()) +
                                 "' has no upgrade variants; the hire is dropped",
                             this);
        return;
    }
    // Tested before RecordLevel, so a scene that can't play the hire leaves the record at its old
    // level.
    if (!_upgradeWarriorCutscene.IsConstructed())
        Helpers::ThrowMisconfigured(*this, Self, "can't play the hire: the scene has no camera rig or player input");
    RecordLevel(*holder, *variant);
    // The callbacks run later, so they capture handles, not the references of this call, which
    // could dangle once the soldier or zone is destroyed.
    engine::Ref<PlayerSquadCharacterMemberDataHolder> soldier(*holder);
    engine::Ref<SquadSoldierProgressData> newNode(*variant);
    engine::Ref<SoldierUpgradeZone> zoneRef(zone);
    engine::Ref<SquadChillUpgradeZoneCreator> self(*this);
    // The first callback changes the soldier at the upgrade moment, the second ends the hire. If
    // the soldier is gone by then, his change is skipped but the record keeps the new level.
    StartRoutine(_upgradeWarriorCutscene.UpgradeWarriorCutscene(
        engine::Ref<Characters::Character>(holder->Character()),
        [self, soldier, newNode]
        {
            if (self && soldier && newNode)
                self->UpgradeSoldier(*soldier, *newNode);
        },
        [self, zoneRef, hideWeapon]
        {
            if (self)
                self->OnHireEnded(zoneRef.Get(), hideWeapon);
        }));
}

void SquadChillUpgradeZoneCreator::OnHireEnded(SoldierUpgradeZone* zone, bool hideWeapon)
{
    // Without a zone there is nothing to pass to the listeners, so the event is not raised.
    if (!zone)
        return;
    if (hideWeapon)
        PutWeaponAway(zone->PlayerSquadCharacterMember());
    SoldierHireCompleted.Raise(*zone);
}

void SquadChillUpgradeZoneCreator::OnSoldierUpgraded(SoldierUpgradeZone& zone)
{
    PlayerSquadCharacterMemberDataHolder* holder = zone.PlayerSquadCharacterMember();
    SquadSoldierProgressData* node = holder ? holder->ProgressData() : nullptr;
    if (!holder || !node || !holder->MemberData())
        return;
    // A node at the end of its branch has nothing to offer, so the screen stays closed and the
    // current soldier is not replaced.
    if (!node->HasProgressionVariants())
    {
        engine::Log::Warning("SquadChillUpgradeZoneCreator: the node '" + node->UniqueName() +
                                 "' has no upgrade variants; no upgrade screen for '" + holder->MemberData()->Name() +
                                 "'",
                             this);
        return;
    }
    UI::SoldierUpgradeSelectionUI* screen = UpgradeScreen();
    PlayerSquad::SoldierUpgradePreview* preview = _upgradePreview.Get();
    if (!screen || !preview)
        Helpers::ThrowMisconfigured(*this, Self,
                                    "can't open an upgrade without the main canvas's soldierUpgradeUI and its "
                                    "_upgradePreviewPrefab");
    // The screen answers with a variant index alone, so the soldier it belongs to is remembered
    // here for OnSelectedUpgrade.
    _currentSoldierToUpgrade.Reset(holder);
    // Dressed before it is shown, so the look of the previously upgraded soldier does not appear
    // first.
    DressPreview(*holder, *node);
    preview->Show();
    screen->Show(holder->MemberData(), *node, *preview);
}

void SquadChillUpgradeZoneCreator::OnSelectedUpgrade(UI::SoldierUpgradeSelectionUI&, int selectedVariant)
{
    PlayerSquadCharacterMemberDataHolder* holder = _currentSoldierToUpgrade.Get();
    SquadSoldierProgressData* node = holder ? holder->ProgressData() : nullptr;
    PlayerSquad::SoldierUpgradePreview* preview = _upgradePreview.Get();
    if (!node || !preview)
        return;
    const auto variants = node->AllProgressionVariants();
    // With 2 variants, 0 and 1 pass while -1 and 2 are refused. The sign is tested before the cast
    // to an unsigned index, and an empty slot in the list counts as no variant.
    if (selectedVariant < 0 || selectedVariant >= static_cast<int>(variants.size()) ||
        !variants[static_cast<std::size_t>(selectedVariant)])
    {
        engine::Log::Warning("SquadChillUpgradeZoneCreator: the node '" + node->UniqueName() + "' has no variant " +
                                 std::to_string(selectedVariant),
                             this);
        return;
    }
    SquadSoldierProgressData& variant = *variants[static_cast<std::size_t>(selectedVariant)];
    // Only the record moves now. The holder keeps its old node until UpgradeSoldier runs, which
    // relies on that to choose the head.
    RecordLevel(*holder, variant);
    engine::Ref<PlayerSquadCharacterMemberDataHolder> soldier(*holder);
    engine::Ref<SquadSoldierProgressData> newNode(variant);
    engine::Ref<SquadChillUpgradeZoneCreator> self(*this);
    preview->PlayUpgradeCutscene(
        [self, soldier, newNode]
        {
            if (self && soldier && newNode)
                self->UpgradeSoldier(*soldier, *newNode);
        },
        [self, soldier]
        {
            // The soldier is passed on even when null, because the screen must be hidden in that
            // case too.
            if (self)
                self->OnUpgradeEnded(soldier.Get());
        });
}

void SquadChillUpgradeZoneCreator::OnUpgradeEnded(PlayerSquadCharacterMemberDataHolder* soldier)
{
    // UpgradeSoldier may have put the new weapon in his hand; a null soldier is accepted and
    // skipped.
    PutWeaponAway(soldier);
    if (UI::SoldierUpgradeSelectionUI* screen = UpgradeScreen())
        screen->Hide();
    if (soldier)
        UpgradeCompleted.Raise(*soldier);
}

void SquadChillUpgradeZoneCreator::PutWeaponAway(PlayerSquadCharacterMemberDataHolder* soldier)
{
    Characters::Character* character = soldier ? soldier->Character() : nullptr;
    if (CharacterCombat* combat = character ? character->Combat() : nullptr)
        combat->HideWeapon();
}

void SquadChillUpgradeZoneCreator::RecordLevel(PlayerSquadCharacterMemberDataHolder& soldier,
                                               const SquadSoldierProgressData& newNode)
{
    const MemberPtr& record = soldier.MemberData();
    PlayerSquad::GlobalPlayerSquadData* roster = soldier.GlobalPlayerSquad();
    if (!record || !roster)
        return;
    // The record changes before it goes to the roster, so what is stored is the new state: a
    // candidate at level 0 arrives there as level 1 with 0 experience.
    record->UpgradeToNextLevel(newNode);
    roster->UpdateOrAddSquadMemberData(record);
}

Characters::Visual::CharacterData*
SquadChillUpgradeZoneCreator::HeadLookOf(const PlayerSquadCharacterMemberDataHolder& soldier,
                                         const SquadSoldierProgressData& node)
{
    const PlayerSquad::PlayerSquadGlobalProgressData* tree = soldier.GlobalPlayerSquadProgressData();
    Characters::Visual::CharacterData* named = nullptr;
    // A name that is found but has no look behind it counts as unknown. The result can still be
    // null when the node has no look, so callers fall back to the body.
    if (tree && soldier.MemberData() && tree->TryGetCharacterData(soldier.MemberData()->HeadName(), named) && named)
        return named;
    return node.CharacterData();
}

void SquadChillUpgradeZoneCreator::DressPreview(PlayerSquadCharacterMemberDataHolder& soldier,
                                                const SquadSoldierProgressData& node)
{
    PlayerSquad::SoldierUpgradePreview* preview = _upgradePreview.Get();
    Characters::Visual::CharacterData* body = node.CharacterData();
    // A node without a look leaves the preview dressed as it was.
    if (!preview || !body)
        return;
    Characters::Visual::CharacterData* head = HeadLookOf(soldier, node);
    preview->SetCharacterVisual(*body, head ? *head : *body, node.WeaponData());
}

void SquadChillUpgradeZoneCreator::UpgradeSoldier(PlayerSquadCharacterMemberDataHolder& soldier,
                                                  SquadSoldierProgressData& newNode)
{
    // Read before UpdateCurrentProgressData at the end replaces it.
    SquadSoldierProgressData* oldNode = soldier.ProgressData();
    Characters::Visual::CharacterData* newLook = newNode.CharacterData();
    // The head is chosen from the old node, so a member's own head survives the change of body.
    Characters::Visual::CharacterData* head = HeadLookOf(soldier, oldNode ? *oldNode : newNode);
    if (PlayerSquad::SoldierUpgradePreview* preview = _upgradePreview.Get(); preview && newLook)
        preview->SetCharacterVisual(*newLook, head ? *head : *newLook, newNode.WeaponData());

    if (Characters::Character* character = soldier.Character())
    {
        if (Characters::CharacterMovementBase* movement = character->Movement(); movement && newLook)
            movement->SetMovementData(newLook->MovementData());
        // Health does not depend on the look, so it is set even when the new node has none and the
        // movement and mesh stay as they were.
        character->Health().SetStartHealthAmount(newNode.MaxHealth());
        if (auto* visual = dynamic_cast<Characters::Visual::CharacterWorkerVisual*>(character->Visual());
            visual && newLook)
            visual->SetVisualMeshData(*newLook, head ? *head : *newLook);
        // The weapon changes only if the node names one and the hand weapons can supply it;
        // otherwise the soldier keeps the one he has. Combat and the right hand are given the same
        // instrument.
        CharacterCombat* combat = character->Combat();
        if (combat && newNode.WeaponData() && _gameHandWeapons)
            if (Weapons::WeaponInstrument* weapon = _gameHandWeapons->GetWeapon(*newNode.WeaponData()))
            {
                combat->ChangeWeapon(weapon);
                character->EquipInstrumentInHandImmediate(*weapon, Characters::HandType::Right);
            }
        // Comes after SetMovementData, so the AI refreshes its defaults once the new movement data
        // is in place. Characters with another kind of AI are left alone.
        if (auto* ai = dynamic_cast<AI::Combat::CombatAI*>(character->GetCharacterAI()))
            ai->UpdateDefaultMovementData();
    }
    // Last, because the head was chosen from the old node; it runs even without a character, so
    // the holder still follows the record.
    soldier.UpdateCurrentProgressData(newNode);
}

void SquadChillUpgradeZoneCreator::OnDestroy()
{
    if (UI::SoldierUpgradeSelectionUI* screen = _subscribedScreen.Get())
        screen->SelectionEnded.UnsubscribeAll(this);
    // Zones can outlive this component, so the living ones must drop their handlers to it.
    for (const auto& created : _createdSoldiers)
        if (SoldierUpgradeZone* zone = created.Get())
        {
            zone->SoldierUpgraded.UnsubscribeAll(this);
            zone->SoldierHired.UnsubscribeAll(this);
        }
}

} // namespace Quorvane::Combat::PlayerSquad
