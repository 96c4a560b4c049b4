#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <vector>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Combat
{

// The hero's saved squad roster, so far only the soldiers picked for the next raid and the next roster id.
class GlobalPlayerSquadData final : public engine::Component, public IProjectService
{
public:
    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem);
    // After the save system has loaded: reads the next roster id.
    void Initialize();

    void ClearSelectedSoldiers() { _selectedSoldiers.clear(); }
    void SelectSoldier(int uid) { _selectedSoldiers.push_back(uid); }
    const std::vector<int>& SelectedSoldiers() const { return _selectedSoldiers; }
    int NextUid() const { return _nextUid; }

private:
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    std::vector<int> _selectedSoldiers;
    int _nextUid = 0;
};

} // namespace Quorvane::Combat
