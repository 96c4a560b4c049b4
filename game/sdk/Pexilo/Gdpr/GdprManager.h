#pragma once

#include <string_view>

namespace PexiloSpace
{

// The player's consent to personalised ads, kept in the preferences store for the installation.
class GdprManager
{
public:
    // Where the legal links go when the SDK's text table has no rows for them.
    static constexpr std::string_view gdprTermOfUseLink = "";
    static constexpr std::string_view gdprPrivacyPolicyLink = "";
    static constexpr std::string_view ConsentKey = "GDPRConsent";

    // True when "GDPRConsent" holds 1.
    static bool gdprConsent();
    // Stores 1 or 0 under "GDPRConsent" and writes the preferences store at once.
    static void gdprConsent(bool consent);

    // Makes the consent window and opens it when no consent is stored yet.
    static void init();
    static void Initialization();
};

} // namespace PexiloSpace
