#include "game/tools/Autoplay/TutorialAutoplays.h"

#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"

#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
std::vector<AutoplayStep> Road(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, TutorialAutoplays::SceneName, 10.0f),
    };
}
} // namespace

void TutorialAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("tutorial-road", Road);
}

} // namespace Quorvane::Tools::Autoplay
