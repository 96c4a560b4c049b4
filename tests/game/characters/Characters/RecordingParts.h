/*
 * Test doubles for a character's movement, visual, animator, AI and data user, plus a character
 * whose own hook is recorded. A test hands one Journal to several of them by raw pointer, so their
 * entries land in one vector in call order. The note functions run inside the hook that writes the
 * entry, and their text is joined to it, so they show the state at that moment. The test owns the
 * journal and must keep it alive for as long as the parts can still be called.
 */
#pragma once

// Character parts that write what is done to them, and what they saw of the character at that moment, into one
// journal, so that tests can read the order in which a character wires and starts its parts.

#include "engine/core/GameObject.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "tests/game/characters/support/NeutralMovement.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Characters::Tests
{

using Journal = std::vector<std::string>;

class RecordingMovement final : public QuorvaneTests::NeutralMovement
{
public:
    // While this is null, Write drops its entries, so a test can leave the part unrecorded.
    Journal* journal = nullptr;
    std::string onConstructedNote;
    std::string onInitializedNote;

    // The entry is written first and the data then goes to the base setter, so the movement still
    // receives its data while being recorded.
    void SetMovementData(MovementData* data) override
    {
        Write("Movement.SetMovementData");
        CharacterMovementBase::SetMovementData(data);
    }

    // What the test wants written at Construct and Initialize, read from the character at that moment.
    std::function<std::string()> constructNote = [] { return std::string(); };
    // The default returns an empty string, which leaves the bare entry name. A replacement must be
    // callable, since invoking an empty std::function throws.
    std::function<std::string()> initializeNote = [] { return std::string(); };

protected:
    // A note that returns "(ready)" gives the entry "Movement.Construct(ready)", so notes bring
    // their own brackets or separator.
    void OnConstructed(Character&) override { Write("Movement.Construct" + constructNote()); }
    void OnInitialized() override { Write("Movement.Initialize" + initializeNote()); }
    void OnMovementSpeedMultiplierChanged(float) override {}
    void OnRotationSpeedMultiplierChanged(float) override {}
    void OnLogicBecameDisabled() override { Write("Movement.DisableLogic"); }
    void OnLogicBecameEnabled() override { Write("Movement.EnableLogic"); }

private:
    void Write(const std::string& entry)
    {
        if (journal)
            journal->push_back(entry);
    }
};

class RecordingVisual final : public Visual::CharacterWorkerVisual
{
public:
    Journal* journal = nullptr;
    // Null until SetNewCharacter runs. Initialize reads the health through it.
    Character* character = nullptr;
    int blocksPushed = 0;
    engine::Color lastTint{0.0f, 0.0f, 0.0f, 0.0f};
    Visual::CharacterData* meshData = nullptr;

    void Initialize() override
    {
        // A health of -1 in the entry means that Initialize came before SetNewCharacter, so wrong
        // wiring order shows in the journal instead of crashing on a null character.
        Write("Visual.Initialize(health=" + std::to_string(character ? character->Health().Health() : -1) + ")");
    }
    void SetNewCharacter(Character& newCharacter) override
    {
        character = &newCharacter;
        Write("Visual.SetNewCharacter");
    }
    void EnableLogic() override { Write("Visual.EnableLogic"); }
    void DisableLogic() override { Write("Visual.DisableLogic"); }
    void SetHoldPoints(engine::Component&, engine::Component&) override { Write("Visual.SetHoldPoints"); }
    // Pushes are counted and leave no journal entry. The result of the tint lookup is ignored, so
    // blocksPushed also rises for a block that carries no tint.
    void SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block) override
    {
        ++blocksPushed;
        block.TryGetColor(engine::Shader::PropertyToID("_VertexTintColor"), lastTint);
    }
    void SetVisualMeshData(Visual::CharacterData& data) override
    {
        // Keeps the address and no copy, so the data must outlive the reads a test makes through
        // meshData.
        meshData = &data;
        Write("Visual.SetVisualMeshData");
    }

private:
    void Write(const std::string& entry)
    {
        if (journal)
            journal->push_back(entry);
    }
};

class RecordingAnimator final : public CharacterAnimator
{
public:
    Journal* journal = nullptr;
    // Starts as AlwaysAnimate, so a test that expects this very value cannot tell a call from no
    // call.
    engine::AnimatorCullingMode cullMode = engine::AnimatorCullingMode::AlwaysAnimate;

    void Initialize() override { Write("Animator.Initialize"); }
    void ApplyMultipliers(CharacterMultipliersStaticData*) override { Write("Animator.ApplyMultipliers"); }
    // The arguments are not recorded; the entry shows that an animation was asked for, not which
    // one.
    void PlayCustomAnimation(int, CharacterAnimationLayer, float) override { Write("Animator.PlayCustomAnimation"); }
    void SetAnimatorCullMode(engine::AnimatorCullingMode mode) override { cullMode = mode; }

private:
    void Write(const std::string& entry)
    {
        if (journal)
            journal->push_back(entry);
    }
};

class RecordingAI final : public CharacterAI
{
public:
    // Must be set before the first hook runs, as the hooks write through it directly.
    Journal* journal = nullptr;
    std::function<std::string()> initializeNote = [] { return std::string(); };

protected:
    void OnInitialized() override { journal->push_back("AI.OnInitialized" + initializeNote()); }
    void OnLogicBecameEnabled() override { journal->push_back("AI.OnLogicBecameEnabled"); }
    void OnLogicBecameDisabled() override { journal->push_back("AI.OnLogicBecameDisabled"); }
};

class RecordingDataUser final : public engine::Component, public ICharacterDataUser
{
public:
    Journal* journal = nullptr;
    std::function<std::string()> constructNote = [] { return std::string(); };
    std::function<std::string()> initializeNote = [] { return std::string(); };

    // The construct note belongs to this call: for a data user, being given its character is the
    // construct step.
    void SetNewCharacter(Character&) override { journal->push_back("DataUser.SetNewCharacter" + constructNote()); }
    void Initialize() override { journal->push_back("DataUser.Initialize" + initializeNote()); }
    void OnLogicEnabled() override {}
    void OnLogicDisabled() override {}
};

// A character whose own hook is written down.
class RecordingCharacter final : public Character
{
public:
    Journal* journal = nullptr;

protected:
    // Its place among the parts' entries shows whether they were initialised before or after the
    // character's own hook.
    void OnInitialized() override { journal->push_back("Character.OnInitialized"); }
};

} // namespace Quorvane::Characters::Tests
