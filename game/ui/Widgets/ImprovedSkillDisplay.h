#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace Quorvane::UI::Details
{

// One line of what an upgrade improves: the skill's icon (set in the prefab), its name and the added amount.
class ImprovedSkillDisplay final : public engine::Component
{
public:
    // The amount in place of {0} of the format ("+3" by default).
    void SetAmount(int amount);
    void SetSkillName(std::string_view skillName);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _icon;
    std::string _addedAmountFormat = "+{0}";
    engine::Ref<engine::Text> _addedAmountLabel;
    engine::Ref<engine::Text> _skillNameLabel;
    std::string _textBuffer;
};

} // namespace Quorvane::UI::Details
