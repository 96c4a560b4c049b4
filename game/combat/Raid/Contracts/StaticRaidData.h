#pragma once

#include "engine/serialize/Asset.h"

#include <string>

namespace Quorvane::Core::Raids
{

// One raid as designers set it. Its scene, rewards and timings come with the raids; so far it is known by its key.
class StaticRaidData final : public engine::Asset
{
public:
    // The raid's identity in saves.
    const std::string& UniqueRaidKey() const { return _uniqueRaidKey; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _uniqueRaidKey = "raid_key";
};

} // namespace Quorvane::Core::Raids
