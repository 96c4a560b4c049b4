#pragma once

// Stand-ins for what the workers' AIs read of a scene: a job registry, movements that stand where the test says
// and an animation driver that writes down what it is asked to play.

#include "engine/core/Component.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/economy/CraftBenches/Contracts/ICraftBench.h"
#include "game/economy/WorldJobs/Contracts/ILevelWorldJobs.h"
#include "tests/game/characters/support/NeutralMovement.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Quorvane::Characters::Tests
{

// Records every walk; stands at a target only when the test says so.
class WalkingMovement final : public QuorvaneTests::NeutralMovement
{
public:
    void MoveTo(const engine::Vector3& position, const engine::Vector3& forward) override
    {
        moves.push_back(position);
        lastForward = forward;
    }
    void SetTargetRotation(const engine::Vector3& forward) override { rotations.push_back(forward); }
    bool IsStandingAt(const engine::Vector3&) const override { return standing; }
    void TeleportTo(const engine::Vector3& position, const engine::Vector3& forward) override
    {
        teleports.emplace_back(position, forward);
    }

    std::vector<engine::Vector3> moves;
    std::vector<engine::Vector3> rotations;
    std::vector<std::pair<engine::Vector3, engine::Vector3>> teleports;
    engine::Vector3 lastForward{0.0f};
    bool standing = false;
};

// Writes down the states asked for, by hash and layer, and plays nothing.
class RecordingAnimator final : public Animations::CharacterAnimator
{
public:
    struct Play
    {
        int hash;
        CharacterAnimationLayer layer;
    };

    void PlayCustomAnimation(int animationHash, CharacterAnimationLayer layer, float) override
    {
        plays.push_back({animationHash, layer});
    }
    int Count(std::string_view name) const
    {
        const int hash = Helpers::AnimationsCharacter::GetHash(name);
        int count = 0;
        for (const Play& play : plays)
            count += play.hash == hash ? 1 : 0;
        return count;
    }
    bool LastIs(std::string_view name) const
    {
        return !plays.empty() && plays.back().hash == Helpers::AnimationsCharacter::GetHash(name);
    }

    std::vector<Play> plays;
};

// A registry that lists what the test gives it.
class FakeLevelWorldJobs final : public engine::Component, public WorldJobs::ILevelWorldJobs
{
public:
    const std::vector<engine::Ref<WorldJobs::IWorldJob>>& ActiveJobs() const override { return active; }
    JobEvent& OpenedNewJob() override { return openedNewJob; }
    bool HasActiveCraftBench(const WorldJobs::CraftBenches::CraftBenchData* data,
                             WorldJobs::CraftBenches::ICraftBench*& craftBench) const override
    {
        for (auto it = benches.rbegin(); it != benches.rend(); ++it)
            if (it->second == data)
            {
                craftBench = it->first;
                return true;
            }
        craftBench = nullptr;
        return false;
    }
    BenchEvent& OpenedNewCraftBench() override { return openedNewCraftBench; }

    void Open(WorldJobs::CraftBenches::ICraftBench& bench, WorldJobs::CraftBenches::CraftBenchData* data)
    {
        benches.emplace_back(&bench, data);
        openedNewCraftBench.Raise(bench, data);
    }

    std::vector<engine::Ref<WorldJobs::IWorldJob>> active;
    std::vector<std::pair<WorldJobs::CraftBenches::ICraftBench*, WorldJobs::CraftBenches::CraftBenchData*>> benches;
    JobEvent openedNewJob;
    BenchEvent openedNewCraftBench;
};

} // namespace Quorvane::Characters::Tests
