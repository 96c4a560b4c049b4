#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/sdk/Pexilo/Gdpr/GdprLinkButton.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Button;
class GameObject;
} // namespace engine

namespace PexiloSpace
{

// The SDK's consent window: one kept object "[GdprPopup]" made from the prefab Sdk/GdprPopup on the first request.
// It has four variants: the release layout when the SDK's text table holds both legal links (the remote
// configuration sent them), the test layout otherwise, each with an accept button before the player consented
// and a close button after. Accepting stores the consent, hides the window and removes this component only, so
// the next request makes a fresh window; closing hides it. A link button opens its link through the URL opener.
class GdprPopup final : public engine::Component
{
public:
    static constexpr std::string_view PrefabPath = "Sdk/GdprPopup";
    static constexpr std::string_view ObjectName = "[GdprPopup]";

    // Where the ad SDK behind app-open ads places the player in the GDPR region, its own consent dialog;
    // otherwise this window.
    static void ShowPopup();
    // The live window, made first when there is none.
    static GdprPopup& getInstance();

    void ShowPopupInternal();
    bool IsReleaseWindow() const;
    void SwitchReleaseTestWindow(bool isReleaseWindow);
    void ReleaseWindow(bool isConsent);
    void TestWindow(bool isConsent);

    // The buttons' handlers.
    void ClickAccept();
    void ClickClose();
    // `url` is a link key: its text in the SDK's table, or the fallback link when the table has no row for it.
    void OpenURL(std::string_view url);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Subscription
    {
        engine::Ref<engine::Button> button;
        engine::EventToken token;
    };
    void Subscribe(const engine::Ref<engine::Button>& button, std::function<void()> handler);

    engine::Ref<engine::GameObject> releaseWindowWithAccept;
    engine::Ref<engine::GameObject> releaseWindowWithClose;
    engine::Ref<engine::GameObject> testWindowWithAccept;
    engine::Ref<engine::GameObject> testWindowWithClose;
    // The legal links' keys: terms of use, then privacy policy.
    std::vector<std::string> _urls{"gdpr_term_of_use_link", "gdpr_privacy_policy_link"};
    std::vector<engine::Ref<engine::Button>> _acceptButtons;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<GdprLinkButton> _linkButtons;

    std::vector<Subscription> _subscriptions;
};

} // namespace PexiloSpace
