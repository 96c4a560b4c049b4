#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/level/Interactions/Contracts/InteractionActivationData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Level::TimelineCutscenes
{
class ITimelineCutscenesPlayer;
}

namespace Quorvane::Level::Cutscenes
{

class TimelineCutscene;

// Runs designer lists of interactions on the signals of playing cut-scenes: each entry names a cut-scene and a
// signal, and its list runs in order, with this component as the sender, every time the scene's cut-scene player
// reports that signal of that cut-scene. It listens from its start to its destruction; a scene without a cut-scene
// player leaves it silent after a warning.
class CutsceneSignalInteractions final : public engine::Component
{
public:
    struct SignalInteractions
    {
        engine::Ref<TimelineCutscene> Cutscene;
        std::string SignalName;
        std::vector<Interactions::InteractionActivationData> Interactions;

        void Reflect(engine::FieldVisitor& visitor)
        {
            visitor("Cutscene", Cutscene);
            visitor("SignalName", SignalName);
            visitor("Interactions", Interactions);
        }
    };

    // Starts listening at once (as its start does); nothing when it already listens.
    void Initialize();
    const std::vector<SignalInteractions>& Signals() const { return _signals; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override { Initialize(); }
    void OnDestroy() override;

private:
    void OnSignalReached(const TimelineCutscene& cutscene, std::string_view signalName);

    std::vector<SignalInteractions> _signals;
    engine::Ref<TimelineCutscenes::ITimelineCutscenesPlayer> _player;
};

} // namespace Quorvane::Level::Cutscenes
