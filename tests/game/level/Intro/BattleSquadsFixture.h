#pragma once

// The intro's fighting pieces over the content's soldiers in the squad sandbox: enemy squads of the test's own,
// the sandbox's squad led by the hero, its arrows and their follower, and a mission panel the test hands its main
// canvas.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Text.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "tests/game/level/Progression/MainCity/ScriptedPiecesFixture.h"
#include "tests/game/ui/Missions/MissionPanelBuilder.h"

#include <cmath>
#include <memory>
#include <vector>

namespace QuorvaneTests
{

class BattleSquadsTest : public ScriptedPiecesTest
{
protected:
    using CombatAI = Quorvane::AI::Combat::CombatAI;
    using CombatSquad = Quorvane::Combat::CombatSquad;
    using ArrowPathVisualization = Quorvane::Environment::PointingArrows::ArrowPathVisualization;
    using ArrowsToLevelProgression = Quorvane::Environment::PointingArrows::ArrowsToLevelProgression;
    using MissionDisplayUI = Quorvane::UI::Missions::MissionDisplayUI;

    void Started() override
    {
        ScriptedPiecesTest::Started();
        secondDialog =
            engine::AssetDatabase::Current().Load<Quorvane::Dialogs::DialogData>("dialogs/Sandbox/VillagerTwoLines");
    }

    // Soldiers of the content's template in a row far from the hero, led by one more when asked.
    CombatSquad& MakeEnemySquad(const char* name, int soldiersCount, bool withLeader,
                                const engine::Vector3& at = Away + engine::Vector3{0.0f, 0.0f, 16.0f})
    {
        CombatSquad& squad = Scene().CreateGameObject(name).AddComponent<CombatSquad>();
        enemies.clear();
        for (int i = 0; i < soldiersCount; ++i)
        {
            Character& fighter =
                MakeCharacter("Combat/SquadSoldier", at + engine::Vector3{3.0f * static_cast<float>(i), 0.0f, 0.0f});
            enemies.push_back(&fighter);
            squad.AddNewSoldier(AiOf(fighter));
        }
        enemyLeader = nullptr;
        if (withLeader)
        {
            enemyLeader = &MakeCharacter("Combat/SquadSoldier", at + engine::Vector3{0.0f, 0.0f, 4.0f});
            squad.SetLeader(*enemyLeader->Combat());
        }
        squad.Initialize();
        return squad;
    }

    static CombatAI& AiOf(Character& character) { return *dynamic_cast<CombatAI*>(character.GetCharacterAI()); }

    static CombatSquad& HeroSquad()
    {
        auto* creator = Quorvane::Core::LevelServices::GetService<Quorvane::Combat::PlayerSquad::PlayerSquadCreator>();
        return *creator->MainPlayerSquad();
    }
    static ArrowPathVisualization& Path()
    {
        return *Quorvane::Core::LevelServices::GetService<ArrowPathVisualization>();
    }
    static ArrowsToLevelProgression& Follower()
    {
        return *Quorvane::Core::LevelServices::GetService<ArrowsToLevelProgression>();
    }
    static bool PointsAt(const Character& character)
    {
        const engine::Vector3 at = character.Position();
        const engine::Vector3& target = Path().TargetPosition();
        return Path().IsShowingPath() && std::abs(target.x - at.x) < 0.5f && std::abs(target.z - at.z) < 0.5f;
    }

    // A mission panel laid out as the prefab, following a progression of one step of the test's hand, handed to the
    // sandbox's main canvas (which has none of its own).
    MissionDisplayUI& GivePanel()
    {
        HandStep& step = MakeHandStep("PanelStep", false);
        LevelProgression& progression = Play({&step});
        panelParts = QuorvaneTests::BuildMissionPanel(Scene());
        panel = panelParts.panel;
        panel->Construct(progression);
        panel->Initialize();
        SetField(On<Quorvane::UI::MainCanvas>("MainCanvas"), "_missionsDisplay", engine::Ref<MissionDisplayUI>(*panel));
        return *panel;
    }
    bool PanelLineShown() const { return panel && panelParts.CurrentShown(); }

    std::vector<Character*> enemies;
    Character* enemyLeader = nullptr;
    MissionDisplayUI* panel = nullptr;
    QuorvaneTests::MissionPanelParts panelParts;
    engine::Ref<Quorvane::Dialogs::DialogData> secondDialog;
};

} // namespace QuorvaneTests
