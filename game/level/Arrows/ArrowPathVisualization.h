#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "game/core/Events/Action.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"
#include "game/level/Arrows/Contracts/PointsPath.h"

#include <array>
#include <memory>
#include <vector>

namespace engine
{
class NavMeshPath;
class Transform;
} // namespace engine

namespace Quorvane::Environment::PointingArrows
{

class IArrowCreator;
class PointingArrow;

// The scene's ground arrows, a level service: a few pooled arrows along the navigation route from an origin (the
// hero, as a rule) to a target (a transform or a point), laid near the target's end and facing it, kept up to date
// while either end moves and snapped to the ground. Its per-frame work runs only while it shows a path.
//
// With the defaults the arrows lie 3, 4, 5 and 6 route units from the target, and only on routes longer than 5
// units; an end must move 0.5 units before the route is worked out again, and an arrow that would have to move
// more than 5 units is replaced instead of gliding. Route updates allocate nothing.
class ArrowPathVisualization final : public engine::Component, public ILevelService
{
public:
    static constexpr int MaxCorners = 128;
    // How far a target point may be off the navigation mesh and still be moved onto it. [Units: wu]
    static constexpr float NAVMESH_SAMPLE_POSITION_DISTANE = 3.0f;
    static const engine::Vector3 RAY_DIRECTION;
    static const engine::Vector3 UP;

    ArrowPathVisualization();
    ~ArrowPathVisualization() override;

    void Construct(IArrowCreator& arrowCreator);
    // Once; later calls do nothing. A path shown before it initialises the visualization itself.
    void Initialize();

    // From the origin to a moving target; the same two ends again only turn showing back on, unless forced.
    void ShowPath(engine::Transform& origin, engine::Transform& target, bool forceUpdatePath);
    // From the origin to a fixed point, moved onto the navigation mesh when the mesh is within 3 units.
    void ShowPath(engine::Transform& origin, const engine::Vector3& targetPosition);
    // Stops showing and pops every laid arrow; the ends and the last-update positions stay stored.
    void HideAllArrows();
    // Shows again toward the stored ends (when there is an origin) and activates this object. The arrows come
    // back once an end has moved from where it stood at the last route update.
    void EnablePathShowing();
    // Sends every laid arrow back to its pool at once (no pop) and deactivates this object.
    void ReleaseAllArrowsAndDisable();

    IArrowCreator* ArrowCreator() const { return _arrowCreator.Get(); }
    bool IsInitialized() const { return _initialized; }
    bool IsShowingPath() const { return _showingPath; }
    const engine::Vector3& TargetPosition() const { return _targetPosition; }
    // The laid arrows in route order from the target's end, the popping ones among them until their pop ends.
    const std::vector<engine::Ref<PointingArrow>>& SpawnedArrows() const { return _spawnedArrows; }
    // The last route, from the target (distance 0) to the origin.
    const PointsPath& Route() const { return _pointsPath; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetShowing(bool showing);
    void UpdatePath(const engine::Vector3& originPosition, const engine::Vector3& targetPosition);
    int FetchCorners(const engine::Vector3& originPosition, const engine::Vector3& targetPosition);
    void LayArrows();
    void PlaceArrow(int slot, const engine::Vector3& position, const engine::Vector3& direction);
    PointingArrow& CreateArrow(const engine::Vector3& position, const engine::Quaternion& rotation);
    void SnapToGround(PointingArrow& arrow) const;
    void OnArrowReleased(PointingArrow& arrow);
    void Detach(PointingArrow& arrow);

    // Most arrows laid at once. [Limit: >= 0]
    int _maxSpawnedArrowsCount = 4;
    // Route distance from the target to the first arrow. [Units: wu]
    float _distanceFromTarget = 3.0f;
    // The arrows stop this far (route distance) before the origin. [Units: wu]
    float _distanceFromOrigin = 2.0f;
    // Route distance between neighbouring arrows. [Units: wu] [Limit: > 0]
    float _distanceBetweenArrows = 1.0f;
    // An arrow farther than this from its new place is replaced instead of gliding. [Units: wu]
    float _maxArrowMoveDistance = 5.0f;
    // An end must move this far before the route is worked out again. [Units: wu]
    float _distanceBetweenLastPointsToUpdate = 0.5f;
    // How many arrows, counted from the origin's end, are snapped to the ground.
    int _arrowsCountToDetailedDetectGround = 8;
    // Height above an arrow's place where the ground ray starts. [Units: wu]
    float _offsetToCastRayOnNavMesh = 3.0f;
    // Length of the ground ray. [Units: wu]
    float _rayLenght = 10.0f;
    engine::LayerMask _groundLayer;

    bool _showingPath = false;
    std::unique_ptr<engine::NavMeshPath> _navMeshPath;
    engine::Ref<engine::Transform> _origin;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _targetPosition{0.0f};
    engine::Vector3 _lastUpdatedOriginPosition{0.0f};
    engine::Vector3 _lastUpdatedTargetPosition{0.0f};
    engine::Ref<IArrowCreator> _arrowCreator;
    PointsPath _pointsPath{MaxCorners};
    std::array<engine::Vector3, MaxCorners> _cachedCorners{};
    std::vector<engine::Ref<PointingArrow>> _spawnedArrows;
    Helpers::Action<PointingArrow&> _arrowReleasedAction;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::PointingArrows
