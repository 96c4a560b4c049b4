#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/HandType.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::WorldJobs::JobStates
{
class WorldJobState;
}

namespace Quorvane::WorldJobs
{

class WorldJob;

// A tool prop a worker takes in hand while he works the listed states. It goes back to its resting place a while
// after the work was aborted or the job left those states, or at once when its user walks away; it wears out
// with use and is hidden while worn out. Its durability lasts for the scene only.
class JobInstrumentBehaviour final : public engine::Component
{
public:
    // Once; also run when the component wakes.
    void Initialize();
    void DecreaseDurability();
    void RestoreDurability();

    int Durability() const { return _durability; }
    Characters::Character* CurrentUser() const { return _characterToUseInstrument.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnStateJobStarted(JobStates::WorldJobState& state, Characters::Character& character);
    void OnStateJobAborted(JobStates::WorldJobState& state, Characters::Character& character);
    void OnStateChanged(JobStates::WorldJobState& state);
    bool IsListed(const JobStates::WorldJobState& state) const;
    void CheckDistance();
    void ReturnInstrument();

    int _durability = 1000;
    Characters::HandType _handToEquip = Characters::HandType::Right;
    engine::Ref<Characters::HandInstrument> _instrument;
    engine::Ref<WorldJob> _mainJob;
    std::vector<engine::Ref<JobStates::WorldJobState>> _activateWithStates;
    // [Units: s]
    float _delayBeforeStartReturn = 1.5f;
    // [Units: wu]
    float _distanceFromOrignToReturn = 3.0f;
    bool _alwaysTryDistanceRemove = false;
    bool _useInstrumentWorldPositionAsOrigin = true;
    WorldResources::ItemsMoverCurved<Characters::HandInstrument> _returnAnimation;
    int _startDurability = 0;
    engine::Vector3 _defaultInstrumentWorldPosition{};
    engine::Vector3 _defaultInstumentLocalPosition{};
    engine::Quaternion _defaultInstrumentLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _defaultInstrumentLocalScale{1.0f};
    engine::Ref<Characters::Character> _characterToUseInstrument;
    float _passedTime = 0.0f;
    bool _shouldRemoveInsturment = false;
    bool _initialized = false;
};

} // namespace Quorvane::WorldJobs
