#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"

#include <string>

namespace PexiloSpace
{

// A button of the consent window that opens one legal link, named by its key in the SDK's text table.
struct GdprLinkButton
{
    engine::Ref<engine::Button> _button;
    std::string _urlKey;

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("_button", _button);
        visitor("_urlKey", _urlKey);
    }
};

} // namespace PexiloSpace
