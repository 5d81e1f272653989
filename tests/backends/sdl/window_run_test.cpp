// The window's run loop, driven frame by frame as the desktop loop and the browser drive it:
// a hidden window (or a page in portrait) plays no game frames and holds the sound; shown again
// it goes on from the frame where it stopped instead of catching up on the time away, after a
// countdown when a match was under way. A match counts down before it starts, too. Online, a
// player's pause plays no frames (and sends no touches), and their recipes are drawn in their
// own picture only. The count is drawn toward both ends of a shared screen, upright online.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/window_run.hpp"
#include "offscreen_window.hpp"

namespace {

void SendWindowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    SDL_PushEvent(&e);
}

// How often `text` holds `line` as a whole line.
int Lines(const std::string& text, const std::string& line) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
        count += l == line ? 1 : 0;
    }
    return count;
}

// Display frames until the game has played `frames` more frames (or a generous cap is hit).
void PlayUntil(app::WindowRun& run, long frame) {
    for (int i = 0; i < 2000 && run.GameFrame() < frame; ++i) {
        ASSERT_TRUE(run.Frame());
    }
}

TEST(WindowRun, HiddenWindowPausesAndGoesOnWhereItWas) {
    sdl_test::UseOffscreenWindow();
    app::CommandLine cl;
    cl.scene = 0;      // the menu, whose music loops
    cl.noSave = true;  // a muted sound kept from another run would silence it
    std::ostringstream out;
    std::ostringstream err;
    app::WindowRun run(cl, out, err);
    PlayUntil(run, 10);
    ASSERT_GE(run.GameFrame(), 10) << err.str();
    EXPECT_GT(run.SoundingChannels(), 0) << "the menu's music plays";

    SendWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    EXPECT_TRUE(run.Paused()) << "paused as the event is raised, before any frame";
    EXPECT_EQ(run.SoundingChannels(), 0);
    const long atHide = run.GameFrame();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(run.Frame());
    }
    EXPECT_EQ(run.GameFrame(), atHide) << "no game frames while hidden";

    SendWindowEvent(SDL_WINDOWEVENT_SHOWN);
    EXPECT_FALSE(run.Paused());
    ASSERT_TRUE(run.Frame());
    EXPECT_LE(run.GameFrame(), atHide + 1) << "the time away is not played in fast-forward";
    EXPECT_GT(run.SoundingChannels(), 0) << "the music goes on";
    PlayUntil(run, atHide + 5);
    EXPECT_GE(run.GameFrame(), atHide + 5) << "the game goes on";
}

// Portrait waits like a hidden window; back in landscape a match stands still under a 3-2-1
// with its sound held, while the menu goes straight on.
TEST(WindowRun, PortraitWaitsAndAMatchCountsDownOnTheWayBack) {
    sdl_test::UseOffscreenWindow();
    for (const int scene : {0, 1}) {
        app::CommandLine cl;
        cl.scene = scene;
        cl.noSave = true;
        std::ostringstream out;
        std::ostringstream err;
        app::WindowRun run(cl, out, err);
        // A match's first frame is played (its read-outs filled), then it counts down.
        PlayUntil(run, 1);
        EXPECT_EQ(run.CountdownShown(), scene == 1 ? 3 : 0) << scene << ": a match counts down";
        if (scene == 1) {
            for (int i = 0; i < 4; ++i) {
                ASSERT_TRUE(run.Frame());
            }
            EXPECT_EQ(run.GameFrame(), 1) << "and stands still under it";
        }
        PlayUntil(run, 10);
        run.SetPortrait(true);
        EXPECT_TRUE(run.Paused()) << scene;
        const long at = run.GameFrame();
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(run.Frame());
        }
        EXPECT_EQ(run.GameFrame(), at) << scene << ": no game frames in portrait";
        run.SetPortrait(false);
        EXPECT_FALSE(run.Paused()) << scene;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(run.Frame());
        }
        if (scene == 1) {
            EXPECT_EQ(run.CountdownShown(), 3) << "the match counts down first";
            EXPECT_EQ(Lines(run.ShownText(), "3"), 2) << "toward each end of the shared screen";
            EXPECT_EQ(run.GameFrame(), at) << "and stands still while it does";
            EXPECT_EQ(run.SoundingChannels(), 0) << "its sound comes back with play";
        } else {
            EXPECT_EQ(run.CountdownShown(), 0) << "the menu has nothing to count down to";
            PlayUntil(run, at + 2);
            EXPECT_GE(run.GameFrame(), at + 2);
        }
    }
}

TEST(WindowRun, AnOnlinePlayersPauseAndRecipesChangeNothingTheOtherPhonePlays) {
    sdl_test::UseOffscreenWindow();
    app::CommandLine cl;
    cl.scene = 0;
    cl.noSave = true;
    std::ostringstream out;
    std::ostringstream err;
    app::WindowRun run(cl, out, err);
    std::vector<std::string> sent;
    run.SetOnlineSend([&sent](const std::string& message) { sent.push_back(message); });
    PlayUntil(run, 2);
    ASSERT_TRUE(run.StartOnline(
        R"({"t":"start","side":0,"delay":2,"seed":5,"names":["Ann","Bob"],"setup":{"MaxElements":12,)"
        R"("Health":5,"SpawnStartFire":1,"SpawnStartWater":2,"SpawnStartEarth":3,"SpawnRatioFire":1,)"
        R"("SpawnRatioWater":1,"SpawnRatioEarth":1}})"))
        << run.OnlineProblem();
    for (long f = 0; f < 400; ++f) {
        run.OnlineReceive(f, "");  // the other phone's touches, all in
    }
    PlayUntil(run, 30);
    ASSERT_TRUE(run.OnlinePlaying()) << err.str();

    run.SetOnlineHeld(true);
    const long at = run.GameFrame();
    const std::size_t messages = sent.size();
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(run.Frame());
    }
    EXPECT_EQ(run.GameFrame(), at) << "no frame plays while the player pauses";
    EXPECT_EQ(sent.size(), messages) << "and no touches go to the other phone";
    run.SetOnlineHeld(false);
    PlayUntil(run, at + 5);
    EXPECT_GE(run.GameFrame(), at + 5) << "it goes on";

    const std::string intro = "Fling one element into another: the pair brews a product.";
    run.SetOnlineRecipes(true);
    const long reading = run.GameFrame();
    PlayUntil(run, reading + 5);
    EXPECT_GE(run.GameFrame(), reading + 5) << "the match goes on under the recipes";
    EXPECT_NE(run.ShownText().find(intro), std::string::npos) << "this player's recipes show";
    EXPECT_EQ(run.ShownText().find("Shield: raises"), run.ShownText().rfind("Shield: raises"))
        << "one panel, not both players'";
    run.SetOnlineRecipes(false);
    ASSERT_TRUE(run.Frame());
    EXPECT_EQ(run.ShownText().find(intro), std::string::npos);

    // Back from a hidden page this phone counts down, once and upright for its one player.
    SendWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    SendWindowEvent(SDL_WINDOWEVENT_SHOWN);
    ASSERT_TRUE(run.Frame());
    ASSERT_EQ(run.CountdownShown(), 3);
    EXPECT_EQ(Lines(run.ShownText(), "3"), 1) << run.ShownText();
}

}  // namespace
