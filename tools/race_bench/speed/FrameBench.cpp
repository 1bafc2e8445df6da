/*
 * Measures what frames cost on the tracks, first broadly and then closely, and compares the
 * results with targets. SurveyTracks drives a careful lap of each track, draws a share of its
 * frames, times the logic of the rest and adds the results to m_surveys. HeaviestOfEachBiome picks
 * from that list, so it needs a survey first. RaceEveryFrame takes a surveyed track, draws each
 * frame of a flat-out race, sets its times against a floor measured in the same session, and looks
 * for hitches at the frames that FirstEvents has noted.
 */
#include "race_bench/speed/FrameBench.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "foundation/utilities/StringExtensions.h"
#include "race_bench/speed/RaceSession.h"

namespace {

// Limits as multiples of the floor's median, not milliseconds, so that they move with the speed of
// the machine. With a floor of 0.5 ms, the median may reach 3 ms and the 99th percentile 4 ms.
constexpr double k_medianFloors = 6.0;
constexpr double k_percentileFloors = 8.0;
constexpr double k_logicMilliseconds = 1.0;
constexpr double k_loadSeconds = 0.3;
/// A frame at an event is a hitch when it takes longer than this many of the race's median frames.
constexpr double k_hitchMedians = 2.0;
/// The frames, from the event's own, in which its hitch would show.
constexpr std::size_t k_eventFrames = 3;
constexpr int k_floorFrames = 120;

double MillisecondsSince(double a_start) {
    return (SteadySeconds() - a_start) * 1000.0;
}

/// The least that a frame can cost: the window cleared and covered once.
FrameTimes MeasureFloor(RenderSystem& a_renderer) {
    FrameTimes times;
    for (int frame = 0; frame < k_floorFrames; ++frame) {
        const double start = SteadySeconds();
        a_renderer.Backend().BeginPass({.size = RaceSession::k_size, .clearColor = k_black, .clearDepth = true});
        a_renderer.Blit(nullptr, nullptr);
        WaitForTheFrame();
        times.Add(MillisecondsSince(start));
    }
    return times;
}

/// Where the race stood after a frame.
struct Moment {
    RaceState state{};
    float raceSeconds = 0.0f;
    float lapFraction = 0.0f;
    int triangles = 0;
};

std::string Describe(const Moment& a_moment) {
    if (a_moment.state != RaceState::Racing) return Format("{0}", a_moment.state);
    return Format("{0:F1} s in, {1:F0}% round", a_moment.raceSeconds, a_moment.lapFraction * 100.0f);
}

/// The first frames at which something new comes into view; each may cost a hitch.
class FirstEvents {
public:
    // Everything after this mark in a log message is taken as the prop's name: of "Touched Prop:
    // Cone" it keeps "Cone". If the car's message changes its wording, no prop is noticed.
    static constexpr std::string_view k_propMark = " Prop: ";

    // The listener holds this, so the object must stay where it was made while it listens.
    FirstEvents() {
        // The car logs each prop it touches.
        m_listener.emplace([this](LogLevel, std::string_view a_message) {
            const auto name = a_message.find(k_propMark);
            if (name == std::string_view::npos || m_touchedProp) return;
            m_touchedProp = true;
            m_propName = a_message.substr(name + k_propMark.size());
        });
    }

    // Expects one call after each frame, with rising frame numbers and the same car. The frame of
    // each event is set once, at the first call that sees it, and later calls leave it alone.
    void Note(std::size_t a_frame, const RaceCar& a_car, RaceState a_state) {
        if (!m_smoke) {
            const auto& wheels = WheelEffects(a_car);
            const auto playing = std::ranges::find_if(wheels, &ParticleSystem::IsPlaying);
            if (playing != wheels.end()) m_smoke = {a_frame, (*playing)->Object().Name()};
        }
        // The listener only raises a flag, as it does not know the frame's number; the touch is
        // pinned to the frame after which this is called.
        if (!m_prop && m_touchedProp) m_prop = {a_frame, m_propName};
        // From the tap on RACE, through the lesson that holds the start, to the green light.
        if (!m_countdown) m_countdown = {a_frame, {}, 0};
        // The span grows until the race is on, and the flag is set after it, so the frame of the
        // green light still counts: when racing is first seen at frame 200, a countdown from frame
        // 0 spans 201 frames.
        if (!m_countdownOver) m_countdown->frames = a_frame + 1 - m_countdown->frame;
        m_countdownOver = m_countdownOver || a_state == RaceState::Racing;
        if (!m_finish && a_car.IsFinished()) m_finish = {a_frame, {}};
    }

    struct Event {
        std::size_t frame;
        std::string what;
        std::size_t frames = k_eventFrames;  ///< in which its hitch would show, from its own
    };

    std::vector<std::pair<std::string_view, std::optional<Event>>> All() const {
        return {{"countdown", m_countdown}, {"first smoke", m_smoke}, {"first prop", m_prop}, {"finish", m_finish}};
    }

private:
    /// The smoke, dust and spray that the wheels throw up: all the car's particles but its exhaust's flames.
    const std::vector<ParticleSystem*>& WheelEffects(const RaceCar& a_car) {
        // A flag and not an empty list marks the search as done, so a car without such effects is
        // not searched again each frame.
        if (!m_wheelsFound) {
            m_wheelsFound = true;
            for (ParticleSystem* system : a_car.GetComponentsInChildren<ParticleSystem>(true)) {
                if (system->Object().Name().find("Exhaust") == std::string::npos) m_wheels.push_back(system);
            }
        }
        return m_wheels;
    }

    std::optional<Log::Listener> m_listener;
    bool m_touchedProp = false;
    std::string m_propName;
    bool m_wheelsFound = false;
    std::vector<ParticleSystem*> m_wheels;
    std::optional<Event> m_countdown, m_smoke, m_prop, m_finish;
    bool m_countdownOver = false;
};

}  // namespace

// An empty list surveys every track; an id that matches no track is passed over without a message.
bool FrameBench::SurveyTracks(const std::vector<std::string>& a_only) {
    m_out << Format("Survey: a careful practice lap of each track, one frame in {0} drawn at {1}x{2} on the {3} tier\n",
                    k_surveyStride, RaceSession::k_size.x, RaceSession::k_size.y, m_tier);
    m_out << "track            biome          load s  logic ms: median    p99   worst  thread ms: median    p99   worst"
             "  triangles  draw calls\n";
    bool met = true;
    const auto tracks = Assets::Require<RaceTrackList>("catalogues/Tracks");
    for (const auto& setup : tracks->RaceTrackSetups()) {
        if (!a_only.empty() && std::ranges::find(a_only, setup.TrackID()) == a_only.end()) continue;
        Survey survey{.id = setup.TrackID(), .address = setup.RaceTrackRef()};
        RaceSession session({.size = RaceSession::k_size, .graphics = true}, m_tier);
        survey.loadSeconds = session.Load(survey.address);
        survey.biome = RaceSession::Race().CurrentTrack()->BiomeType();

        RenderSystem& renderer = RenderSystem::Current();
        long long triangles = 0, drawCalls = 0, drawn = 0, frame = 0;
        bool drawing = false;
        double start = 0.0;
        double threadStart = 0.0;
        session.Drive(
            RaceSession::Foot::Careful,
            [&] {
                start = SteadySeconds();
                threadStart = ThreadSeconds();
            },
            [&] {
                if (drawing) {
                    // Waited for here, so that its drawing does not run on into the next frame's logic.
                    WaitForTheFrame();
                    const auto statistics = renderer.GetStatistics();
                    triangles += statistics.triangles;
                    drawCalls += statistics.drawCalls;
                    ++drawn;
                } else {
                    survey.logic.Add(MillisecondsSince(start));
                    survey.logicThread.Add((ThreadSeconds() - threadStart) * 1000.0);
                }
                // Decides about the next frame. With a stride of 4, the ends of frames 4 and 8
                // turn drawing on, so frames 5 and 9 are drawn and counted for triangles, and the
                // others are timed for logic.
                drawing = ++frame % k_surveyStride == 0;
                renderer.SetDrawsFrames(drawing);
                // Read last, so that the statistics and bookkeeping above stay out of the next
                // frame's time.
                start = SteadySeconds();
                threadStart = ThreadSeconds();
            });
        renderer.SetDrawsFrames(false);
        survey.triangles = drawn ? static_cast<double>(triangles) / static_cast<double>(drawn) : 0.0;
        survey.drawCalls = drawn ? static_cast<double>(drawCalls) / static_cast<double>(drawn) : 0.0;

        const FrameTimes& logic = survey.logic;
        const FrameTimes& thread = survey.logicThread;
        // Judges the load and the median alone; the percentile and the worst frame are printed but
        // have no limit. One track over a limit makes the whole survey fail.
        met &= survey.loadSeconds < k_loadSeconds && logic.Median() < k_logicMilliseconds;
        m_out << Format(
            "{0,-16} {1,-14} {2,6:F3}  {3,16:F3} {4,6:F2} {5,7:F1}  {6,17:F3} {7,6:F2} {8,7:F2}  {9,9:F0}  "
            "{10,10:F1}\n",
            survey.id, survey.biome, survey.loadSeconds, logic.Median(), logic.Percentile(0.99),
            logic.All()[logic.Worst()], thread.Median(), thread.Percentile(0.99), thread.All()[thread.Worst()],
            survey.triangles, survey.drawCalls);
        m_out.flush();
        // Moved only after the row is printed, since logic and thread refer into survey.
        m_surveys.push_back(std::move(survey));
    }
    m_out << Format(
        "Targets: every track loads in under {0} s, and its median frame of logic takes under {1} ms: {2}\n\n",
        k_loadSeconds, k_logicMilliseconds, met ? "met" : "NOT MET");
    return met;
}

std::vector<FrameBench::Survey> FrameBench::HeaviestOfEachBiome() const {
    std::map<TrackBiomeType, const Survey*> heaviest;
    for (const Survey& survey : m_surveys) {
        // The reference binds to the map's own entry, which starts null for a new biome, so
        // assigning best changes the map. Of tracks with equal triangles, the one surveyed first
        // stays.
        const Survey*& best = heaviest[survey.biome];
        if (!best || survey.triangles > best->triangles) best = &survey;
    }
    std::vector<Survey> tracks;
    for (const auto& [biome, survey] : heaviest) tracks.push_back(*survey);
    return tracks;
}

bool FrameBench::RaceEveryFrame(const Survey& a_track) {
    RaceSession session({.size = RaceSession::k_size, .graphics = true}, m_tier);
    RenderSystem& renderer = RenderSystem::Current();
    // The count of kinds is read before and after the load, then again before the race and at the
    // end, which leaves out what the first floor builds in between. Readings of 10, 12, 13 and 16
    // give 2 for the load and 3 for the race, 5 in all.
    const std::size_t builtBefore = renderer.Backend().KindsBuiltInFrames();
    const bool prepared = renderer.Preparation().IsDone();
    session.Load(a_track.address);
    const std::size_t builtByLoad = renderer.Backend().KindsBuiltInFrames() - builtBefore;
    // The floor's quad is drawn with a copy into the window, which no race draws.
    FrameTimes floor = MeasureFloor(renderer);
    const std::size_t builtBeforeRace = renderer.Backend().KindsBuiltInFrames();

    FrameTimes times, thread, process;
    std::vector<Moment> moments;
    FirstEvents events;
    renderer.SetDrawsFrames(true);
    double start = 0.0, threadStart = 0.0, processStart = 0.0;
    const auto restart = [&] {
        start = SteadySeconds();
        threadStart = ThreadSeconds();
        processStart = ProcessSeconds();
    };
    session.Drive(RaceSession::Foot::Flat, restart, [&] {
        WaitForTheFrame();
        times.Add(MillisecondsSince(start));
        thread.Add((ThreadSeconds() - threadStart) * 1000.0);
        process.Add((ProcessSeconds() - processStart) * 1000.0);
        const RaceManager& race = RaceSession::Race();
        const RaceCar& car = *race.PlayerCar();
        // One moment is stored for each time added, so a frame's index means the same in moments,
        // times and events.
        moments.push_back(
            {race.CurrentState(), car.RaceTimer(), car.TrackDistance01(), renderer.GetStatistics().triangles});
        events.Note(moments.size() - 1, car, race.CurrentState());
        restart();
    });
    renderer.SetDrawsFrames(false);
    // Adds a second measurement after the race to the first, so that the median covers 240 floor
    // frames from both ends of the race and not just the state of the machine before it.
    floor.Add(MeasureFloor(renderer));

    const double floorMedian = floor.Median();
    const double median = times.Median();
    const double percentile = times.Percentile(0.99);
    const std::size_t worst = times.Worst();
    m_out << Format("{0} ({1}), a flat-out lap, {2} frames drawn; floor {3:F2} ms\n", a_track.id, a_track.biome,
                    times.Count(), floorMedian);
    m_out << Format("  median {0:F2} ms = {1:F1} floors, 99th percentile {2:F2} ms = {3:F1} floors\n", median,
                    median / floorMedian, percentile, percentile / floorMedian);
    m_out << Format("  processor time a frame, median: {0:F2} ms on the main thread, {1:F2} ms on all threads\n",
                    thread.Median(), process.Median());
    // One built at its first draw is missing from the tier's list, which then wants listing again.
    const std::size_t builtAtFirstDraw = builtByLoad + renderer.Backend().KindsBuiltInFrames() - builtBeforeRace;
    m_out << Format(
        "  kinds of draw that the load and the race built at their first draw: {0} ({1} at the home screen)\n",
        builtAtFirstDraw, prepared ? "all listed were made ready" : "some listed were not yet made ready");
    m_out << Format("  worst {0:F2} ms at frame {1}, {2}, {3} triangles\n", times.All()[worst], worst,
                    Describe(moments[worst]), moments[worst].triangles);
    bool met = median <= k_medianFloors * floorMedian && percentile <= k_percentileFloors * floorMedian &&
               builtAtFirstDraw == 0;
    for (const auto& [name, event] : events.All()) {
        // An event that never came is reported but does not fail the race.
        if (!event) {
            m_out << Format("  {0}: none in this race\n", name);
            continue;
        }
        const auto from = times.All().begin() + static_cast<std::ptrdiff_t>(event->frame);
        // The window is cut at the last frame drawn: an event at frame 998 of 1000 has frames 998
        // and 999 only, so 2 and not 3.
        const std::size_t frames = std::min(event->frames, times.Count() - event->frame);
        const auto longest = std::max_element(from, from + static_cast<std::ptrdiff_t>(frames));
        // Measured against the race's own median, not the floor: at a median of 2 ms, a frame over
        // 4 ms is a hitch.
        const bool hitch = *longest > k_hitchMedians * median;
        met &= !hitch;
        m_out << Format("  {0}{1} at frame {2}, {3}: longest of its {4} frames {5:F2} ms, at frame {6}{7}\n", name,
                        event->what.empty() ? "" : " (" + event->what + ")", event->frame,
                        Describe(moments[event->frame]), frames, *longest,
                        event->frame + static_cast<std::size_t>(longest - from), hitch ? ", a HITCH" : "");
    }
    m_out << Format(
        "  Targets: median within {0}x the floor, 99th percentile within {1}x, no kind of draw built at its first "
        "draw, "
        "no hitch: {2}\n\n",
        k_medianFloors, k_percentileFloors, met ? "met" : "NOT MET");
    m_out.flush();
    return met;
}
