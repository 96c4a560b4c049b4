/*
 * Starts one configured cut-scene through the level's cut-scene player, on demand.
 */
#include "game/level/Cutscenes/CutsceneTestPlayer.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"

namespace Quorvane::Level::Cutscenes
{

void CutsceneTestPlayer::StartCutscene()
{
    const TimelineCutscene* cutscene = _cutscene.Get();
    if (!cutscene)
        Helpers::ThrowMisconfigured(*this, "CutsceneTestPlayer", "has no _cutscene");
    // Without a player service nothing is played. The call also has no effect while another
    // cut-scene runs, since the player ignores Play until that one has ended.
    if (auto* player = Core::LevelServices::GetService<TimelineCutscenes::ITimelineCutscenesPlayer>())
        player->Play(*cutscene);
}

void CutsceneTestPlayer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_cutscene", _cutscene);
}

} // namespace Quorvane::Level::Cutscenes
