// Every dialog in content has lines, none of them empty, and the bubble's prefab and visuals the scenes use load.

#include "ContentFixture.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dialogs/DialogVisualsData.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using engine::AssetDatabase;

class DialogContentTest : public QuorvaneTests::ContentFixture
{
};

TEST_F(DialogContentTest, EveryDialogHasLinesAndNoneIsEmpty)
{
    int dialogs = 0;
    for (const std::string& file : AssetDatabase::Current().ListFiles("assets"))
    {
        // The 7 drops "assets/" and the 5 drops ".json": the 15 characters of the example leave 15
        // - 7 - 5 = 3.
        const std::string path = file.substr(7, file.size() - 7 - 5); // "assets/a/B.json" -> "a/B"
        // An asset's type shows only once it is loaded, so each one is loaded; the pointer form of
        // the cast gives null for other kinds, where a reference cast would throw.
        const auto* dialog =
            dynamic_cast<const Quorvane::Dialogs::DialogData*>(&AssetDatabase::Current().LoadAsset(path));
        if (!dialog)
            continue;
        ++dialogs;
        // The loop below runs zero times for a dialog without lines, so only this check catches
        // one.
        EXPECT_FALSE(dialog->Messages().empty()) << file << " has no lines";
        for (const std::string& line : dialog->Messages())
            EXPECT_FALSE(line.empty()) << file << " has an empty line";
    }
    // Without this floor the test would pass having checked nothing, were no asset a DialogData.
    // New dialogs keep it passing; dropping below seven fails it.
    EXPECT_GE(dialogs, 7) << "the offers', the raid camp's and the sandbox's dialogs";
}

TEST_F(DialogContentTest, TheVisualsColourThePlayerAndWorkersAndLeaveEnemiesMagenta)
{
    using Quorvane::Dialogs::DialogSpeaker;
    auto visuals = AssetDatabase::Current().Load<Quorvane::Dialogs::DialogVisualsData>("dialogs/DialogVisuals");
    const engine::Color magenta(1.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NE(visuals->GetColorForSpeaker(DialogSpeaker::Player), magenta);
    EXPECT_NE(visuals->GetColorForSpeaker(DialogSpeaker::Worker), magenta);
    // Giving enemies a colour of their own fails here.
    EXPECT_EQ(visuals->GetColorForSpeaker(DialogSpeaker::Enemy), magenta);
    EXPECT_NE(AssetDatabase::Current()
                  .LoadPrefab("UI/SpeechBubble")
                  .GetComponent<Quorvane::UI::SpeechBubbles::SpeechBubble>(),
              nullptr);
}

} // namespace
