/*
 * Fetches the key's text from the table, changes its letter case and writes it to a UI text
 * component. The component is looked up before the text, because its own words are what remains
 * when the key is missing.
 */
#include "game/sdk/Pexilo/Texts/PexiloLocalizationText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalization.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace PexiloSpace
{

namespace
{

// The SDK's texts come in many scripts: letters are cased by Unicode's rules, not by byte.
std::string Transformed(const std::string& text, TextTransformation transformation)
{
    if (transformation == TextTransformation::AsIs)
        return text;
    icu::UnicodeString letters = icu::UnicodeString::fromUTF8(text);
    // The root locale makes the casing the same on every device; under Turkish rules "i" would
    // become a dotted capital.
    if (transformation == TextTransformation::ToLower)
        letters.toLower(icu::Locale::getRoot());
    else
        letters.toUpper(icu::Locale::getRoot());
    std::string result;
    letters.toUTF8String(result);
    return result;
}

} // namespace

void PexiloLocalizationText::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("key", key);
    visitor("textTransformation", textTransformation);
    visitor("textComponent", textComponent);
}

void PexiloLocalizationText::UpdateText()
{
    if (!textComponent)
        textComponent = GetGameObject().GetComponent<engine::Text>();
    std::string text = PexiloLocalization::GetLocalizedText(key);
    // Asked right after the lookup, because the flag belongs to the latest one. The "NOT
    // FOUND[...]" text is dropped here, and the kept words still go through the casing below.
    if (PexiloLocalization::keyNotFound())
        text = textComponent ? textComponent->GetText() : std::string();
    text = Transformed(text, textTransformation);
    if (!textComponent)
    {
        engine::Log::Error("No Text component attached!!", this);
        return;
    }
    textComponent->SetText(text);
}

} // namespace PexiloSpace
