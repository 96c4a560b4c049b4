/*
 * Joins a character's parts, such as movement, animator, visual, AI, combat and health, into one
 * object with a shared life cycle. Construct hands the parts what they depend on, Initialize
 * starts them once in a set order, and EnableLogic and DisableLogic switch them together, called
 * directly or from the component's enable and disable hooks. Optional parts are skipped when their
 * reference is empty, while health, regeneration and death are made in the constructor and used
 * without a check. Outside code follows the switching through two events, whose listeners are
 * dropped on destruction.
 */
#include "game/characters/Characters/Contracts/Character.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/AutoRegeneration.h"
#include "game/characters/Characters/CharacterDeath.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/CharacterPickUpAbsorber.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

#include <cassert>
#include <string>

namespace Quorvane::Characters
{

namespace
{
// "Combat" on "Knight" becomes "Combat Knight". A part on the character's own object leaves it as it is: that
// name is the character's.
void AppendCharacterName(engine::Component& part, const Character& character)
{
    engine::GameObject& object = part.GetGameObject();
    if (&object == &character.GetGameObject())
        return;
    // Each call appends once more: a second Construct would turn "Combat Knight" into "Combat
    // Knight Knight".
    object.SetName(std::string(object.Name()) + " " + std::string(character.GetGameObject().Name()));
}
// Listeners of a character's logic going off that join without allocating.
constexpr int LOGIC_DISABLED_LISTENERS_RESERVED = 16;
} // namespace

// The health pool exists from here on, so Reflect and Damageable can dereference it even before
// Construct has run.
Character::Character()
    : _health(std::make_unique<CharacterHealth>()),
      _autoRegeneration(std::make_unique<AutoRegeneration>(3.0f, 5, 0.3f)), _death(std::make_unique<CharacterDeath>())
{
    // Every trigger he stands in and every fighter on him listens for his logic going off: room for a crowded
    // fight, so that walking into one more detector mid-fight allocates nothing.
    _logicBecameDisabled.Reserve(LOGIC_DISABLED_LISTENERS_RESERVED);
}

// Defined here because the unique_ptr members need the complete types of the parts to delete them.
Character::~Character() = default;

void Character::Construct(engine::Ref<MetaStorages::IMetaStorage> metaStorage,
                          engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                          engine::Ref<WorldJobs::ILevelWorldJobs> levelWorldJobs,
                          engine::Ref<IRestPointProvider> restPointProvider)
{
    _constructed = true;
    _dialogPlayer = std::make_unique<UI::SpeechBubbles::DialogPlayer>(GetTransform(), engine::Vector3{0.0f}, 1.0f);
    if (CharacterMovementBase* movement = _movement.Get())
        movement->Construct(*this);
    _associatedMetaStorage = metaStorage;
    // Regeneration gets the same pool that Damageable hands out, so damage and regained health
    // meet in one number.
    _autoRegeneration->Construct(*_health);
    _death->Construct(*this);
    if (MetaStorages::MetaResourcesSpendPoint* spendPoint = _metaResourcesSpendPoint.Get())
        spendPoint->Construct(metaStorage, worldResourceCreator);
    if (Combat::CharacterCombat* combat = _combat.Get())
    {
        AppendCharacterName(*combat, *this);
        combat->Construct(*this);
    }
    if (CharacterAI* ai = _characterAI.Get())
    {
        AppendCharacterName(*ai, *this);
        ai->Construct(*this, levelWorldJobs, restPointProvider);
    }
    if (CharacterPickUpAbsorber* absorber = _pickUpAbsorber.Get())
        absorber->Construct(*this);
    for (const auto& user : _characterDataUsers)
        if (ICharacterDataUser* dataUser = user.Get())
            dataUser->SetNewCharacter(*this);
}

void Character::Initialize()
{
    if (_initialized)
        return;
    // Set before the parts are started, so a call that comes back here from one of them returns at
    // once.
    _initialized = true;
    if (HoldPoint* left = _leftHoldPoint.Get())
        left->Initialize();
    if (HoldPoint* right = _rightHoldPoint.Get())
        right->Initialize();
    if (CharacterMovementBase* movement = _movement.Get())
        movement->Initialize();
    // Passes the visual already held through SetVisual, which links it to the hold points and
    // starts it. The hold points are initialised above for that reason.
    SetVisual(_characterVisual.Get());
    // A fresh pool holds 0 and counts as dead until this call fills it, so it comes before the
    // parts below are started.
    _health->Initialize(*this);
    _autoRegeneration->Initialize();
    _death->Initialize();
    if (WorldResources::WorldResourcesHolder* holder = _resourcesHolder.Get())
        holder->Initialize();
    if (CharacterAnimator* animator = _characterAnimator.Get())
        animator->Initialize();
    // Hands the stored data to the animator now that it is initialised; an earlier
    // SetMultipliersData may have come before that.
    SetMultipliersData(_multipliersData.Get());
    if (Combat::CharacterCombat* combat = _combat.Get())
        combat->Initialize();
    // An AI that is already initialised is left alone. Otherwise the mark is set before the hook
    // runs, so code in the hook already finds it initialised.
    if (CharacterAI* ai = _characterAI.Get(); ai && !ai->IsInitialized())
    {
        ai->MarkInitialized();
        ai->RunOnInitialized();
    }
    if (MetaStorages::MetaResourcesSpendPoint* spendPoint = _metaResourcesSpendPoint.Get())
        spendPoint->Initialize();
    if (CharacterPickUpAbsorber* absorber = _pickUpAbsorber.Get())
        absorber->Initialize();
    for (const auto& user : _characterDataUsers)
        if (ICharacterDataUser* dataUser = user.Get())
            dataUser->Initialize();
    // Comes last, so that it finds the parts started.
    OnInitialized();
}

void Character::EnableLogic()
{
    if (_logicEnabled)
        return;
    // Raised before SetEnabled, which may run OnEnable and so call this method again; the nested
    // call then stops at the check above.
    _logicEnabled = true;
    SetEnabled(true);
    if (CharacterMovementBase* movement = _movement.Get())
        movement->EnableLogic();
    if (CharacterAnimator* animator = _characterAnimator.Get())
        animator->SetEnabled(true);
    if (CharacterVisual* visual = _characterVisual.Get())
        visual->EnableLogic();
    // The AI's own hooks are for level flow pausing it; the character only flips its flag.
    if (CharacterAI* ai = _characterAI.Get())
        ai->SetEnabled(true);
    if (Combat::CharacterCombat* combat = _combat.Get())
        combat->EnableLogic();
    for (const auto& collider : _colliders)
        if (engine::Collider* c = collider.Get())
            c->SetEnabled(true);
    // Raised after the parts and colliders are on, so listeners meet a character that is fully
    // switched on.
    _logicBecameEnabled.Invoke(*this);
}

void Character::DisableLogic()
{
    // A character made under a hidden parent has not switched on yet, but its component is on and would switch it
    // on when the parent is shown: off means the component off too.
    if (!_logicEnabled && !Enabled())
        return;
    // Lowered before SetEnabled, whose OnDisable may lead back here; with the flag down and the
    // component off, the nested call has nothing to do.
    _logicEnabled = false;
    SetEnabled(false);
    if (CharacterMovementBase* movement = _movement.Get())
        movement->DisableLogic();
    if (CharacterAnimator* animator = _characterAnimator.Get())
        animator->SetEnabled(false);
    if (CharacterVisual* visual = _characterVisual.Get())
        visual->DisableLogic();
    if (CharacterAI* ai = _characterAI.Get())
        ai->SetEnabled(false);
    if (Combat::CharacterCombat* combat = _combat.Get())
        combat->DisableLogic();
    // The colliders go off before the event below, so listeners no longer find them active.
    for (const auto& collider : _colliders)
        if (engine::Collider* c = collider.Get())
            c->SetEnabled(false);
    // Listeners (triggers, squads) unsubscribe others while this runs.
    _logicBecameDisabled.InvokeSafe(*this);
}

void Character::Revive()
{
    // A living character is left untouched: neither its health nor its logic changes.
    if (_health->Health() > 0)
        return;
    // A dead pool refuses healing, so the pool first goes to 1 and is then healed. With a full
    // health of 100 it goes from 0 to 1, and the healing of 100 stops at 100, a gain of 99.
    _health->Revive();
    // Follows the health, so listeners of the enabled event meet a living character. The idle
    // animation waits until the animator is on again.
    EnableLogic();
    if (CharacterAnimator* animator = _characterAnimator.Get())
        animator->PlayCustomAnimation(Helpers::AnimationsCharacter::Idle, CharacterAnimationLayer::FullBody, 1.0f);
}

bool Character::CanDoThisJob(const WorkType* workType) const
{
    // Work types are compared by identity, not by content, and an empty list allows no job. A null
    // work type matches only an empty entry.
    for (const auto& type : _canDoThisJobs)
        if (type.Get() == workType)
            return true;
    return false;
}

WorldResources::WorldResourcesHolder& Character::ResourcesHolder()
{
    // Callers must know that this character carries items; the assert is the only check before the
    // dereference.
    WorldResources::WorldResourcesHolder* holder = _resourcesHolder.Get();
    assert(holder && "a character that carries items has a resources holder");
    return *holder;
}

float Character::Radius() const
{
    const engine::CapsuleCollider* body = _bodyCollider.Get();
    // The collider's radius is in local units: 0.5 with an x scale of 2 gives 1. Only the object's
    // own scale counts, not that of its parents, and without a body collider the result is 0.
    return body ? body->Radius() * GetTransform().LocalScale().x : 0.0f;
}

engine::Vector3 Character::Position() const
{
    return GetTransform().Position();
}

Combat::Health::IDamageable& Character::Damageable()
{
    return *_health;
}

void Character::Bump(const engine::Vector3& bumpPositionSender, const engine::Vector3& bumpVelocity,
                     IPositionProvider* bumpSender)
{
    // Nothing is moved here; a bump has an effect only through the listeners of this event.
    Bumped.Raise(*this, bumpPositionSender, bumpVelocity, bumpSender);
}

void Character::MoveToPoint(const engine::Transform& point)
{
    // The point supplies both the destination and the facing. A character without movement ignores
    // the request.
    if (CharacterMovementBase* movement = _movement.Get())
        movement->MoveTo(point.Position(), point.Forward());
}

void Character::TeleportToPoint(const engine::Transform& point)
{
    if (CharacterMovementBase* movement = _movement.Get())
        movement->TeleportTo(point.Position(), point.Forward());
}

void Character::EquipInstrumentInHand(HandInstrument& instrument, HandType hand)
{
    // Without a hold point for that hand the request is dropped silently, as in the two methods
    // below.
    if (HoldPoint* holdPoint = GetHandHoldPoint(hand))
        holdPoint->EquipInstrument(instrument, nullptr);
}

void Character::EquipInstrumentInHandImmediate(HandInstrument& instrument, HandType hand)
{
    if (HoldPoint* holdPoint = GetHandHoldPoint(hand))
        holdPoint->EquipInstrumentImmediate(instrument, nullptr);
}

void Character::RemoveEquippedInstrument(HandInstrument& instrument, HandType hand)
{
    if (HoldPoint* holdPoint = GetHandHoldPoint(hand))
        holdPoint->RemoveEquippedInstrument(instrument);
}

HoldPoint* Character::GetHandHoldPoint(HandType hand) const
{
    // Anything other than Left selects the right hand, including values outside the enum.
    return hand == HandType::Left ? _leftHoldPoint.Get() : _rightHoldPoint.Get();
}

engine::Vector3 Character::GetHandPosition(HandType hand) const
{
    // An unknown value is reported but does not end the call: the lookup below treats it as the
    // right hand.
    if (hand != HandType::Left && hand != HandType::Right)
        engine::Log::ErrorF("Trying To Get Unknown HandType Position! {0}", static_cast<int>(hand));
    const HoldPoint* holdPoint = GetHandHoldPoint(hand);
    // A hand without a hold point is taken to be at the character's own position.
    return holdPoint ? holdPoint->Position() : Position();
}

void Character::SetVisual(CharacterVisual* visual)
{
    // Null is allowed and leaves the character without a visual.
    _characterVisual.Reset(visual);
    if (!visual)
        return;
    // The hold points are passed as a pair: if one is missing, the visual gets neither. They and
    // the character are set before Initialize so that it can rely on them.
    if (_leftHoldPoint && _rightHoldPoint)
        visual->SetHoldPoints(*_leftHoldPoint.Get(), *_rightHoldPoint.Get());
    visual->SetNewCharacter(*this);
    visual->Initialize();
}

void Character::SetMultipliersData(CharacterMultipliersStaticData* data)
{
    // Stored even when there is no animator, because Initialize calls this method again with the
    // stored data.
    _multipliersData.Reset(data);
    if (CharacterAnimator* animator = _characterAnimator.Get())
        animator->ApplyMultipliers(data);
}

void Character::SetTeam(Combat::CombatTeam* team)
{
    // Stored before the event, so listeners already see the new team. Setting the same team again
    // raises the event again.
    _team.Reset(team);
    TeamChanged.Raise(*this, team);
}

bool Character::PositionInAiAvailableBounds(const engine::Vector3& position) const
{
    // Only a worker AI has job bounds. For a character with another AI, or with none, every
    // position counts as available.
    const auto* worker = dynamic_cast<const AI::Worker::WorkerAI*>(_characterAI.Get());
    return !worker || worker->PointInJobBounds(position);
}

void Character::SetIsCollidedWithCharacter(bool collided)
{
    // No state is kept, so two calls with the same value raise the same event twice.
    if (collided)
        StartedCollisionWithOther.Raise(*this);
    else
        FinishedCollisionWithOther.Raise(*this);
}

namespace
{
// Movement may turn a separate mesh instead of the character's root object. Directions and local
// points are therefore measured on that mesh, and on the root only when there is no movement or no
// mesh. Position, by contrast, is read from the root.
const engine::Transform& TurningBody(const Character& character)
{
    const CharacterMovementBase* movement = character.Movement();
    const engine::Transform* mesh = movement ? movement->RotationMesh() : nullptr;
    return mesh ? *mesh : character.GetTransform();
}
} // namespace

engine::Vector3 Character::TransformPoint(const engine::Vector3& localPoint) const
{
    return TurningBody(*this).TransformPoint(localPoint);
}

engine::Vector3 Character::InverseTransformPoint(const engine::Vector3& worldPoint) const
{
    // Undoes TransformPoint, which holds only while both use the same turning body.
    return TurningBody(*this).InverseTransformPoint(worldPoint);
}

engine::Vector3 Character::Forward() const
{
    return TurningBody(*this).Forward();
}

Combat::CharacterCombat* Character::Combat() const
{
    return _combat.Get();
}

void Character::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_movement", _movement);
    visitor("_characterAnimator", _characterAnimator);
    visitor("_resourcesHolder", _resourcesHolder);
    visitor("_characterVisual", _characterVisual);
    // The pool is visited in place as a value, unlike the parts around it, which are references.
    visitor("_health", *_health);
    visitor("_multipliersData", _multipliersData);
    visitor("_canDoThisJobs", _canDoThisJobs);
    visitor("_colliders", _colliders);
    visitor("_bodyCollider", _bodyCollider);
    visitor("_team", _team);
    visitor("_leftHoldPoint", _leftHoldPoint);
    visitor("_rightHoldPoint", _rightHoldPoint);
    visitor("_characterDataUsers", _characterDataUsers);
    visitor("_combat", _combat);
    visitor("_metaResourcesSpendPoint", _metaResourcesSpendPoint);
    visitor("_pickUpAbsorber", _pickUpAbsorber);
    visitor("_characterAI", _characterAI);
}

void Character::OnEnable()
{
    EnableLogic();
}

void Character::OnDisable()
{
    // While a scene is unloading, parts and listeners may already be on their way out, so neither
    // the switching nor its event runs.
    if (!Core::GlobalGameData::IsUnloadingScene())
        DisableLogic();
}

void Character::OnDestroy()
{
    // Drops the listeners so that neither event can reach them through a destroyed character.
    _logicBecameEnabled.ClearAllActions();
    _logicBecameDisabled.ClearAllActions();
}

// Regeneration is the character's own per-frame work. It pauses while the logic is off, because
// DisableLogic also switches off this component.
void Character::Update()
{
    // No per-frame work before the character is initialised.
    if (_initialized)
        _autoRegeneration->Update(engine::Time::DeltaTime());
}

} // namespace Quorvane::Characters
