#pragma once
// A title sequence the backend renders itself: fixed length, two lines of
// text, a picture in the middle, two colours.

#include <string>

#include "host/core/vec.hpp"

namespace assets {

struct VideoClipInfo {
    std::string name;            ///< the clip's catalogue name
    float lengthSeconds = 0.0f;  ///< how long the sequence plays, seconds
    std::string title;           ///< large first line
    std::string subtitle;        ///< smaller second line (may be empty)
    std::string heroSprite;      ///< catalogue sprite shown large in the middle
    host::Color background;      ///< backdrop colour
    host::Color accent;          ///< text and highlight colour
};

}  // namespace assets
