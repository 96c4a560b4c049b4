#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class IPlayerInput;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::SpendZones
{
class ResourceSpendZone;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Progression::MainCity
{

// A spend zone only for show between two steps: shown at once when `_showAfter` is absent or done; else hidden
// until it completes, when the hero says `_dialogToPlayOnShow` (if set) and the zone shows, animated,
// `_delayBeforeShowSpendZone` later. Hidden for good once `_hideAfter` is done (at once if it is done already).
//
// It shows the zone's ring and panel with the zone's logic off: nobody can pay it, since nothing would count what
// it took (no item creator, save system or saving keys are given to it, and nothing listens to its payments).
class FakeSpendZone final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its zone, or a scene without the player input or the speech bubbles, is a configuration
    // error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnShowAfterCompleted(ProgressTarget& target);
    void OnHideAfterCompleted(ProgressTarget& target);
    void ShowZone(bool animated);
    void HideZoneImmediate();

    engine::Ref<SpendZones::ResourceSpendZone> _fakeSpendZone;
    // From `_showAfter`'s completion. [Units: s]
    float _delayBeforeShowSpendZone = 1.0f;
    engine::Ref<ProgressTarget> _showAfter;
    engine::Ref<ProgressTarget> _hideAfter;
    engine::Ref<Dialogs::DialogData> _dialogToPlayOnShow;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
};

} // namespace Quorvane::Level::Progression::MainCity
