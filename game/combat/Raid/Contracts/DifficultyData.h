#pragma once

#include "engine/math/Color.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/Difficulty.h"

#include <string>

namespace Quorvane::Core::Raids
{

// How the raid windows show one difficulty: its name and colour.
struct DifficultyData
{
    std::string Name;
    Raids::Difficulty Difficulty = Raids::Difficulty::Easy;
    engine::Color Color = engine::Color::White();

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("Name", Name);
        visitor("Difficulty", Difficulty);
        visitor("Color", Color);
    }
};

} // namespace Quorvane::Core::Raids
