#pragma once
// The synthesis toolkit of the sound recipes. Signals are float samples at 44100 Hz, nominally in
// −1…1; every noise source takes a seed, so the same recipe always gives the same samples.

#include <cstdint>
#include <functional>
#include <vector>

namespace assets::synth {

/// Samples per second of every signal.
inline constexpr int kSampleRate = 44100;

/// Mono samples at kSampleRate.
using Signal = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle };

/// A partial of an additive tone: frequency `ratio` × base, peak `amplitude`, and an exponential
/// decay with time constant `decaySeconds` (0 holds it).
struct Partial {
    float ratio = 1.0f;
    float amplitude = 1.0f;
    float decaySeconds = 0.0f;
};

/// Attack, decay and release times in seconds, sustain level 0–1. The release happens in the
/// last `release` seconds of the signal it is applied to.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

/// Number of samples in `seconds` (rounded, never negative).
std::size_t SampleCount(float seconds);
/// Frequency in Hz of a MIDI note number (69 is A4, 440 Hz); fractions detune.
float NoteHz(float midiNote);
/// One cycle of `wave` at `phase` 0–1, amplitude 1.
float WaveAt(Wave wave, float phase);

/// `seconds` of silence.
Signal Silence(float seconds);
/// Constant-pitch tone of `hz`, amplitude 1.
Signal Tone(Wave wave, float hz, float seconds);
/// Tone gliding exponentially from `startHz` to `endHz` over its length.
Signal Sweep(Wave wave, float startHz, float endHz, float seconds);
/// Tone whose frequency at time t (seconds) is `hzAt(t)`.
Signal Oscillator(Wave wave, float seconds, const std::function<float(float)>& hzAt);
/// Sum of sine partials over `baseHz`, each decaying on its own.
Signal Partials(float baseHz, const std::vector<Partial>& partials, float seconds);
/// Uniform white noise in −1…1.
Signal WhiteNoise(float seconds, std::uint32_t seed);
/// Brown (integrated, leaky) noise, scaled to about −1…1.
Signal BrownNoise(float seconds, std::uint32_t seed);
/// Several tones of `wave` started together, each with `envelope`, summed and scaled by
/// 1 / count.
Signal Chord(Wave wave, const std::vector<float>& hz, float seconds, const Adsr& envelope);
/// The notes of `hz` one after another, `stepSeconds` apart, each lasting `noteSeconds`.
Signal Arpeggio(Wave wave, const std::vector<float>& hz, float stepSeconds, float noteSeconds,
                const Adsr& envelope);

/// Shapes the signal with an ADSR envelope over its whole length.
void ApplyAdsr(Signal& signal, const Adsr& envelope);
/// Multiplies by exp(−t / `timeConstant`) (seconds).
void ApplyDecay(Signal& signal, float timeConstant);
/// Linear fade from silence over `inSeconds` and to silence over `outSeconds`.
void ApplyFades(Signal& signal, float inSeconds, float outSeconds);
/// One-pole low-pass at `cutoffHz`.
void LowPass(Signal& signal, float cutoffHz);
/// One-pole high-pass at `cutoffHz`.
void HighPass(Signal& signal, float cutoffHz);
/// One-pole low-pass whose cutoff glides exponentially from `startHz` to `endHz`.
void LowPassSweep(Signal& signal, float startHz, float endHz);
/// Multiplies every sample by `gain`.
void Scale(Signal& signal, float gain);
/// Adds `source` × `gain` into `target` starting `atSeconds` in, growing `target` as needed.
void MixInto(Signal& target, const Signal& source, float atSeconds, float gain = 1.0f);
/// Adds `source` × `gain` into the loop `target` starting `atSeconds` in; whatever runs past
/// the end continues from the start, so the loop joins itself seamlessly.
void MixLooped(Signal& target, const Signal& source, float atSeconds, float gain = 1.0f);
/// Largest absolute sample.
float Peak(const Signal& signal);
/// Scales so that the peak is `peak` (no change for silence).
void Normalize(Signal& signal, float peak);
/// Leaves samples below `threshold` alone and bends louder ones smoothly under 1, so that a
/// mix never clips.
void SoftLimit(Signal& signal, float threshold = 0.8f);
/// 16-bit PCM of the signal, clamped to full scale.
std::vector<std::int16_t> ToPcm(const Signal& signal);

}  // namespace assets::synth
