/*
 * Checks how the squad's upgrade tree is turned into its tables of nodes and looks, and which
 * malformed trees it refuses. The content's own tree is checked through the roster fixture, while
 * SmallTree wires tiny trees by hand for duplicates and breakages. In both cases BuildMaps has to
 * run before nodes or looks can be asked for by name. A broken tree is expected to throw a
 * ConfigurationError whose text names the culprit, so that a designer can find it.
 */
#include "engine/core/ConfigurationError.h"
#include "engine/render/Sprite.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "tests/game/combat/Squad/RosterFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace QuorvaneTests;
using Quorvane::Characters::Visual::CharacterData;
using Quorvane::Combat::PlayerSquad::PlayerSquadGlobalProgressData;
using Quorvane::Combat::PlayerSquad::SoldierType;
using Quorvane::Combat::PlayerSquad::SquadSoldierProgressData;

namespace
{

// Gives the names in the order of the list, which lets a test compare a whole table at once. The
// branch is chosen at compile time, so neither type needs the other's name accessor.
template <class T> std::vector<std::string> Names(const std::vector<engine::Ref<T>>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
    {
        if constexpr (std::is_same_v<T, SquadSoldierProgressData>)
            names.push_back(item->UniqueName());
        else
            names.push_back(item->DataName());
    }
    return names;
}

// A tree of the test's making: nodes and looks by name, wired with the designers' fields.
class SmallTree
{
public:
    // The table has icons for Warrior and Wizard and none for Archer. The TypeWithoutIcon case
    // depends on that gap.
    SmallTree()
    {
        SetField(tree, "_soldierTypeIcons",
                 engine::SerializableMap<SoldierType, engine::Ref<engine::Sprite>>{
                     {SoldierType::Warrior, engine::Ref<engine::Sprite>(warriorIcon)},
                     {SoldierType::Wizard, engine::Ref<engine::Sprite>(wizardIcon)}});
    }
    CharacterData& Look(const std::string& dataName)
    {
        // Held through unique_ptr so that the returned reference stays valid when the vector
        // grows. Names are not checked here, as the tests need duplicates.
        auto& look = *_looks.emplace_back(std::make_unique<CharacterData>());
        SetField(look, "_dataName", dataName);
        return look;
    }
    // A null look leaves _characterData unset, which is the NodeWithoutLook case. The node is not
    // part of the tree until Roots or Link reaches it.
    SquadSoldierProgressData& Node(const std::string& name, CharacterData* look,
                                   SoldierType type = SoldierType::Warrior)
    {
        auto& node = *_nodes.emplace_back(std::make_unique<SquadSoldierProgressData>());
        SetField(node, "_uniqueName", name);
        SetField(node, "_soldierType", type);
        if (look)
            SetField(node, "_characterData", engine::Ref<CharacterData>(*look));
        return node;
    }
    // Replaces the whole list of variants and does not add to it. A null pointer is passed on as
    // an empty reference, which the EmptyVariant case uses.
    static void Link(SquadSoldierProgressData& from, std::vector<SquadSoldierProgressData*> to)
    {
        std::vector<engine::Ref<SquadSoldierProgressData>> refs;
        for (SquadSoldierProgressData* node : to)
            refs.emplace_back(node);
        SetField(from, "_nextProgression", refs);
    }
    // Either root may be null, which leaves that field empty.
    void Roots(SquadSoldierProgressData* melee, SquadSoldierProgressData* wizard)
    {
        SetField(tree, "_startMeleeSoldier", engine::Ref<SquadSoldierProgressData>(melee));
        SetField(tree, "_startWizardBlack", engine::Ref<SquadSoldierProgressData>(wizard));
    }
    // Sets the looks that belong to no node. They come after the nodes' looks when the tables are
    // built, so they lose to a node's look of the same name.
    void Heads(std::vector<CharacterData*> heads)
    {
        std::vector<engine::Ref<CharacterData>> refs;
        for (CharacterData* head : heads)
            refs.emplace_back(head);
        SetField(tree, "_additionalHeadsData", refs);
    }

    PlayerSquadGlobalProgressData tree;
    // The tree's icon table refers to these two objects, so tests can compare icons by address.
    engine::Sprite warriorIcon, wizardIcon;

private:
    // These vectors own the looks and nodes, while the tree and the links between nodes refer to
    // them.
    std::vector<std::unique_ptr<CharacterData>> _looks;
    std::vector<std::unique_ptr<SquadSoldierProgressData>> _nodes;
};

} // namespace

TEST_F(RosterTest, TheContentTreeIsBuiltDepthFirstMeleeThenWizardWithTheExtraHeadLast)
{
    tree->BuildMaps();
    EXPECT_EQ(Names(tree->AllNodes()), (std::vector<std::string>{"melee_recruit", "melee_1", "melee_2a", "melee_2b",
                                                                 "wizard_apprentice", "wizard_black"}));
    // Six nodes give five looks before the extra head, because two nodes share a look name and a
    // name is listed once.
    EXPECT_EQ(Names(tree->AllLooks()), (std::vector<std::string>{"melee_recruit_look", "melee_1_look", "melee_2a_look",
                                                                 "melee_2b_look", "wizard_black_look", "head_a"}));
    // What the rest of the game takes from the tree.
    Node& recruit = NodeNamed("melee_recruit");
    // The first variant is the one a newly hired recruit is raised onto, so the order of the
    // variants in the content matters.
    EXPECT_EQ(recruit.NextFirstProgression(), &NodeNamed("melee_1"));
    EXPECT_EQ(recruit.WeaponData(), nullptr);
    Node& swordsman = NodeNamed("melee_1");
    ASSERT_NE(swordsman.WeaponData(), nullptr);
    EXPECT_EQ(swordsman.WeaponData()->UniqueName(), "sword");
    ASSERT_EQ(swordsman.ResourcesToUpgrade().size(), 1u);
    EXPECT_EQ(swordsman.ResourcesToUpgrade()[0].Amount, 2);
    EXPECT_EQ(swordsman.ResourcesToUpgrade()[0].ResourceType->ShortNameForSaving(),
              Asset<Quorvane::WorldResources::WorldResourceType>("economy/Stone").ShortNameForSaving());
    // The two variants are melee_2a and melee_2b. The checks below hold them to be end nodes with
    // different weapons and looks, so that the choice between them means something.
    ASSERT_EQ(swordsman.AllProgressionVariants().size(), 2u);
    for (const char* final : {"melee_2a", "melee_2b", "wizard_black"})
    {
        EXPECT_FALSE(NodeNamed(final).HasProgressionVariants()) << final;
        EXPECT_EQ(NodeNamed(final).NextFirstProgression(), nullptr) << final;
    }
    EXPECT_NE(NodeNamed("melee_2a").WeaponData(), NodeNamed("melee_2b").WeaponData());
    EXPECT_NE(NodeNamed("melee_2a").CharacterData(), NodeNamed("melee_2b").CharacterData());
    // The icon, the fancy name and the type icon are checked on the whole list, so a node added to
    // the content without one of them fails here by name.
    for (const auto& node : tree->AllNodes())
    {
        EXPECT_NE(node->WarriorTypeIcon(), nullptr) << node->UniqueName();
        EXPECT_EQ(node->FancyName(), node->CharacterData()->FancyName()) << node->UniqueName();
        EXPECT_NE(node->Icon(), nullptr) << node->UniqueName();
    }
    EXPECT_NE(tree->DefaultSquadMemberPrefab(), nullptr);
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

TEST(PlayerSquadTreeTest, TheFirstLookOfANameWinsAndTypeIconsComeFromTheTable)
{
    SmallTree s;
    // Three looks share one name: one on the root, one on its variant and one among the extra
    // heads. Depth first, the root's is met first and has to win.
    CharacterData& first = s.Look("shared");
    CharacterData& second = s.Look("shared");
    CharacterData& head = s.Look("shared");
    CharacterData& wizardLook = s.Look("wizard");
    SquadSoldierProgressData& root = s.Node("root", &first);
    SquadSoldierProgressData& next = s.Node("next", &second);
    SmallTree::Link(root, {&next});
    SquadSoldierProgressData& wizard = s.Node("wizard", &wizardLook, SoldierType::Wizard);
    s.Roots(&root, &wizard);
    s.Heads({&head});
    s.tree.BuildMaps();
    // Tables that were not emptied would make the second build trip over its own node names, or
    // double the counts below.
    s.tree.BuildMaps(); // built again: emptied first, the same tables
    CharacterData* found = nullptr;
    ASSERT_TRUE(s.tree.TryGetCharacterData("shared", found));
    EXPECT_EQ(found, &first);
    // The two looks are "shared" and "wizard". The three nodes are root, next and wizard.
    EXPECT_EQ(s.tree.AllLooks().size(), 2u);
    EXPECT_EQ(s.tree.AllNodes().size(), 3u);
    EXPECT_EQ(next.WarriorTypeIcon(), &s.warriorIcon);
    EXPECT_EQ(wizard.WarriorTypeIcon(), &s.wizardIcon);
    // The pointer still holds the first look from the lookup above, so this also shows that a
    // failed lookup resets it to null.
    EXPECT_FALSE(s.tree.TryGetCharacterData("nobody", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(s.tree.GetSoldierProgressData("nobody"), nullptr);
}

// One value for each way the test below spoils an otherwise valid tree.
enum class Breakage
{
    NameTwiceOnTwoPaths,
    Cycle,
    SameNameTwoNodes,
    TypeWithoutIcon,
    NodeWithoutLook,
    NoWizardRoot,
    EmptyVariant,
};

struct BrokenTreeCase
{
    const char* name;
    Breakage breakage;
    // A part of the expected error text. It is searched for as a substring, so the message may say
    // more around it.
    const char* message;
};

class BrokenTreeTest : public ::testing::TestWithParam<BrokenTreeCase>
{
};

TEST_P(BrokenTreeTest, StopsTheStartWithAConfigurationErrorNamingTheNodeOrType)
{
    // Starts from a valid tree, root with the variants a and b plus a wizard root, and then makes
    // a single change, so the error can come from nothing else. Sharing one look between the nodes
    // is allowed.
    SmallTree s;
    CharacterData& look = s.Look("look");
    SquadSoldierProgressData& root = s.Node("root", &look);
    SquadSoldierProgressData& a = s.Node("a", &look);
    SquadSoldierProgressData& b = s.Node("b", &look);
    SquadSoldierProgressData& wizard = s.Node("wizard", &look, SoldierType::Wizard);
    SmallTree::Link(root, {&a, &b});
    s.Roots(&root, &wizard);
    switch (GetParam().breakage)
    {
    // Here b is reached through a first and then again as the root's second variant. A node with
    // two parents is refused just like a cycle or two nodes of one name, since each shows up as a
    // repeated node name.
    case Breakage::NameTwiceOnTwoPaths: SmallTree::Link(a, {&b}); break;
    // The walk comes back to the root through b. The repeated name has to stop it, as it would
    // otherwise go round without end.
    case Breakage::Cycle: SmallTree::Link(b, {&root}); break;
    case Breakage::SameNameTwoNodes: SmallTree::Link(b, {&s.Node("a", &look)}); break;
    case Breakage::TypeWithoutIcon: SmallTree::Link(b, {&s.Node("archer", &look, SoldierType::Archer)}); break;
    case Breakage::NodeWithoutLook: SmallTree::Link(b, {&s.Node("faceless", nullptr)}); break;
    case Breakage::NoWizardRoot: s.Roots(&root, nullptr); break;
    // The empty entry is the first in b's list, hence the "variant 0" in the expected text.
    case Breakage::EmptyVariant: SmallTree::Link(b, {nullptr}); break;
    }
    // Caught by hand because EXPECT_THROW would check the type of the error but not its text.
    try
    {
        s.tree.BuildMaps();
        FAIL() << "built a broken tree";
    }
    catch (const engine::ConfigurationError& error)
    {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// The quoted names come from the switch above, so renaming a node there means changing its message
// here.
INSTANTIATE_TEST_SUITE_P(
    Tree, BrokenTreeTest,
    ::testing::Values(
        BrokenTreeCase{"NameTwiceOnTwoPaths", Breakage::NameTwiceOnTwoPaths, "has the node name 'b' more than once"},
        BrokenTreeCase{"Cycle", Breakage::Cycle, "has the node name 'root' more than once"},
        BrokenTreeCase{"SameNameTwoNodes", Breakage::SameNameTwoNodes, "has the node name 'a' more than once"},
        BrokenTreeCase{"TypeWithoutIcon", Breakage::TypeWithoutIcon,
                       "has no _soldierTypeIcons entry for the soldier type Archer of node 'archer'"},
        BrokenTreeCase{"NodeWithoutLook", Breakage::NodeWithoutLook,
                       "has the node 'faceless' without a _characterData"},
        BrokenTreeCase{"NoWizardRoot", Breakage::NoWizardRoot, "has no _startWizardBlack"},
        BrokenTreeCase{"EmptyVariant", Breakage::EmptyVariant, "has the node 'b' with an empty variant 0"}),
    [](const ::testing::TestParamInfo<BrokenTreeCase>& info) { return std::string(info.param.name); });

TEST_F(RosterTest, ARosterWithoutATreeStopsItsStart)
{
    // Made by hand because the fixture's Start sets the tree, which is the very field that has to
    // stay empty here.
    auto& object = t->Scenes().ActiveScene()->CreateGameObject("Roster");
    auto& saves = object.AddComponent<MemorySaveLoadSystem>();
    auto& bare = object.AddComponent<Roster>();
    bare.Construct(saves);
    EXPECT_THROW(bare.Initialize(), engine::ConfigurationError);
    // The error is expected in the log as well as thrown.
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Error, "has no _squadProgressionData")) << t.DumpLogs();
}
