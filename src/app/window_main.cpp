#include "app/window_main.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

#ifdef __EMSCRIPTEN__

namespace {

// The page's one run. It outlives main, which returns while the browser calls its frames,
// and the page asks it how it is (for its tests and its loading line) through the functions
// below, from outside any frame; so it lives here rather than in main's locals.
std::unique_ptr<WindowRun> g_pageRun;

// The online match's messages for the relay go to the page's online.js, which sends them.
EM_JS(void, SendToPage, (const char* message), {
    if (window.cauldronOnline) {
        cauldronOnline.fromGame(UTF8ToString(message));
    }
});

// Whether the page has a helper worker to make sprites and clips (web/page.js).
EM_JS(int, PageHasHelper, (), {
    return window.cauldronPage && cauldronPage.helper && cauldronPage.helper.running() ? 1 : 0;
});

// Tells the page's helper what to make next (see WindowRun::HelperAsk).
EM_JS(void, AskHelper, (const char* kind, const char* name, int need),
      { cauldronPage.helper.ask(UTF8ToString(kind), UTF8ToString(name), need); });

// What the helper made, copied in by the page before it says whose it is: in 32-bit words, so
// that a sprite's pixels are taken as they are, with no copy; `g_madeBytes` of them are used.
std::vector<std::uint32_t> g_made;
std::size_t g_madeBytes = 0;

// Runs as a task of its own after a frame: by then its picture has gone to the compositor, and
// the page's thread would wait for the next frame anyway.
void AfterFrame(void*) {
    if (g_pageRun) {
        g_pageRun->ReadAhead();
    }
}

void BrowserFrame(void* state) {
    auto* run = static_cast<WindowRun*>(state);
    if (run->Frame()) {
        emscripten_async_call(&AfterFrame, nullptr, 0);
        return;
    }
    const int code = run->Finish();
    g_pageRun.reset();
    emscripten_cancel_main_loop();
    // Tells the page the game has ended and how (its Module.onExit).
    emscripten_force_exit(code);
}

}  // namespace

extern "C" {
/// Game frames played so far (0 before the game runs).
EMSCRIPTEN_KEEPALIVE long cc_game_frame() {
    return g_pageRun ? g_pageRun->GameFrame() : 0;
}
/// Display frames drawn so far: above 0 once the first picture is up.
EMSCRIPTEN_KEEPALIVE long cc_drawn_frames() {
    return g_pageRun ? g_pageRun->DrawnFrames() : 0;
}
/// 1 while the game waits for the page to be shown again (or turned back to landscape).
EMSCRIPTEN_KEEPALIVE int cc_paused() {
    return g_pageRun && g_pageRun->Paused() ? 1 : 0;
}
/// The page stands in portrait (1) or landscape (0): the game waits in portrait.
EMSCRIPTEN_KEEPALIVE void cc_set_portrait(int portrait) {
    if (g_pageRun) {
        g_pageRun->SetPortrait(portrait != 0);
    }
}
/// The countdown number showing before a match goes on (3, 2, 1), or 0.
EMSCRIPTEN_KEEPALIVE int cc_countdown() {
    return g_pageRun ? g_pageRun->CountdownShown() : 0;
}
/// Longest gap between two pictures in the first 3 s after the first, milliseconds.
EMSCRIPTEN_KEEPALIVE double cc_longest_start_gap_ms() {
    return g_pageRun ? g_pageRun->LongestStartGapMs() : 0.0;
}
/// Of that gap, the milliseconds the game's thread worked (the rest was the browser's).
EMSCRIPTEN_KEEPALIVE double cc_longest_start_gap_busy_ms() {
    return g_pageRun ? g_pageRun->LongestStartGapBusyMs() : 0.0;
}
/// Sound channels playing and not held.
EMSCRIPTEN_KEEPALIVE int cc_sounding_channels() {
    return g_pageRun ? g_pageRun->SoundingChannels() : 0;
}
/// The page's text box over the shown field holds `text` (UTF-8); `submit` 1 confirms it.
EMSCRIPTEN_KEEPALIVE void cc_page_field_text(const char* text, int submit) {
    if (g_pageRun && text != nullptr) {
        g_pageRun->PageFieldText(text, submit != 0);
    }
}
/// The level of the effects (bus 0) or the music (bus 1) in percent, 0 while muted.
EMSCRIPTEN_KEEPALIVE int cc_sound_percent(int bus) {
    return g_pageRun ? g_pageRun->SoundPercent(bus == 1) : 0;
}

// Online play: the page (web/online.js) carries the relay's messages.

/// The menu's balance as the relay's set-up, once the player tapped "Play online"; "" else.
EMSCRIPTEN_KEEPALIVE const char* cc_online_request() {
    static std::string setup;
    setup = g_pageRun ? g_pageRun->TakeOnlineRequest() : "";
    return setup.c_str();
}
/// Starts the online match of the relay's start message: 1, or 0 (see cc_online_problem).
EMSCRIPTEN_KEEPALIVE int cc_online_start(const char* startJson) {
    return g_pageRun && g_pageRun->StartOnline(startJson) ? 1 : 0;
}
/// The other phone's touches of `frame`.
EMSCRIPTEN_KEEPALIVE void cc_online_receive(long frame, const char* code) {
    if (g_pageRun) {
        g_pageRun->OnlineReceive(frame, code);
    }
}
/// The page's online lobby is open (1) or closed (0) over the game.
EMSCRIPTEN_KEEPALIVE void cc_online_lobby(int open) {
    if (g_pageRun) {
        g_pageRun->SetLobbyOpen(open != 0);
    }
}
/// Ends the online match here and opens the menu.
EMSCRIPTEN_KEEPALIVE void cc_online_end() {
    if (g_pageRun) {
        g_pageRun->EndOnline();
    }
}
/// 1 while an online match plays here.
EMSCRIPTEN_KEEPALIVE int cc_online_playing() {
    return g_pageRun && g_pageRun->OnlinePlaying() ? 1 : 0;
}
/// Milliseconds the online match has waited for the other phone.
EMSCRIPTEN_KEEPALIVE long cc_online_waiting_ms() {
    return g_pageRun ? g_pageRun->OnlineWaitingMs() : 0;
}
/// The player paused the online match (1) or goes on (0): no frame plays here meanwhile.
EMSCRIPTEN_KEEPALIVE void cc_online_hold(int held) {
    if (g_pageRun) {
        g_pageRun->SetOnlineHeld(held != 0);
    }
}
/// The player opened (1) or closed (0) the recipes in the online match: this picture only,
/// under the page's bar, whose bottom is `barBottom` CSS pixels from the page's top.
EMSCRIPTEN_KEEPALIVE void cc_online_recipes(int shown, double barBottom) {
    if (g_pageRun) {
        g_pageRun->SetOnlineRecipes(shown != 0, static_cast<float>(barBottom));
    }
}
/// Why the online match could not go on ("" when it could).
EMSCRIPTEN_KEEPALIVE const char* cc_online_problem() {
    return g_pageRun ? g_pageRun->OnlineProblem().c_str() : "";
}
/// Room for `bytes` of what the helper made; the page copies them there, then names them.
EMSCRIPTEN_KEEPALIVE std::uint8_t* cc_made_buffer(int bytes) {
    g_madeBytes = static_cast<std::size_t>(std::max(bytes, 0));
    g_made.assign((g_madeBytes + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t), 0);
    return reinterpret_cast<std::uint8_t*>(g_made.data());
}
/// The buffer holds sprite `name`, `width` × `height` pixels (0xRRGGBBAA words put in
/// texture order, see backends::sdl::InTextureOrder) with a nine-slice `border`; 1 when taken,
/// 0 when refused (no such sprite, drawn meanwhile, wrong size).
EMSCRIPTEN_KEEPALIVE int cc_sprite_made(const char* name, int width, int height, int border) {
    host::Bitmap image;
    image.width = width;
    image.height = height;
    image.border = border;
    const bool whole = g_madeBytes % sizeof(std::uint32_t) == 0;
    image.pixels = std::move(g_made);
    g_made = {};
    return whole && g_pageRun && g_pageRun->SpriteMade(name, std::move(image)) ? 1 : 0;
}
/// The buffer holds clip `name`'s mono 16-bit samples; 1 when taken, 0 when refused.
EMSCRIPTEN_KEEPALIVE int cc_clip_made(const char* name) {
    std::vector<std::int16_t> mono(g_madeBytes / sizeof(std::int16_t));
    std::memcpy(mono.data(), g_made.data(), mono.size() * sizeof(std::int16_t));
    const bool whole = g_madeBytes % sizeof(std::int16_t) == 0;
    g_made = {};
    return whole && g_pageRun && g_pageRun->ClipMade(name, std::move(mono)) ? 1 : 0;
}
/// The helper has stopped (it failed to start or broke): the game makes the rest itself.
EMSCRIPTEN_KEEPALIVE void cc_helper_stopped() {
    if (g_pageRun) {
        g_pageRun->HelperStopped();
    }
}
/// Text lines the last picture cut short with "…": a name or a banner that did not fit.
EMSCRIPTEN_KEEPALIVE int cc_cut_text_lines() {
    return g_pageRun ? g_pageRun->CutTextLines() : 0;
}
/// The texts the last picture showed, one a line: the words a player reads on the screen.
EMSCRIPTEN_KEEPALIVE const char* cc_shown_text() {
    return g_pageRun ? g_pageRun->ShownText().c_str() : "";
}
/// The arena's elements and goals on the screen, one a line (see `WindowRun::ArenaPieces`).
EMSCRIPTEN_KEEPALIVE const char* cc_arena_pieces() {
    static std::string pieces;
    pieces = g_pageRun ? g_pageRun->ArenaPieces() : "";
    return pieces.c_str();
}
}

int RunWindowGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    WindowRun::HelperAsk helper;
    if (PageHasHelper() != 0) {
        helper = [](std::string_view kind, const std::string& name, int need) {
            AskHelper(std::string(kind).c_str(), name.c_str(), need);
        };
    }
    g_pageRun = std::make_unique<WindowRun>(cl, out, err, std::move(helper));
    g_pageRun->SetOnlineSend([](const std::string& message) { SendToPage(message.c_str()); });
    emscripten_set_main_loop_arg(&BrowserFrame, g_pageRun.get(), 0, false);
    return 0;
}

#else

int RunWindowGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    WindowRun run(cl, out, err);
    while (run.Frame()) {
        run.ReadAhead();
    }
    return run.Finish();
}

#endif

}  // namespace app
