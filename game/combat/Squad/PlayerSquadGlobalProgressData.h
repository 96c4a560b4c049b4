#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/SerializableMap.h"
#include "game/combat/Squad/SoldierType.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Combat::PlayerSquad
{

class SquadSoldierProgressData;

// The soldiers' upgrade tree: its two roots, the soldier template, the type icons and the extra heads, with the
// tables of every node by unique name and every look by data name that BuildMaps fills.
class PlayerSquadGlobalProgressData final : public engine::Asset
{
public:
    // Fills both tables: the melee root's subtree, then the wizard root's, depth first in variant order (the first
    // look of a name wins), then the extra heads. A broken tree is a configuration error naming the node: a
    // unique name twice (a node reached along two paths counts twice, so a cycle stops there), a soldier type
    // without an icon, a node without a look, an empty variant or extra head, a missing root.
    void BuildMaps();

    // Null for a name not in the tree.
    SquadSoldierProgressData* GetSoldierProgressData(std::string_view dataName) const;
    // True and the look when the name is in the look table.
    bool TryGetCharacterData(std::string_view dataName, Characters::Visual::CharacterData*& characterData) const;

    Characters::Character* DefaultSquadMemberPrefab() const { return _defaultSquadMemberPrefab.Get(); }
    SquadSoldierProgressData* StartMeleeSoldier() const { return _startMeleeSoldier.Get(); }
    SquadSoldierProgressData* StartWizardBlack() const { return _startWizardBlack.Get(); }
    // The nodes in the order BuildMaps added them.
    const std::vector<engine::Ref<SquadSoldierProgressData>>& AllNodes() const { return _nodesInOrder; }
    // The looks in the order BuildMaps added them.
    const std::vector<engine::Ref<Characters::Visual::CharacterData>>& AllLooks() const { return _looksInOrder; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void AddNode(SquadSoldierProgressData& node);
    void AddLook(Characters::Visual::CharacterData& look);
    [[noreturn]] void ThrowBrokenTree(std::string_view problem) const;

    engine::Ref<Characters::Character> _defaultSquadMemberPrefab;
    std::vector<engine::Ref<Characters::Visual::CharacterData>> _additionalHeadsData;
    engine::SerializableMap<SoldierType, engine::Ref<engine::Sprite>> _soldierTypeIcons;
    engine::Ref<SquadSoldierProgressData> _startMeleeSoldier;
    engine::Ref<SquadSoldierProgressData> _startWizardBlack;
    std::unordered_map<std::string, engine::Ref<SquadSoldierProgressData>> _progressDataMap;
    std::unordered_map<std::string, engine::Ref<Characters::Visual::CharacterData>> _charactersDataMap;
    std::vector<engine::Ref<SquadSoldierProgressData>> _nodesInOrder;
    std::vector<engine::Ref<Characters::Visual::CharacterData>> _looksInOrder;
};

} // namespace Quorvane::Combat::PlayerSquad
