#pragma once

#include "game/characters/Characters/Contracts/IPositionProvider.h"

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
class UniqueObjectData;
} // namespace Quorvane::Core::SaveLoad

namespace Quorvane::WorldJobs
{
class StaticOpenVisualData;
}

namespace Quorvane::WorldJobs::SpawnAnimations
{
class SpawnAnimation;
}

namespace Quorvane::WorldJobs::Openers
{

// What an opener can open: a building, a worker, a world job. It offers one or more looks (variants), numbered
// from 0; an index outside them is a caller error.
class IVisualOpenable : public Characters::IPositionProvider
{
public:
    // Played when a variant is previewed; null for none.
    virtual SpawnAnimations::SpawnAnimation* SpawnAnimation() const = 0;
    virtual int SubVisualsCount() const = 0;
    virtual StaticOpenVisualData* GetStaticVisualData(int index) const = 0;
    // Makes the variant the target's look.
    virtual void ActivateVariant(int index) = 0;
    // Shows or hides the whole target.
    virtual void SetObjectActive(bool value) = 0;
    // Starts what the target does once opened.
    virtual void StartWorking() = 0;
    // The target's own saved state, under the opener's unique name.
    virtual void LoadAdditionalData(const Core::SaveLoad::UniqueObjectData& uniqueObjectData,
                                    Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) = 0;
    virtual void SaveAdditionalData(const Core::SaveLoad::UniqueObjectData& uniqueObjectData,
                                    Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) = 0;
};

} // namespace Quorvane::WorldJobs::Openers
