/*
 * Turns two end points into a row of arrows. ShowPath stores the ends and calls UpdatePath, which
 * fetches the route corners, stores them from the target back to the origin and lays arrows at
 * fixed route distances; Update repeats this once an end has moved far enough. Slots in
 * _spawnedArrows are reused between updates, so arrows glide to their new places where they can.
 * Each created arrow carries one release listener, which takes it out of the list, so code that
 * releases arrows while using the list must either detach them first or allow for the list
 * shrinking.
 */
#include "game/level/Arrows/ArrowPathVisualization.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/serialize/FieldType.h"
#include "game/level/Arrows/ArrowSurfaceModifier.h"
#include "game/level/Arrows/IArrowCreator.h"
#include "game/level/Arrows/PointingArrow.h"

#include <algorithm>
#include <span>

namespace Quorvane::Environment::PointingArrows
{

const engine::Vector3 ArrowPathVisualization::RAY_DIRECTION{0.0f, -1.0f, 0.0f};
const engine::Vector3 ArrowPathVisualization::UP{0.0f, 1.0f, 0.0f};

namespace
{
// A scene without a navigation world (or a physics world) has no routes (or no ground to snap to): the arrows
// follow the straight line and keep their places.
bool HasNavigation()
{
    return engine::Engine::Current().FindModule<engine::NavigationWorld>() != nullptr;
}
bool HasPhysics()
{
    return engine::Engine::Current().FindModule<engine::PhysicsWorld>() != nullptr;
}
} // namespace

ArrowPathVisualization::ArrowPathVisualization()
{
    // Reserved up front so that laying arrows does not reallocate the list while it holds no more
    // than 128 entries.
    _spawnedArrows.reserve(MaxCorners);
}

ArrowPathVisualization::~ArrowPathVisualization() = default;

void ArrowPathVisualization::Construct(IArrowCreator& arrowCreator)
{
    _arrowCreator.Reset(&arrowCreator);
}

void ArrowPathVisualization::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _navMeshPath = std::make_unique<engine::NavMeshPath>();
    // CreateArrow adds this action and Detach removes the same one, so it must be bound before the
    // first arrow is made.
    _arrowReleasedAction = Helpers::Action<PointingArrow&>::Bind<&ArrowPathVisualization::OnArrowReleased>(*this);
    // Keeps the current showing state, whether or not a path has been asked for yet.
    SetEnabled(_showingPath);
}

void ArrowPathVisualization::Awake()
{
    SetEnabled(_showingPath);
}

void ArrowPathVisualization::ShowPath(engine::Transform& origin, engine::Transform& target, bool forceUpdatePath)
{
    SetShowing(true);
    // Returning here leaves the route and the laid arrows as they are; Update still compares the
    // ends with the last route update.
    if (!forceUpdatePath && _origin.Get() == &origin && _target.Get() == &target)
        return;
    _origin.Reset(&origin);
    _target.Reset(&target);
    _targetPosition = target.Position();
    UpdatePath(origin.Position(), _targetPosition);
}

void ArrowPathVisualization::ShowPath(engine::Transform& origin, const engine::Vector3& targetPosition)
{
    SetShowing(true);
    _origin.Reset(&origin);
    // With no target transform, Update keeps using the stored _targetPosition, which makes the
    // target a fixed point.
    _target.Reset();
    engine::Vector3 onMesh = targetPosition;
    engine::NavMeshHit hit;
    if (HasNavigation() && engine::NavMesh::SamplePosition(targetPosition, hit, NAVMESH_SAMPLE_POSITION_DISTANE,
                                                           engine::NavMesh::AllAreas))
        onMesh = hit.position;
    _targetPosition = onMesh;
    UpdatePath(origin.Position(), _targetPosition);
}

void ArrowPathVisualization::HideAllArrows()
{
    SetShowing(false);
    // An arrow without a pop animation goes back at once and leaves the list: walked from the end.
    for (int i = static_cast<int>(_spawnedArrows.size()) - 1; i >= 0; --i)
        if (i < static_cast<int>(_spawnedArrows.size()))
            if (PointingArrow* arrow = _spawnedArrows[static_cast<std::size_t>(i)].Get())
                arrow->Pop();
}

void ArrowPathVisualization::EnablePathShowing()
{
    if (_origin)
        SetShowing(true);
    GetGameObject().SetActive(true);
}

void ArrowPathVisualization::ReleaseAllArrowsAndDisable()
{
    // Detaching before the release keeps OnArrowReleased from erasing entries while this loop
    // walks the list. The list is then cleared in one go.
    for (auto it = _spawnedArrows.rbegin(); it != _spawnedArrows.rend(); ++it)
        if (PointingArrow* arrow = it->Get())
        {
            Detach(*arrow);
            arrow->Release();
        }
    _spawnedArrows.clear();
    GetGameObject().SetActive(false);
}

void ArrowPathVisualization::Update()
{
    const engine::Transform* origin = _origin.Get();
    if (!origin)
        return;
    const engine::Vector3 originPosition = origin->Position();
    // If the target transform is gone, its last known position stays in use.
    if (const engine::Transform* target = _target.Get())
        _targetPosition = target->Position();
    // Distances are measured from the last route update, not from the last frame, so slow movement
    // adds up: at 0.2 units a frame in one direction and a threshold of 0.5, the third frame (0.6)
    // triggers an update.
    const float threshold = _distanceBetweenLastPointsToUpdate;
    if (engine::Vec::Distance(originPosition, _lastUpdatedOriginPosition) >= threshold ||
        engine::Vec::Distance(_targetPosition, _lastUpdatedTargetPosition) >= threshold)
        UpdatePath(originPosition, _targetPosition);
}

void ArrowPathVisualization::SetShowing(bool showing)
{
    _showingPath = showing;
    SetEnabled(showing);
}

void ArrowPathVisualization::UpdatePath(const engine::Vector3& originPosition, const engine::Vector3& targetPosition)
{
    // FetchCorners dereferences _navMeshPath, which Initialize creates, so this must come first.
    Initialize();
    // Stored before the route is worked out, so the next Update measures movement from these ends.
    _lastUpdatedOriginPosition = originPosition;
    _lastUpdatedTargetPosition = targetPosition;
    SetShowing(true);

    const int count = FetchCorners(originPosition, targetPosition);
    // The target's end first: route distance 0 is the target, and sampled directions point to the origin.
    _pointsPath.ClearPath();
    for (int i = count - 1; i >= 0; --i)
        _pointsPath.AddPoint(_cachedCorners[static_cast<std::size_t>(i)]);
    _pointsPath.CalculateDistances();
    LayArrows();
}

int ArrowPathVisualization::FetchCorners(const engine::Vector3& originPosition, const engine::Vector3& targetPosition)
{
    // Corners go into the fixed array, which bounds the route to MaxCorners points. Without a
    // navigation world, or when no path is found, the two ends alone form a straight route.
    if (HasNavigation() &&
        engine::NavMesh::CalculatePath(originPosition, targetPosition, engine::NavMesh::AllAreas, *_navMeshPath))
        return _navMeshPath->GetCorners(std::span<engine::Vector3>(_cachedCorners));
    _cachedCorners[0] = originPosition;
    _cachedCorners[1] = targetPosition;
    return 2;
}

void ArrowPathVisualization::LayArrows()
{
    // Not constructed (a bare test scene): the route is kept, with nothing to lay along it.
    if (!_arrowCreator)
        return;
    int slot = 0;
    // With the defaults, a route of 10 units gives an end of 8, and the slot limit stops the row
    // after 3, 4, 5 and 6. A route of 5.5 gives 3.5 and a single arrow at 3; a route of exactly 5
    // gives 3, and since 3 < 3 is false, none is laid.
    const float end = _pointsPath.TotalDistance() - _distanceFromOrigin;
    engine::Vector3 position{0.0f};
    engine::Vector3 direction{0.0f};
    for (float distance = _distanceFromTarget; distance < end && slot < _maxSpawnedArrowsCount;
         distance += _distanceBetweenArrows, ++slot)
    {
        _pointsPath.SamplePointByDistance(distance, position, direction);
        // The sampled direction points to the origin, so it is negated to make the arrow face the
        // target.
        PlaceArrow(slot, position, -direction);
    }

    // Slots no longer needed pop; an arrow without a pop animation leaves the list at once, so from the end.
    for (int i = static_cast<int>(_spawnedArrows.size()) - 1; i >= slot; --i)
        if (i < static_cast<int>(_spawnedArrows.size()))
            if (PointingArrow* arrow = _spawnedArrows[static_cast<std::size_t>(i)].Get())
                arrow->Pop();

    // The highest slots are nearest the origin. With 4 arrows laid and a count of 8 the lower
    // bound is clamped from -4 to 0, so the whole row is snapped; with 10 laid, slots 9 down to 2
    // would be. This runs after placing because the ray starts from each arrow's new target
    // position.
    const int lowest = std::max(slot - _arrowsCountToDetailedDetectGround, 0);
    if (HasPhysics())
        for (int i = slot - 1; i >= lowest; --i)
            if (PointingArrow* arrow = _spawnedArrows[static_cast<std::size_t>(i)].Get())
                SnapToGround(*arrow);
}

void ArrowPathVisualization::PlaceArrow(int slot, const engine::Vector3& position, const engine::Vector3& direction)
{
    const engine::Quaternion rotation = engine::Quat::LookRotation(direction, UP);
    PointingArrow* arrow = nullptr;
    if (slot < static_cast<int>(_spawnedArrows.size()))
    {
        // This reference into the list must survive the pop below. It does because the detached
        // arrow no longer calls OnArrowReleased, which would erase this slot and shift the later
        // ones.
        engine::Ref<PointingArrow>& held = _spawnedArrows[static_cast<std::size_t>(slot)];
        arrow = held.Get();
        // The distance is taken from where the arrow is now, which may still be short of its last
        // target if it is gliding.
        if (!arrow || engine::Vec::Distance(arrow->Position(), position) > _maxArrowMoveDistance)
        {
            // Detached before its pop: an arrow without a pop animation is released at once.
            if (arrow)
            {
                Detach(*arrow);
                arrow->Pop();
            }
            arrow = &CreateArrow(position, rotation);
            held.Reset(arrow);
        }
    }
    else
    {
        arrow = &CreateArrow(position, rotation);
        _spawnedArrows.emplace_back(arrow);
    }
    if (!arrow)
        return;
    arrow->SetLookDirection(direction);
    arrow->MoveTo(position, rotation);
}

PointingArrow& ArrowPathVisualization::CreateArrow(const engine::Vector3& position, const engine::Quaternion& rotation)
{
    PointingArrow& arrow = _arrowCreator->CreateArrow(position, rotation);
    // Added before Spawn and removed again on release or detachment, so a pooled arrow that is
    // handed out again does not carry the listener twice.
    arrow.ReleasedNonAlloc().Add(_arrowReleasedAction);
    arrow.Spawn();
    return arrow;
}

void ArrowPathVisualization::SnapToGround(PointingArrow& arrow) const
{
    engine::RaycastHit hit;
    // Starts from the place the arrow is heading for, not from where it is now. With an offset of
    // 3 and a ray length of 10, ground is found down to 7 units below that place; on a miss the
    // arrow keeps the place on the route.
    const engine::Vector3 from = arrow.TargetPosition() + UP * _offsetToCastRayOnNavMesh;
    if (!engine::Physics::Raycast(from, RAY_DIRECTION, hit, _rayLenght, _groundLayer,
                                  engine::QueryTriggerInteraction::Ignore))
        return;
    // The arrow keeps its heading and leans with the ground.
    const engine::Quaternion tilt = engine::Quat::FromToRotation(UP, hit.normal);
    engine::Vector3 position = hit.point;
    // A hit at height 0 on a collider with the modifier's default offset puts the arrow at height
    // 1.
    if (hit.collider)
        if (const auto* modifier = hit.collider->GetGameObject().GetComponent<ArrowSurfaceModifier>())
            position += modifier->ArrowOffset();
    // The tilt multiplies from the left, so it leans the finished heading in world space; on level
    // ground it changes nothing.
    arrow.MoveTo(position, tilt * arrow.TargetRotation());
}

void ArrowPathVisualization::OnArrowReleased(PointingArrow& arrow)
{
    Detach(arrow);
    // Erasing moves later arrows down one slot, which is why the popping loops walk from the end
    // and check the index again.
    const auto found = std::find(_spawnedArrows.begin(), _spawnedArrows.end(), &arrow);
    if (found != _spawnedArrows.end())
        _spawnedArrows.erase(found);
}

void ArrowPathVisualization::Detach(PointingArrow& arrow)
{
    arrow.ReleasedNonAlloc().Remove(_arrowReleasedAction);
}

void ArrowPathVisualization::OnDestroy()
{
    // Arrows may outlive this service in the scene's teardown; their release must not find it.
    for (const engine::Ref<PointingArrow>& held : _spawnedArrows)
        if (PointingArrow* arrow = held.Get())
            Detach(*arrow);
    _spawnedArrows.clear();
}

void ArrowPathVisualization::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_maxSpawnedArrowsCount", _maxSpawnedArrowsCount);
    visitor("_distanceFromTarget", _distanceFromTarget);
    visitor("_distanceFromOrigin", _distanceFromOrigin);
    visitor("_distanceBetweenArrows", _distanceBetweenArrows);
    visitor("_maxArrowMoveDistance", _maxArrowMoveDistance);
    visitor("_distanceBetweenLastPointsToUpdate", _distanceBetweenLastPointsToUpdate);
    visitor("_arrowsCountToDetailedDetectGround", _arrowsCountToDetailedDetectGround);
    visitor("_offsetToCastRayOnNavMesh", _offsetToCastRayOnNavMesh);
    visitor("_rayLenght", _rayLenght);
    visitor("_groundLayer", _groundLayer);
}

} // namespace Quorvane::Environment::PointingArrows
