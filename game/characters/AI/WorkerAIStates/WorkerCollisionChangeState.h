#pragma once

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::AI::Worker
{
class WorkerAI;
}

namespace Quorvane::Characters
{
class Character;
} // namespace Quorvane::Characters

namespace Quorvane::AI::Worker
{

// The contact watchdog: a worker pressed against another character for `_collisionTimeToChangeState` while it is
// on a job (walking to it or working it) gives the job up and goes to rest; while the contact lasts, the check
// repeats at that interval.
class WorkerCollisionChangeState final
{
public:
    // Listens to the character's contact events.
    void Initialize(WorkerAI& workerAI);
    // Stops listening; for the worker's teardown.
    void Release(WorkerAI& workerAI);
    void Update(WorkerAI& workerAI, float deltaTime);
    void OnCollisionWithOtherStarted(Characters::Character& character);
    void OnCollisionWithOtherFinished(Characters::Character& character);

    bool InCollision() const { return _inCollision; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Units: s] [Limit: >= 0]
    float _collisionTimeToChangeState = 2.0f;
    bool _inCollision = false;
    float _passedTime = 0.0f;
};

} // namespace Quorvane::AI::Worker
