/*
 * Turns the tree that content authors link by hand into lookup tables and ordered lists, checking
 * it on the way. BuildMaps has to run before the lookups or lists hold anything. It walks down
 * from each root through AddNode, which checks a node, records it, passes its look to AddLook and
 * recurses into its variants. A broken link ends the build through ThrowBrokenTree, so a build
 * that returns has checked every node it reached.
 */
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"

#include <algorithm>
#include <string>

namespace Quorvane::Combat::PlayerSquad
{

namespace
{

// Used for the error text only: value 1 gives "Wizard", while a stored number outside the table,
// such as 7, gives "unknown" instead of failing a second time.
const char* SoldierTypeName(SoldierType type)
{
    for (const engine::EnumValue& value : engine::EnumNames<SoldierType>::values)
        if (value.value == static_cast<int>(type))
            return value.name;
    return "unknown";
}

} // namespace

void PlayerSquadGlobalProgressData::BuildMaps()
{
    // Emptied first so that a repeated build doesn't take its own earlier nodes for duplicates. A
    // throw part-way leaves the nodes added so far in place until the next call.
    _progressDataMap.clear();
    _charactersDataMap.clear();
    _nodesInOrder.clear();
    _looksInOrder.clear();
    SquadSoldierProgressData* melee = _startMeleeSoldier.Get();
    if (!melee)
        ThrowBrokenTree("has no _startMeleeSoldier");
    AddNode(*melee);
    SquadSoldierProgressData* wizard = _startWizardBlack.Get();
    if (!wizard)
        ThrowBrokenTree("has no _startWizardBlack");
    AddNode(*wizard);
    for (std::size_t i = 0; i < _additionalHeadsData.size(); ++i)
    {
        Characters::Visual::CharacterData* head = _additionalHeadsData[i].Get();
        if (!head)
            ThrowBrokenTree("has an empty entry " + std::to_string(i) + " in _additionalHeadsData");
        AddLook(*head);
    }
}

void PlayerSquadGlobalProgressData::AddNode(SquadSoldierProgressData& node)
{
    const std::string& name = node.UniqueName();
    // A node met again (along a second path, or its own descendant) stops the walk here, so a cycle ends too.
    if (_progressDataMap.contains(name))
        ThrowBrokenTree("has the node name '" + name +
                        "' more than once (a node reached along two paths counts "
                        "twice)");
    const engine::Ref<engine::Sprite>* icon = _soldierTypeIcons.Find(node.SoldierType());
    if (!icon)
        ThrowBrokenTree("has no _soldierTypeIcons entry for the soldier type " +
                        std::string(SoldierTypeName(node.SoldierType())) + " of node '" + name + "'");
    Characters::Visual::CharacterData* look = node.CharacterData();
    if (!look)
        ThrowBrokenTree("has the node '" + name + "' without a _characterData");
    // Reached only once the name, icon and look have passed, so a node that fails its own checks
    // is neither initialized nor recorded.
    node.Initialize(icon->Get());
    // Has to be recorded before the variants are walked: a descendant that links back here is
    // recognised only by finding this entry.
    _progressDataMap.emplace(name, engine::Ref<SquadSoldierProgressData>(node));
    _nodesInOrder.emplace_back(node);
    AddLook(*look);
    const auto variants = node.AllProgressionVariants();
    for (std::size_t i = 0; i < variants.size(); ++i)
    {
        SquadSoldierProgressData* next = variants[i].Get();
        if (!next)
            ThrowBrokenTree("has the node '" + name + "' with an empty variant " + std::to_string(i));
        // Recursing inside the loop finishes one variant's whole subtree before the next starts: A
        // with variants B and C, where B leads to D, is listed as A, B, D, C.
        AddNode(*next);
    }
}

void PlayerSquadGlobalProgressData::AddLook(Characters::Visual::CharacterData& look)
{
    // Unlike a node name, a repeated look name is no error, as several nodes may share a look; it
    // is listed once, at its first place.
    if (_charactersDataMap.contains(look.DataName()))
        return;
    _charactersDataMap.emplace(look.DataName(), engine::Ref<Characters::Visual::CharacterData>(look));
    _looksInOrder.emplace_back(look);
}

void PlayerSquadGlobalProgressData::ThrowBrokenTree(std::string_view problem) const
{
    const std::string message = "PlayerSquadGlobalProgressData '" + Name() + "' " + std::string(problem);
    // Logs and throws the same text. As this never returns, callers can dereference the pointer
    // they have just tested.
    engine::Log::Error(message, this);
    throw engine::ConfigurationError(message);
}

SquadSoldierProgressData* PlayerSquadGlobalProgressData::GetSoldierProgressData(std::string_view dataName) const
{
    const auto found = _progressDataMap.find(std::string(dataName));
    return found == _progressDataMap.end() ? nullptr : found->second.Get();
}

bool PlayerSquadGlobalProgressData::TryGetCharacterData(std::string_view dataName,
                                                        Characters::Visual::CharacterData*& characterData) const
{
    const auto found = _charactersDataMap.find(std::string(dataName));
    // The output is written on a miss too, as null, so a caller never keeps an old pointer.
    characterData = found == _charactersDataMap.end() ? nullptr : found->second.Get();
    return characterData != nullptr;
}

void PlayerSquadGlobalProgressData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_defaultSquadMemberPrefab", _defaultSquadMemberPrefab);
    visitor("_additionalHeadsData", _additionalHeadsData);
    visitor("_soldierTypeIcons", _soldierTypeIcons);
    visitor("_startMeleeSoldier", _startMeleeSoldier);
    visitor("_startWizardBlack", _startWizardBlack);
}

} // namespace Quorvane::Combat::PlayerSquad
