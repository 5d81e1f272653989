/*
 * Builds, anew on each call, the list of title sequences: an opening one of 3 seconds and one of 4
 * seconds for either player's win.
 */
#include "assets/video_clips.hpp"

#include "assets/color.hpp"

namespace assets {

std::vector<host::VideoClipInfo> VideoClips() {
    return {
        {"Intro", 3.0f, "Cauldron Clash", "Get ready!", "logo", Hex(0x1A1030), Hex(0xFFC94A)},
        {"Player1Wins", 4.0f, "Player 1 wins!", "The blue cauldron stands", "cauldron_p1",
         Hex(0x0C1E48), Hex(0x6EC6FF)},
        {"Player2Wins", 4.0f, "Player 2 wins!", "The red cauldron stands", "cauldron_p2",
         Hex(0x480C12), Hex(0xFF7A6E)},
    };
}

}  // namespace assets
