#pragma once
// The title sequences: the opening and the two winner screens.

#include <vector>

#include "host/scene/video_clip_info.hpp"

namespace assets {

/// Every title sequence; names are unique.
std::vector<host::VideoClipInfo> VideoClips();

}  // namespace assets
