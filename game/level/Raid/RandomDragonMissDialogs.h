#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Raid
{

// In a raid scene, once the player's dragon egg was raised, the hero remarks on missing his dragon (which only
// follows him in ordinary scenes): `_delayBeforePlayDragonDialog` s after the scene starts, a speech bubble with
// one of `_randomMissDragonDialogs`, drawn uniformly.
class RandomDragonMissDialogs final : public engine::Component
{
public:
    // Opens the bubble over the hero now.
    void PlayRandomDialog();

    bool ScheduledDialog() const { return _scheduled; }
    // The last dialog it opened over the hero; null before.
    Dialogs::DialogData* PlayedDialog() const { return _playedDialog.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    // [Units: s]
    float _delayBeforePlayDragonDialog = 2.0f;
    std::vector<engine::Ref<Dialogs::DialogData>> _randomMissDragonDialogs;
    bool _scheduled = false;
    engine::Ref<Dialogs::DialogData> _playedDialog;
};

} // namespace Quorvane::Raid
