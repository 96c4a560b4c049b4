/*
 * Draws reflected fields as Dear ImGui widgets and applies edits during the call that draws them.
 * Visit picks the widget from the field's kind, and containers, structs, optionals and polymorphic
 * objects lead back into Visit for what they hold, so the widgets nest as the data does. Contents
 * behind a tree node are visited only while that node is open. It must run inside an ImGui frame,
 * with a window to draw into.
 */
#include "engine/debug/FieldInspector.h"

#include "engine/core/Object.h"
#include "engine/math/Quat.h"

#include <cstdint>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <string>

namespace engine
{

void FieldInspector::Visit(std::string_view name, const FieldType& type, void* field)
{
    // Dear ImGui needs a terminated string and a string_view need not be one, hence the copy. A
    // nested Visit overwrites this buffer, so label must not be read after recursing.
    _label.assign(name.data(), name.size());
    // The running number keeps widgets apart when two fields share a name, such as the "x" of two
    // sibling structs.
    ImGui::PushID(++_id);
    const char* label = _label.c_str();
    switch (type.kind)
    {
    case FieldKind::Bool: ImGui::Checkbox(label, static_cast<bool*>(field)); break;
    case FieldKind::Int:
        // Only plain ints are edited in place; other integer widths are shown.
        if (type.setInt == FieldTypeOf<int>().setInt) // also ints with designer limits
            ImGui::DragInt(label, static_cast<int*>(field));
        else
            ImGui::LabelText(label, "(integer)");
        break;
    case FieldKind::Int64: ImGui::DragScalar(label, ImGuiDataType_S64, field); break;
    case FieldKind::Float: ImGui::DragFloat(label, static_cast<float*>(field), 0.01f); break;
    case FieldKind::Double: ImGui::DragScalar(label, ImGuiDataType_Double, field, 0.01f); break;
    case FieldKind::String: ImGui::InputText(label, static_cast<std::string*>(field)); break;
    case FieldKind::Enum:
    {
        // A value that matches no enumerator previews as "?" and stays unchanged until the user
        // picks an entry. With two names for one value, the later name is previewed.
        const std::int64_t current = type.getEnum(field);
        const char* preview = "?";
        for (std::size_t i = 0; i < type.enumCount; ++i)
            if (type.enumValues[i].value == current)
                preview = type.enumValues[i].name;
        if (ImGui::BeginCombo(label, preview))
        {
            for (std::size_t i = 0; i < type.enumCount; ++i)
                if (ImGui::Selectable(type.enumValues[i].name, type.enumValues[i].value == current))
                    type.setEnum(field, type.enumValues[i].value);
            ImGui::EndCombo();
        }
        break;
    }
    // The vector, colour and rectangle widgets get the address of the first component and write
    // the following ones through it, so those members must stay adjacent and in order.
    case FieldKind::Vector2: ImGui::DragFloat2(label, &static_cast<Vector2*>(field)->x, 0.01f); break;
    case FieldKind::Vector3: ImGui::DragFloat3(label, &static_cast<Vector3*>(field)->x, 0.01f); break;
    case FieldKind::Vector4: ImGui::DragFloat4(label, &static_cast<Vector4*>(field)->x, 0.01f); break;
    case FieldKind::Vector2Int: ImGui::DragInt2(label, &static_cast<Vector2Int*>(field)->x); break;
    case FieldKind::Vector3Int: ImGui::DragInt3(label, &static_cast<Vector3Int*>(field)->x); break;
    case FieldKind::Quaternion:
    {
        auto* q = static_cast<Quaternion*>(field);
        Vector3 euler = Quat::ToEuler(*q);
        // The rotation is written back only after an edit. Converting to angles and back every
        // frame could alter a quaternion nobody touched.
        if (ImGui::DragFloat3(label, &euler.x, 0.5f))
            *q = Quat::Euler(euler);
        break;
    }
    case FieldKind::Color: ImGui::ColorEdit4(label, &static_cast<Color*>(field)->r); break;
    case FieldKind::Rect: ImGui::DragFloat4(label, &static_cast<Rect*>(field)->x, 0.01f); break;
    case FieldKind::Curve: ImGui::LabelText(label, "(curve)"); break;
    case FieldKind::List:
    {
        const std::size_t count = type.size(field);
        if (ImGui::TreeNode(label, "%s [%zu]", label, count))
        {
            for (std::size_t i = 0; i < count; ++i)
                Visit(std::to_string(i), *type.element, type.at(field, i));
            ImGui::TreePop();
        }
        break;
    }
    case FieldKind::Ref:
    {
        const Object* target = type.getRef(field);
        ImGui::LabelText(label, "%s", target ? target->Name().c_str() : "None");
        break;
    }
    case FieldKind::Map:
    {
        const std::size_t count = type.size(field);
        if (ImGui::TreeNode(label, "%s {%zu}", label, count))
        {
            for (std::size_t i = 0; i < count; ++i)
            {
                // An entry becomes two rows with the same index, "key 0" and "value 0".
                Visit("key " + std::to_string(i), *type.key, type.keyAt(field, i));
                Visit("value " + std::to_string(i), *type.element, type.at(field, i));
            }
            ImGui::TreePop();
        }
        break;
    }
    case FieldKind::Polymorphic:
        if (Serializable* object = type.getObject(field))
        {
            if (ImGui::TreeNode(label))
            {
                object->Reflect(*this);
                ImGui::TreePop();
            }
        }
        else
            ImGui::LabelText(label, "None");
        break;
    case FieldKind::Optional:
        // A filled optional shows its element under the field's own name, with no extra tree
        // level.
        if (type.size(field) == 0)
            ImGui::LabelText(label, "None");
        else
            Visit(name, *type.element, type.at(field, 0));
        break;
    case FieldKind::Struct:
        if (ImGui::TreeNode(label))
        {
            type.reflect(field, *this);
            ImGui::TreePop();
        }
        break;
    }
    // Each case must leave the switch by break to reach this; an early return would leave the ID
    // pushed.
    ImGui::PopID();
}

} // namespace engine
