#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine
{

// Raises onClick when a pointer that went down on it comes up on it, while it is interactable.
class Button final : public Selectable, public IPointerClickHandler
{
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
