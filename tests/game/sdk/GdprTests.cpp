// The consent window: which of its four variants a request shows, what an accept stores and leaves behind, the
// close button, and where its link buttons go.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/RecordingAdConsentSdk.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/sdk/Pexilo/Gdpr/GdprManager.h"
#include "game/sdk/Pexilo/Gdpr/GdprPopup.h"
#include "game/sdk/Pexilo/Remote/LocalizationData.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalization.h"
#include "tests/content/ContentFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::LogLevel;
using PexiloSpace::GdprManager;
using PexiloSpace::GdprPopup;
using PexiloSpace::LocalizationData;
using PexiloSpace::PexiloLocalization;

// Child objects below "Window". ShownVariants() reports in this order, and each name must exist in
// the window, since its lookup is used unchecked.
const std::vector<std::string> Variants{"ReleaseWindowWithAccept", "ReleaseWindowWithClose", "TestWindowWithAccept",
                                        "TestWindowWithClose"};

// A table row with only its key and English text set; the other fields keep their defaults.
LocalizationData Row(const std::string& code, const std::string& en)
{
    LocalizationData row;
    row.code = code;
    row.en = en;
    return row;
}

// The two rows that together bring the release layout. With either one missing the window falls
// back to the test layout.
std::vector<LocalizationData> LegalLinks(const std::string& terms, const std::string& privacy)
{
    return {Row("gdpr_term_of_use_link", terms), Row("gdpr_privacy_policy_link", privacy)};
}

class GdprPopupTest : public QuorvaneTests::ContentFixture
{
protected:
    GdprPopupTest() { t.LoadScene("Sandbox"); }

    // The window's objects "[GdprPopup]" among the kept ones.
    std::vector<engine::GameObject*> Windows()
    {
        // Hidden windows are listed as well, in the order of the scene's roots. The tests take
        // back() as the newest one, so a count of 2 after an accept means the old hidden window
        // and a new one.
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* root : t->Scenes().PersistentScene().RootGameObjects())
            if (root->Name() == GdprPopup::ObjectName)
                found.push_back(root);
        return found;
    }
    engine::GameObject& Window()
    {
        // Skips the hidden windows, which matters after an accept, when the old one stays beside
        // its successor under the same name.
        engine::GameObject* live = nullptr;
        for (engine::GameObject* window : Windows())
            if (window->ActiveSelf())
                live = window;
        EXPECT_NE(live, nullptr) << "no open window";
        return *live;
    }
    // The active variants of the open window.
    std::vector<std::string> ShownVariants()
    {
        // Gathers every active variant instead of stopping at the first, so comparing the list
        // with a single name also proves that the other three are hidden.
        std::vector<std::string> shown;
        for (const std::string& name : Variants)
            if (Window().GetTransform().Find("Window/" + name)->GetGameObject().ActiveSelf())
                shown.push_back(name);
        return shown;
    }
    // Takes a path below "Window" and clicks through the UI as a player would. It suits tests with
    // a single window, because a second one has the same path.
    void Click(const std::string& below)
    {
        engine::UiDriver(t.GetEngine()).Click(std::string(GdprPopup::ObjectName) + "/Window/" + below);
    }
    void Show()
    {
        GdprPopup::ShowPopup();
        // The checks look at the window after a frame has run with it, not in the middle of the
        // request.
        t.Step(1);
    }
};

struct VariantCase
{
    // Whether the table holds both legal links.
    bool links;
    // Whether consent is already stored when the request comes.
    bool consented;
    std::string shown;
};

class GdprVariantTest : public GdprPopupTest, public ::testing::WithParamInterface<VariantCase>
{
};

TEST_P(GdprVariantTest, ARequestShowsTheVariantOfTheLinksAndTheConsent)
{
    const VariantCase& c = GetParam();
    // The table and the consent have to be in place before Show(), since the request picks the
    // variant from them.
    PexiloLocalization::Setup(c.links ? LegalLinks("https://example.com/terms", "https://example.com/privacy")
                                      : std::vector<LocalizationData>{});
    if (c.consented)
        GdprManager::gdprConsent(true);
    Show();
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_TRUE(Window().ActiveInHierarchy());
    EXPECT_EQ(ShownVariants(), std::vector<std::string>{c.shown});
    // The layout follows the links alone. Consent changes only the button, so both rows with links
    // expect true here.
    EXPECT_EQ(GdprPopup::getInstance().IsReleaseWindow(), c.links);
    ExpectQuiet(c.shown);
}

// All four combinations: the links choose between "ReleaseWindow" and "TestWindow", the consent
// between "WithAccept" and "WithClose".
INSTANTIATE_TEST_SUITE_P(Variants, GdprVariantTest,
                         ::testing::Values(VariantCase{true, false, "ReleaseWindowWithAccept"},
                                           VariantCase{true, true, "ReleaseWindowWithClose"},
                                           VariantCase{false, false, "TestWindowWithAccept"},
                                           VariantCase{false, true, "TestWindowWithClose"}));

TEST_F(GdprPopupTest, OneLinkIsNotEnoughForTheReleaseLayout)
{
    // Only the privacy row is given, so the terms button would have nowhere to lead.
    PexiloLocalization::Setup({Row("gdpr_privacy_policy_link", "https://example.com/privacy")});
    Show();
    EXPECT_EQ(ShownVariants(), std::vector<std::string>{"TestWindowWithAccept"});
}

TEST_F(GdprPopupTest, InTheGdprRegionTheAdSdksOwnDialogShowsInstead)
{
    // Set before the request. The window must then not be made at all, which is why the list is
    // checked for being empty and not merely for hidden windows.
    t.AdConsent().geography = engine::ConsentGeography::Gdpr;
    Show();
    EXPECT_EQ(t.AdConsent().dialogsShown, 1);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(GdprPopupTest, TheWindowIsKeptAcrossScenesAndARequestReusesIt)
{
    Show();
    // Loading a scene replaces the current one, while the window lives in the persistent scene.
    // The second request must find it there and add no other.
    t.LoadScene("Sandbox2");
    t.Step(1);
    Show();
    EXPECT_EQ(Windows().size(), 1u);
    EXPECT_EQ(ShownVariants(), std::vector<std::string>{"TestWindowWithAccept"});
}

// The parameter picks the layout: true for release with both links, false for the test layout with
// an empty table.
class GdprAcceptTest : public GdprPopupTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(GdprAcceptTest, AcceptStoresTheConsentAndTheNextRequestShowsTheCloseButton)
{
    const bool release = GetParam();
    const std::string layout = release ? "ReleaseWindow" : "TestWindow";
    PexiloLocalization::Setup(release ? LegalLinks("https://example.com/terms", "https://example.com/privacy")
                                      : std::vector<LocalizationData>{});
    Show();
    // Kept to tell the old window from the new one later. The accept hides the object without
    // destroying it, so the pointer stays good.
    engine::GameObject* first = &Window();
    engine::UiDriver ui(t.GetEngine());
    // Measured while one window exists, because the point is clicked a second time after the path
    // has come to fit two windows.
    const engine::Vector2 acceptAt =
        ui.ScreenCenter(std::string(GdprPopup::ObjectName) + "/Window/" + layout + "WithAccept/AcceptButton");
    ui.ClickAt(acceptAt);

    // Written through to the store at once, not at the next save.
    const auto& stored = static_cast<engine::MemoryPrefsBackend&>(*t.PrefsBackend()).Entries();
    // Stops the test if the key is absent, since at() would throw on the next line.
    ASSERT_TRUE(stored.contains("GDPRConsent"));
    EXPECT_EQ(std::get<int>(stored.at("GDPRConsent")), 1);
    EXPECT_TRUE(GdprManager::gdprConsent());
    // The whole list is compared, so the ad SDK is told exactly once.
    EXPECT_EQ(t.AdConsent().consentsSet, std::vector<bool>{true});
    // The window is hidden and only its component is gone.
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Windows().front(), first);
    EXPECT_FALSE(first->ActiveSelf());
    // Without its component the old object no longer counts as the popup, and the next request has
    // to build a new window. That is why the count below rises to 2.
    EXPECT_EQ(first->GetComponent<GdprPopup>(), nullptr);

    Show();
    ASSERT_EQ(Windows().size(), 2u) << "a fresh window";
    EXPECT_NE(&Window(), first);
    EXPECT_EQ(ShownVariants(), std::vector<std::string>{layout + "WithClose"});
    // Where the accept button was (the old window, still kept, holds the same path).
    ui.ClickAt(acceptAt);
    // The fresh window's close button lies at the same point as the accept button did, so this
    // click closes the new window.
    EXPECT_FALSE(Windows().back()->ActiveSelf());
    EXPECT_EQ(t.AdConsent().consentsSet, std::vector<bool>{true}) << "closing consents to nothing";
    ExpectQuiet(layout);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GdprAcceptTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return std::string(info.param ? "Release" : "Test"); });

TEST_F(GdprPopupTest, AnAcceptAndARequestInOneFrameGiveAFreshWindow)
{
    Show();
    // Only the two addresses are compared. No frame passes between the accept and the next
    // getInstance(), so the accepted popup has to be given up at once and not at the end of the
    // frame.
    GdprPopup& accepted = GdprPopup::getInstance();
    accepted.ClickAccept();
    EXPECT_NE(&GdprPopup::getInstance(), &accepted);
    t.Step(1);
    EXPECT_EQ(Windows().size(), 2u);
}

TEST_F(GdprPopupTest, TheWindowsTextsComeFromTheTable)
{
    // Only the title has a row, which lets one window show both a replaced text and a kept one.
    PexiloLocalization::Setup({Row("gdpr_title", "Your data")});
    Show();
    EXPECT_EQ(Window().GetTransform().Find("Window/Title")->GetGameObject().GetComponent<engine::Text>()->GetText(),
              "Your data");
    // A text the table lacks keeps the window's own words.
    EXPECT_FALSE(
        Window().GetTransform().Find("Window/Body")->GetGameObject().GetComponent<engine::Text>()->GetText().empty());
}

struct LinkCase
{
    const char* name;
    std::vector<LocalizationData> rows;
    // Path of the button below "Window". The link buttons sit there directly, outside the four
    // variants, so the same path works in both layouts.
    std::string button;
    // The full list of addresses expected to be opened; empty when the address is refused.
    std::vector<std::string> opened;
    std::string warning; // empty: none
};

class GdprLinkTest : public GdprPopupTest, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(GdprLinkTest, ALinkButtonOpensItsLinkThroughTheUrlOpener)
{
    const LinkCase& c = GetParam();
    PexiloLocalization::Setup(c.rows);
    Show();
    Click(c.button);
    EXPECT_EQ(engine::UrlOpener::Opened(), c.opened);
    if (c.warning.empty())
        EXPECT_EQ(t.CountLogs(LogLevel::Warning), 0) << t.DumpLogs();
    else
        EXPECT_EQ(t.Messages(LogLevel::Warning), std::vector<std::string>{c.warning});
    EXPECT_TRUE(Window().ActiveSelf()) << "a link leaves the window open";
}

// A plain http address is refused and leaves nothing in the opened list. Without any rows the
// terms key gives an empty address, which is refused with a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Links, GdprLinkTest,
    ::testing::Values(LinkCase{"Terms",
                               LegalLinks("https://example.com/terms", "https://example.com/privacy"),
                               "TermsButton",
                               {"https://example.com/terms"},
                               ""},
                      LinkCase{"Privacy",
                               LegalLinks("https://example.com/terms", "https://example.com/privacy"),
                               "PrivacyButton",
                               {"https://example.com/privacy"},
                               ""},
                      LinkCase{"RefusedScheme",
                               LegalLinks("https://example.com/terms", "http://example.com/privacy"),
                               "PrivacyButton",
                               {},
                               "Refused to open 'http://example.com/privacy': only https addresses are opened"},
                      LinkCase{"EmptyWithoutTheRows",
                               {},
                               "TermsButton",
                               {},
                               "Refused to open an empty address: only https addresses are opened"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(GdprPopupTest, AnotherKeyWithoutARowIsTheAddressItself)
{
    PexiloLocalization::Setup({});
    // The argument is looked up as a key first. Having no row, it's used unchanged as the address,
    // unlike the legal link keys, which give an empty address when their rows are missing.
    GdprPopup::getInstance().OpenURL("https://example.com/direct");
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{"https://example.com/direct"});
}

TEST_F(GdprPopupTest, TheManagerOpensTheWindowOnlyWithoutConsent)
{
    GdprManager::init();
    t.Step(1);
    EXPECT_EQ(ShownVariants(), std::vector<std::string>{"TestWindowWithAccept"});
    Click("TestWindowWithAccept/AcceptButton");
    GdprManager::init();
    t.Step(1);
    // The accepted window and the one the second init() made. With consent stored the new one
    // stays hidden until something asks for it.
    ASSERT_EQ(Windows().size(), 2u) << "made";
    EXPECT_FALSE(Windows().back()->ActiveSelf()) << "but not opened";
}

} // namespace
