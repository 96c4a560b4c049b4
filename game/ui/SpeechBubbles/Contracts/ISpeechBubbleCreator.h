#pragma once

#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::UI::SpeechBubbles
{

// Shows dialog in speech bubbles over characters, a level service.
class ISpeechBubbleCreator : public ILevelService
{
public:
    virtual int ShownBubblesCount() const = 0;
};

} // namespace Quorvane::UI::SpeechBubbles
