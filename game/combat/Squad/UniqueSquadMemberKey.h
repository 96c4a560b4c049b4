#pragma once

#include "engine/serialize/Asset.h"

#include <string>

namespace Quorvane::Combat::PlayerSquad
{

// The story key of a soldier that must exist at most once (a rescued or scripted one); members carry it as
// their optional unique key.
class UniqueSquadMemberKey final : public engine::Asset
{
public:
    const std::string& UniqueSoldierKey() const { return _uniqueSoldierKey; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _uniqueSoldierKey = "new_unique_soldier";
};

} // namespace Quorvane::Combat::PlayerSquad
