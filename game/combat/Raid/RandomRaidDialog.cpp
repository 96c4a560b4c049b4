/*
 * Chooses a prop's dialog once, in Start, from the number of completed raids. The choice is not
 * random: the variants follow one another as the count grows and begin again after the last.
 */
#include "game/combat/Raid/RandomRaidDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dialogs/Contracts/DialogOnceOnEnter.h"

#include <string>

namespace Quorvane::Environment::Raid
{

void RandomRaidDialog::Start()
{
    if (!_dialogPlayer)
        Helpers::ThrowMisconfigured(*this, "RandomRaidDialog", "has no _dialogPlayer");
    if (_dialogVariants.empty())
    {
        // Nothing to pick from: the prop keeps the dialog it was given.
        engine::Log::Error("RandomRaidDialog '" + GetGameObject().Name() + "' has no _dialogVariants", this);
        return;
    }
    auto* raids = Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>();
    // Without the raids service the count is 0, which picks the first variant.
    const int completed = raids ? raids->GetCompletedRaidsCount(raids->CurrentPlayerPlayingRaid()) : 0;
    const int count = static_cast<int>(_dialogVariants.size());
    // With 3 variants, 5 completed raids give index 2. The second step keeps a negative count in
    // range, since C++ remainders take its sign: -1 gives -1, then 2.
    const int index = ((completed % count) + count) % count;
    _dialogPlayer->SetDialogToPlay(_dialogVariants[static_cast<std::size_t>(index)].Get());
}

void RandomRaidDialog::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_dialogPlayer", _dialogPlayer);
    visitor("_dialogVariants", _dialogVariants);
}

} // namespace Quorvane::Environment::Raid
