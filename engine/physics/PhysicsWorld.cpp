/*
 * Keeps Bullet's world in step with the engine's Transforms. Each fixed step copies outside
 * changes into Bullet, runs detection or simulation, writes body poses back and then updates the
 * triggers. A Collider owns a kinematic collision object; when a Rigidbody simulates it, that
 * object leaves the world and the body's btRigidBody stands in for it, with _inWorld pointing at
 * whichever is present. _moved lists colliders to be read at the next sync, and _awake lists those
 * whose pairs Bullet must test. Colliders and bodies keep their own list slots, so they can be
 * removed without a search.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletBlockPool.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <algorithm>
#include <cmath>

namespace engine
{

using bullet::FromBt;
using bullet::ToBt;

namespace
{
// Runs in the initializer list, so bad settings throw before any Bullet object is built.
const PhysicsSettings& Validated(const PhysicsSettings& settings)
{
    settings.Validate();
    return settings;
}

// Places the shape's centre: at position (0, 1, 0) with scale 2, a Center of (0, 0.5, 0) and no
// rotation, the origin is (0, 2, 0). With upright set, the rotation is dropped for the offset as
// well as for the shape. WriteBackBodies undoes this sum, so the two must change together.
btTransform ShapePose(const Collider& collider, const Vector3& position, const Quaternion& rotation,
                      const Vector3& scale, bool upright)
{
    const Quaternion placed = upright ? Quaternion{1.0f, 0.0f, 0.0f, 0.0f} : rotation;
    return ToBt(position + placed * (scale * collider.Center()), placed);
}

int FlagsOf(const Collider& collider)
{
    // Kinematic objects are moved by the engine, not by Bullet's solver. A trigger also gets no
    // contact response, so its overlaps are found but nothing is pushed.
    int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (collider.IsTrigger())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (dynamic_cast<const CharacterController*>(&collider))
        flags |= btCollisionObject::CF_CHARACTER_OBJECT;
    return flags;
}
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine, PhysicsSettings settings) : _settings(Validated(settings))
{
    // Linked in with the world, the pool has been Bullet's allocator since before main.
    (void)BulletBlockPool::Installed();
    // Each Bullet part keeps plain pointers to the ones built before it, so this order matters.
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    _world->setGravity(ToBt(_settings.gravity));
    // Only objects that moved get new bounds; the rest sleep (see SyncColliders).
    _world->setForceUpdateAllAabbs(false);
    _filter = std::make_unique<CollisionFilter>(_settings);
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    _triggers = std::make_unique<TriggerDispatcher>(engine, *_dispatcher, *_world->getPairCache());
    _queries = std::make_unique<PhysicsQueries>(*this);
    // Room set aside up front, not limits.
    _colliders.reserve(1024);
    _awake.reserve(1024);
    _moved.reserve(1024);
    _bodies.reserve(256);
}

PhysicsWorld::~PhysicsWorld()
{
    // Normally the scenes are gone already; whatever is left is detached without events.
    _triggers->Silence();
    // Bodies go first: ReleaseBody puts a simulated collider back into the world as its own
    // object, and the loop over the colliders then removes it.
    while (!_bodies.empty())
    {
        Rigidbody& body = *_bodies.back();
        ReleaseBody(body, false);
        body._world = nullptr;
        body._index = -1;
        _bodies.pop_back();
    }
    while (!_colliders.empty())
    {
        Collider& collider = *_colliders.back();
        if (collider._inWorld)
            _world->removeCollisionObject(collider._inWorld);
        collider._inWorld = nullptr;
        collider._object.reset();
        collider._shape.reset();
        collider._world = nullptr;
        collider._index = -1;
        if (Transform* watched = collider.WatchedTransform())
            watched->RemoveWatcher(collider);
        _colliders.pop_back();
    }
    // The world goes while the dispatcher, broadphase, solver and pair filter it points to are
    // still alive.
    _queries.reset();
    _world.reset();
}

void PhysicsWorld::OnPhase(FramePhase phase)
{
    if (phase == FramePhase::FixedStep)
        Simulate(Time::FixedDeltaTime());
}

void PhysicsWorld::OnShutdown()
{
    // From here on Simulate returns at once.
    _shutDown = true;
    _triggers->Silence();
}

void PhysicsWorld::SetGravity(const Vector3& gravity)
{
    _settings.gravity = gravity;
    _world->setGravity(ToBt(gravity));
    // Bullet passes new gravity on to active bodies only; this loop reaches every attached body.
    // It includes kinematic ones, which have no btRigidBody.
    for (Rigidbody* body : _bodies)
        body->ApplyParameters();
}

bool PhysicsWorld::QueriesHitTriggers(QueryTriggerInteraction interaction) const
{
    switch (interaction)
    {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    default: return _settings.queriesHitTriggers;
    }
}

int PhysicsWorld::TriggerPairCount() const
{
    return _triggers->PairCount();
}

int PhysicsWorld::GroupOf(const Collider& collider) const
{
    (void)collider;
    return btBroadphaseProxy::DefaultFilter; // pairs are decided by CollisionFilter
}

// The order is fixed. The syncs must come before the step so Bullet sees current poses, and the
// write-back after it. Triggers are last, when the Transforms already hold the new poses.
void PhysicsWorld::Simulate(float step)
{
    if (_shutDown || !(step > 0.0f))
        return;
    // Counted before the syncs, so a _movedAt of _stepCount + 1 set between steps equals the
    // current step in SyncColliders.
    ++_stepCount;
    SyncBodies();
    SyncColliders();
    // With 0 sub-steps Bullet advances once by exactly the given step and keeps no leftover time
    // of its own.
    if (_simulatedBodies == 0)
        _world->performDiscreteCollisionDetection(); // nothing to integrate: detection is the whole step
    else
        _world->stepSimulation(step, 0, step);
    OptimizeAfterBulkAdd();
    WriteBackBodies();
    _triggers->Update();
}

void PhysicsWorld::OptimizeAfterBulkAdd()
{
    // Bullet inserts new objects into its trees one by one and moves the ones that stay put to the fixed tree
    // two steps later, one by one again: after a scene load of thousands of colliders the trees are deep,
    // and every moving object's update and every removal walks them. Once such a batch has reached the
    // fixed tree, both trees are rebuilt balanced, once.
    constexpr std::size_t kBulk = 1024;
    constexpr std::uint64_t kStagingSteps = 2;
    // The batch must also be at least a quarter of all colliders: 1500 new among 5000 schedules a
    // rebuild, 1500 among 8000 doesn't. A batch joining before step 10 is handled after step 12.
    if (_addedSinceOptimize >= kBulk && _addedSinceOptimize * 4 >= _colliders.size())
        _optimizeAtStep = _stepCount + kStagingSteps;
    _addedSinceOptimize = 0; // a batch is what joined between two steps

    // 0 means that no rebuild is due.
    if (_optimizeAtStep != 0 && _stepCount >= _optimizeAtStep)
    {
        _optimizeAtStep = 0;
        static_cast<btDbvtBroadphase&>(*_broadphase).optimize();
    }
}

// Lists the collider once and activates its own collision object. A simulated collider's object is
// the btRigidBody, whose activation is left to Bullet. SyncColliders drops the entry again once
// _movedAt is older than the current step, so callers set _movedAt too.
void PhysicsWorld::Wake(Collider& collider)
{
    if (!collider._awake)
    {
        collider._awake = true;
        collider._awakeSlot = static_cast<int>(_awake.size());
        _awake.push_back(&collider);
    }
    if (collider._inWorld && !collider._body)
        collider._inWorld->forceActivationState(ACTIVE_TAG);
}

void PhysicsWorld::Sleep(Collider& collider)
{
    // The hole is closed at the next sync.
    if (!collider._awake)
        return;
    // Emptied rather than removed, so the slots of the other colliders stay valid. The Bullet
    // object's activation state is not touched here.
    _awake[static_cast<std::size_t>(collider._awakeSlot)] = nullptr;
    collider._awake = false;
    collider._awakeSlot = -1;
}

// Queues a collider for the next SyncColliders; _movedSlot keeps it from being queued twice.
void PhysicsWorld::NoteMoved(Collider& collider)
{
    if (collider._movedSlot >= 0)
        return;
    collider._movedSlot = static_cast<int>(_moved.size());
    _moved.push_back(&collider);
}

// Builds the collider's shape and collision object, adds them to the world and wakes the collider.
// The synced values record what the object was built from, so the next sync acts only on later
// changes.
void PhysicsWorld::Register(Collider& collider)
{
    if (collider._world)
        return;
    const Transform& transform = collider.GetTransform();
    collider._world = this;
    // 0 is kept for colliders outside a world, as Unregister sets it, so the counter skips it when
    // it wraps.
    collider._id = _nextId++;
    if (_nextId == 0)
        _nextId = 1;
    collider._layer = collider.GetGameObject().Layer();
    collider._syncedPosition = transform.Position();
    collider._syncedRotation = transform.Rotation();
    collider._syncedScale = transform.LossyScale();
    // A mirrored object still needs a shape of positive size. The signed scale is kept for placing
    // the centre.
    collider._shape = collider.BuildShape(glm::abs(collider._syncedScale));
    collider._object = std::make_unique<btCollisionObject>();
    collider._object->setCollisionShape(collider._shape.get());
    // This is how queries get from a Bullet object back to its Collider.
    collider._object->setUserPointer(&collider);
    collider._object->setCollisionFlags(FlagsOf(collider));
    collider._object->setWorldTransform(ShapePose(collider, collider._syncedPosition, collider._syncedRotation,
                                                  collider._syncedScale, collider.IgnoresRotation()));
    collider._index = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
    _world->addCollisionObject(collider._object.get(), GroupOf(collider), btBroadphaseProxy::AllFilter);
    collider._inWorld = collider._object.get();
    collider._movedAt = _stepCount + 1; // its pairs are looked at in the next step
    ++_addedSinceOptimize;
    Wake(collider);
    collider.GetTransform().AddWatcher(collider);
    // The new collider may be the one its body was waiting for. A body that isn't attached yet
    // picks it up in AttachBody.
    if (Rigidbody* body = collider.GetGameObject().GetComponent<Rigidbody>(); body && body->_world == this)
        RefreshBody(*body);
}

void PhysicsWorld::Unregister(Collider& collider)
{
    if (collider._world != this)
        return;
    collider._world = nullptr; // no longer a candidate for its body
    if (Transform* watched = collider.WatchedTransform())
        watched->RemoveWatcher(collider);
    // The entry is emptied, not erased, because the other colliders store their index in this
    // list.
    if (collider._movedSlot >= 0)
    {
        _moved[static_cast<std::size_t>(collider._movedSlot)] = nullptr;
        collider._movedSlot = -1;
    }
    // With _world already null, RefreshBody passes over this collider and builds the body around
    // another one or an empty shape. ReleaseBody then leaves _inWorld null, so the removal below
    // is skipped.
    if (Rigidbody* body = collider._body)
        RefreshBody(*body);
    if (collider._inWorld)
        _world->removeCollisionObject(collider._inWorld);
    collider._inWorld = nullptr;
    const int index = collider._index;
    if (index >= 0 && index < static_cast<int>(_colliders.size()))
    {
        // The last collider moves into the gap and learns its new index. If this collider is
        // itself the last, it is written onto itself and popped.
        Collider* last = _colliders.back();
        _colliders[static_cast<std::size_t>(index)] = last;
        last->_index = index;
        _colliders.pop_back();
    }
    collider._index = -1;
    Sleep(collider);
    collider._object.reset();
    collider._shape.reset();
    collider._id = 0;
    // Last, while the collider is still whole: its pairs end with exits (handlers may do anything now).
    _triggers->RemoveCollider(collider);
}

// Replaces the shape for a new scale. Whatever uses the old shape, the body first and then the
// collider's own object, must be out of the world before the assignment frees it.
void PhysicsWorld::RebuildShape(Collider& collider, const Vector3& scale)
{
    Rigidbody* body = collider._body;
    if (body)
        ReleaseBody(*body, true); // the collider is back in the world as its own object
    collider._syncedScale = scale;
    if (collider._inWorld)
        _world->removeCollisionObject(collider._inWorld);
    collider._shape = collider.BuildShape(glm::abs(scale));
    collider._object->setCollisionShape(collider._shape.get());
    collider._object->setWorldTransform(
        ShapePose(collider, collider._syncedPosition, collider._syncedRotation, scale, collider.IgnoresRotation()));
    _world->addCollisionObject(collider._object.get(), GroupOf(collider), btBroadphaseProxy::AllFilter);
    collider._inWorld = collider._object.get();
    collider._movedAt = _stepCount + 1;
    Wake(collider);
    // The body was released above, so RefreshBody builds it anew, and the velocity saved by
    // ReleaseBody carries over.
    if (body)
        RefreshBody(*body);
}

// Applies changed flags or a changed layer by taking the collider out of the world and adding it
// again, which drops its pairs. A simulated collider goes through its body instead: once released,
// RefreshBody decides whether it is still the one to simulate.
void PhysicsWorld::Reinsert(Collider& collider)
{
    collider._object->setCollisionFlags(FlagsOf(collider));
    if (Rigidbody* body = collider._body)
    {
        ReleaseBody(*body, true);
        RefreshBody(*body);
    }
    else if (collider._inWorld)
    {
        _world->removeCollisionObject(collider._inWorld);
        _world->addCollisionObject(collider._inWorld, GroupOf(collider), btBroadphaseProxy::AllFilter);
        // Its pairs are found anew: they must be looked at in the next step even if it stands still.
        collider._movedAt = _stepCount + 1;
        Wake(collider);
    }
    // A collider that stopped being a trigger may now be what its object's body simulates.
    if (Rigidbody* body = collider.GetGameObject().GetComponent<Rigidbody>(); body && body->_world == this)
        RefreshBody(*body);
}

void PhysicsWorld::Refilter(Collider& collider)
{
    if (collider._body)
    {
        Reinsert(collider);
        return;
    }
    // A collider outside the world has no proxy and therefore no pairs to change.
    btCollisionObject* object = collider._inWorld;
    auto* proxy = object ? static_cast<btDbvtProxy*>(object->getBroadphaseHandle()) : nullptr;
    if (!proxy || !proxy->leaf)
        return;
    // Only the pairs the broadphase holds or would make are visited: those of the colliders whose bounds meet
    // this one's, as its trees pair them. Pairs the filter now refuses are dropped (the dispatcher ends them),
    // pairs it now lets through are made; the rest stay as they are.
    struct Visit final : btBroadphaseAabbCallback
    {
        Visit(PhysicsWorld& world, btBroadphaseProxy& self) : world(world), self(self) {}
        bool process(const btBroadphaseProxy* found) override
        {
            auto* other = const_cast<btBroadphaseProxy*>(found);
            // The search covers the collider's own bounds, so it finds itself too.
            if (other == &self)
                return true;
            btOverlappingPairCache& pairs = *world._world->getPairCache();
            // Adding a pair the cache already holds returns the existing one, so its contacts
            // survive; removing one it doesn't hold does nothing.
            if (world._filter->needBroadphaseCollision(&self, other))
                pairs.addOverlappingPair(&self, other);
            else
                pairs.removeOverlappingPair(&self, other, world._dispatcher.get());
            return true;
        }
        PhysicsWorld& world;
        btBroadphaseProxy& self;
    } visit(*this, *proxy);
    // The leaf's volume can be larger than the shape's bounds, as Bullet widens the leaves of
    // moving objects. The trees pair by this volume, so the search has to use it too.
    const btDbvtVolume& bounds = proxy->leaf->volume;
    _broadphase->aabbTest(bounds.Mins(), bounds.Maxs(), visit);
    // New pairs are tested in the next step, even if the collider stands still.
    collider._movedAt = _stepCount + 1;
    Wake(collider);
}

// Moves the collider in Bullet at once instead of at the next step, so a query made right after
// sees the new place. Only the pose is updated: the shape isn't rebuilt for a new scale, and the
// synced values stay as they were.
void PhysicsWorld::PlaceNow(Collider& collider)
{
    if (Rigidbody* body = collider._body)
    {
        TeleportBody(*body);
        return;
    }
    if (!collider._inWorld)
        return;
    const Transform& transform = collider.GetTransform();
    collider._inWorld->setWorldTransform(ShapePose(collider, transform.Position(), transform.Rotation(),
                                                   transform.LossyScale(), collider.IgnoresRotation()));
    // Without new bounds the broadphase would still look for the object at its old place.
    _world->updateSingleAabb(collider._inWorld);
    // Its pairs must be looked at again in the next step, even if its transform did not change.
    collider._movedAt = _stepCount + 1;
    Wake(collider);
}

void PhysicsWorld::AttachBody(Rigidbody& body)
{
    if (body._world)
        return;
    body._world = this;
    body._index = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
    RefreshBody(body);
}

void PhysicsWorld::DetachBody(Rigidbody& body)
{
    if (body._world != this)
        return;
    // The velocity is kept in the pending fields, so a body that is attached again carries on with
    // it.
    ReleaseBody(body, true);
    const int index = body._index;
    if (index >= 0 && index < static_cast<int>(_bodies.size()))
    {
        Rigidbody* last = _bodies.back();
        _bodies[static_cast<std::size_t>(index)] = last;
        last->_index = index;
        _bodies.pop_back();
    }
    body._index = -1;
    body._world = nullptr;
}

// Brings the btRigidBody in line with the object's components; calling it when nothing has changed
// is harmless. It compares only which collider is simulated, so a caller that replaced the shape
// must release the body first.
void PhysicsWorld::RefreshBody(Rigidbody& body)
{
    if (body._world != this)
        return;
    // A kinematic body has no btRigidBody; its colliders stay in the world as their own objects.
    if (body._isKinematic)
    {
        ReleaseBody(body, true);
        return;
    }
    // The first collider in component order that is in this world, isn't a trigger and can be
    // simulated. Others on the object remain separate collision objects.
    Collider* primary = nullptr;
    const auto& components = body.GetGameObject().Components();
    for (const auto& component : components)
        if (auto* collider = dynamic_cast<Collider*>(component.get());
            collider && collider->_world == this && !collider->_isTrigger && collider->CanBeSimulated())
        {
            primary = collider;
            break;
        }
    if (body._rigidBody && body._primary == primary)
        return;
    ReleaseBody(body, true);
    BuildBody(body, primary);
}

void PhysicsWorld::BuildBody(Rigidbody& body, Collider* primary)
{
    // Bullet takes a mass of 0 for a static object, so a small positive mass is the least allowed.
    const float mass = std::max(body._mass, 1e-4f);
    btCollisionShape* shape = nullptr;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (primary)
    {
        shape = primary->_shape.get();
        shape->calculateLocalInertia(mass, inertia);
    }
    else
    {
        // Without a collider the body still falls and moves, but touches nothing. Its inertia is
        // made up, 1 on each axis for a mass of 10, because Bullet won't turn a body whose inertia
        // is zero.
        if (!body._emptyShape)
            body._emptyShape = std::make_unique<btEmptyShape>();
        shape = body._emptyShape.get();
        inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    body._rigidBody = std::make_unique<btRigidBody>(info);
    // Null without a primary collider, which makes the queries pass over this body.
    body._rigidBody->setUserPointer(primary);
    const Transform& transform = body.GetTransform();
    const btTransform pose =
        primary ? ShapePose(*primary, transform.Position(), transform.Rotation(), transform.LossyScale(), false)
                : ToBt(transform.Position(), transform.Rotation());
    body._rigidBody->setWorldTransform(pose);
    body._rigidBody->setInterpolationWorldTransform(pose);
    if (primary)
    {
        // The collider's own object has to leave, or the body would collide with it at the very
        // same place.
        if (primary->_inWorld)
            _world->removeCollisionObject(primary->_inWorld);
        Sleep(*primary);
        primary->_inWorld = body._rigidBody.get();
        primary->_body = &body;
    }
    body._primary = primary;
    _world->addRigidBody(body._rigidBody.get());
    ++_simulatedBodies;
    // Bullet assigns the world's gravity when a body is added, so the Rigidbody's own parameters
    // must be applied after that.
    body.ApplyParameters();
    body._rigidBody->setLinearVelocity(ToBt(body._pendingVelocity));
    body._rigidBody->setAngularVelocity(ToBt(body._pendingAngularVelocity));
    // Records the pose the body was built at, so SyncBodies doesn't take it for a move made by
    // code.
    body._writtenPosition = transform.Position();
    body._writtenRotation = transform.Rotation();
}

// Takes the btRigidBody out of the world and destroys it; does nothing if there is none. The
// collider it simulated returns as its own object at the Transform's current pose, awake for the
// next step.
void PhysicsWorld::ReleaseBody(Rigidbody& body, bool keepVelocity)
{
    if (!body._rigidBody)
        return;
    if (keepVelocity)
    {
        body._pendingVelocity = FromBt(body._rigidBody->getLinearVelocity());
        body._pendingAngularVelocity = FromBt(body._rigidBody->getAngularVelocity());
    }
    _world->removeRigidBody(body._rigidBody.get());
    --_simulatedBodies;
    if (Collider* primary = body._primary)
    {
        primary->_body = nullptr;
        primary->_inWorld = nullptr;
        // Not so during Unregister, which clears _world first so that the leaving collider isn't
        // added again.
        if (primary->_world == this)
        {
            const Transform& transform = primary->GetTransform();
            primary->_syncedPosition = transform.Position();
            primary->_syncedRotation = transform.Rotation();
            primary->_object->setWorldTransform(ShapePose(*primary, primary->_syncedPosition, primary->_syncedRotation,
                                                          primary->_syncedScale, primary->IgnoresRotation()));
            _world->addCollisionObject(primary->_object.get(), GroupOf(*primary), btBroadphaseProxy::AllFilter);
            primary->_inWorld = primary->_object.get();
            primary->_movedAt = _stepCount + 1;
            Wake(*primary);
        }
    }
    body._primary = nullptr;
    body._rigidBody.reset();
}

// Puts the body where its Transform is. Its velocity is left alone, so a falling body goes on
// falling from the new place.
void PhysicsWorld::TeleportBody(Rigidbody& body)
{
    if (!body._rigidBody)
        return;
    const Transform& transform = body.GetTransform();
    const btTransform pose = body._primary ? ShapePose(*body._primary, transform.Position(), transform.Rotation(),
                                                       transform.LossyScale(), false)
                                           : ToBt(transform.Position(), transform.Rotation());
    body._rigidBody->setWorldTransform(pose);
    body._rigidBody->setInterpolationWorldTransform(pose);
    // A sleeping body would neither be simulated nor written back.
    body._rigidBody->activate(true);
    _world->updateSingleAabb(body._rigidBody.get());
    body._writtenPosition = transform.Position();
    body._writtenRotation = transform.Rotation();
}

void PhysicsWorld::SyncBodies()
{
    for (Rigidbody* body : _bodies)
    {
        if (!body->_rigidBody)
            continue;
        const Transform& transform = body->GetTransform();
        if (Collider* primary = body->_primary; primary && transform.LossyScale() != primary->_syncedScale)
        {
            // RebuildShape also builds the body anew at the current Transform, so no teleport is
            // needed after it.
            RebuildShape(*primary, transform.LossyScale());
            continue;
        }
        // Code moved the object since the last write-back: the body jumps there.
        if (transform.Position() != body->_writtenPosition || transform.Rotation() != body->_writtenRotation)
            TeleportBody(*body);
    }
}

void PhysicsWorld::SyncColliders()
{
    // Only colliders whose transform or layer changed since the last step are read.
    for (std::size_t i = 0; i < _moved.size(); ++i)
    {
        Collider* moved = _moved[i];
        if (!moved)
            continue;
        // Freed before the work starts, so a later move can queue the collider again.
        moved->_movedSlot = -1;
        Collider& collider = *moved;
        if (collider._body)
            continue;
        const int layer = collider.GetGameObject().Layer();
        if (layer != collider._layer)
        {
            collider._layer = layer;
            Reinsert(collider);
            // Reinsert may have handed the collider to a body, which was then placed by BuildBody.
            if (collider._body)
                continue;
        }
        const Transform& transform = collider.GetTransform();
        const Vector3 position = transform.Position();
        const Quaternion rotation = transform.Rotation();
        const Vector3 scale = transform.LossyScale();
        // A move that was undone before the step costs nothing more.
        if (position == collider._syncedPosition && rotation == collider._syncedRotation &&
            scale == collider._syncedScale)
            continue;
        collider._syncedPosition = position;
        collider._syncedRotation = rotation;
        if (scale != collider._syncedScale)
            RebuildShape(collider, scale);
        if (collider._body || !collider._inWorld)
            continue;
        collider._inWorld->setWorldTransform(
            ShapePose(collider, position, rotation, scale, collider.IgnoresRotation()));
        // Keeps the collider awake for this step alone: moved in step 7, it stays listed in 7 and
        // sleeps in 8. One registered between the two steps has 8 and sleeps in 9.
        collider._movedAt = _stepCount;
        Wake(collider);
    }
    _moved.clear();
    // Colliders that stayed put sleep: Bullet skips pairs of two sleepers and keeps their contacts as they
    // were, so a still trigger next to a still collider costs nothing.
    std::size_t kept = 0;
    // Closes the gaps in place. kept never runs ahead of the entry being read, so nothing is
    // overwritten before it has been looked at.
    for (Collider* collider : _awake)
    {
        if (!collider)
            continue;
        if (collider->_movedAt >= _stepCount && !collider->_body)
        {
            collider->_awakeSlot = static_cast<int>(kept);
            _awake[kept++] = collider;
            continue;
        }
        collider->_awake = false;
        collider->_awakeSlot = -1;
        if (collider->_inWorld && !collider->_body)
            collider->_inWorld->forceActivationState(ISLAND_SLEEPING);
    }
    _awake.resize(kept);
}

void PhysicsWorld::WriteBackBodies()
{
    for (Rigidbody* body : _bodies)
    {
        btRigidBody* rigidBody = body->_rigidBody.get();
        // A sleeping body hasn't moved, and leaving its Transform alone avoids needless change.
        if (!rigidBody || !rigidBody->isActive())
            continue;
        const btTransform& pose = rigidBody->getWorldTransform();
        const Quaternion rotation = FromBt(pose.getRotation());
        Vector3 position = FromBt(pose.getOrigin());
        // The reverse of ShapePose: an origin of (0, 2, 0) with scale 2, Center (0, 0.5, 0) and no
        // rotation gives position (0, 1, 0) again.
        if (const Collider* primary = body->_primary)
            position -= rotation * (primary->_syncedScale * primary->Center());
        Transform& transform = body->GetTransform();
        transform.SetPositionAndRotation(position, rotation);
        // Read back from the Transform instead of storing the values just set: SyncBodies compares
        // exactly, and the smallest rounding difference would teleport and wake the body in every
        // step.
        body->_writtenPosition = transform.Position();
        body->_writtenRotation = transform.Rotation();
    }
}

} // namespace engine
