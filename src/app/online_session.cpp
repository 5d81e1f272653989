/*
 * Plays one phone's part in an online match. The start message is parsed into an OnlineStart,
 * whose logged inputs fill the lockstep when the session is built. After that, Step sends this
 * phone's touches and plays a frame if both sides have given theirs, while Receive takes in the
 * other side's. Along the way Step sends state hashes for comparison, and it closes the session
 * when the match ends.
 */
#include "app/online_session.hpp"

#include <utility>

#include "app/build_list.hpp"
#include "host/core/object.hpp"
#include "host/core/state_hash.hpp"
#include "host/scene/json_text.hpp"
#include "shared/element_registry.hpp"

namespace app {

// "side", "delay" and "seed" are required, "names" and "inputs" may be left out. "setup" is needed
// in effect, since without it the count of balance values falls short and the message is refused.
OnlineStart ParseOnlineStart(std::string_view json) {
    nlohmann::json m;
    try {
        m = host::ParseJson(json, "the start message");
    } catch (const host::JsonError& e) {
        throw OnlineStartError(e.what());
    }
    if (!m.is_object()) {
        throw OnlineStartError("the start message must be an object, got " + host::ShortJson(m));
    }
    const auto number = [&](const char* key, long long lo, long long hi) {
        // The order matters: the value is read only once it is known to be an integer. One above
        // the signed 64-bit range wraps to a negative and fails the lower bound, which is 0 or
        // more in each use.
        if (!m.contains(key) || !m[key].is_number_integer() || m[key].get<long long>() < lo ||
            m[key].get<long long>() > hi) {
            throw OnlineStartError(std::string("the start message's \"") + key +
                                   "\" must be a whole number from " + std::to_string(lo) + " to " +
                                   std::to_string(hi));
        }
        return m[key].get<long long>();
    };
    OnlineStart s;
    s.side = static_cast<int>(number("side", 0, 1));
    s.delay = static_cast<int>(number("delay", 2, 8));
    s.seed = static_cast<std::uint64_t>(number("seed", 0, (1LL << 31) - 1));
    if (m.contains("setup")) {
        if (!m["setup"].is_object()) {
            throw OnlineStartError("the start message's \"setup\" must be an object");
        }
        // The object is rewritten as pair text, {"Health": 8} becoming "Health=8", so that
        // ParseBalancePairs applies its name and range checks here too.
        std::string pairs;
        for (const auto& [field, value] : m["setup"].items()) {
            if (!value.is_number_integer()) {
                throw OnlineStartError("the start message's \"setup." + field +
                                       "\" must be a whole number");
            }
            pairs += (pairs.empty() ? "" : ",") + field + "=" + std::to_string(value.get<long>());
        }
        try {
            s.balance = ParseBalancePairs(pairs, "the host's balance");
        } catch (const LabSettingsError& e) {
            throw OnlineStartError(e.what());
        }
    }
    // Every value is set, so that neither phone plays one of its own (a kept balance).
    if (s.balance.values.size() != BalanceFieldNames().size()) {
        throw OnlineStartError("the host's balance gives " +
                               std::to_string(s.balance.values.size()) + " of its " +
                               std::to_string(BalanceFieldNames().size()) + " values");
    }
    if (m.contains("names")) {
        const auto& names = m["names"];
        if (!names.is_array() || names.size() != 2 || !names[0].is_string() ||
            !names[1].is_string()) {
            throw OnlineStartError("the start message's \"names\" must be two texts");
        }
        s.names = {names[0].get<std::string>(), names[1].get<std::string>()};
    }
    if (m.contains("inputs")) {
        const auto& inputs = m["inputs"];
        if (!inputs.is_array() || inputs.size() != 2) {
            throw OnlineStartError("the start message's \"inputs\" must be two lists");
        }
        // The outer index is the side and the inner one the frame. The codes are only checked for
        // being texts; decoding comes later.
        for (int side = 0; side < 2; ++side) {
            if (!inputs[static_cast<std::size_t>(side)].is_array()) {
                throw OnlineStartError("the start message's \"inputs\" must be two lists");
            }
            for (const auto& code : inputs[static_cast<std::size_t>(side)]) {
                if (!code.is_string()) {
                    throw OnlineStartError("the start message's \"inputs\" must hold texts");
                }
                s.inputs[side].push_back(code.get<std::string>());
            }
        }
    }
    return s;
}

// Logged inputs enter as frames 0, 1, 2 and so on for each side, so Step can play the match again
// from them after a reconnect.
OnlineSession::OnlineSession(const OnlineStart& start, Send send, std::optional<long> nudgeAt)
    : steps_(start.side, start.delay), send_(std::move(send)), nudgeAt_(nudgeAt) {
    for (int side = 0; side < 2; ++side) {
        long frame = 0;
        for (const std::string& code : start.inputs[side]) {
            steps_.Add(side, frame++, code);
        }
    }
    // Back after a dropped connection: fingers the log still has down are lifted first.
    try {
        fingers_.CancelAtNext(DownAtEnd(start.inputs[start.side]));
    } catch (const TouchCodeError& e) {
        throw LockstepError(std::string("this phone's own input log: ") + e.what());
    }
}

// Plays at most one frame a call and returns true only if it did; false means the match is over or
// the other side's touches are still awaited. `live` is called only when a local frame is owed.
bool OnlineSession::Step(backends::replay::GameRun& run,
                         const std::function<host::FrameInput()>& live) {
    if (over_) {
        return false;
    }
    if (steps_.NeedsLocal()) {
        // What the player did since the last frame goes into the last frame owed; the frames
        // before it (at the start, or after catching up) are empty.
        const std::vector<TouchEvent> events = fingers_.Take(live().touches);
        const std::string code = EncodeTouches(events);
        while (steps_.NeedsLocal()) {
            // With a delay of 3 and nothing logged, the first call sends frames 0, 1 and 2 empty
            // and puts the touches into frame 3. Once frame 0 is played, only frame 4 is owed.
            const bool last = steps_.NextLocal() == steps_.Next() + steps_.Delay();
            const long frame = steps_.AddLocal(last ? code : "");
            if (last) {
                NoteSent(events, frame);
            }
            send_("{\"t\":\"in\",\"f\":" + std::to_string(frame) + ",\"d\":\"" +
                  (last ? code : "") + "\"}");
        }
    }
    // Tested after the sending above: if a phone held its own touches back while waiting, both
    // could wait for each other.
    if (!steps_.Ready()) {
        return false;
    }
    run.AppendInput(steps_.TakeFrame());
    run.Step();
    // TakeFrame has already moved Next on, hence the step back by one.
    const long played = steps_.Next() - 1;
    host::Engine& engine = run.Engine();
    const cauldron::ElementRegistry* registry = cauldron::ElementRegistry::Instance.Get();
    // Shifts the first live element on this phone alone, before the hash below, so a hash of the
    // same frame is taken with the shift in place. An empty `nudgeAt_` equals no frame.
    if (nudgeAt_ == played && registry != nullptr) {
        for (const host::Ref<host::Object>& e : registry->elements) {
            if (host::Object* element = e.Get()) {
                element->SetPosition(element->Position() + host::Vec3{0.01f, 0.0f, 0.0f});
                break;
            }
        }
    }
    if (played % kHashInterval == 0) {
        send_("{\"t\":\"hash\",\"f\":" + std::to_string(played) + ",\"h\":\"" +
              host::HashHex(host::StateHash(engine)) + "\"}");
    }
    // `over_` makes later calls return at the top, so "over" is sent once. This call still returns
    // true, as its frame was played.
    if (engine.ActiveScene() != kArenaScene || run.Over()) {
        over_ = true;
        send_("{\"t\":\"over\"}");
    }
    return true;
}

// Keeps the frame and point of the touch-down; moves leave them alone and a lift clears only
// `down`. Readers compare `began` with the next frame to tell whether the match has played the
// touch yet.
void OnlineSession::NoteSent(const std::vector<TouchEvent>& events, long frame) {
    for (const TouchEvent& e : events) {
        SentFinger& f = sent_.at(static_cast<std::size_t>(e.finger));
        if (e.phase == host::TouchPhase::Began) {
            f = {true, frame, e.x, e.y};
        } else if (e.phase == host::TouchPhase::Ended || e.phase == host::TouchPhase::Canceled) {
            f.down = false;
        }
    }
}

// The other side is 1 minus this one. Frames must arrive in order, or Add throws a LockstepError.
void OnlineSession::Receive(long frame, std::string code) {
    steps_.Add(1 - steps_.Side(), frame, std::move(code));
}

// Complete frames waiting beyond the usual delay: 100 complete, 40 played and a delay of 3 give
// 57. It is negative when fewer than the delay are waiting, as at the start.
long OnlineSession::Backlog() const {
    return steps_.Complete() - steps_.Next() - steps_.Delay();
}

}  // namespace app
