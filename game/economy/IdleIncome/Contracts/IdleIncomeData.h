#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

namespace Quorvane::Core::GameProgression::IdleIncome
{

// The income that one finished scene pays while the player is elsewhere. So far only the scene it belongs to:
// the per-resource timings (`_timingsData`) come with the world resources they produce.
class IdleIncomeData : public engine::Asset
{
public:
    const engine::Ref<SceneData>& AssociatedScene() const { return _associatedScene; }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Asset::Reflect(visitor);
        visitor("_associatedScene", _associatedScene);
    }

private:
    engine::Ref<SceneData> _associatedScene;
};

} // namespace Quorvane::Core::GameProgression::IdleIncome
