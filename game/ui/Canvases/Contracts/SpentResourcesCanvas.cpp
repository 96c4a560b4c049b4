/*
 * Flies pooled resource icons between world positions and the resource counters, in the space of
 * the root canvas. Flights begin either from a direct call or from the events of the characters'
 * spend points, which Initialize subscribes to; both ways end in PlaySpentAnimation. Flights
 * toward the world are also recorded in one of two lists, moving targets or fixed points, and
 * Update re-aims their icons each frame. An entry leaves its list when the icon lands, the item is
 * released, or the display or target is gone. The component is enabled only while a list has
 * entries, so whatever changes a list must be followed by UpdateEnabled.
 */
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Helpers/CanvasUtils.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/SpentResources/SpentResourceDisplay.h"
#include "game/ui/StoredResources/StoredResourcesUI.h"

namespace Quorvane::UI::SpentResources
{

namespace
{
// Starting capacities, not limits: a 65th followed item merely makes the vector grow.
constexpr std::size_t TRACKED_WORLD_RESOURCES_CAPACITY = 64;
constexpr std::size_t TRACKED_POINT_RESOURCES_CAPACITY = 128;
} // namespace

SpentResourcesCanvas::SpentResourcesCanvas()
{
    _trackedWorldResources.reserve(TRACKED_WORLD_RESOURCES_CAPACITY);
    _trackedPointResources.reserve(TRACKED_POINT_RESOURCES_CAPACITY);
}

// Defined here because the header only forward-declares the pool template, and destroying the
// unique_ptr needs the complete type.
SpentResourcesCanvas::~SpentResourcesCanvas() = default;

void SpentResourcesCanvas::Construct(Characters::LevelCharacters& levelCharacters,
                                     CameraStuff::IMainCameraProvider& mainCameraProvider, engine::Canvas& mainCanvas,
                                     StoredResources::StoredResourcesUI& storedResourcesUI)
{
    _allLevelCharacters.Reset(&levelCharacters);
    _mainCameraProvider.Reset(&mainCameraProvider);
    // The lookup may find no rectangle; the reference is then empty and Initialize stops on it.
    _canvasRect.Reset(mainCanvas.GetGameObject().GetComponent<engine::RectTransform>());
    _storedResourcesUI.Reset(&storedResourcesUI);
}

// Checks its requirements before changing anything, so a failed call leaves the component
// uninitialised and unsubscribed. A second call after success returns at once, which keeps the
// event subscriptions single.
void SpentResourcesCanvas::Initialize()
{
    if (_initialized)
        return;
    if (!_displayTemplate)
        Helpers::ThrowMisconfigured(*this, "SpentResourcesCanvas", "has no _displayTemplate");
    if (!_allLevelCharacters || !_mainCameraProvider || !_canvasRect || !_storedResourcesUI)
        Helpers::ThrowMisconfigured(*this, "SpentResourcesCanvas",
                                    "was initialised before it was given its characters, camera, canvas and counters");
    // Set before UpdateEnabled runs below, since that method keeps the component disabled while
    // the flag is false.
    _initialized = true;
    // One callable shared by all followed items; each subscription is told apart by the token
    // stored in its tracking entry. It has to exist before the first call to TrackWorldTarget.
    _trackedResourceReleased = [this](WorldResources::WorldResource& item) { OnTrackedResourceReleased(item); };
    // The callback connects a display to OnMovedToDestination, the way a landed icon's tracking
    // entry gets dropped.
    _displaysPool = Quorvane::Pool::ComponentStackPool<SpentResourceDisplay>::CreateInitializableFast(
        _displayTemplate.Get(), 0, &GetTransform(), true,
        [this](SpentResourceDisplay& display)
        { display.MovedToDestination.Subscribe(this, &SpentResourcesCanvas::OnMovedToDestination); });
    // Characters that already exist are registered by this loop, and those created later arrive
    // through the event subscribed after it, so both groups take the same path.
    for (const engine::Ref<Characters::Character>& character : _allLevelCharacters->AllCharacters())
        if (Characters::Character* registered = character.Get())
            RegisterCharacter(*registered);
    _allLevelCharacters->CreatedNewCharacter().Subscribe(this, &SpentResourcesCanvas::RegisterCharacter);
    UpdateEnabled();
}

// Characters without a spend point are ignored. For the others the point is remembered, so that
// OnDestroy can undo exactly these three subscriptions.
void SpentResourcesCanvas::RegisterCharacter(Characters::Character& character)
{
    if (!character.HasMetaStorageSpendPoint())
        return;
    MetaStorages::MetaResourcesSpendPoint& point = *character.MetaResourcesSpendPoint();
    point.ResourceStartedPickingUp.Subscribe(this, &SpentResourcesCanvas::OnResourceStartedPickingUp);
    point.RemovedResource.Subscribe(this, &SpentResourcesCanvas::OnRemovedResource);
    point.RequestedIconMove.Subscribe(this, &SpentResourcesCanvas::OnRequestedIconMove);
    _registeredPoints.emplace_back(&point);
}

// Needs the camera provider and the canvas rectangle, so it must not be called before Construct.
// The result holds for the current camera only, which is why Update repeats the projection for
// followed flights.
engine::Vector2 SpentResourcesCanvas::WorldToCanvas(const engine::Vector3& worldPosition) const
{
    const engine::Vector3 viewport = _mainCameraProvider->MainCamera().WorldToViewportPoint(worldPosition);
    return Helpers::CanvasUtils::ConvertViewportPositionToCanvas(engine::Vector2{viewport.x, viewport.y},
                                                                 _canvasRect->GetRect());
}

bool SpentResourcesCanvas::IsVisible(const engine::Vector3& worldPosition) const
{
    const engine::Vector3 viewport = _mainCameraProvider->MainCamera().WorldToViewportPoint(worldPosition);
    // The bounds are inclusive and reach slightly past the screen edge: a viewport x of 1.03
    // passes, 1.06 does not. Both axes must pass.
    return viewport.x >= VIEWPORT_MIN && viewport.x <= VIEWPORT_MAX && viewport.y >= VIEWPORT_MIN &&
           viewport.y <= VIEWPORT_MAX;
}

engine::Vector2
SpentResourcesCanvas::CounterPositionOnCanvas(const WorldResources::WorldResourceType& resourceType) const
{
    return Helpers::CanvasUtils::ConvertPixelPositionToCanvas(
        _storedResourcesUI->GetResourceIconPositionInPixelSpace(resourceType), _canvasRect->GetRect());
}

SpentResourceDisplay* SpentResourcesCanvas::PlaySpentAnimation(const engine::Vector2& startPoint,
                                                               const engine::Vector2& targetPoint,
                                                               WorldResources::WorldResourceType& resourceType)
{
    // The pool exists only after Initialize, so callers must be ready for null. This method
    // neither counts nor tracks the flight; that is left to the caller.
    if (!_displaysPool)
        return nullptr;
    SpentResourceDisplay& display = _displaysPool->GetItem();
    display.SetIcon(resourceType);
    display.PlayAnimation(startPoint, targetPoint);
    return &display;
}

void SpentResourcesCanvas::PlaySpentAnimationToCanvas(const engine::Vector3& worldPosition,
                                                      WorldResources::WorldResourceType& type)
{
    // The request is recorded before the initialised check, so it counts even when no icon flies.
    // Flights started by spend point events bypass this method and leave the counters alone.
    ++_iconsFlownToCanvas;
    _lastResourceType.Reset(&type);
    _lastFlightStart = worldPosition;
    // The check must come before the call: the arguments already use the camera, canvas and
    // counters, so the null return inside PlaySpentAnimation would come too late to protect them.
    if (_initialized)
        PlaySpentAnimation(WorldToCanvas(worldPosition), CounterPositionOnCanvas(type), type);
}

void SpentResourcesCanvas::PlaySpentAnimationFromCanvasToWorld(WorldResources::WorldResourceType& resourceType,
                                                               engine::Transform& target)
{
    ++_iconsFlownToWorld;
    _lastResourceType.Reset(&resourceType);
    _lastFlightTarget.Reset(&target);
    if (!_initialized)
        return;
    // The target is a bare transform with no item behind it, so null is passed and there is no
    // release to listen for. This flight ends by landing or by the loss of its target or display.
    if (SpentResourceDisplay* display =
            PlaySpentAnimation(CounterPositionOnCanvas(resourceType), WorldToCanvas(target.Position()), resourceType))
        TrackWorldTarget(target, nullptr, *display);
}

// Reached only through subscriptions made in Initialize, so the services are set. The icon flies
// to a counter and its end point is worked out once, so nothing is tracked.
void SpentResourcesCanvas::OnResourceStartedPickingUp(MetaStorages::MetaResourcesSpendPoint& point,
                                                      WorldResources::WorldResourceType& type)
{
    const engine::Vector3 position = point.GetTransform().Position();
    if (IsVisible(position))
        PlaySpentAnimation(WorldToCanvas(position), CounterPositionOnCanvas(type), type);
}

void SpentResourcesCanvas::OnRemovedResource(MetaStorages::MetaResourcesSpendPoint&,
                                             WorldResources::WorldResourceType& type,
                                             WorldResources::WorldResource& worldResource)
{
    engine::Transform& target = worldResource.GetTransform();
    const engine::Vector3 position = target.Position();
    // Tested before an icon is taken from the pool, so an off-screen item costs no display and no
    // tracking entry.
    if (!IsVisible(position))
        return;
    if (SpentResourceDisplay* display =
            PlaySpentAnimation(CounterPositionOnCanvas(type), WorldToCanvas(position), type))
        TrackWorldTarget(target, &worldResource, *display);
}

// The destination is a fixed world point, not an object. It still has to be followed, because its
// place on the canvas shifts whenever the camera moves.
void SpentResourcesCanvas::OnRequestedIconMove(MetaStorages::MetaResourcesSpendPoint&,
                                               WorldResources::WorldResourceType& type,
                                               const engine::Vector3& worldPosition)
{
    if (!IsVisible(worldPosition))
        return;
    SpentResourceDisplay* display =
        PlaySpentAnimation(CounterPositionOnCanvas(type), WorldToCanvas(worldPosition), type);
    if (!display)
        return;
    _trackedPointResources.push_back(TrackedPointResource{worldPosition, engine::Ref<SpentResourceDisplay>(display)});
    // Enables the component if this is the first followed flight; otherwise Update would not run
    // and the icon would keep its first target position.
    UpdateEnabled();
}

void SpentResourcesCanvas::TrackWorldTarget(engine::Transform& target, WorldResources::WorldResource* worldResource,
                                            SpentResourceDisplay& display)
{
    TrackedWorldResource tracked;
    tracked.TargetPoint.Reset(&target);
    tracked.Display.Reset(&display);
    // An item's release must end the tracking even though its transform may live on. The token
    // goes into the entry so that the removal can cancel this one subscription.
    if (worldResource)
    {
        tracked.Resource.Reset(worldResource);
        tracked.ResourceReleasedToken = worldResource->Released().Subscribe(_trackedResourceReleased);
    }
    _trackedWorldResources.push_back(std::move(tracked));
    UpdateEnabled();
}

void SpentResourcesCanvas::RemoveTrackedWorldResource(std::size_t index)
{
    TrackedWorldResource& tracked = _trackedWorldResources[index];
    // Unsubscribing comes before the erase, because the token lives in the entry being erased.
    // Flights to a bare transform have no item and skip this step.
    if (WorldResources::WorldResource* item = tracked.Resource.Get())
        item->Released().Unsubscribe(tracked.ResourceReleasedToken);
    _trackedWorldResources.erase(_trackedWorldResources.begin() + static_cast<std::ptrdiff_t>(index));
    UpdateEnabled();
}

void SpentResourcesCanvas::Update()
{
    // Walks from the last index down, so an erase shifts only entries already visited. With three
    // entries the order is 2, 1, 0; removing index 1 moves the old entry 2 into its slot, and the
    // loop goes on to 0. An empty list gives no pass.
    for (std::size_t i = _trackedWorldResources.size(); i-- > 0;)
    {
        TrackedWorldResource& tracked = _trackedWorldResources[i];
        SpentResourceDisplay* display = tracked.Display.Get();
        engine::Transform* target = tracked.TargetPoint.Get();
        // A target destroyed mid-flight ends its tracking as a released item does: the icon lands where it last was.
        if (!display || !target)
        {
            RemoveTrackedWorldResource(i);
            // The erase makes the local reference stale, so the loop must move on without touching
            // it.
            continue;
        }
        display->SetTargetPosition(WorldToCanvas(target->Position()));
    }
    for (std::size_t i = _trackedPointResources.size(); i-- > 0;)
    {
        const TrackedPointResource& tracked = _trackedPointResources[i];
        if (SpentResourceDisplay* display = tracked.Display.Get())
            display->SetTargetPosition(WorldToCanvas(tracked.WorldTargetPosition));
        else
            _trackedPointResources.erase(_trackedPointResources.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The point entries erased above do not refresh the enabled state themselves, so this call
    // lets the component switch off once both lists are empty.
    UpdateEnabled();
}

// Looks for the landed display among the moving targets first, then among the fixed points, and
// stops at the first match. Flights toward a counter were never tracked and match nothing. A
// leftover entry would let Update go on steering the display toward its old target when it is used
// again.
void SpentResourcesCanvas::OnMovedToDestination(SpentResourceDisplay& display)
{
    for (std::size_t i = _trackedWorldResources.size(); i-- > 0;)
        if (_trackedWorldResources[i].Display.Get() == &display)
        {
            RemoveTrackedWorldResource(i);
            return;
        }
    for (std::size_t i = _trackedPointResources.size(); i-- > 0;)
        if (_trackedPointResources[i].Display.Get() == &display)
        {
            _trackedPointResources.erase(_trackedPointResources.begin() + static_cast<std::ptrdiff_t>(i));
            UpdateEnabled();
            return;
        }
}

// Finds the entry by the item's transform, the same one OnRemovedResource passed as the target.
// One call removes one entry, the newest match. The display is not touched, so its flight
// continues to the last position it was given.
void SpentResourcesCanvas::OnTrackedResourceReleased(WorldResources::WorldResource& worldResource)
{
    const engine::Transform* released = &worldResource.GetTransform();
    for (std::size_t i = _trackedWorldResources.size(); i-- > 0;)
        if (_trackedWorldResources[i].TargetPoint.Get() == released)
        {
            RemoveTrackedWorldResource(i);
            return;
        }
}

void SpentResourcesCanvas::UpdateEnabled()
{
    // Per-frame work only while some flight follows a target.
    SetEnabled(_initialized && (!_trackedWorldResources.empty() || !_trackedPointResources.empty()));
}

void SpentResourcesCanvas::OnDestroy()
{
    // Spend points may already be destroyed by now, so each reference is resolved before
    // unsubscribing.
    for (const engine::Ref<MetaStorages::MetaResourcesSpendPoint>& registered : _registeredPoints)
        if (MetaStorages::MetaResourcesSpendPoint* point = registered.Get())
        {
            point->ResourceStartedPickingUp.Unsubscribe(this, &SpentResourcesCanvas::OnResourceStartedPickingUp);
            point->RemovedResource.Unsubscribe(this, &SpentResourcesCanvas::OnRemovedResource);
            point->RequestedIconMove.Unsubscribe(this, &SpentResourcesCanvas::OnRequestedIconMove);
        }
    // The subscription to new characters is made only in Initialize, so there is nothing to undo
    // when that never completed.
    if (Characters::LevelCharacters* characters = _allLevelCharacters.Get(); characters && _initialized)
        characters->CreatedNewCharacter().Unsubscribe(this, &SpentResourcesCanvas::RegisterCharacter);
    // The release callback captures this component, so an item that outlives it must not keep the
    // subscription. The entries themselves are not erased here; they go with the vector.
    for (std::size_t i = _trackedWorldResources.size(); i-- > 0;)
        if (WorldResources::WorldResource* item = _trackedWorldResources[i].Resource.Get())
            item->Released().Unsubscribe(_trackedWorldResources[i].ResourceReleasedToken);
}

void SpentResourcesCanvas::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // Only the icon template goes to the visitor; the services come from Construct and the rest is
    // built at run time.
    visitor("_displayTemplate", _displayTemplate);
}

} // namespace Quorvane::UI::SpentResources
