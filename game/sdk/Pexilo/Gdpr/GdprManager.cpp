/*
 * Keeps the consent answer as an integer preference and, at start, builds the consent window
 * before asking that preference whether the window has to be shown.
 */
#include "game/sdk/Pexilo/Gdpr/GdprManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/sdk/Pexilo/Gdpr/GdprPopup.h"

namespace PexiloSpace
{

bool GdprManager::gdprConsent()
{
    return engine::PlayerPrefs::GetInt(ConsentKey) == 1;
}

void GdprManager::gdprConsent(bool consent)
{
    engine::PlayerPrefs::SetInt(ConsentKey, consent ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void GdprManager::init()
{
    Initialization();
}

void GdprManager::Initialization()
{
    GdprPopup::getInstance();
    if (!gdprConsent())
        GdprPopup::ShowPopup();
}

} // namespace PexiloSpace
