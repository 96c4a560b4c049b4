#include "game/characters/AI/CraftBenchWorkerStates/BenchWorkerWorkState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/Animation/CharacterCustomAnimation.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/CraftBenches/Contracts/ICraftBench.h"

namespace Quorvane::AI::CraftBenchWorker
{

namespace
{
void PlayBenchAnimation(CraftBenchWorkerAI& workerAI, bool none)
{
    const WorldJobs::CraftBenches::ICraftBench* bench = workerAI.CurrentCraftBench();
    Characters::Character* character = workerAI.GetCharacter();
    if (!bench || !character)
        return;
    if (none)
        bench->JobAnimation().PlayNoneAnimationFor(*character);
    else
        bench->JobAnimation().PlayAnimationFor(*character);
}
} // namespace

void BenchWorkerWorkState::Enter(CraftBenchWorkerAI& workerAI)
{
    PlayBenchAnimation(workerAI, false);
}

void BenchWorkerWorkState::Update(CraftBenchWorkerAI& workerAI, float deltaTime)
{
    _passedTime += deltaTime;
    if (_passedTime <= _delayBetweenChecks)
        return;
    _passedTime = 0.0f;
    PlayBenchAnimation(workerAI, false);
}

void BenchWorkerWorkState::Exit(CraftBenchWorkerAI& workerAI)
{
    PlayBenchAnimation(workerAI, true);
}

void BenchWorkerWorkState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_delayBetweenChecks", _delayBetweenChecks);
}

} // namespace Quorvane::AI::CraftBenchWorker
