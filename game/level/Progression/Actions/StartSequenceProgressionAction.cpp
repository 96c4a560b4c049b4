/*
 * Plays the referenced sequence each time the action is invoked, after setup has required the
 * reference to be set.
 */
#include "game/level/Progression/Actions/StartSequenceProgressionAction.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Interactions/SequenceInteraction.h"

namespace Quorvane::Level::Progression::Actions
{

void StartSequenceProgressionAction::Initialize()
{
    if (!_sequenceToStart)
        Helpers::ThrowMisconfigured(*this, "StartSequenceProgressionAction", "has no _sequenceToStart");
}

void StartSequenceProgressionAction::InvokeAction()
{
    // Setup looks at the reference only once, so it is tested again here, and an invocation
    // without a sequence does nothing.
    if (Interactions::SequenceInteraction* sequence = _sequenceToStart.Get())
        sequence->Play();
}

void StartSequenceProgressionAction::Reflect(engine::FieldVisitor& visitor)
{
    ProgressionAction::Reflect(visitor);
    visitor("_sequenceToStart", _sequenceToStart);
}

} // namespace Quorvane::Level::Progression::Actions
