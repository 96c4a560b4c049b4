/*
 * Plays a hero walking in and out of a music zone and checks which themes the ambience player was
 * asked for. The hero is moved and the engine stepped, so the entry is noticed by the running
 * engine and not reported by hand. The PlayerTrigger notices the hero, ChangeMusicTrigger reacts
 * by asking the bound IAmbientSFXPlayer for the new theme, and the zone is then switched off.
 */
#include "TriggersFixture.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Triggers/Custom/ChangeMusicTrigger.h"
#include "game/core/Triggers/PlayerTrigger.h"

#include <gtest/gtest.h>
#include <vector>

using namespace QuorvaneTests;
using Quorvane::Audio::IAmbientSFXPlayer;
using Quorvane::Audio::MusicType;
using Quorvane::Characters::Player;
using Quorvane::Triggers::PlayerTrigger;
using Quorvane::Triggers::Custom::ChangeMusicTrigger;

namespace
{

// Stands in for the audio service and keeps the requested themes in call order. The ambience calls
// do nothing, so they cannot disturb the comparison.
class RecordingAmbience final : public engine::Component, public IAmbientSFXPlayer
{
public:
    void ChangeMusicTheme(MusicType musicType) override { themes.push_back(musicType); }
    void ChangeMainAmbianceTheme(Quorvane::Audio::AmbientSoundType) override {}
    void AddAdditionalAmbianceTheme(Quorvane::Audio::AmbientSoundType) override {}
    void RemoveAdditionalAmbianceTheme(Quorvane::Audio::AmbientSoundType) override {}
    std::vector<MusicType> themes;
};

// The hero walks into a zone that switches the music to the city's battle theme, twice.
TEST_F(TriggersTest, ChangeMusicTriggerChangesTheMusicOnTheHerosFirstEntryOnly)
{
    auto& ambience = engine->Scenes().PersistentScene().CreateGameObject("Ambience").AddComponent<RecordingAmbience>();
    BindProjectService<IAmbientSFXPlayer>(ambience);

    auto& zone = MakeZone<PlayerTrigger>("Battle Music Zone");
    auto& change = zone.GetGameObject().AddComponent<ChangeMusicTrigger>();
    // Both fields are filled before the first step, so the component already has its theme and its
    // trigger when frames start to run.
    SetField(change, "_newMusic", MusicType::CityBattle);
    SetField(change, "_trigger", engine::Ref<PlayerTrigger>(zone));
    auto& hero = MakeItem<Player>("Hero");
    engine.Step(2);

    MoveTo(hero, 0.0f);
    engine.Step(2);
    EXPECT_EQ(ambience.themes, (std::vector<MusicType>{MusicType::CityBattle}));
    EXPECT_FALSE(zone.GetGameObject().ActiveSelf()) << "the zone stays off for the rest of the scene";
    // The hero still stands in the zone's place, yet the count is 0, because a trigger that is
    // switched off lets go of everything inside.
    EXPECT_EQ(zone.EnteredItemsCount(), 0);

    // Walks out and back in; a zone that was still active would record a second theme here.
    MoveTo(hero, 10.0f);
    engine.Step(2);
    MoveTo(hero, 0.0f);
    engine.Step(2);
    EXPECT_EQ(ambience.themes.size(), 1u);
}

} // namespace
