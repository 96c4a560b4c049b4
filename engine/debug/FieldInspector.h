#pragma once

#include "engine/serialize/FieldType.h"

#include <string>

namespace engine
{

// Shows an object's designer-set fields as Dear ImGui widgets, editable where the type allows it.
class FieldInspector final : public FieldVisitor
{
public:
    void Visit(std::string_view name, const FieldType& type, void* field) override;

private:
    std::string _label;
    int _id = 0;
};

} // namespace engine
