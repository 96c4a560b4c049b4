// Every scene's progression as the designers laid it out: the progression itself checks none of it at run time,
// so a slip here would only show as a step that never completes or two steps sharing one save key.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/level/Missions/CountingMissionData.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using Quorvane::Level::Progression::ProgressTarget;
using Quorvane::Progression::LevelProgression;

// The designer's template of a counting mission, as content set it.
std::string TemplateOf(Quorvane::Missions::CountingMissionData& mission)
{
    // The visitor is handed each field as an untyped pointer, so the kind check has to pass before
    // the cast reads it as a std::string; a field of that name but another kind is left alone.
    struct Reader final : engine::FieldVisitor
    {
        // Stays empty when no string field of that name is visited, so the name compared below
        // must match the mission's field for the template to be checked at all.
        std::string text;
        void Visit(std::string_view name, const engine::FieldType& type, void* field) override
        {
            if (name == "_missionMessageTemplate" && type.kind == engine::FieldKind::String)
                text = *static_cast<const std::string*>(field);
        }
    } reader;
    mission.Reflect(reader);
    return reader.text;
}

// What in the template is a brace outside "{0}" and "{1}", the only placeholders a count fills; empty when none.
std::string StrayBraces(std::string_view text)
{
    // "Wood ({0}/{2})" shows the walk: "{0}" at 6 is skipped, then the brace at 10 is reported
    // with the excerpt "{2}" and the one at 12 with "})".
    std::string stray;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // The length test comes first so that neither look-ahead reads past the end. In "Wood {0"
        // the brace at 5 fails it, since 5 + 2 is not below 7, and so is reported as stray.
        if (text[i] == '{' && i + 2 < text.size() && (text[i + 1] == '0' || text[i + 1] == '1') && text[i + 2] == '}')
        {
            // Lands on the closing brace, and the loop's own increment steps past it; otherwise
            // that brace would be reported.
            i += 2;
            continue;
        }
        // The excerpt is cut short at the end of the text, so the last brace of "Wood 0}" is
        // reported as "}" at 6.
        if (text[i] == '{' || text[i] == '}')
            stray += " '" + std::string(text.substr(i, 3)) + "' at " + std::to_string(i) + ";";
    }
    return stray;
}

TEST(ProgressionTemplates, OnlyTheCountAndTheTargetArePlaceholders)
{
    struct Case
    {
        const char* text;
        bool clean;
    };
    // A template may leave out either placeholder or swap their order; only braces that belong to
    // neither make it unclean.
    for (const Case& c :
         {Case{"Collect Wood ({0}/{1})", true}, Case{"No count", true}, Case{"{1} of {0}", true},
          Case{"Wood ({0}/{2})", false}, Case{"Wood ({count})", false}, Case{"Wood {0", false}, Case{"Wood 0}", false}})
        EXPECT_EQ(StrayBraces(c.text).empty(), c.clean) << c.text;
}

class ProgressionContentTest : public QuorvaneTests::ContentFixture
{
};

TEST_F(ProgressionContentTest, EveryScenesProgressionHasItsStepsSetNamedOnceAndCountingTemplatesOfTwoPlaceholders)
{
    int progressions = 0, steps = 0;
    for (const engine::SceneSettings& settings : t->Project().Scenes())
    {
        t.LoadScene(settings.name);
        const engine::Scene* scene = t->Scenes().ActiveScene();
        ASSERT_NE(scene, nullptr) << settings.name;
        // Step name -> where it was first seen, for the error of a second step of that name.
        std::map<std::string, std::string> named;
        for (engine::GameObject* root : scene->RootGameObjects())
        {
            std::vector<LevelProgression*> found;
            root->GetComponentsInChildren(found, true);
            for (LevelProgression* progression : found)
            {
                ++progressions;
                const std::string where = settings.file + ": " + progression->GetGameObject().Name();
                const auto& groups = progression->Groups();
                for (std::size_t g = 0; g < groups.size(); ++g)
                {
                    const auto& targets = groups[g].ProgressionTargets();
                    EXPECT_FALSE(targets.empty()) << where << ": group " << g << " has no step and never completes";
                    for (std::size_t s = 0; s < targets.size(); ++s)
                    {
                        const std::string entry =
                            where + ": group " + std::to_string(g) + ", step " + std::to_string(s);
                        ProgressTarget* step = targets[s].Get();
                        // An unset step is recorded as a failure and passed over, so one run lists
                        // all the slips of a scene rather than stopping at the first.
                        if (!step)
                        {
                            ADD_FAILURE() << entry << " is unset";
                            continue;
                        }
                        ++steps;
                        const Quorvane::Core::SaveLoad::UniqueObjectData* data = step->UniqueObjectData();
                        // A step without a name leaves here, before the name is looked up: there
                        // may be no data to read it from, and two unnamed steps would also be
                        // reported as sharing a name.
                        if (!data || data->UniqueName().empty())
                        {
                            ADD_FAILURE() << entry << " ('" << step->GetGameObject().Name()
                                          << "') has no unique object data: its done flag is saved under no name";
                            continue;
                        }
                        const std::string self = entry + " ('" + step->GetGameObject().Name() + "')";
                        // An existing entry is kept by emplace, so "first" is the earlier step and
                        // the message can name both. The map is shared by all progressions of a
                        // scene but starts empty for the next one, so the same name in two scenes
                        // passes.
                        const auto [first, added] = named.emplace(data->UniqueName(), self);
                        EXPECT_TRUE(added) << self << " saves under '" << data->UniqueName() << "', as "
                                           << first->second << " does: one would overwrite the other's flag";
                        // A step with another kind of mission, or with none, gives null here and
                        // has no template to check.
                        if (auto* counting = dynamic_cast<Quorvane::Missions::CountingMissionData*>(step->Mission()))
                        {
                            const std::string text = TemplateOf(*counting);
                            EXPECT_EQ(StrayBraces(text), "")
                                << self << ": the counting mission '" << text << "' holds more than {0} and {1}";
                        }
                    }
                }
            }
        }
    }
    // Without these two totals, scenes in which no progression or no step was found would pass
    // with nothing checked.
    EXPECT_GT(progressions, 0);
    EXPECT_GT(steps, 0);
}

} // namespace
