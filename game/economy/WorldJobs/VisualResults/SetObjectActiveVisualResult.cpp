/*
 * Applies a list of on, off and toggle actions inside Play and then completes; records without an
 * object are skipped.
 */
#include "game/economy/WorldJobs/VisualResults/SetObjectActiveVisualResult.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults
{

void SetObjectActiveVisualResult::Play()
{
    for (const ObjectAction& record : _objectActions)
    {
        engine::GameObject* object = record.Object.Get();
        if (!object)
            continue;
        switch (record.Action)
        {
        case SetActiveAction::Activate: object->SetActive(true); break;
        case SetActiveAction::Deactivate: object->SetActive(false); break;
        // The toggle reads the object's own flag and sees what earlier records did: Deactivate
        // followed by InvertActive on one object leaves it on.
        case SetActiveAction::InvertActive: object->SetActive(!object->ActiveSelf()); break;
        }
    }
    InvokeCompleted();
}

void SetObjectActiveVisualResult::ObjectAction::Reflect(engine::FieldVisitor& visitor)
{
    visitor("Object", Object);
    visitor("Action", Action);
}

void SetObjectActiveVisualResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_objectActions", _objectActions);
}

} // namespace Quorvane::WorldJobs::VisualResults
