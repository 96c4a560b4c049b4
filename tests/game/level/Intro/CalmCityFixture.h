#pragma once

// The squad sandbox as the game loads it (hero, speech bubbles, arrows, main canvas), with the intro's calm-city
// pieces of the test's own placed on its free ground (x from -18 to 18, z from -18 to -8), lines of the test's own
// that stay 1 s, and a record of the times things happen.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/VectorExtensions.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

class CalmCityTest : public CharacterStepsTest
{
protected:
    using DialogData = Quorvane::Dialogs::DialogData;
    using DialogPlayer = Quorvane::UI::SpeechBubbles::DialogPlayer;

    // A line of its own, shown 1 s after it has typed.
    DialogData& MakeLine(const std::string& text)
    {
        auto& line = *_lines.emplace_back(std::make_unique<DialogData>());
        line.SetName(text);
        SetField(line, "_messages", std::vector<std::string>{text});
        SetField(line, "_waitTimeBeforeHide", 1.0f);
        return line;
    }

    // An empty node at the point, facing +x.
    engine::Transform& MakePoint(const std::string& name, const engine::Vector3& at)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(engine::Quat::Euler(engine::Vector3{0.0f, 90.0f, 0.0f}));
        return object.GetTransform();
    }

    Character& MakeVillager(const engine::Vector3& at) { return MakeCharacter("Characters/Villager", at); }

    // The dialog in the bubble over the speaker; null while it shows none.
    static const DialogData* Saying(DialogPlayer* speaker)
    {
        Quorvane::UI::SpeechBubbles::SpeechBubble* bubble = speaker ? speaker->SpeechBubble() : nullptr;
        return speaker && speaker->HasSpeechBubble() && bubble ? bubble->CurrentDialog() : nullptr;
    }
    static const DialogData* Saying(Character& character) { return Saying(character.GetDialogPlayer()); }

    static float DistanceXZ(const Character& character, const engine::Transform& point)
    {
        return Quorvane::Helpers::VectorExtensions::DistanceXZ(character.Position(), point.Position());
    }

    // The hero stands on the point at once, his own walking stopped; a few frames let the triggers see him.
    void PutHeroStillAt(const engine::Vector3& at)
    {
        Hero().Movement()->TeleportTo(at, engine::Vector3{0.0f, 0.0f, 1.0f});
        Hero().Movement()->ForceStopMovement();
        t->StepSeconds(0.2);
    }

    // Steps `seconds` frame by frame; the times (from now, to a tenth) at which `happened` turned true.
    std::vector<double> TimesOf(const std::function<bool()>& happened, double seconds)
    {
        std::vector<double> times;
        bool before = happened();
        const int frames = static_cast<int>(seconds / t->FrameTime() + 0.5);
        for (int frame = 1; frame <= frames; ++frame)
        {
            t->Step();
            const bool now = happened();
            if (now && !before)
                times.push_back(std::round(frame * t->FrameTime() * 10.0) / 10.0);
            before = now;
        }
        return times;
    }

private:
    std::vector<std::unique_ptr<DialogData>> _lines;
};

} // namespace QuorvaneTests
