// Interactions as a scene file wires them: every kind by its name and fields, a blinking lamp looping on.

#include "engine/core/Transform.h"
#include "game/level/Interactions/GameObjectInteraction.h"
#include "game/level/Interactions/MessageInteraction.h"
#include "game/level/Interactions/PlayInstancedParticlesInteraction.h"
#include "game/level/Interactions/SequenceInteraction.h"
#include "tests/content/ContentFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Interactions::SequenceInteraction;

class InteractionsSceneTest : public ContentFixture
{
};

// Traces the loop at eight frames a second. The lamp goes off on frame 1, whose update already
// counts toward the delay, so the pause ends on frame 8 and the restart toggles on frame 9. Later
// laps set the delay after that frame's countdown, so they take eight frames of pause and one of
// restart: 9, 18, 27.
TEST_F(InteractionsSceneTest, ALampBlinksEverySecondFromASceneFile)
{
    // An eighth of a second is exact in binary, so eight frames sum to exactly the one second
    // delay.
    t.SetFrameTime(0.125f);
    // The sequence refers to itself by its own id for the delay and the restart. Nothing activates
    // the Tracer's components; they are here to have their fields read.
    t.LoadSceneFromJson(R"({"objects": [
      {"name": "Lamp", "components": [{"type": "GameObjectInteraction", "id": "lampSwitch"}]},
      {"name": "Blink", "components": [{"type": "SequenceInteraction", "id": "blink", "fields": {
        "_playOnAwake": true, "_canRestartWhilePlaying": true, "_activationsCount": "Multiple",
        "_sequence": [
          {"TargetInteraction": {"ref": "lampSwitch"}, "InteractionID": 2},
          {"TargetInteraction": {"ref": "blink"}, "InteractionID": 1, "Parameters": [{"FloatValue": 1}]},
          {"TargetInteraction": {"ref": "blink"}, "InteractionID": 2}]}}]},
      {"name": "Tracer", "components": [
        {"type": "MessageInteraction", "fields": {"_defaultMessage": "traced"}},
        {"type": "PlayInstancedParticlesInteraction", "fields": {"_particleType": "AirPoof",
                                                                 "_ignoreGameObjectActive": true}}]}]})",
                        "Blink", "Blink.json");
    engine::GameObject& lamp = *t->Scenes().ActiveScene()->FindRoot("Lamp");
    t.Step();
    EXPECT_FALSE(lamp.ActiveSelf()) << "toggled off on the first frame";
    std::vector<int> switchFrames;
    bool wasActive = lamp.ActiveSelf();
    for (int frame = 2; frame <= 30; ++frame)
    {
        t.Step();
        if (lamp.ActiveSelf() != wasActive)
            switchFrames.push_back(frame);
        wasActive = lamp.ActiveSelf();
    }
    // A second's pause, then the restart on the next frame.
    EXPECT_EQ(switchFrames, (std::vector<int>{9, 18, 27}));
    // The lap begun on frame 27 pauses until frame 35, so frame 30 falls inside it.
    EXPECT_TRUE(On<SequenceInteraction>("Blink").IsPlaying());
    ExpectQuiet("blink");
}

} // namespace
} // namespace QuorvaneTests
