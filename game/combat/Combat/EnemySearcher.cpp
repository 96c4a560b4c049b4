/*
 * Turns a detector's enter and exit events into a list of near enemies and periodically picks one
 * to fight. OnItemEntered and OnItemExited maintain the list, Update runs TryFindBestEnemy at each
 * interval, and a hit goes out through BestEnemyFound. Construct has to come before the detector
 * reports targets, because without an owner IsEnemy rejects them all. The list and the scratch
 * list keep their capacity between searches.
 */
#include "game/combat/Combat/EnemySearcher.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/EnemySearchers/AdditionalEnemySearcher.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Helpers/MathExtensions.h"

#include <cmath>

namespace Quorvane::Combat
{

namespace
{
constexpr float ZERO_HORIZONTAL_LENGTH = 0.00001f;
constexpr float RADIANS_TO_DEGREES = 57.29578f;
// The fast arc tangent overshoots a right angle (and a half turn) by about 0.0001 degrees; without this margin a
// half-front cone of 180 degrees would miss the sides and a target straight above, and a full circle the back.
constexpr float CONE_EDGE_TOLERANCE_DEGREES = 0.001f;
} // namespace

EnemySearcher::EnemySearcher()
{
    _additionalEnemySearchers.reserve(2);
    _nearEnemies.reserve(16);
    _validEnemiesToAttack.reserve(16);
}

EnemySearcher::~EnemySearcher()
{
    Dispose();
}

void EnemySearcher::Construct(CharacterCombat& characterCombat)
{
    _characterCombat = &characterCombat;
    // The detector reference must already be set here, otherwise the owner's character is not put
    // on the ignore list.
    if (CombatTargetTrigger* detector = _combatTargetDetector.Get())
        if (Characters::Character* character = characterCombat.Character())
            detector->AddItemToIgnore(*character);
}

void EnemySearcher::Initialize()
{
    _timeBetweenSearch = _timeBetweenSearchRange.RandomValue();
    CombatTargetTrigger* detector = _combatTargetDetector.Get();
    if (!detector)
        return;
    // Drops subscriptions from an earlier call, so initialising again does not make each target
    // arrive twice.
    Dispose();
    _enteredToken = detector->ItemEntered().Subscribe([this](ICombatTarget& target) { OnItemEntered(target); });
    _exitedToken = detector->ItemExited().Subscribe([this](ICombatTarget& target) { OnItemExited(target); });
    // Comes after subscribing, so that targets reported during the detector's initialisation are
    // not missed.
    detector->Initialize();
}

void EnemySearcher::Dispose()
{
    if (CombatTargetTrigger* detector = _combatTargetDetector.Get())
    {
        if (_enteredToken)
            detector->ItemEntered().Unsubscribe(_enteredToken);
        if (_exitedToken)
            detector->ItemExited().Unsubscribe(_exitedToken);
    }
    // Cleared tokens make a second call harmless, which matters because the destructor calls this
    // again after an explicit Dispose.
    _enteredToken = {};
    _exitedToken = {};
}

void EnemySearcher::Update(float deltaTime)
{
    _passedTime += deltaTime;
    if (_timeBetweenSearch > _passedTime)
        return;
    // The excess is dropped, not carried over: with an interval of 0.1 and frames of 0.03, the
    // search runs on the fourth frame at 0.12 and counting restarts from 0.
    _passedTime = 0.0f;
    ICombatTarget* best = nullptr;
    AdditionalCombatBehavior* behavior = nullptr;
    if (TryFindBestEnemy(best, behavior))
        BestEnemyFound.Raise(*best, behavior);
}

void EnemySearcher::SetDetectorsActive(bool isActive)
{
    CombatTargetTrigger* detector = _combatTargetDetector.Get();
    if (!detector)
        return;
    if (isActive)
        detector->EnableLogic();
    else
        detector->DisableLogic();
}

void EnemySearcher::AddAdditionalEnemySearcher(EnemySearchers::AdditionalEnemySearcher* searcher)
{
    // Add-ons are asked in the order they were added, and the pointer is kept with no way to
    // remove it, so the searcher must stay alive while searches run.
    if (searcher)
        _additionalEnemySearchers.push_back(searcher);
}

void EnemySearcher::AddValidClosestEnemies(std::vector<engine::Ref<ICombatTarget>>& resultCombatTargets,
                                           const Weapons::AttackData& attackData, float defaultAttackRange) const
{
    const Characters::Character* character = _characterCombat ? _characterCombat->Character() : nullptr;
    if (!character)
        return;
    const Characters::CharacterMovementBase* movement = character->Movement();
    const engine::Transform* frame = movement ? movement->RotationMesh() : nullptr;
    // Without a movement or a rotation mesh, the facing is that of the character's own transform.
    if (!frame)
        frame = &character->GetTransform();
    const float halfCone = attackData.ConeSpreadAngle() / 2.0f + CONE_EDGE_TOLERANCE_DEGREES;
    for (const engine::Ref<ICombatTarget>& entry : _nearEnemies)
    {
        ICombatTarget* target = entry.Get();
        if (!target)
            continue;
        const engine::Vector3 local = frame->InverseTransformPoint(target->Position());
        const float maxDistance = attackData.AdditionalRange() + defaultAttackRange + target->Radius();
        // Compares squares to spare a square root. Additional range 0.5, default range 2 and
        // radius 0.5 give 3, so a target 3 ahead yields 9 against 9 and stays in.
        if (local.x * local.x + local.y * local.y + local.z * local.z > maxDistance * maxDistance)
            continue;
        float x = local.x;
        float z = local.z;
        const float horizontal = std::sqrt(x * x + z * z);
        // Avoids dividing by zero for a target straight above or below. A 180-degree cone still
        // accepts it, a 120-degree one does not.
        if (horizontal <= ZERO_HORIZONTAL_LENGTH)
        {
            x = 0.0f;
            z = 0.0f;
        }
        else
        {
            x /= horizontal;
            z /= horizontal;
        }
        // Passing x first measures the angle from the forward z axis, positive to the right: equal
        // positive x and z give about 45 degrees, just inside a 90-degree cone thanks to the
        // margin.
        const float angle = Helpers::MathExtensions::FastAtan2(x, z) * RADIANS_TO_DEGREES;
        if (-halfCone <= angle && angle <= halfCone)
            resultCombatTargets.push_back(entry);
    }
}

void EnemySearcher::ResetAndFindEnemies()
{
    _nearEnemies.clear();
    const CombatTargetTrigger* detector = _combatTargetDetector.Get();
    if (!detector)
        return;
    // Goes through OnItemEntered to apply the team filter again, which also raises
    // FirstEnemyEntered anew when an enemy is found.
    for (int i = 0; i < detector->EnteredItemsCount(); ++i)
        OnItemEntered(detector->GetEnteredItem(i));
}

bool EnemySearcher::TryFindBestEnemy(ICombatTarget*& bestTarget, AdditionalCombatBehavior*& combatBehavior)
{
    bestTarget = nullptr;
    combatBehavior = nullptr;
    for (EnemySearchers::AdditionalEnemySearcher* searcher : _additionalEnemySearchers)
    {
        ICombatTarget* result = nullptr;
        // The first add-on with a non-null result wins, and the remaining ones are not asked.
        if (searcher->TryFindBestEnemy(_nearEnemies, result) && result)
        {
            bestTarget = result;
            combatBehavior = &searcher->CombatBehavior();
            return true;
        }
    }
    // Checked only after the add-ons, so they can still find a target for an owner without a
    // weapon.
    const Weapons::WeaponStaticData* weapon = _characterCombat ? _characterCombat->WeaponData() : nullptr;
    if (!weapon)
        return false;
    // AddValidClosestEnemies appends, so leftovers would otherwise be picked first.
    _validEnemiesToAttack.clear();
    AddValidClosestEnemies(_validEnemiesToAttack, weapon->RegularAttackData(), weapon->AverageAttackRange());
    if (_validEnemiesToAttack.empty())
        return false;
    // Read before the clear below destroys the entry.
    bestTarget = _validEnemiesToAttack.front().Get();
    _validEnemiesToAttack.clear();
    return bestTarget != nullptr;
}

float EnemySearcher::DetectorRadius() const
{
    const CombatTargetTrigger* detector = _combatTargetDetector.Get();
    return detector ? detector->Radius() : 0.0f;
}

bool EnemySearcher::IsEnemy(const ICombatTarget& target) const
{
    const Characters::Character* character = _characterCombat ? _characterCombat->Character() : nullptr;
    const CombatTeam* team = character ? character->Team() : nullptr;
    // An owner without a character or team has no enemies, and a target without a team is never
    // one.
    return team && team->IsEnemy(target.Team());
}

int EnemySearcher::IndexOf(const std::vector<engine::Ref<ICombatTarget>>& targets, const ICombatTarget& target)
{
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].Get() == &target)
            return static_cast<int>(i);
    return -1;
}

void EnemySearcher::OnItemEntered(ICombatTarget& target)
{
    // The team is tested only on entry, so after the owner changes sides the list stays as it was
    // until ResetAndFindEnemies.
    if (!IsEnemy(target) || IndexOf(_nearEnemies, target) >= 0)
        return;
    _nearEnemies.emplace_back(target);
    if (_nearEnemies.size() == 1)
        FirstEnemyEntered.Raise();
}

void EnemySearcher::OnItemExited(ICombatTarget& target)
{
    // No team check here: a stored target must be removable even if its side has changed since it
    // entered. Targets never stored raise nothing.
    const int index = IndexOf(_nearEnemies, target);
    if (index < 0)
        return;
    // Erased before the events, so listeners already see the list without it; for the last enemy,
    // LastEnemyExited precedes EnemyExited.
    _nearEnemies.erase(_nearEnemies.begin() + index);
    if (_nearEnemies.empty())
        LastEnemyExited.Raise();
    EnemyExited.Raise(target);
}

void EnemySearcher::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_combatTargetDetector", _combatTargetDetector);
    visitor("_timeBetweenSearchRange", _timeBetweenSearchRange);
}

} // namespace Quorvane::Combat
