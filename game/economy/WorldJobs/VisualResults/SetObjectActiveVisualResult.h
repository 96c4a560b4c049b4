/*
 * Declares the list of object and action pairs that Play applies, along with the names of the
 * actions for serialization.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

#include <array>
#include <vector>

namespace engine
{
class GameObject;
}

namespace Quorvane::WorldJobs::VisualResults
{

// The numbers match those in EnumNames below. A new action needs an entry there and a case in
// Play, whose switch has no default and would pass over it.
enum class SetActiveAction
{
    Activate = 0,
    Deactivate = 1,
    InvertActive = 2,
};

// Switches objects on, off or over, in the listed order; completes at once.
class SetObjectActiveVisualResult final : public VisualResult
{
public:
    struct ObjectAction
    {
        engine::Ref<engine::GameObject> Object;
        SetActiveAction Action = SetActiveAction::Activate;

        void Reflect(engine::FieldVisitor& visitor);
    };

    void UpdateVisualAnimation(float) override {}
    void Play() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override {}

private:
    std::vector<ObjectAction> _objectActions;
};

} // namespace Quorvane::WorldJobs::VisualResults

// Stands outside the Quorvane namespaces because it specializes a template of engine.
template <> struct engine::EnumNames<Quorvane::WorldJobs::VisualResults::SetActiveAction>
{
    static constexpr std::array values{EnumValue{"Activate", 0}, EnumValue{"Deactivate", 1},
                                       EnumValue{"InvertActive", 2}};
};
