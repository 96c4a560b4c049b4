#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::CameraStuff
{
class ICameraTargetHighlighter;
}

namespace Quorvane::Characters
{
class CharacterOpener;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::UI
{
class MainCanvas;
}

namespace Quorvane::Dragon
{
class GlobalPlayerDragon;
}

namespace Quorvane::WorldJobs
{
class StaticOpenVisualData;
namespace Openers
{
class IVisualOpenable;
class WorldOpener;
} // namespace Openers
} // namespace Quorvane::WorldJobs

namespace Quorvane
{

// The choice of the hatched dragon's look: an opener outside the level's progression whose variants are the
// looks, shown on the main canvas's selection screen with the best rewarded look pre-selected. The chosen look's
// dragon then follows the hero, and the look is kept in the player's dragon. A quit during the choice keeps the
// default look. Without `_opener` there is no choice (one warning); without `_dragonOpener` no dragon comes.
class DragonVisualSelection final : public engine::Component
{
public:
    void Construct(CameraStuff::ICameraTargetHighlighter& cameraTargetHighlighter, Characters::Player& player,
                   UI::MainCanvas& mainCanvas, Dragon::GlobalPlayerDragon& globalPlayerDragon);
    void Initialize();

    bool IsInitialized() const { return _initialized; }

    void StartSelection();
    // Unless the choice is done, the camera on the dragon with the choice's field of view.
    void ForceCameraShowDragon();

    bool OpenCompleted() const { return _openCompleted; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                             const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>& variants);
    void OnOpenedNew(WorldJobs::Openers::IVisualOpenable& opened);

    engine::Ref<WorldJobs::Openers::WorldOpener> _opener;
    engine::Ref<Characters::CharacterOpener> _dragonOpener;
    engine::Ref<engine::Transform> _cameraLookTarget;
    engine::Ref<CameraStuff::ICameraTargetHighlighter> _targetHighlighter;
    engine::Ref<Characters::Player> _player;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<Dragon::GlobalPlayerDragon> _globalPlayerDragon;
    bool _openCompleted = false;
    bool _initialized = false;
};

} // namespace Quorvane
