#pragma once

namespace Zendric::Features::RatePopup
{

// The one entry point of the rate-the-app request. For now it only records each request (per engine, so a test's
// engine starts with none); the dialog comes later.
class RatePopupController
{
public:
    static void ShowRatePopup();
    // The requests made in this run.
    static int RequestsCount();
};

} // namespace Zendric::Features::RatePopup
