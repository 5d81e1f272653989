/*
 * Builds the game's music as signals: three brass fanfares and two background loops. A fanfare is
 * a list of notes that Play mixes into one signal; Timpani then adds drum hits at given times, and
 * Finish comes last so that its fades cover brass and drum together. The loops start instead from
 * silence of their full length, and every voice is added through MixLooped at a time counted from
 * the loop's start. They don't go through Finish, since a fade would be heard as a dip at each
 * repeat.
 */
#include "assets/music.hpp"

#include <vector>

namespace assets::sounds {

namespace {

using namespace synth;

// A brassy note: a saw whose brightness opens with the attack and closes as it holds.
Signal Brass(float midi, float seconds) {
    Signal note = Tone(Wave::Saw, NoteHz(midi), seconds);
    // A second saw 0.08 of a semitone sharp, at 0.6 of the level, beats slowly against the first
    // and thickens the note.
    MixInto(note, Tone(Wave::Saw, NoteHz(midi + 0.08f), seconds), 0.0f, 0.6f);
    LowPassSweep(note, 3800.0f, 1400.0f);
    ApplyAdsr(note, {0.03f, 0.12f, 0.75f, 0.08f});
    return note;
}

struct Note {
    // MIDI note number, 60 being middle C; fractions lie between semitones.
    float midi;
    float at;      // seconds from the start
    float length;  // seconds
};

// Notes may overlap and come in any order, because each is added at its own start time.
Signal Play(const std::vector<Note>& notes, float gain) {
    Signal out;
    for (const Note& n : notes) {
        MixInto(out, Brass(n.midi, n.length), n.at, gain);
    }
    return out;
}

void Timpani(float at, Signal& into) {
    Signal hit = Sweep(Wave::Sine, 110.0f, 70.0f, 0.6f);
    ApplyDecay(hit, 0.2f);
    MixInto(into, hit, at, 0.5f);
}

Signal Finish(Signal s) {
    ApplyFades(s, 0.002f, 0.3f);
    return s;
}

}  // namespace

// Climbs a C major arpeggio (60, 64, 67, 72); a short G at 1.1 s leads into the closing chord at
// 1.25 s, where the drum falls.
Signal Fanfare1() {
    Signal out = Play({{60, 0.0f, 0.2f},
                       {64, 0.2f, 0.2f},
                       {67, 0.4f, 0.2f},
                       {72, 0.6f, 0.5f},
                       {67, 1.1f, 0.15f},
                       {72, 1.25f, 1.2f},
                       {64, 1.25f, 1.2f},
                       {60, 1.25f, 1.2f}},
                      0.3f);
    Timpani(1.25f, out);
    return Finish(out);
}

Signal Fanfare2() {
    Signal out = Play({{67, 0.0f, 0.14f},
                       {67, 0.16f, 0.14f},
                       {67, 0.32f, 0.14f},
                       {74, 0.48f, 0.7f},
                       {71, 1.2f, 0.2f},
                       {74, 1.4f, 1.1f},
                       {79, 1.4f, 1.1f},
                       {67, 1.4f, 1.1f}},
                      0.3f);
    Timpani(0.48f, out);
    Timpani(1.4f, out);
    return Finish(out);
}

Signal Fanfare3() {
    std::vector<Note> notes;
    const float run[] = {58, 62, 65, 70, 74, 77};
    for (int i = 0; i < 6; ++i) {
        // Starts are 0.11 s apart but notes last 0.14 s, so neighbours overlap by 0.03 s. The
        // sixth ends at 0.69 s, just before the chord at 0.8 s.
        notes.push_back({run[i], 0.11f * static_cast<float>(i), 0.14f});
    }
    for (const float m : {70.0f, 74.0f, 77.0f, 82.0f}) {
        notes.push_back({m, 0.8f, 0.35f});
        notes.push_back({m, 1.25f, 1.4f});
    }
    // Four voices sound at once in the chords here, against three in the other fanfares, hence the
    // lower gain.
    Signal out = Play(notes, 0.25f);
    Timpani(0.8f, out);
    Timpani(1.25f, out);
    return Finish(out);
}

Signal MenuMusic() {
    constexpr float kBar = 2.4f;
    // The 4 must match the number of chords below: 4 bars of 2.4 s make a loop of 9.6 s.
    Signal loop = Silence(kBar * 4.0f);
    const std::vector<std::vector<float>> chords{
        {57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};  // Am F C G
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const float start = kBar * static_cast<float>(bar);
        std::vector<float> hz;
        for (const float m : chords[bar]) {
            hz.push_back(NoteHz(m));
        }
        // The pad outlasts its bar by 0.4 s, so its release overlaps the attack of the next chord.
        Signal pad = Chord(Wave::Triangle, hz, kBar + 0.4f, {0.4f, 0.3f, 0.8f, 0.5f});
        LowPass(pad, 1800.0f);
        MixLooped(loop, pad, start, 0.35f);
        Signal bass = Tone(Wave::Sine, NoteHz(chords[bar][0] - 12.0f), kBar);
        ApplyAdsr(bass, {0.02f, 0.3f, 0.6f, 0.3f});
        MixLooped(loop, bass, start, 0.3f);
        // A plucked arpeggio climbing the chord an octave up.
        for (int step = 0; step < 8; ++step) {
            // Steps 3 to 5 go up one more octave and steps 6 and 7 drop back: over the first chord
            // the notes are 69, 72, 76, 81, 84, 88, 69, 72.
            const float m = chords[bar][static_cast<std::size_t>(step % 3)] + 12.0f +
                            (step >= 3 && step < 6 ? 12.0f : 0.0f);
            Signal pluck = Partials(NoteHz(m), {{1.0f, 1.0f, 0.25f}, {2.0f, 0.3f, 0.12f}}, 0.6f);
            MixLooped(loop, pluck, start + 0.3f * static_cast<float>(step), 0.12f);
        }
    }
    return loop;
}

Signal ArenaMusic() {
    constexpr float kBeat = 0.5f;  // 120 beats a minute
    Signal loop = Silence(kBeat * 16.0f);
    const float roots[] = {50, 50, 46, 48};  // D D Bb C
    for (int beat = 0; beat < 16; ++beat) {
        const float at = kBeat * static_cast<float>(beat);
        // Kick on every beat, a hat on every off-beat.
        Signal kick = Sweep(Wave::Sine, 120.0f, 45.0f, 0.18f);
        ApplyDecay(kick, 0.06f);
        MixLooped(loop, kick, at, 0.5f);
        // Adding the beat to the seed gives each hat its own noise instead of one repeated burst.
        Signal hat = WhiteNoise(0.05f, 0xAA + static_cast<std::uint32_t>(beat));
        HighPass(hat, 7000.0f);
        ApplyDecay(hat, 0.012f);
        MixLooped(loop, hat, at + kBeat * 0.5f, 0.25f);
        // True on beats 2, 6, 10 and 14, the third beat of each bar.
        if (beat % 4 == 2) {
            Signal snare = WhiteNoise(0.15f, 0xBB + static_cast<std::uint32_t>(beat));
            LowPass(snare, 5000.0f);
            ApplyDecay(snare, 0.05f);
            MixLooped(loop, snare, at, 0.3f);
        }
        // Eighth-note bass on the bar's root.
        const float root = roots[beat / 4];
        for (int half = 0; half < 2; ++half) {
            // The second half of the beat plays an octave higher: 38 then 50 over the first root.
            Signal bass =
                Tone(Wave::Saw, NoteHz(root - 12.0f + (half == 1 ? 12.0f : 0.0f)), kBeat * 0.45f);
            LowPass(bass, 700.0f);
            ApplyAdsr(bass, {0.005f, 0.05f, 0.7f, 0.05f});
            MixLooped(loop, bass, at + kBeat * 0.5f * static_cast<float>(half), 0.22f);
        }
    }
    // The lead riff, twice.
    const std::vector<std::pair<float, float>> riff{{62, 0}, {65, 1}, {69, 2}, {67, 3.5f},
                                                    {65, 4}, {62, 5}, {58, 6}, {60, 7}};
    for (int rep = 0; rep < 2; ++rep) {
        // Riff times are in beats; the second pass is shifted by 8, so its last note starts at
        // beat 15, 7.5 s into the 8 s loop.
        for (const auto& [m, beat] : riff) {
            Signal note = Tone(Wave::Square, NoteHz(m + 12.0f), kBeat * 0.8f);
            LowPass(note, 2500.0f);
            ApplyAdsr(note, {0.01f, 0.1f, 0.5f, 0.1f});
            MixLooped(loop, note, kBeat * (beat + 8.0f * static_cast<float>(rep)), 0.08f);
        }
    }
    return loop;
}

}  // namespace assets::sounds
