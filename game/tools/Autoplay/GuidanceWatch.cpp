/*
 * Keeps a record of the texts the mission panel is given during a road and makes autoplay steps
 * that check it. Start subscribes to the progression and its missions; the handlers hand their
 * text to Note, which appends it with the game time and frame. The queries about texts read that
 * one record, so whatever the panel showed before Start is unknown to them. The steps start the
 * watch when they begin and log the record if they end unmet. The arrow checks stand apart: they
 * ask the arrow service directly and need no Start.
 */
#include "game/tools/Autoplay/GuidanceWatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Vec.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/PointingArrow.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/Missions/MissionDisplay.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// How near the arrows' end must lie to the point they lead to. [Units: wu]
constexpr float AtTarget = 0.2f;

using Environment::PointingArrows::ArrowPathVisualization;

const ArrowPathVisualization* Arrows()
{
    return Core::LevelServices::GetServiceOrDefault<ArrowPathVisualization>();
}

// Empty slots and arrows already popping away are left out, so the count can be lower than the
// size of the list.
std::size_t LaidArrows(const ArrowPathVisualization& arrows)
{
    return static_cast<std::size_t>(std::count_if(arrows.SpawnedArrows().begin(), arrows.SpawnedArrows().end(),
                                                  [](const auto& arrow) { return arrow && !arrow->IsPoping(); }));
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "'" : " | '") + text + "'";
    // Two texts A and B give 'A' | 'B'. A single empty text gives '' in quotes, so the log tells
    // it from an empty list, which gives the bare word nothing.
    return joined.empty() ? "nothing" : joined;
}
} // namespace

GuidanceWatch::GuidanceWatch(AutoplayInput& input, const char* mainCanvasPath)
    : _input(input), _canvasPath(mainCanvasPath), _linePath(std::string(mainCanvasPath) + "/MissionPanel/Line")
{
}

std::shared_ptr<GuidanceWatch> GuidanceWatch::Over(AutoplayInput& input, const char* mainCanvasPath)
{
    return std::make_shared<GuidanceWatch>(input, mainCanvasPath);
}

GuidanceWatch::~GuidanceWatch()
{
    Stop();
}

void GuidanceWatch::Start()
{
    if (_started)
        return;
    auto* progression = Core::LevelServices::GetServiceOrDefault<Progression::LevelProgression>();
    if (!progression)
        return;
    // Set only after the progression was found: a Start that comes too early leaves the watch
    // unstarted, and a later one can still succeed.
    _started = true;
    _progression.Reset(progression);
    progression->ShowedNewTarget().Subscribe(this, &GuidanceWatch::OnShowedNewTarget);
    progression->AllTargetsCompleted().Subscribe(this, &GuidanceWatch::OnAllTargetsCompleted);
    // Every step's mission, once: the panel's current one is told apart when its count comes.
    for (const Progression::ProgressionGroup& group : progression->Groups())
        for (const auto& step : group.ProgressionTargets())
        {
            Progression::MissionData* mission = step ? step->Mission() : nullptr;
            // Several steps may share a mission and some have none; the check by pointer keeps it
            // to one subscription for each mission.
            if (!mission || std::any_of(_missions.begin(), _missions.end(),
                                        [mission](const auto& known) { return known.Get() == mission; }))
                continue;
            mission->MissionMessageUpdated.Subscribe(this, &GuidanceWatch::OnMissionMessageUpdated);
            _missions.emplace_back(mission);
        }
    // No event reports a line that stood there before the subscriptions, so it is noted by hand.
    // With the panel hidden this puts an empty text first in the record, and Lines can then begin
    // with an empty line.
    Note(Shown());
}

void GuidanceWatch::Stop()
{
    // The handlers are bound to this raw pointer, so they must be taken off before the watch is
    // gone. References that give null are skipped.
    if (Progression::LevelProgression* progression = _progression.Get())
    {
        progression->ShowedNewTarget().Unsubscribe(this, &GuidanceWatch::OnShowedNewTarget);
        progression->AllTargetsCompleted().Unsubscribe(this, &GuidanceWatch::OnAllTargetsCompleted);
    }
    for (const auto& mission : _missions)
        if (Progression::MissionData* live = mission.Get())
            live->MissionMessageUpdated.Unsubscribe(this, &GuidanceWatch::OnMissionMessageUpdated);
    _missions.clear();
    _progression.Reset(nullptr);
}

std::string_view GuidanceWatch::Shown() const
{
    // The whole mission, not the letters typed in so far.
    const auto* line = _input.FindComponent<UI::Missions::MissionDisplay>(_linePath);
    return line && line->GetGameObject().ActiveInHierarchy() ? std::string_view(line->Message()) : std::string_view{};
}

// The panel heard the progression first (it subscribed at the scene's start), so its line is already the new one.
void GuidanceWatch::OnShowedNewTarget(Level::Progression::ProgressTarget&)
{
    Note(Shown());
}

void GuidanceWatch::OnAllTargetsCompleted()
{
    Note(Shown());
}

// The panel may hear a newly shown mission's count after this watch does: what it is given is the message.
void GuidanceWatch::OnMissionMessageUpdated(Progression::MissionData& mission, const std::string& message)
{
    const auto* canvas = Core::LevelServices::GetServiceOrDefault<UI::MainCanvas>();
    // All the progression's missions are listened to, so a count from one that is not on the panel
    // has to be dropped here.
    const UI::Missions::MissionDisplayUI* panel = canvas ? canvas->MissionsDisplay() : nullptr;
    if (panel && panel->CurrentMissionData() == &mission)
        Note(message);
}

void GuidanceWatch::Note(std::string_view text)
{
    // Only the text just before is compared: A, A is kept once with its first time and frame,
    // while A, B, A is kept as three entries.
    if (!_given.empty() && _given.back().text == text)
        return;
    _given.push_back(Given{std::string(text), engine::Time::TimeSinceStart(), engine::Time::FrameCount()});
}

std::vector<std::string> GuidanceWatch::Lines() const
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < _given.size(); ++i)
    {
        // If frame 10 is given 0/3, 1/3 and 2/3 and frame 11 is given 3/3, the lines are 2/3 and
        // 3/3. A frame that is given B and then ends on the A shown before adds nothing.
        const bool lastOfItsFrame = i + 1 == _given.size() || _given[i + 1].frame != _given[i].frame;
        if (lastOfItsFrame && (lines.empty() || lines.back() != _given[i].text))
            lines.push_back(_given[i].text);
    }
    return lines;
}

std::string GuidanceWatch::Describe() const
{
    std::vector<std::string> given;
    for (const Given& entry : _given)
        given.push_back(entry.text);
    return "the panel showed " + Joined(Lines()) + " (given " + Joined(given) + ")";
}

float GuidanceWatch::FirstGiven(std::string_view text, float since) const
{
    // The comparison is strict, so the time of one entry passed as `since` leaves that entry out;
    // the default of -1 lets in a text given at time 0.
    for (const Given& entry : _given)
        if (entry.time > since && entry.text == text)
            return entry.time;
    return -1.0f;
}

bool GuidanceWatch::ArrowsPointAt(const engine::Vector3& target, std::size_t arrows)
{
    const ArrowPathVisualization* path = Arrows();
    return path && path->IsShowingPath() && engine::Vec::Distance(path->TargetPosition(), target) <= AtTarget &&
           LaidArrows(*path) == arrows;
}

// Without the arrow service this is false, as ArrowsPointAt is, so false here does not prove that
// arrows are lying.
bool GuidanceWatch::ArrowsHidden()
{
    const ArrowPathVisualization* path = Arrows();
    return path && LaidArrows(*path) == 0;
}

bool GuidanceWatch::GivenInOrder(const std::vector<std::string>& texts) const
{
    // Each entry meets at most one wanted text. Given 0/2, 1/2, 2/2, the wanted 0/2, 2/2 is met
    // and 2/2, 0/2 is not; an empty list is met at once.
    std::size_t next = 0;
    for (const Given& entry : _given)
        if (next < texts.size() && entry.text == texts[next])
            ++next;
    return next == texts.size();
}

AutoplayStep GuidanceWatch::Expecting(std::string name, float timeOut, std::function<bool()> holds, std::string wanted)
{
    AutoplayStep step;
    step.Name = name;
    step.TimeOut = timeOut;
    // Needs a watch owned by a shared pointer, as Over makes it. `holds` has only a raw pointer to
    // the watch, so the copies of `self` in Begin and End are what keep it alive.
    std::shared_ptr<GuidanceWatch> self = shared_from_this();
    step.Begin = [self] { self->Start(); };
    step.Done = holds;
    step.End = [self, holds, name, wanted]
    {
        // Asked again because a step can also end by its time-out; the warning is for that case
        // alone.
        if (!holds())
            engine::Log::Warning("Autoplay step '" + name + "': wanted " + wanted + ", " + self->Describe());
    };
    return step;
}

AutoplayStep GuidanceWatch::ExpectLines(std::string name, std::vector<std::string> lines, float timeOut)
{
    // Built before the lines are moved into the lambda, which leaves the parameter without them.
    const std::string wanted = "the panel showing " + Joined(lines);
    // The whole record since Start is compared, so one further line makes a met expectation false
    // again. ExpectGivenInOrder, once met, stays met.
    return Expecting(
        std::move(name), timeOut, [this, lines = std::move(lines)] { return Lines() == lines; }, wanted);
}

AutoplayStep GuidanceWatch::ExpectGivenInOrder(std::string name, std::vector<std::string> texts, float timeOut)
{
    const std::string wanted = "the panel given " + Joined(texts) + " in this order";
    return Expecting(
        std::move(name), timeOut, [this, texts = std::move(texts)] { return GivenInOrder(texts); }, wanted);
}

} // namespace Quorvane::Tools::Autoplay
