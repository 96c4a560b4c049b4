#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/combat/Combat/CombatTargetTrigger.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/core/Helpers/RangeFloat.h"

#include <vector>

namespace Quorvane::Combat::EnemySearchers
{
class AdditionalEnemySearcher;
}

namespace Quorvane::Combat::Weapons
{
class AttackData;
}

namespace Quorvane::Combat
{

class AdditionalCombatBehavior;
class CharacterCombat;

// A fighter's near enemies and its best one. The detector sphere reports targets entering and leaving; of those,
// the enemies of the owner's team are kept in entry order. Every interval (drawn once per searcher, so that many
// fighters search at different frames) it names the best enemy: an add-on searcher's pick first, else the
// earliest-entered enemy inside the current weapon's regular attack cone; there is no sorting by distance.
//
// Embedded in CharacterCombat, which constructs, initialises and updates it; nothing here allocates per search.
class EnemySearcher
{
public:
    EnemySearcher();
    // Copying copies the designer-set fields only, never the state or the listeners.
    EnemySearcher(const EnemySearcher& other) : EnemySearcher() { *this = other; }
    EnemySearcher& operator=(const EnemySearcher& other)
    {
        _combatTargetDetector = other._combatTargetDetector;
        _timeBetweenSearchRange = other._timeBetweenSearchRange;
        return *this;
    }
    ~EnemySearcher();

    // Keeps the owner and puts its own character on the detector's ignore list.
    void Construct(CharacterCombat& characterCombat);
    // Draws the search interval, listens to the detector, then initialises it.
    void Initialize();
    // The search cadence; a best enemy found is announced at once. [Units: s]
    void Update(float deltaTime);
    // Switches the detector's logic; off lets every stored target leave it.
    void SetDetectorsActive(bool isActive);
    // Null is ignored.
    void AddAdditionalEnemySearcher(EnemySearchers::AdditionalEnemySearcher* searcher);
    // Appends, in near-enemy order, every near enemy inside the attack cone: within the attack's additional range
    // + `defaultAttackRange` + the target's radius (height counts, the limit is inside) and within half the cone
    // angle either side of the facing. A target straight above or below counts as 90 degrees to the right.
    void AddValidClosestEnemies(std::vector<engine::Ref<ICombatTarget>>& resultCombatTargets,
                                const Weapons::AttackData& attackData, float defaultAttackRange) const;
    // Rebuilds the near enemies from the detector with the owner's current team, without exit events.
    void ResetAndFindEnemies();
    bool TryFindBestEnemy(ICombatTarget*& bestTarget, AdditionalCombatBehavior*& combatBehavior);
    // Stops listening to the detector (the owner is going away).
    void Dispose();

    bool HasEnemiesNearBy() const { return !_nearEnemies.empty(); }
    int NearEnemiesCount() const { return static_cast<int>(_nearEnemies.size()); }
    ICombatTarget* GetNearEnemy(int index) const { return _nearEnemies[static_cast<std::size_t>(index)].Get(); }
    const std::vector<engine::Ref<ICombatTarget>>& NearEnemies() const { return _nearEnemies; }
    // [Units: wu]
    float DetectorRadius() const;
    CombatTargetTrigger* Detector() const { return _combatTargetDetector.Get(); }
    // [Units: s]
    float TimeBetweenSearch() const { return _timeBetweenSearch; }

    engine::Event<> FirstEnemyEntered;
    engine::Event<> LastEnemyExited;
    engine::Event<ICombatTarget&> EnemyExited;
    // The add-on is null unless an add-on searcher found the target.
    engine::Event<ICombatTarget&, AdditionalCombatBehavior*> BestEnemyFound;

    void Reflect(engine::FieldVisitor& visitor);

private:
    void OnItemEntered(ICombatTarget& target);
    void OnItemExited(ICombatTarget& target);
    bool IsEnemy(const ICombatTarget& target) const;
    static int IndexOf(const std::vector<engine::Ref<ICombatTarget>>& targets, const ICombatTarget& target);

    engine::Ref<CombatTargetTrigger> _combatTargetDetector;
    Helpers::RangeFloat _timeBetweenSearchRange{0.08f, 0.15f};
    float _timeBetweenSearch = 0.1f;
    // Owned by the add-ons, which live on the same character as the owner.
    std::vector<EnemySearchers::AdditionalEnemySearcher*> _additionalEnemySearchers;
    // The owner embeds this searcher.
    CharacterCombat* _characterCombat = nullptr;
    std::vector<engine::Ref<ICombatTarget>> _nearEnemies;
    std::vector<engine::Ref<ICombatTarget>> _validEnemiesToAttack;
    float _passedTime = 0.0f;
    engine::EventToken _enteredToken;
    engine::EventToken _exitedToken;
};

} // namespace Quorvane::Combat
