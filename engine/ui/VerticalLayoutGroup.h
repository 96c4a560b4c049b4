#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine
{

// Children one under another, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine
