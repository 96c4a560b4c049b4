/*
 * Decides how a consent request is shown and what the window's buttons do. A request goes to the
 * ad SDK's dialog or to the one window held in the engine's state, where the link keys choose
 * between release and test and the stored consent between accept and close. Awake ties the
 * prefab's buttons to the click handlers and records each subscription, and OnDestroy takes them
 * back. Closing keeps the held instance for the next request, while accepting empties the slot.
 */
#include "game/sdk/Pexilo/Gdpr/GdprPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/NativePlatform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/sdk/Pexilo/Gdpr/GdprManager.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalization.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace PexiloSpace
{

namespace
{

// Held by the engine and not in a static variable, so the window belongs to the engine that made
// it.
struct GdprPopupState
{
    engine::Ref<GdprPopup> instance;
};

GdprPopupState& State()
{
    return engine::Engine::Current().Part<GdprPopupState>();
}

// `field` serves the error text only, so a prefab with an unset layout is reported by the member's
// name.
void ShowVariant(const GdprPopup& popup, const engine::Ref<engine::GameObject>& variant, std::string_view field)
{
    if (!variant)
        Quorvane::Helpers::ThrowMisconfigured(popup, "GdprPopup", "has no " + std::string(field));
    variant->SetActive(true);
}

} // namespace

void GdprPopup::Reflect(engine::FieldVisitor& visitor)
{
    // `_subscriptions` is left out below because it is run-time state that Awake builds.
    engine::Component::Reflect(visitor);
    visitor("releaseWindowWithAccept", releaseWindowWithAccept);
    visitor("releaseWindowWithClose", releaseWindowWithClose);
    visitor("testWindowWithAccept", testWindowWithAccept);
    visitor("testWindowWithClose", testWindowWithClose);
    visitor("_urls", _urls);
    visitor("_acceptButtons", _acceptButtons);
    visitor("_closeButtons", _closeButtons);
    visitor("_linkButtons", _linkButtons);
}

void GdprPopup::ShowPopup()
{
    engine::IAdConsentSdk& adConsent = engine::NativePlatform::AdConsent();
    if (adConsent.UserGeography() == engine::ConsentGeography::Gdpr)
    {
        // The callback is empty: nothing here acts on the dialog's end, and the preference behind
        // GdprManager is not written on this path.
        adConsent.ShowConsentDialogForExistingUser([] {});
        return;
    }
    getInstance().ShowPopupInternal();
}

GdprPopup& GdprPopup::getInstance()
{
    GdprPopupState& state = State();
    if (!state.instance)
    {
        engine::GameObject& window = engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab(PrefabPath));
        window.SetName(std::string(ObjectName));
        // The engine's state goes on pointing at this window, so a scene change must not take it
        // away.
        engine::Object::DontDestroyOnLoad(window);
        auto* popup = window.GetComponent<GdprPopup>();
        if (!popup)
        {
            engine::Log::Error("The prefab " + std::string(PrefabPath) + " has no GdprPopup on its root", &window);
            throw std::logic_error("the consent window's prefab has no GdprPopup");
        }
        // Stored only after the check, so a prefab without the component leaves the slot empty and
        // the next call loads it again.
        state.instance = popup;
    }
    return *state.instance;
}

void GdprPopup::ShowPopupInternal()
{
    SwitchReleaseTestWindow(IsReleaseWindow());
    GetGameObject().SetActive(true);
}

bool GdprPopup::IsReleaseWindow() const
{
    // One key without text is enough for the test layout: with terms of use present and privacy
    // policy absent the result is false. An empty `_urls` gives true, as none_of does on an empty
    // range.
    return std::none_of(_urls.begin(), _urls.end(),
                        [](const std::string& key) { return PexiloLocalization::NoLocalizationKey(key); });
}

void GdprPopup::SwitchReleaseTestWindow(bool isReleaseWindow)
{
    // Read on each showing, so a window opened again after consent gets a close variant.
    const bool consent = GdprManager::gdprConsent();
    if (isReleaseWindow)
        ReleaseWindow(consent);
    else
        TestWindow(consent);
}

void GdprPopup::ReleaseWindow(bool isConsent)
{
    if (isConsent)
        ShowVariant(*this, releaseWindowWithClose, "releaseWindowWithClose");
    else
        ShowVariant(*this, releaseWindowWithAccept, "releaseWindowWithAccept");
}

void GdprPopup::TestWindow(bool isConsent)
{
    if (isConsent)
        ShowVariant(*this, testWindowWithClose, "testWindowWithClose");
    else
        ShowVariant(*this, testWindowWithAccept, "testWindowWithAccept");
}

void GdprPopup::ClickAccept()
{
    engine::NativePlatform::AdConsent().SetHasUserConsent(true);
    GdprManager::gdprConsent(true);
    // Destroying the component leaves the object in place, so the window has to be hidden
    // separately.
    GetGameObject().SetActive(false);
    // Only this component goes: the next request makes a fresh window, even within this frame.
    GdprPopupState& state = State();
    // The slot is emptied only while it still names this component, so another window's entry is
    // never lost.
    if (state.instance == this)
        state.instance = nullptr;
    engine::Object::Destroy(this);
}

void GdprPopup::ClickClose()
{
    GetGameObject().SetActive(false);
}

void GdprPopup::OpenURL(std::string_view url)
{
    std::string address;
    // The text table wins over the built-in links. A text that has no row and is neither of the
    // two known keys is opened as it stands, so a full address works too.
    if (!PexiloLocalization::NoLocalizationKey(url))
        address = PexiloLocalization::GetLocalizedText(url);
    else if (url == "gdpr_term_of_use_link")
        address = GdprManager::gdprTermOfUseLink;
    else if (url == "gdpr_privacy_policy_link")
        address = GdprManager::gdprPrivacyPolicyLink;
    else
        address = url;
    engine::UrlOpener::Open(address);
}

void GdprPopup::Awake()
{
    for (const engine::Ref<engine::Button>& button : _acceptButtons)
        Subscribe(button, [this] { ClickAccept(); });
    for (const engine::Ref<engine::Button>& button : _closeButtons)
        Subscribe(button, [this] { ClickClose(); });
    // The key is copied into the handler, which therefore does not depend on `_linkButtons` later.
    // `this` is captured as a plain pointer, so the handler must not outlive the component.
    for (const GdprLinkButton& link : _linkButtons)
        Subscribe(link._button, [this, key = link._urlKey] { OpenURL(key); });
}

void GdprPopup::Subscribe(const engine::Ref<engine::Button>& button, std::function<void()> handler)
{
    // The throw ends Awake at the first empty entry; buttons after it stay without a handler.
    if (!button)
        Quorvane::Helpers::ThrowMisconfigured(*this, "GdprPopup", "has an empty button in its lists");
    // The button is kept beside its token because unsubscribing needs the event that issued the
    // token.
    _subscriptions.push_back({button, button->onClick.Subscribe(std::move(handler))});
}

void GdprPopup::OnDestroy()
{
    // The buttons outlive this component after an accept.
    for (Subscription& subscription : _subscriptions)
        if (subscription.button)
            subscription.button->onClick.Unsubscribe(subscription.token);
    _subscriptions.clear();
}

} // namespace PexiloSpace
