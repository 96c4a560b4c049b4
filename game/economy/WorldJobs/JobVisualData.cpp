/*
 * Switches the scene objects of one look on or off together and hands the look's fields to a
 * visitor.
 */
#include "game/economy/WorldJobs/JobVisualData.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/Openers/WorldJobStaticOpenVisualData.h"

namespace Quorvane::WorldJobs
{

void JobVisualData::SetVisualsActive(bool value) const
{
    // The method can be const because it changes the referenced objects, not the list.
    for (const auto& visual : Visuals)
        if (engine::GameObject* go = visual.Get())
            go->SetActive(value);
}

void JobVisualData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("StaticVisualData", StaticVisualData);
    visitor("Visuals", Visuals);
}

} // namespace Quorvane::WorldJobs
