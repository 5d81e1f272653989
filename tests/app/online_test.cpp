// Online play's game side: a phone's touches as the relay carries them (whole pixels, fingers
// renumbered, held fingers left out), the lockstep that runs a frame once both phones' touches
// are in, and the promise it keeps: two phones exchanging touches, with or without lag, play
// the same match as the relay's merged input log replayed headless with --online.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_config.hpp"
#include "app/lockstep.hpp"
#include "app/match_setup.hpp"
#include "app/online_session.hpp"
#include "app/own_bands.hpp"
#include "app/touch_code.hpp"
#include "backends/replay/game_run.hpp"
#include "backends/replay/headless_runner.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/ui/text_label.hpp"
#include "input/multiple_touch.hpp"
#include "outcome/manager_score.hpp"
#include "shared/element_registry.hpp"

namespace {

using app::TouchEvent;
using host::TouchPhase;

TEST(TouchCode, EventsGoThereAndBack) {
    const std::vector<std::vector<TouchEvent>> cases = {
        {},
        {{0, TouchPhase::Began, 0, 0}},
        {{3, TouchPhase::Moved, 1920, 1080}, {0, TouchPhase::Ended, 5, 7}},
        {{9, TouchPhase::Canceled, 960, 540}, {1, TouchPhase::Began, 12, 1000}},
    };
    for (const auto& events : cases) {
        EXPECT_EQ(app::DecodeTouches(app::EncodeTouches(events)), events);
    }
    EXPECT_EQ(app::EncodeTouches({{0, TouchPhase::Began, 812, 540}, {1, TouchPhase::Ended, 3, 4}}),
              "0b812,540;1e3,4");
}

TEST(TouchCode, AMalformedCodeSaysWhatIsWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x", "expected a finger 0-9 at character 1"},
        {"0q1,1", "expected a phase b, m, e or c"},
        {"0b1", "expected ',' at character 4"},
        {"0b1,", "expected y"},
        {"0b1921,5", "off the 1920 x 1080 screen"},
        {"0b1,1;", "expected a finger 0-9 at character 7"},
        {"0b1,1;0m2,2", "finger 0 has two events"},
        {"0b1,1 1b2,2", "expected ';' at character 6"},
    };
    for (const auto& [code, message] : cases) {
        try {
            app::DecodeTouches(code);
            ADD_FAILURE() << code << " was taken";
        } catch (const app::TouchCodeError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << code << ": " << e.what();
        }
    }
}

TEST(LocalFingers, RenumbersRoundsAndLeavesOutWhatDidNotChange) {
    app::LocalFingers fingers;
    const auto take = [&](std::vector<host::Touch> touches) { return fingers.Take(touches); };
    // Window ids 7 and -1 (the mouse) become 0 and 1; points round to whole pixels.
    EXPECT_EQ(
        take({{7, {10.4f, 20.6f}, TouchPhase::Began}, {-1, {5.0f, 5.0f}, TouchPhase::Began}}),
        (std::vector<TouchEvent>{{0, TouchPhase::Began, 10, 21}, {1, TouchPhase::Began, 5, 5}}));
    // Held still, or moved within the same pixel: nothing to send. A finger down before the
    // phone started sending is not sent at all.
    EXPECT_TRUE(take({{7, {10.4f, 20.6f}, TouchPhase::Stationary},
                      {-1, {5.2f, 4.9f}, TouchPhase::Moved},
                      {4, {50.0f, 50.0f}, TouchPhase::Moved}})
                    .empty());
    // The first finger lifts; a new one takes its number. Points off the screen are kept on it.
    EXPECT_EQ(
        take({{7, {-3.0f, 2000.0f}, TouchPhase::Ended}, {-1, {6.0f, 5.0f}, TouchPhase::Moved}}),
        (std::vector<TouchEvent>{{0, TouchPhase::Ended, 0, 1080}, {1, TouchPhase::Moved, 6, 5}}));
    EXPECT_EQ(take({{8, {1.0f, 1.0f}, TouchPhase::Began}}),
              (std::vector<TouchEvent>{{0, TouchPhase::Began, 1, 1}}));
    // Ten fingers at once; the eleventh is not sent.
    std::vector<host::Touch> many;
    for (int id = 20; id < 29; ++id) {
        many.push_back({id, {100.0f, 100.0f}, TouchPhase::Began});
    }
    EXPECT_EQ(take(many).size(), 8u);  // 0 and 1 are taken: 2-9 are free
}

TEST(LocalFingers, FingersTheLogLeftDownAreLiftedFirstAfterAReconnect) {
    // The log ends with finger 0 down (at its last point) and finger 1 lifted.
    const std::vector<TouchEvent> down = app::DownAtEnd({"0b10,10;1b20,20", "0m15,15", "1e20,20"});
    EXPECT_EQ(down, (std::vector<TouchEvent>{{0, TouchPhase::Canceled, 15, 15}}));
    app::LocalFingers fingers;
    fingers.CancelAtNext(down);
    // A finger that goes down in the same frame does not take the lifted one's number.
    EXPECT_EQ(
        fingers.Take({{7, {1.0f, 1.0f}, TouchPhase::Began}}),
        (std::vector<TouchEvent>{{0, TouchPhase::Canceled, 15, 15}, {1, TouchPhase::Began, 1, 1}}));
    EXPECT_EQ(fingers.Take({{8, {2.0f, 2.0f}, TouchPhase::Began}}),
              (std::vector<TouchEvent>{{0, TouchPhase::Began, 2, 2}}));
}

TEST(Lockstep, AFrameRunsWhenBothPhonesTouchesAreIn) {
    app::Lockstep steps(1, 3);
    // Before frame 0 runs this phone owes frames 0 to 3: what the player does while frame 0
    // plays is played in frame 3.
    for (long f = 0; f <= 3; ++f) {
        ASSERT_TRUE(steps.NeedsLocal());
        EXPECT_EQ(steps.AddLocal(f == 3 ? "0b100,100" : ""), f);
    }
    EXPECT_FALSE(steps.NeedsLocal());
    EXPECT_FALSE(steps.Ready());
    steps.Add(0, 0, "3b10,20");
    ASSERT_TRUE(steps.Ready());
    const auto frame0 = steps.TakeFrame();
    ASSERT_EQ(frame0.size(), 1u);
    EXPECT_EQ(frame0[0].finger, 3);  // the left player's fingers keep their numbers
    EXPECT_EQ(frame0[0].point.x, 10.0f);
    EXPECT_FALSE(steps.Ready());
    EXPECT_TRUE(steps.NeedsLocal());  // frame 4 is owed now
    for (long f = 1; f <= 3; ++f) {
        steps.Add(0, f, "");
    }
    EXPECT_TRUE(steps.TakeFrame().empty());
    EXPECT_TRUE(steps.TakeFrame().empty());
    const auto frame3 = steps.TakeFrame();
    ASSERT_EQ(frame3.size(), 1u);
    EXPECT_EQ(frame3[0].finger, 10);  // the right player's finger 0
    EXPECT_EQ(frame3[0].frame, 3);
}

TEST(Lockstep, InputThatCannotBePlayedIsRefusedWithWhere) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"0m1,1"}, "frame 0 of side 0: finger 0 is not down"},
        {{"0b1,1", "0b2,2"}, "frame 1 of side 0: finger 0 is already down"},
        {{"0b1,1", "0e1,1", "0m1,1"}, "frame 2 of side 0: finger 0 is not down"},
        {{"zz"}, "frame 0 of side 0: touch code"},
    };
    for (const auto& [codes, message] : cases) {
        app::Lockstep steps(1, 2);
        std::string error;
        try {
            for (std::size_t f = 0; f < codes.size(); ++f) {
                steps.Add(0, static_cast<long>(f), codes[f]);
                steps.Add(1, static_cast<long>(f), "");
                steps.TakeFrame();
            }
        } catch (const app::LockstepError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
    app::Lockstep steps(0, 2);
    EXPECT_THROW(steps.Add(1, 4, ""), app::LockstepError);
}

TEST(OnlineStart, AStartMessageIsReadWholeOrRefusedInOneLine) {
    const std::string setup =
        R"("setup":{"MaxElements":12,"Health":9,"SpawnStartFire":1,"SpawnStartWater":2,)"
        R"("SpawnStartEarth":3,"SpawnRatioFire":1,"SpawnRatioWater":1,"SpawnRatioEarth":1})";
    const std::string head = R"({"t":"start","side":1,"delay":3,"seed":77,)" + setup;
    const app::OnlineStart start = app::ParseOnlineStart(
        head + R"(,"names":["Ann","Bo"],"inputs":[["","0b1,2"],[]],"paused":[false,true]})");
    EXPECT_EQ(start.side, 1);
    EXPECT_EQ(start.delay, 3);
    EXPECT_EQ(start.seed, 77u);
    EXPECT_EQ(start.balance.values.at("Health"), 9);
    EXPECT_EQ(start.names[1], "Bo");
    EXPECT_EQ(start.inputs[0], (std::vector<std::string>{"", "0b1,2"}));
    EXPECT_TRUE(start.inputs[1].empty());

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"side\":", "the start message: malformed JSON: "},
        {"[1,2]", "the start message must be an object, got [1,2]"},
        {R"({"side":0,"side":1})",
         "the start message: line 1, column 11: \"side\" is given twice in one object"},
        {std::string(200, '[') + std::string(200, ']'),
         "the start message: malformed JSON: line 1, column 101: nested more than 100"},
        {R"({"side":2,"delay":3,"seed":1})",
         "the start message's \"side\" must be a whole number from 0 to 1"},
        {R"({"side":0,"delay":3,"seed":1})", "the host's balance gives 0 of its 8 values"},
        {head + R"(,"names":["Ann"]})", "the start message's \"names\" must be two texts"},
        {head + R"(,"inputs":["0b1,2",[]]})", "the start message's \"inputs\" must be two lists"},
        {head + R"(,"inputs":[[1],[]]})", "the start message's \"inputs\" must hold texts"},
    };
    for (const auto& [message, error] : cases) {
        try {
            app::ParseOnlineStart(message);
            ADD_FAILURE() << message << " accepted";
        } catch (const app::OnlineStartError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(error, 0), 0u) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
}

// --- two phones, one match ------------------------------------------------------------------
// The game's managers are one per process, so the test plays one phone's game at a time; the
// other phone is its touches on the wire, which lockstep makes the same whenever they arrive.

backends::replay::RunOptions ArenaOptions(std::optional<backends::replay::InputScript> script) {
    backends::replay::RunOptions o;
    o.startScene = 1;
    o.trace = true;
    o.input = std::move(script);
    app::MatchSetup setup;
    setup.online = true;
    setup.balance = app::BalanceSetting{"", {{"Health", 2}}};
    o.prepare = app::PrepareFor(setup);
    return o;
}

constexpr std::uint64_t kSeed = 11;
constexpr long kFrames = 240;
constexpr int kDelay = 3;

// Screen points of the first element on each half at frame 20.
std::vector<host::Vec2> ElementsAtFrame20() {
    std::ostringstream trace;
    std::ostringstream err;
    backends::replay::GameRun run(app::GameConfig(kSeed), ArenaOptions(std::nullopt), trace, err);
    run.Start();
    for (int f = 0; f < 20; ++f) {
        run.Step();
    }
    std::vector<host::Vec2> points(2);
    bool found[2] = {false, false};
    for (const host::Ref<host::Object>& e : cauldron::ElementRegistry::Instance->elements) {
        const int side = e->Position().x < 0.0f ? 0 : 1;
        if (!found[side]) {
            const host::Vec3 p =
                host::Camera::Main(run.Engine())->WorldToScreenPoint(e->Position());
            points[side] = {p.x, p.y};
            found[side] = true;
        }
    }
    EXPECT_TRUE(found[0] && found[1]);
    return points;
}

// A player's window touches while their game plays frame `s`: the element is taken at frame
// 20, pulled back for six frames and let go.
std::vector<host::Touch> PlayerTouches(int side, host::Vec2 start, long s) {
    const float pull = (side == 0 ? -15.0f : 15.0f) * static_cast<float>(std::min(s, 26L) - 20);
    const host::Vec2 at{start.x + pull, start.y};
    if (s == 20) {
        return {{5, at, TouchPhase::Began}};
    }
    if (s > 20 && s < 27) {
        return {{5, at, TouchPhase::Moved}};
    }
    return s == 27 ? std::vector<host::Touch>{{5, at, TouchPhase::Ended}}
                   : std::vector<host::Touch>{};
}

// A side's touch codes by frame, as its phone sends them: `kDelay` empty frames, then what
// the player did while the game played frame f - kDelay.
std::vector<std::string> SentCodes(int side, host::Vec2 start) {
    app::LocalFingers fingers;
    std::vector<std::string> codes(kDelay);
    for (long s = 0; s + kDelay < kFrames; ++s) {
        codes.push_back(app::EncodeTouches(fingers.Take(PlayerTouches(side, start, s))));
    }
    return codes;
}

std::string PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        default:
            return "canceled";
    }
}

// The merged log as the relay writes it (server/protocol.js, mergedScript).
std::string MergedLog(const std::vector<backends::replay::ScriptEvent>& events) {
    std::string text;
    for (const auto& e : events) {
        text += "{\"frame\": " + std::to_string(e.frame) +
                ", \"touch\": {\"finger\": " + std::to_string(e.finger) + ", \"phase\": \"" +
                PhaseName(e.phase) + "\", \"screen\": [" +
                std::to_string(static_cast<int>(e.point.x)) + ", " +
                std::to_string(static_cast<int>(e.point.y)) + "]}}\n";
    }
    return text;
}

struct Played {
    std::string trace;
    std::string errors;
    std::vector<backends::replay::ScriptEvent> events;
    long stalls = 0;
};

// One phone's match: each tick it sends what it owes and plays a frame when it can; the
// other phone's codes for frame f leave it at tick f - kDelay and take `lag` ticks.
Played PlayPhone(int side, const std::vector<host::Vec2>& starts, int lag) {
    Played out;
    std::ostringstream trace;
    std::ostringstream err;
    backends::replay::GameRun run(app::GameConfig(kSeed),
                                  ArenaOptions(backends::replay::InputScript{"online", {}}), trace,
                                  err);
    run.Start();
    app::Lockstep steps(side, kDelay);
    app::LocalFingers fingers;
    const std::vector<std::string> theirs = SentCodes(1 - side, starts[1 - side]);
    long received = 0;
    for (long tick = 0; steps.Next() < kFrames && tick < 20 * kFrames; ++tick) {
        while (received < static_cast<long>(theirs.size()) && received - kDelay + lag <= tick) {
            steps.Add(1 - side, received, theirs[static_cast<std::size_t>(received)]);
            ++received;
        }
        if (steps.NeedsLocal()) {
            const std::string code =
                app::EncodeTouches(fingers.Take(PlayerTouches(side, starts[side], steps.Next())));
            while (steps.NeedsLocal()) {
                const bool last = steps.NextLocal() == steps.Next() + steps.Delay();
                steps.AddLocal(last ? code : "");
            }
        }
        if (!steps.Ready()) {
            ++out.stalls;
            continue;
        }
        auto events = steps.TakeFrame();
        out.events.insert(out.events.end(), events.begin(), events.end());
        run.AppendInput(std::move(events));
        run.Step();
    }
    EXPECT_EQ(run.Engine().Frame(), kFrames);
    out.trace = trace.str();
    out.errors = err.str();
    return out;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; ++at) {
        ++n;
    }
    return n;
}

TEST(OnlineMatch, BothPhonesPlayWhatTheMergedLogReplays) {
    const std::vector<host::Vec2> starts = ElementsAtFrame20();
    for (const int lag : {0, 2, 7}) {
        SCOPED_TRACE("lag " + std::to_string(lag) + " ticks, delay 3 frames");
        const Played host = PlayPhone(0, starts, lag);
        const Played guest = PlayPhone(1, starts, lag);
        EXPECT_EQ(host.errors + guest.errors, "");
        EXPECT_EQ(host.trace, guest.trace);
        // A lag beyond the delay stalls the frames; it changes nothing else.
        EXPECT_EQ(host.stalls > 0, lag > kDelay);
        // Each player took one element on their own half and let it go.
        EXPECT_EQ(Count(host.trace, "sound Stretch"), 2) << host.trace;
        EXPECT_EQ(Count(host.trace, "sound Spring"), 2) << host.trace;

        auto options = ArenaOptions(
            backends::replay::ParseInputScriptText(MergedLog(host.events), "merged.jsonl"));
        options.frames = kFrames;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(
            backends::replay::RunHeadless(app::GameConfig(kSeed), std::move(options), out, err), 0)
            << err.str();
        EXPECT_EQ(out.str(), host.trace);
    }
}

TEST(OnlineMatch, EachPlayersFingersTakeOnlyTheirOwnHalfsElements) {
    // Finger 0 is the left player's, finger 10 the right's: each reaches for an element on
    // either half; only the touches on the finger's own half take one.
    for (const bool ownHalf : {true, false}) {
        std::ostringstream trace;
        std::ostringstream err;
        backends::replay::GameRun run(app::GameConfig(kSeed),
                                      ArenaOptions(backends::replay::InputScript{"online", {}}),
                                      trace, err);
        run.Start();
        for (int f = 0; f < 20; ++f) {
            run.Step();
        }
        std::vector<host::Vec2> left;
        std::vector<host::Vec2> right;
        for (const host::Ref<host::Object>& e : cauldron::ElementRegistry::Instance->elements) {
            const host::Vec3 p =
                host::Camera::Main(run.Engine())->WorldToScreenPoint(e->Position());
            (e->Position().x < 0.0f ? left : right).push_back({p.x, p.y});
        }
        ASSERT_FALSE(left.empty());
        ASSERT_FALSE(right.empty());
        std::vector<backends::replay::ScriptEvent> touches(2);
        touches[0].frame = touches[1].frame = 20;
        touches[0].finger = 0;
        touches[0].point = ownHalf ? left[0] : right[0];
        touches[1].finger = 10;
        touches[1].point = ownHalf ? right[0] : left[0];
        run.AppendInput(touches);
        run.Step();
        EXPECT_EQ(trace.str().find("sound Stretch") != std::string::npos, ownHalf) << trace.str();
    }
}

TEST(OwnBands, APullShowsAtTheLiveFingerFromTouchDownToLift) {
    const host::Vec2 start = ElementsAtFrame20()[0];
    std::ostringstream trace;
    std::ostringstream err;
    backends::replay::GameRun run(app::GameConfig(kSeed),
                                  ArenaOptions(backends::replay::InputScript{"online", {}}), trace,
                                  err);
    run.Start();
    app::OnlineStart begin;
    begin.side = 0;
    begin.delay = kDelay;
    app::OnlineSession session(begin, [](const std::string&) {});
    long theirs = 0;
    // One frame with the window's touches `touches`; the other phone sends nothing.
    const auto step = [&](std::vector<host::Touch> touches) {
        while (theirs <= session.Steps().Next()) {
            session.Receive(theirs++, "");
        }
        ASSERT_TRUE(session.Step(run, [&] {
            host::FrameInput in;
            in.touches = std::move(touches);
            return in;
        }));
    };
    while (session.Steps().Next() < 20) {
        step({});
    }
    const cauldron::MultipleTouch& touch = *cauldron::MultipleTouch::Instance;
    const auto world = [&](host::Vec2 screen) { return touch.WorldPoint(screen); };
    const host::Vec2 pulled{start.x - 90.0f, start.y};
    const host::Vec2 further{start.x - 150.0f, start.y - 40.0f};

    // Down, not yet sent: the band of the element it will take runs to the finger at once.
    auto bands = app::OwnBands(session, {{5, start, TouchPhase::Began}});
    ASSERT_EQ(bands.size(), 1u);
    const host::LineRenderer* line = bands[0].line;
    EXPECT_TRUE(bands[0].shown);
    EXPECT_LE(host::Vec3::Distance(bands[0].from, world(start)), touch.minDistance);
    EXPECT_EQ(bands[0].to, world(start));
    EXPECT_FALSE(line->enabled);  // the match has not taken it

    // Sent for frame 20 + D; pulled back meanwhile, the band follows.
    step({{5, start, TouchPhase::Began}});
    EXPECT_EQ(session.Sent(0).began, 20 + kDelay);
    bands = app::OwnBands(session, {{5, pulled, TouchPhase::Stationary}});
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].line, line);
    EXPECT_EQ(bands[0].to, world(pulled));

    // The match takes it D frames later; the band runs to the live finger, not where the
    // match has the finger yet.
    step({{5, pulled, TouchPhase::Moved}});
    while (session.Steps().Next() <= 20 + kDelay) {
        step({});
    }
    ASSERT_EQ(touch.gestures.size(), 1u);
    EXPECT_TRUE(line->enabled);
    bands = app::OwnBands(session, {{5, further, TouchPhase::Stationary}});
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].line, line);
    EXPECT_TRUE(bands[0].shown);
    EXPECT_EQ(bands[0].to, world(further));
    EXPECT_NE(line->positions.back(), world(further));

    // Lifted: the band is gone at once, though the match lets go D frames later.
    step({{5, further, TouchPhase::Ended}});
    bands = app::OwnBands(session, {});
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_FALSE(bands[0].shown);
    EXPECT_EQ(touch.gestures.size(), 1u);
    for (int f = 0; f < kDelay; ++f) {
        step({});
    }
    EXPECT_TRUE(touch.gestures.empty());
    EXPECT_TRUE(app::OwnBands(session, {}).empty());
    EXPECT_EQ(err.str(), "");
}

TEST(OnlineMatch, TheBannerNamesThePlayers) {
    // Both phones know the names; a plain match keeps the scene's own words.
    const std::vector<std::pair<std::array<std::string, 2>, std::string>> cases = {
        {{"Ann", "Bob"}, "Game Over! Bob wins!"},
        {{"", ""}, "Game Over! Player 2 wins!"},
    };
    for (const auto& [names, banner] : cases) {
        std::ostringstream trace;
        std::ostringstream err;
        backends::replay::RunOptions o = ArenaOptions(std::nullopt);
        app::MatchSetup setup;
        setup.online = true;
        setup.names = names;
        o.prepare = app::PrepareFor(setup);
        backends::replay::GameRun run(app::GameConfig(kSeed), std::move(o), trace, err);
        run.Start();
        run.Step();
        cauldron::ManagerScore& score = *cauldron::ManagerScore::Instance;
        score.SetDamageP1(1000);  // player 1 is beaten
        EXPECT_EQ(score.tmp->text, banner);
    }
}

TEST(OnlineMatch, TheArenasOwnButtonsAreLeftOut) {
    // They act through the interface, which the lockstep does not carry; the page has its own
    // "Leave match".
    for (const bool online : {true, false}) {
        std::ostringstream trace;
        std::ostringstream err;
        backends::replay::RunOptions o = ArenaOptions(std::nullopt);
        app::MatchSetup setup;
        setup.online = online;
        setup.balance = app::BalanceSetting{"", {{"Health", 2}}};
        o.prepare = app::PrepareFor(setup);
        backends::replay::GameRun run(app::GameConfig(kSeed), std::move(o), trace, err);
        run.Start();
        run.Step();
        for (const char* name : {"QuitButton", "HelpP1", "HelpP2", "PauseButton"}) {
            const host::Object* button = run.Engine().Find(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->ActiveInHierarchy(), !online) << name;
        }
    }
}

}  // namespace
