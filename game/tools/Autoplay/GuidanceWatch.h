#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/tools/Autoplay/AutoplayStep.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Progression
{
class LevelProgression;
class MissionData;
} // namespace Quorvane::Progression

namespace Quorvane::Tools::Autoplay
{

class AutoplayInput;

// What guides the player over a road, as he sees it: the lines of the scene's mission panel in order, and the
// ground arrows. The panel's lines are noted as the panel is given them, from the progression's new steps and the
// current mission's counts, so that a count running through several numbers in one frame is seen whole.
class GuidanceWatch : public std::enable_shared_from_this<GuidanceWatch>
{
public:
    struct Given
    {
        std::string text;
        // When the panel was given it. [Units: s of game time]
        float time = 0.0f;
        std::int64_t frame = 0;
    };

    // The panel is the mission display of the main canvas at that path of names. The steps made by the watch keep
    // it.
    static std::shared_ptr<GuidanceWatch> Over(AutoplayInput& input, const char* mainCanvasPath);
    GuidanceWatch(AutoplayInput& input, const char* mainCanvasPath);
    ~GuidanceWatch();
    GuidanceWatch(const GuidanceWatch&) = delete;
    GuidanceWatch& operator=(const GuidanceWatch&) = delete;

    // Starts listening to the scene's progression, noting the panel's line now; later calls do nothing. Once the
    // scene is up.
    void Start();

    // The panel's line now; empty while it is hidden or not there.
    std::string_view Shown() const;
    // Every text the panel was given, in order (a repeat of the text before left out).
    const std::vector<Given>& AllGiven() const { return _given; }
    // The texts the panel ended a frame with, in order: what the player saw.
    std::vector<std::string> Lines() const;
    // The lines joined for a log.
    std::string Describe() const;
    // When the panel was first given the text after `since`; a negative time when it was not. [Units: s]
    float FirstGiven(std::string_view text, float since = -1.0f) const;

    // Whether the arrows lie toward the point: a path to it shown and `arrows` of them laid, none on its way out.
    static bool ArrowsPointAt(const engine::Vector3& target, std::size_t arrows);
    // Whether no arrow lies on the ground that is not on its way out.
    static bool ArrowsHidden();

    // Done once the panel has shown exactly these lines since the start (starting the watch); on a time-out, the log
    // says what it showed.
    AutoplayStep ExpectLines(std::string name, std::vector<std::string> lines, float timeOut);
    // Done once the panel has been given these texts in this order, others between them left aside (a counting
    // mission is given its bare template before its first count).
    AutoplayStep ExpectGivenInOrder(std::string name, std::vector<std::string> texts, float timeOut);

private:
    void OnShowedNewTarget(Level::Progression::ProgressTarget& step);
    void OnAllTargetsCompleted();
    void OnMissionMessageUpdated(Progression::MissionData& mission, const std::string& message);
    void Note(std::string_view text);
    void Stop();
    bool GivenInOrder(const std::vector<std::string>& texts) const;
    // A step that starts the watch and is done once `holds` does (it is called only while the step's lambdas, which
    // keep the watch, live).
    AutoplayStep Expecting(std::string name, float timeOut, std::function<bool()> holds, std::string wanted);

    AutoplayInput& _input;
    std::string _canvasPath;
    std::string _linePath;
    engine::Ref<Progression::LevelProgression> _progression;
    std::vector<engine::Ref<Progression::MissionData>> _missions;
    std::vector<Given> _given;
    bool _started = false;
};

} // namespace Quorvane::Tools::Autoplay
