/*
 * Turns a key's text name into a KeyCode, ignoring case. TryParseKeyCode lowers the name, then
 * tries a single character, a function key and last the NamedKeys table. The first two compute the
 * code by arithmetic, so they depend on how KeyCode is numbered. The output is written only when a
 * name matches.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine
{

namespace
{
struct NamedKey
{
    std::string_view name;
    KeyCode key;
};

// Names must be lower case here, because they are compared with the lowered input. Two names may
// share a key, as "return" and "enter" do.
constexpr std::array NamedKeys{
    NamedKey{"backspace", KeyCode::Backspace},
    NamedKey{"tab", KeyCode::Tab},
    NamedKey{"return", KeyCode::Return},
    NamedKey{"enter", KeyCode::Return},
    NamedKey{"escape", KeyCode::Escape},
    NamedKey{"space", KeyCode::Space},
    NamedKey{"delete", KeyCode::Delete},
    NamedKey{"up", KeyCode::UpArrow},
    NamedKey{"down", KeyCode::DownArrow},
    NamedKey{"left", KeyCode::LeftArrow},
    NamedKey{"right", KeyCode::RightArrow},
    NamedKey{"insert", KeyCode::Insert},
    NamedKey{"home", KeyCode::Home},
    NamedKey{"end", KeyCode::End},
    NamedKey{"page up", KeyCode::PageUp},
    NamedKey{"page down", KeyCode::PageDown},
    NamedKey{"left shift", KeyCode::LeftShift},
    NamedKey{"right shift", KeyCode::RightShift},
    NamedKey{"left ctrl", KeyCode::LeftControl},
    NamedKey{"right ctrl", KeyCode::RightControl},
    NamedKey{"left alt", KeyCode::LeftAlt},
    NamedKey{"right alt", KeyCode::RightAlt},
    NamedKey{"backquote", KeyCode::BackQuote},
    NamedKey{"mouse 0", KeyCode::Mouse0},
    NamedKey{"mouse 1", KeyCode::Mouse1},
    NamedKey{"mouse 2", KeyCode::Mouse2},
};
} // namespace

bool TryParseKeyCode(std::string_view name, KeyCode& out)
{
    std::string lower(name);
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // One-character names are settled here either way, so a lone "f" is the letter and never
    // reaches the function key branch.
    if (lower.size() == 1)
    {
        const char c = lower[0];
        // Letters, digits and the printable punctuation keys are their own codes.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            std::string_view("`',-./;=[\\] ").find(c) != std::string_view::npos)
        {
            out = static_cast<KeyCode>(c);
            return true;
        }
        return false;
    }
    if (lower.size() >= 2 && lower[0] == 'f')
    {
        const std::string digits = lower.substr(1);
        // Checking for digits and length first keeps stoi from throwing. "f13" passes this test,
        // fails the range below, finds no table entry and returns false.
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2)
        {
            const int n = std::stoi(digits);
            if (n >= 1 && n <= 12)
            {
                // Needs F1 to F12 to be consecutive in KeyCode: "f5" gives F1 + 4.
                out = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
                return true;
            }
        }
    }
    for (const NamedKey& k : NamedKeys)
        if (k.name == lower)
        {
            out = k.key;
            return true;
        }
    return false;
}

} // namespace engine
