/*
 * Checks which locale MessagesLocale picks from three values passed as arguments, and what
 * ReadDeviceData reports. The locale cases are a fixed table; the device data comes from the
 * machine running the test, so only its form is checked.
 */
#include "app/DeviceData.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// A null pointer stands for a variable that isn't set. An empty string is passed over in the same
// way, as the third row shows.
struct EnvironmentCase
{
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* locale;
};

class MessagesLocaleTest : public ::testing::TestWithParam<EnvironmentCase>
{
};

TEST_P(MessagesLocaleTest, TheFirstSetVariableInPosixOrderNamesTheLocale)
{
    const EnvironmentCase& c = GetParam();
    EXPECT_EQ(Quorvane::App::MessagesLocale(c.lcAll, c.lcMessages, c.lang), c.locale);
}

INSTANTIATE_TEST_SUITE_P(Environments, MessagesLocaleTest,
                         ::testing::Values(EnvironmentCase{"fr_FR", "de_DE", "es_ES", "fr_FR"},
                                           EnvironmentCase{nullptr, "de_DE", "es_ES", "de_DE"},
                                           EnvironmentCase{"", "", "es_ES.UTF-8", "es_ES.UTF-8"},
                                           EnvironmentCase{nullptr, nullptr, nullptr, ""}));

TEST(DeviceDataTest, TheMachineIsReadAndTheIdIsFreshHex)
{
    const engine::DeviceInfo device = Quorvane::App::ReadDeviceData();
    EXPECT_FALSE(device.model.empty());
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(device.operatingSystem.rfind("Linux ", 0), 0u) << device.operatingSystem;
    ASSERT_EQ(device.uniqueIdentifier.size(), 32u);
    EXPECT_EQ(device.uniqueIdentifier.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(Quorvane::App::RandomHexId(), Quorvane::App::RandomHexId());
}
} // namespace
