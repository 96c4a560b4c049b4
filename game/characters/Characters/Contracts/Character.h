#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/HandType.h"
#include "game/characters/Characters/Contracts/IBumpable.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"
#include "game/characters/Characters/Contracts/ITransformProvider.h"
#include "game/combat/Combat/Contracts/CombatAttackers.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/combat/Combat/Contracts/IDamageable.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"
#include "game/economy/WorldJobs/Contracts/IJobWorker.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"

#include <memory>
#include <vector>

namespace engine
{
class CapsuleCollider;
class Collider;
class Transform;
} // namespace engine

namespace Quorvane::Combat
{
class CharacterCombat;
class CombatTeam;
} // namespace Quorvane::Combat

namespace Quorvane::MetaStorages
{
class IMetaStorage;
}

namespace Quorvane::WorldJobs
{
class ILevelWorldJobs;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResourcesHolder;
} // namespace Quorvane::WorldResources

namespace Quorvane::Characters::Animations
{
class CharacterAnimator;
} // namespace Quorvane::Characters::Animations

namespace Quorvane::Characters::Visual
{
class CharacterVisual;
} // namespace Quorvane::Characters::Visual

namespace Quorvane::Characters
{

using Animations::CharacterAnimator;
using Visual::CharacterVisual;

class AutoRegeneration;
class CharacterAI;
class CharacterDeath;
class CharacterHealth;
class CharacterMovementBase;
class CharacterMultipliersStaticData;
class CharacterPickUpAbsorber;
class HandInstrument;
class HoldPoint;
class ICharacterDataUser;
class IRestPointProvider;
class WorkType;

// An actor of the game: the hero, workers, soldiers, enemies, bosses, the dragon. It owns no behaviour beyond
// wiring: it holds its parts (movement, animation driver, look, carried items, health with regeneration and death,
// team, attackers, hands, add-ons and the optional combat, AI, spend point and pick-up absorber) and switches them
// together. Missing parts are skipped everywhere.
//
// A character is cloned or placed, constructed once, then initialised once. Its logic is on while its component
// is on; before Initialize a switch only sets the flags. Death switches the logic off, Revive on again.
class Character : public Level::Cutscenes::CharacterProviderBase,
                  public Triggers::ILogicEnableableDisableable,
                  public WorldJobs::JobResults::IJobWorker,
                  public Combat::ICombatTarget,
                  public IPositionProvider,
                  public Combat::Health::IDamageableProvider,
                  public Combat::IAttackersProvider,
                  public ITransformProvider,
                  public IBumpable,
                  public UI::SpeechBubbles::IDialogPlayerProvider
{
public:
    using BumpedEvent = engine::Event<Character&, const engine::Vector3&, const engine::Vector3&, IPositionProvider*>;
    using CharacterEvent = engine::Event<Character&>;
    using TeamChangedEvent = engine::Event<Character&, Combat::CombatTeam*>;

    Character();
    ~Character() override;

    Character& GetCharacter() override { return *this; }
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // Each does nothing when the logic is already in that state.
    void EnableLogic() override;
    void DisableLogic() override;
    // Starts every part, in a fixed order; once.
    void Initialize() override;
    bool CanDoThisJob(const WorkType* workType) const override;
    bool HasMetaStorageSpendPoint() const override { return _metaResourcesSpendPoint.Get() != nullptr; }
    MetaStorages::MetaResourcesSpendPoint* MetaResourcesSpendPoint() const override
    {
        return _metaResourcesSpendPoint.Get();
    }
    // The carried-items pile; a character without one is a template error.
    WorldResources::WorldResourcesHolder& ResourcesHolder() override;
    Combat::CombatTeam* Team() const override { return _team.Get(); }
    // Capsule radius times the root's local scale on x; 0 without a body collider. [Units: wu]
    float Radius() const override;
    engine::Vector3 Position() const override;
    Combat::Health::IDamageable& Damageable() override;
    Combat::CombatAttackers& Attackers() override { return _combatAttackers; }
    engine::Transform& Transform() const override { return GetTransform(); }
    // Raises Bumped; nothing else.
    void Bump(const engine::Vector3& bumpPositionSender, const engine::Vector3& bumpVelocity,
              IPositionProvider* bumpSender) override;
    UI::SpeechBubbles::DialogPlayer* GetDialogPlayer() override { return _dialogPlayer.get(); }

    // Wiring, once, before Initialize (through the characters creator).
    void Construct(engine::Ref<MetaStorages::IMetaStorage> metaStorage,
                   engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                   engine::Ref<WorldJobs::ILevelWorldJobs> levelWorldJobs,
                   engine::Ref<IRestPointProvider> restPointProvider);
    bool IsConstructed() const { return _constructed; }
    bool IsInitialized() const { return _initialized; }
    bool IsLogicEnabled() const { return _logicEnabled; }

    // Only while dead: health back to full, logic on, "Idle" on the full body.
    void Revive();
    void MoveToPoint(const engine::Transform& point);
    void TeleportToPoint(const engine::Transform& point);
    void EquipInstrumentInHand(HandInstrument& instrument, HandType hand);
    void EquipInstrumentInHandImmediate(HandInstrument& instrument, HandType hand);
    void RemoveEquippedInstrument(HandInstrument& instrument, HandType hand);
    // Left for Left, right for any other value.
    HoldPoint* GetHandHoldPoint(HandType hand) const;
    // An unknown hand logs an error and gives the right hand's position.
    engine::Vector3 GetHandPosition(HandType hand) const;
    // Stores the look, hands it both hold points and the character, and initialises it.
    void SetVisual(CharacterVisual* visual);
    // Stores the factors and lets the animation driver apply them.
    void SetMultipliersData(CharacterMultipliersStaticData* data);
    // Raises TeamChanged.
    void SetTeam(Combat::CombatTeam* team);
    void SetAvailableWorkType(std::vector<engine::Ref<WorkType>> types) { _canDoThisJobs = std::move(types); }
    // True without an AI or with one that is not a worker's; else whether the worker's job bounds hold it.
    bool PositionInAiAvailableBounds(const engine::Vector3& position) const;
    // Raises StartedCollisionWithOther for true, FinishedCollisionWithOther for false.
    void SetIsCollidedWithCharacter(bool collided);
    // Through the turning body; through the root without a movement or a body.
    engine::Vector3 TransformPoint(const engine::Vector3& localPoint) const;
    engine::Vector3 InverseTransformPoint(const engine::Vector3& worldPoint) const;
    // The turning body's forward; the root's without a movement or a body.
    engine::Vector3 Forward() const;

    CharacterMovementBase* Movement() const { return _movement.Get(); }
    CharacterAnimator* GetCharacterAnimator() const { return _characterAnimator.Get(); }
    CharacterVisual* Visual() const { return _characterVisual.Get(); }
    CharacterHealth& Health() const { return *_health; }
    AutoRegeneration& Regeneration() const { return *_autoRegeneration; }
    // The fighting component, or null for characters that do not fight.
    Combat::CharacterCombat* Combat() const;
    CharacterAI* GetCharacterAI() const { return _characterAI.Get(); }
    CharacterPickUpAbsorber* PickUpAbsorber() const { return _pickUpAbsorber.Get(); }
    MetaStorages::IMetaStorage* MetaStorage() const { return _associatedMetaStorage.Get(); }
    bool HasMetaStorage() const { return _associatedMetaStorage.Get() != nullptr; }
    CharacterMultipliersStaticData* MultipliersData() const { return _multipliersData.Get(); }
    WorldResources::WorldResourcesHolder* FindResourcesHolder() const { return _resourcesHolder.Get(); }
    const std::vector<engine::Ref<WorkType>>& AvailableWorkTypes() const { return _canDoThisJobs; }

    BumpedEvent Bumped;
    CharacterEvent StartedCollisionWithOther;
    CharacterEvent FinishedCollisionWithOther;
    TeamChangedEvent TeamChanged;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // After every part is initialised; the hero wires his own add-ons here.
    virtual void OnInitialized() {}
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<CharacterMovementBase> _movement;
    engine::Ref<CharacterAnimator> _characterAnimator;
    engine::Ref<WorldResources::WorldResourcesHolder> _resourcesHolder;
    engine::Ref<CharacterVisual> _characterVisual;
    std::unique_ptr<CharacterHealth> _health;
    std::unique_ptr<AutoRegeneration> _autoRegeneration;
    std::unique_ptr<CharacterDeath> _death;
    engine::Ref<CharacterMultipliersStaticData> _multipliersData;
    std::vector<engine::Ref<WorkType>> _canDoThisJobs;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<engine::CapsuleCollider> _bodyCollider;
    engine::Ref<Combat::CombatTeam> _team;
    Combat::CombatAttackers _combatAttackers;
    engine::Ref<HoldPoint> _leftHoldPoint;
    engine::Ref<HoldPoint> _rightHoldPoint;
    std::vector<engine::Ref<ICharacterDataUser>> _characterDataUsers;
    engine::Ref<Combat::CharacterCombat> _combat;
    engine::Ref<MetaStorages::MetaResourcesSpendPoint> _metaResourcesSpendPoint;
    engine::Ref<CharacterPickUpAbsorber> _pickUpAbsorber;
    engine::Ref<CharacterAI> _characterAI;
    engine::Ref<MetaStorages::IMetaStorage> _associatedMetaStorage;
    std::unique_ptr<UI::SpeechBubbles::DialogPlayer> _dialogPlayer;
    bool _logicEnabled = false;
    bool _constructed = false;
    bool _initialized = false;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::Characters
