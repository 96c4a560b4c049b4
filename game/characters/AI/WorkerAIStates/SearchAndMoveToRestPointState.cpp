/*
 * Acts entirely on entry: chooses a rest point for a worker that holds none, starts the walk and
 * passes control to the job search in the same call.
 */
#include "game/characters/AI/WorkerAIStates/SearchAndMoveToRestPointState.h"

#include "game/characters/AI/Contracts/IRestPointProvider.h"
#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::AI::Worker
{

void SearchAndMoveToRestPointState::StateEntered(WorkerAI& workerAI)
{
    Characters::Character* character = workerAI.GetCharacter();
    Characters::IRestPointProvider* provider = workerAI.RestPointProvider();
    // A point already held is kept, and no new walk is ordered for it.
    if (!workerAI.TargetRestPoint() && character && provider)
    {
        if (Characters::RestPoint* point = provider->TryGetClosestRestPoint(character->Position(), *character))
        {
            workerAI.SetRestPoint(point);
            workerAI.MoveTo(point->Position(), point->Forward());
        }
    }
    // Reached on every path, so a worker without a character, a provider or a free point still
    // goes on looking for jobs.
    workerAI.SetBrainState(workerAI.SearchForNewJobState());
}

} // namespace Quorvane::AI::Worker
