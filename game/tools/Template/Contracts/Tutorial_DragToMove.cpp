/*
 * The object's own active flag is the only playing state, so repeated calls are harmless and
 * outside activation also counts as playing.
 */
#include "game/tools/Template/Contracts/Tutorial_DragToMove.h"

#include "engine/core/GameObject.h"

namespace Zendric::UI
{

void Tutorial_DragToMove::Play()
{
    GetGameObject().SetActive(true);
}

void Tutorial_DragToMove::Stop()
{
    GetGameObject().SetActive(false);
}

bool Tutorial_DragToMove::IsPlaying() const
{
    return GetGameObject().ActiveSelf();
}

} // namespace Zendric::UI
