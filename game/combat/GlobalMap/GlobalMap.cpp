/*
 * Opens and closes the world map as one reversible change across the scene's camera rig, the
 * hero's input, the map's own input component and its visual. Construct must run before
 * Initialize, and SetLevelServices must have supplied a rig and a player input before ActivateMap
 * can open anything. The _isOpened flag guards both directions, so a direct call, another camera
 * taking over and a scene change can all lead to the same close. Taps arrive through the input
 * component's event, become a ray and end in one point's Activate.
 */
#include "game/combat/GlobalMap/GlobalMap.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/combat/GlobalMap/Contracts/MapInteractablePoint.h"
#include "game/combat/GlobalMap/GlobalMapInput.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/ui/Input/Contracts/InputCanvas.h"

#include <cstddef>

namespace Quorvane::Map
{

void GlobalMap::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, Core::ISceneChanger& sceneChanger,
                          Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                          Audio::IGlobalAudioPlayer& globalAudioPlayer)
{
    _saveLoadSystem = engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    _sceneChanger = engine::Ref<Core::ISceneChanger>(sceneChanger);
    _globalGameRaidsPlayer = engine::Ref<Core::Raids::GlobalGameRaidsPlayer>(globalGameRaidsPlayer);
    _audioPlayer = engine::Ref<Audio::IGlobalAudioPlayer>(globalAudioPlayer);
    // One slot for each of the 32 cached hits, so collecting points during a tap never has to grow
    // the vector.
    _hitedInteractablePoints.reserve(_cachedHits.size());
    if (GlobalMapVisual* visual = _mapVisual.Get())
        visual->Construct(*this, globalGameRaidsPlayer, globalAudioPlayer);
}

void GlobalMap::Initialize()
{
    // A save without this key leaves the map unavailable until MarkAsAvailableForPlayer runs.
    _availableForPlayer = _saveLoadSystem->GlobalScope().GetBool(AVAILABLE_FOR_PLAYER_KEY, false);
    if (GlobalMapVisual* visual = _mapVisual.Get())
    {
        visual->Initialize();
        visual->Hide();
    }
    if (GlobalMapInput* input = _mapInput.Get())
    {
        input->Initialize();
        input->SetEnabled(false);
        input->OnTap().Subscribe(this, &GlobalMap::TryActivateMapPoint);
    }
    _sceneChanger->SceneUnloaded().Subscribe(this, &GlobalMap::OnSceneUnloaded);
    _sceneChanger->SceneLoaded().Subscribe(this, &GlobalMap::OnSceneLoaded);
}

void GlobalMap::OnDestroy()
{
    StopListeningToRig();
    if (Core::ISceneChanger* changer = _sceneChanger.Get())
    {
        changer->SceneUnloaded().UnsubscribeAll(this);
        changer->SceneLoaded().UnsubscribeAll(this);
    }
    if (GlobalMapInput* input = _mapInput.Get())
        input->OnTap().UnsubscribeAll(this);
}

void GlobalMap::SetLevelServices(CameraStuff::ICameraController& cameraController,
                                 Characters::IPlayerInput& playerInput)
{
    // The previous scene's rig may still be there while this one starts; only the current rig closes the map.
    StopListeningToRig();
    _cameraController = engine::Ref<CameraStuff::ICameraController>(cameraController);
    _playerInput = engine::Ref<Characters::IPlayerInput>(playerInput);
    cameraController.CameraChanged().Subscribe(this, &GlobalMap::OnCameraChanged);
    GlobalMapInput* input = _mapInput.Get();
    engine::VirtualCamera* mapCamera = _mapCamera.Get();
    UI::InputCanvas* inputCanvas = playerInput.InputCanvas();
    // All three are needed together; if one is missing, the input component keeps the references
    // it had before.
    if (input && mapCamera && inputCanvas)
        input->SetSceneReferences(*mapCamera, cameraController.MainCameraProvider(), *inputCanvas);
}

void GlobalMap::StopListeningToRig()
{
    if (CameraStuff::ICameraController* rig = _cameraController.Get())
        rig->CameraChanged().UnsubscribeAll(this);
}

void GlobalMap::ActivateMap()
{
    if (_isOpened)
        return;
    CameraStuff::ICameraController* rig = _cameraController.Get();
    Characters::IPlayerInput* playerInput = _playerInput.Get();
    engine::VirtualCamera* mapCamera = _mapCamera.Get();
    // Checked before the sound, the camera switch and the input blocker, so a refused opening
    // leaves nothing to undo.
    if (!rig || !playerInput || !mapCamera)
    {
        engine::Log::WarningF("GlobalMap: cannot open the map, {} is missing; it stays closed",
                              !mapCamera ? "its _mapCamera"
                                         : (!rig ? "this scene's camera rig" : "this scene's player input"));
        return;
    }

    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlaySound(_openMapSound.Get());

    // Must be read before the switch on the next line; afterwards the current camera would be the
    // map's own, and closing would have nothing to go back to.
    _lastActiveCamera = rig->CurrentCamera();
    rig->ActivateCustomCamera(*mapCamera, 0.0f, false);

    playerInput->AddInputBlocker(*this);
    playerInput->SetJoystickVisible(false);

    GlobalMapVisual* visual = _mapVisual.Get();
    if (GlobalMapInput* input = _mapInput.Get())
    {
        const engine::Vector3 origin = visual ? visual->GetTransform().Position() : GetTransform().Position();
        // The visual's limits are offsets from its position, hence the sums below. With the
        // fallback of 10 each way and an origin of (5, 3), the camera may roam from (-5, -7) to
        // (15, 13).
        const engine::Vector2 min = visual ? visual->Min() : engine::Vector2{-10.0f, -10.0f};
        const engine::Vector2 max = visual ? visual->Max() : engine::Vector2{10.0f, 10.0f};
        const engine::Vector2 position{origin.x, origin.y};
        input->SetBounds(position + min, position + max);
        input->SetEnabled(true);
    }
    if (visual)
        visual->Show();

    // Set before the event, so listeners of Opened already see IsOpened as true and may close the
    // map from inside their handler.
    _isOpened = true;
    _opened.Raise(*this);
}

void GlobalMap::DeactivateMap()
{
    // Makes a repeated close a no-op: no second sound, no second Closed event.
    if (!_isOpened)
        return;
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlaySound(_closeMapSound.Get());

    CameraStuff::ICameraController* rig = _cameraController.Get();
    engine::VirtualCamera* last = _lastActiveCamera.Get();
    // Closed first: switching back raises the rig's change, which must not close the map a second time.
    _isOpened = false;
    // The old camera is restored only while the map camera is still current. When the close came
    // from OnCameraChanged, another camera has already taken over, and restoring would override
    // it.
    if (rig && last && rig->CurrentCamera().Get() == _mapCamera.Get())
        rig->ActivateCustomCamera(*last, 0.0f, false);
    _lastActiveCamera.Reset();

    if (Characters::IPlayerInput* playerInput = _playerInput.Get())
    {
        playerInput->RemoveInputBlocker(*this);
        playerInput->SetJoystickVisible(true);
    }
    if (GlobalMapInput* input = _mapInput.Get())
        input->SetEnabled(false);
    if (GlobalMapVisual* visual = _mapVisual.Get())
        visual->Hide();

    _closed.Raise(*this);
}

void GlobalMap::OnCameraChanged(CameraStuff::ICameraController&, engine::VirtualCamera& newCamera)
{
    // The change caused by opening the map names the map camera itself and is ignored; a change to
    // any other camera closes the map.
    if (_isOpened && &newCamera != _mapCamera.Get())
        DeactivateMap();
}

void GlobalMap::MarkAsAvailableForPlayer()
{
    // Saving and raising happen only on the first call; later calls, or a flag already loaded as
    // true, do nothing.
    if (_availableForPlayer)
        return;
    _availableForPlayer = true;
    _saveLoadSystem->GlobalScope().SaveBool(AVAILABLE_FOR_PLAYER_KEY, true);
    _becameAvailableForPlayer.Raise(*this);
}

void GlobalMap::OnSceneUnloaded(const Core::SceneData&)
{
    // Their listeners were the unloaded scene's objects.
    _becameAvailableForPlayer.Clear();
    _requestedToLoadMap.Clear();
    _requestedToStartRaid.Clear();
    _requestedToShowRaidProgress.Clear();
    _opened.Clear();
    _closed.Clear();
    // Runs after the events are cleared, so the Closed raised here does not reach the unloaded
    // scene's listeners.
    DeactivateMap();
}

void GlobalMap::OnSceneLoaded(const Core::SceneData&)
{
    DeactivateMap();
}

void GlobalMap::TryActivateMapPoint(engine::Vector2 pixelPosition)
{
    CameraStuff::ICameraController* rig = _cameraController.Get();
    if (!rig)
        return;
    const engine::Ray ray =
        rig->MainCameraProvider().MainCamera().ScreenPointToRay({pixelPosition.x, pixelPosition.y, 0.0f});
    const int count = engine::Physics::RaycastAll(ray.origin, ray.direction, _cachedHits, Ray_LENGHT,
                                                  engine::LayerMask::GetMask({"Interactable"}));

    _hitedInteractablePoints.clear();
    for (int i = 0; i < count; ++i)
    {
        engine::Collider* collider = _cachedHits[static_cast<std::size_t>(i)].collider;
        if (!collider)
            continue;
        // Objects without a point component are skipped. A point with several colliders may be
        // listed more than once, which is harmless because only the last entry is activated.
        if (auto* point = collider->GetGameObject().GetComponent<MapInteractablePoint>())
            _hitedInteractablePoints.push_back(point);
    }
    if (_hitedInteractablePoints.empty())
        return;
    // An insertion sort: stable, so equal sort orders keep the hit order, and it allocates nothing.
    for (std::size_t i = 1; i < _hitedInteractablePoints.size(); ++i)
    {
        MapInteractablePoint* point = _hitedInteractablePoints[i];
        std::size_t j = i;
        // Entries greater than the current point move one slot up until its place is found: orders
        // 3, 1, 2 become 1, 3, 2 and then 1, 2, 3. The strict comparison leaves equal orders
        // alone, so of two equal points the later hit ends up last and is chosen.
        for (; j > 0 && _hitedInteractablePoints[j - 1]->CompareTo(*point) > 0; --j)
            _hitedInteractablePoints[j] = _hitedInteractablePoints[j - 1];
        _hitedInteractablePoints[j] = point;
    }
    MapInteractablePoint& chosen = *_hitedInteractablePoints.back();
    // The reference is to the point, not to the vector's slot, so it outlives the clearing.
    // Emptying the list before Activate means no point pointers are kept between taps.
    _hitedInteractablePoints.clear();
    engine::Log::Message(chosen.GetGameObject().Name());
    chosen.Activate();
}

void GlobalMap::Reflect(engine::FieldVisitor& visitor)
{
    // Only the template's links and sounds are reflected; services and the per-scene rig are set
    // at run time.
    engine::Component::Reflect(visitor);
    visitor("_mapVisual", _mapVisual);
    visitor("_mapInput", _mapInput);
    visitor("_openMapSound", _openMapSound);
    visitor("_closeMapSound", _closeMapSound);
    visitor("_mapCamera", _mapCamera);
}

} // namespace Quorvane::Map
