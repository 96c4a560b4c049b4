// Random combat phrases: who may shout, which side's lines he says, and when.

#include "game/characters/Characters/LevelCharacters.h"
#include "game/combat/Combat/Feedback/RandomCombatPhrases.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "tests/game/combat/Combat/FighterFixture.h"
#include "tests/game/core/support/HandStep.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Dialogs::DialogData;
using Quorvane::Environment::Raid::RandomCombatPhrases;

// Writes down each bubble: the dialog and who speaks.
class RecordingBubbles final : public engine::Component, public Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator
{
public:
    // Counts every bubble ever asked for and never goes down, since nothing here closes a bubble.
    int ShownBubblesCount() const override { return static_cast<int>(said.size()); }
    Quorvane::UI::SpeechBubbles::SpeechBubble* CreateSpeechBubble(const DialogData& dialog,
                                                                  Quorvane::UI::SpeechBubbles::DialogPlayer&) override
    {
        // This overload knows no character, so the speaker is stored as null. A phrase sent this
        // way would fail the speaker checks.
        said.emplace_back(&dialog, nullptr);
        return nullptr;
    }
    Quorvane::UI::SpeechBubbles::SpeechBubble*
    CreateSpeechBubble(const DialogData& dialog, Quorvane::UI::SpeechBubbles::IDialogPlayerProvider& speaker) override
    {
        // The cast recovers the character behind the provider interface and gives null if the
        // provider is something else. Returning null below means the caller gets no bubble object
        // to work with.
        said.emplace_back(&dialog, dynamic_cast<Character*>(&speaker));
        return nullptr;
    }
    std::vector<std::pair<const DialogData*, Character*>> said;
};

class RandomCombatPhrasesTest : public FighterFixture
{
protected:
    RandomCombatPhrasesTest()
    {
        registry = &Scene().CreateGameObject("Characters").AddComponent<Quorvane::Characters::LevelCharacters>();
        phrases = &Scene().CreateGameObject("Phrases").AddComponent<RandomCombatPhrases>();
        bubbles = &Scene().CreateGameObject("Bubbles").AddComponent<RecordingBubbles>();
    }

    // Replaces the registry's whole list. Making a fighter does not list him, so the tests call
    // this before Start with everyone who may be considered.
    void List(const std::vector<Character*>& characters)
    {
        std::vector<engine::Ref<Character>> listed;
        for (Character* character : characters)
            listed.emplace_back(character);
        SetField(*registry, "_allCharacters", listed);
    }

    // Every second a phrase is tried; a side's list may be left empty.
    void Start(const std::vector<Character*>& excluded, bool teammateLines = true, bool enemyLines = true,
               HandStep* startAfter = nullptr)
    {
        // Equal bounds turn the random delay into exactly one second, which is what lets the tests
        // count phrases.
        SetField(*phrases, "_delayBetweenDialogs", Quorvane::Helpers::RangeFloat{1.0f, 1.0f});
        if (teammateLines)
            SetField(*phrases, "_teammatesDialogs", std::vector<engine::Ref<DialogData>>{engine::Ref(mateLine)});
        if (enemyLines)
            SetField(*phrases, "_enemyDialogs", std::vector<engine::Ref<DialogData>>{engine::Ref(enemyLine)});
        if (startAfter)
            SetField(*phrases, "_optionalStartAfter",
                     engine::Ref<Quorvane::Level::Progression::ProgressTarget>(*startAfter));
        // The blue team is handed over as the player's side: its members say mateLine and everyone
        // else says enemyLine.
        phrases->Construct(*registry, bubbles, blue.get(), excluded);
        phrases->Initialize();
    }

    // Rounds to the nearest whole frame. Were Frame 0.02, 1.1 / Frame might come out just under
    // 55, and a plain cast would then run 54 frames; adding 0.5 prevents that.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / Frame + 0.5)); }

    // The two lines are told apart by address, so their content does not matter.
    DialogData mateLine;
    DialogData enemyLine;
    RecordingBubbles* bubbles = nullptr;
    Quorvane::Characters::LevelCharacters* registry = nullptr;
    RandomCombatPhrases* phrases = nullptr;
};

// Each silent fighter fails exactly one condition: the hero is excluded, busy already has a
// bubble, idle has no enemy near and dead is dead. Anyone else in the set of speakers therefore
// points to the broken rule.
TEST_F(RandomCombatPhrasesTest, OnlyLivingFightersNearAnEnemyWithNoBubbleOpenAndNotLeftOutSpeakTheirSidesLines)
{
    Fighter hero = MakeFighter("Hero", *blue, 0.0f, 0.0f);
    Fighter mate = MakeFighter("Mate", *blue, 2.0f, 0.0f);
    Fighter busy = MakeFighter("Busy", *blue, 4.0f, 0.0f);
    Fighter idle = MakeFighter("Idle", *blue, 6.0f, 0.0f);
    Fighter dead = MakeFighter("Dead", *blue, 8.0f, 0.0f);
    Fighter enemy = MakeFighter("Enemy", *red, 0.0f, 3.0f);
    for (const Fighter* near : {&hero, &mate, &busy, &dead})
        Enter(*near, enemy);
    Enter(enemy, mate);
    busy.character->GetDialogPlayer()->SetHasSpeechBubble(true);
    // Killed after an enemy was entered for him, so it is death, not distance, that keeps him
    // quiet.
    dead.character->Health().Kill();
    List({hero.character, mate.character, busy.character, idle.character, dead.character, enemy.character});
    Start({hero.character});

    // One try a second gives about 20 phrases; the extra half second keeps the end clear of a try.
    // With two possible speakers and that many picks, either one being left out by chance is very
    // unlikely.
    Seconds(20.5);
    std::set<Character*> speakers;
    for (const auto& [dialog, speaker] : bubbles->said)
    {
        speakers.insert(speaker);
        EXPECT_EQ(dialog, speaker == enemy.character ? &enemyLine : &mateLine);
    }
    EXPECT_EQ(speakers, (std::set<Character*>{mate.character, enemy.character}));
    EXPECT_GE(bubbles->said.size(), 18u) << "about one phrase a second";
    EXPECT_LE(bubbles->said.size(), 20u);
}

// The try at 1 s finds nobody and the timer starts over. The enemy comes near at 1.5 s, so the
// phrase falls at about 2 s and the next would be due after the test ends at 2.5 s. A timer left
// expired would speak at once and then again, giving two.
TEST_F(RandomCombatPhrasesTest, ATimerRunningOutWithNobodyNearAnEnemySaysNothingAndStartsAgain)
{
    Fighter mate = MakeFighter("Mate", *blue, 0.0f, 0.0f);
    Fighter enemy = MakeFighter("Enemy", *red, 0.0f, 3.0f);
    List({mate.character, enemy.character});
    Start({});
    Seconds(1.5);
    EXPECT_TRUE(bubbles->said.empty());
    Enter(mate, enemy);
    Seconds(1.0);
    ASSERT_EQ(bubbles->said.size(), 1u) << "the next delay was drawn at the silent try";
    EXPECT_EQ(bubbles->said[0].second, mate.character);
}

// The enemy meets every condition to speak, but his side has no lines; the other listed character
// has no combat to ask about enemies. About five tries pass and each must end quietly.
TEST_F(RandomCombatPhrasesTest, ASideWithoutLinesAndSomeoneWithoutCombatSayNothing)
{
    Fighter enemy = MakeFighter("Enemy", *red, 0.0f, 3.0f);
    Fighter mate = MakeFighter("Mate", *blue, 0.0f, 0.0f);
    Enter(enemy, mate);
    // A listed character without combat: a hero before he is armed.
    auto& unarmed = Scene().CreateGameObject("Unarmed").AddComponent<Character>();
    List({&unarmed, enemy.character});
    Start({}, true, false);
    Seconds(5.5);
    EXPECT_TRUE(bubbles->said.empty());
}

// The fighter could speak from the start, so the silence during the five seconds is due to the
// step alone.
TEST_F(RandomCombatPhrasesTest, WithAStartStepNotYetOpenedThePhrasesWaitForItsCompletion)
{
    Fighter mate = MakeFighter("Mate", *blue, 0.0f, 0.0f);
    Fighter enemy = MakeFighter("Enemy", *red, 0.0f, 3.0f);
    Enter(mate, enemy);
    List({mate.character});
    HandStep& step = Scene().CreateGameObject("Step").AddComponent<HandStep>();
    Start({}, true, true, &step);
    EXPECT_FALSE(phrases->IsSpeaking());
    Seconds(5.0);
    EXPECT_TRUE(bubbles->said.empty());
    step.CompleteTarget();
    // Speaking switches on within CompleteTarget itself, with no frame in between.
    EXPECT_TRUE(phrases->IsSpeaking());
    // The one-second delay runs from the completion, so 1.1 s holds one phrase, with a little room
    // for frame rounding.
    Seconds(1.1);
    EXPECT_EQ(bubbles->said.size(), 1u);
}

} // namespace
} // namespace QuorvaneTests
