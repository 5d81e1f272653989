#include "host/core/input.hpp"

namespace host {

void Input::BeginFrame(FrameInput frame) {
    frame_ = std::move(frame);
}

}  // namespace host
