#pragma once

namespace Quorvane::Tools::Autoplay
{

// A scene piece that plays a cut-scene with an end callback and counts the callback's runs, so that a road can
// check that the scene hears of the end (the player's CutsceneEnded) before the one who played it does.
class ICutsceneEndsRecorder
{
public:
    virtual ~ICutsceneEndsRecorder() = default;

    virtual int CutsceneEndsReceived() const = 0;
};

} // namespace Quorvane::Tools::Autoplay
