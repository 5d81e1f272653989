#pragma once
// A title sequence the backend renders itself: fixed length, two lines of
// text, a picture in the middle, two colours.

#include <string>

#include "host/core/vec.hpp"

namespace host {

struct VideoClipInfo {
    std::string name;            ///< the clip's name, as scenes name it
    float lengthSeconds = 0.0f;  ///< how long the sequence plays, seconds
    std::string title;           ///< large first line
    std::string subtitle;        ///< smaller second line (may be empty)
    std::string heroSprite;      ///< sprite (by name) shown large in the middle
    Color background;            ///< backdrop colour
    Color accent;                ///< text and highlight colour
};

}  // namespace host
