#pragma once

#include "engine/serialize/Asset.h"

#include <string>

namespace Quorvane::Characters
{

// A kind of work a character can do. Compared by identity: the asset itself is the kind.
class WorkType final : public engine::Asset
{
public:
    const std::string& FancyName() const { return _fancyName; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _fancyName = "New WorkType";
};

} // namespace Quorvane::Characters
