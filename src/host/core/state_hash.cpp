/*
 * Reduces an engine's state to a 64-bit hash, or writes it out as text to show where two states
 * differ. Both go through RecordState, which visits the engine, its objects and the simulation in
 * one fixed order. StateRecord mixes each value into the hash and, when it was given a string,
 * also appends a line for it.
 */
#include "host/core/state_hash.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/core/component.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/simulation.hpp"

namespace host {

void StateRecord::Mix(std::uint64_t word) {
    // Order matters: the same values in another order are another state.
    hash_ ^= word;
    // The multiply carries changes only towards higher bits; the shift after it brings them back
    // down for the next word.
    hash_ *= 0x9e3779b97f4a7c15ULL;
    hash_ ^= hash_ >> 29;
}

// Uses `text_` unchecked, so callers test it first. A line reads part, item, what, value, as in
// "objects 7:Ball tag Player".
void StateRecord::Line(std::string_view what, std::string_view value) {
    text_->append(part_).append(1, ' ').append(item_).append(1, ' ');
    text_->append(what).append(1, ' ').append(value).append(1, '\n');
}

void StateRecord::Part(std::string_view name) {
    // The part and item lead the lines of their values rather than have lines of their own.
    MixText(name);
    if (text_ != nullptr) {
        part_.assign(name);
        // A dash stands for the item until Item is called, as in "engine - played 12".
        item_.assign(1, '-');
    }
}

void StateRecord::Item(std::int64_t id, std::string_view name) {
    Mix(static_cast<std::uint64_t>(id));
    MixText(name);
    if (text_ != nullptr) {
        item_.assign(std::to_string(id)).append(1, ':').append(name);
    }
}

void StateRecord::Int(std::string_view what, std::int64_t value) {
    Mix(static_cast<std::uint64_t>(value));
    if (text_ != nullptr) {
        Line(what, std::to_string(value));
    }
}

void StateRecord::Float(std::string_view what, float value) {
    // memcpy rather than std::bit_cast, which the browser build's libc++ 13 lacks.
    std::uint32_t bits = 0;
    // The exact bits are mixed, so 0.0 and -0.0 count as different states. The text shows the bits
    // as well, beside nine digits, which are enough to identify a float.
    std::memcpy(&bits, &value, sizeof bits);
    Mix(bits);
    if (text_ != nullptr) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.9g 0x%08x", static_cast<double>(value), bits);
        Line(what, buffer);
    }
}

// The length goes first, so "ab" then "c" differs from "a" then "bc", and the zero padding of a
// short last word is not mistaken for text. A text of 20 bytes gives words of 8, 8 and 4 bytes.
void StateRecord::MixText(std::string_view text) {
    Mix(text.size());
    for (std::size_t at = 0; at < text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, std::min<std::size_t>(8, text.size() - at));
        Mix(word);
    }
}

void StateRecord::Text(std::string_view what, std::string_view value) {
    MixText(value);
    if (text_ != nullptr) {
        Line(what, value);
    }
}

// Works on a copy, so values can still be added after the hash is read.
std::uint64_t StateRecord::Hash() const {
    // splitmix64's finish, so that a change in the last value reaches every bit.
    std::uint64_t z = hash_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

namespace {

// False when `object` or one of its ancestors holds a component that asks to be left out (a
// control only some builds show).
bool InStateHash(const Object& object) {
    // The walk up through the parents means one such component leaves out its object's whole
    // subtree.
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (!c->InStateHash()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void RecordState(const Engine& engine, StateRecord& record) {
    record.Part("engine");
    record.Int("played", engine.Frame());
    record.Int("scene", engine.ActiveScene());
    // With the generator's state included, one extra draw changes the hash even before it affects
    // an object.
    const auto random = engine.GetRandom().State();
    for (const std::uint32_t word : random) {
        record.Int("random", word);
    }
    record.Part("objects");
    for (const Object* o : engine.Objects()) {
        if (!InStateHash(*o)) {
            continue;
        }
        record.Item(o->Id(), o->name);
        record.Text("tag", o->tag);
        record.Int("parent", o->Parent() != nullptr ? o->Parent()->Id() : 0);
        // Two bits: 1 for the object's own flag, 2 for active in the hierarchy. An active object
        // under an inactive parent gives 1, and both give 3.
        record.Int("active", (o->ActiveSelf() ? 1 : 0) + (o->ActiveInHierarchy() ? 2 : 0));
        const Vec3 p = o->LocalPosition();
        record.Float("x", p.x);
        record.Float("y", p.y);
        record.Float("z", p.z);
        const Vec3 s = o->LocalScale();
        record.Float("scale.x", s.x);
        record.Float("scale.y", s.y);
        record.Float("scale.z", s.z);
        for (const auto& c : o->Components()) {
            // Only the type and the enabled flag of a component are recorded, not its fields.
            record.Text("component", c->TypeName());
            record.Int("enabled", c->enabled ? 1 : 0);
        }
    }
    if (const Simulation* simulation = engine.GetSimulation()) {
        simulation->RecordState(record);
    }
}

std::uint64_t StateHash(const Engine& engine) {
    StateRecord record;
    RecordState(engine, record);
    return record.Hash();
}

std::string StateText(const Engine& engine) {
    std::string text;
    StateRecord record(text);
    RecordState(engine, record);
    return text;
}

std::string HashHex(std::uint64_t hash) {
    // Sixteen digits and the terminator.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return buffer;
}

}  // namespace host
