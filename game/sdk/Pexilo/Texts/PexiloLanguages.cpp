#include "game/sdk/Pexilo/Texts/PexiloLanguages.h"

#include "engine/platform/SystemLanguage.h"

namespace PexiloSpace
{

std::string_view ToString(PexiloLanguages language)
{
    // The engine names the shared numbers; the SDK spells 18 its own way and adds Hindi.
    switch (language)
    {
    case PexiloLanguages::Hugarian: return "Hugarian";
    case PexiloLanguages::Hindi: return "Hindi";
    default: break;
    }
    const int value = static_cast<int>(language);
    if (value < 0 || value > static_cast<int>(engine::SystemLanguage::Unknown))
        return {};
    return engine::ToString(static_cast<engine::SystemLanguage>(value));
}

} // namespace PexiloSpace
