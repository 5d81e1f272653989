#pragma once
// A 64-bit fingerprint of the simulation's state, and the same state as text for finding where
// two runs part. The same seed and input give the same fingerprint frame by frame in every
// build (gcc, clang with libc++, the browser); a trace carries it (`--state-hash`), and a
// lockstep peer can compare it every few frames:
//
//     if (engine.Frame() % 60 == 0) { send(host::StateHash(engine)); }
//
// It covers the frame, the scene, the random source, every live object in creation order (id,
// name, tag, parent, active flags, local position and scale, each component's type and enabled
// flag) and what the simulation adds: the physics world's bodies (position, angle, velocities
// and flags bit for bit), its contacts and its broad-phase proxies. Not the UI's looks.

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

class Engine;

/// The values one state is made of, folded into a hash and, when asked, written as text.
class StateRecord {
  public:
    /// A record that only hashes (a few multiplications per value).
    StateRecord() = default;
    /// A record that also appends one line per value to `text`: "<part> <item> <what> <value>".
    explicit StateRecord(std::string& text) : text_(&text) {}

    /// Starts a part of the state ("objects", "bodies"): it names the lines that follow.
    void Part(std::string_view name);
    /// Starts one item of the part (an object, a body): its id and name lead its lines.
    void Item(std::int64_t id, std::string_view name);
    /// A whole number.
    void Int(std::string_view what, std::int64_t value);
    /// A float, bit for bit (the text shows it in decimal and its bits in hex).
    void Float(std::string_view what, float value);
    /// A text, byte for byte.
    void Text(std::string_view what, std::string_view value);

    /// The hash of every value recorded so far.
    std::uint64_t Hash() const;

  private:
    void Mix(std::uint64_t word);
    void MixText(std::string_view text);
    void Line(std::string_view what, std::string_view value);

    std::uint64_t hash_ = 0x6a09e667f3bcc909ULL;
    std::string* text_ = nullptr;
    std::string part_;
    std::string item_;
};

/// Records the state of `engine` between frames (the engine's own parts, then the
/// simulation's).
void RecordState(const Engine& engine, StateRecord& record);
/// The fingerprint of `engine`'s state between frames; equal states give equal fingerprints.
std::uint64_t StateHash(const Engine& engine);
/// The same state as text, one value a line, so that two runs' texts can be compared line by
/// line where their fingerprints differ.
std::string StateText(const Engine& engine);
/// `hash` as 16 lowercase hex digits, as traces write it.
std::string HashHex(std::uint64_t hash);

}  // namespace host
