/*
 * Generates sound as vectors of float samples, shapes it and converts it to 16-bit PCM. Oscillator
 * is the core behind Tone and Sweep, and through Tone also behind Chord and Arpeggio; Partials and
 * the noise generators fill their own buffers. Envelopes, filters and level functions change a
 * signal in place, while MixInto and MixLooped add one signal to another. Sums may exceed ±1 on
 * the way, so Normalize or SoftLimit belongs before ToPcm, which clips hard.
 */
#include "assets/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/rng.hpp"

namespace assets::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kDt = 1.0f / static_cast<float>(kSampleRate);

float TimeOf(std::size_t i) {
    return static_cast<float>(i) * kDt;
}

// Polynomial band-limited step: rounds the discontinuities of square and saw waves so that high
// notes do not alias into harsh whistles.
float PolyBlep(float phase, float step) {
    if (step <= 0.0f) {
        return 0.0f;
    }
    // Covers the first sample after the jump, and the next branch the last one before it. At phase
    // 0 the result is -1, so a saw value of -1 minus this gives 0, the middle of the jump. Further
    // than one step away there is no correction.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Floor rather than truncation makes negative phases work too: -0.25 becomes 0.75.
float Wrap01(float phase) {
    return phase - std::floor(phase);
}

// Gives the share of the gap to the input that a one-pole filter closes per sample. The clamp
// keeps it above 0 and at about 0.94 at most, so a filter neither freezes nor overshoots.
float OnePoleCoefficient(float cutoffHz) {
    const float hz = std::clamp(cutoffHz, 1.0f, static_cast<float>(kSampleRate) * 0.45f);
    return 1.0f - std::exp(-kTwoPi * hz * kDt);
}

}  // namespace

// Rounds to the nearest sample. Zero and negative times give 0, so a negative number never reaches
// the unsigned cast.
std::size_t SampleCount(float seconds) {
    return seconds <= 0.0f ? 0u : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Note 69 is 440 Hz and 12 notes double it, so 81 is 880 Hz. Fractions give pitches in between.
float NoteHz(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

float WaveAt(Wave wave, float phase) {
    // Phase counts cycles, not radians. Sine starts at 0, but saw and triangle start at -1, so a
    // clip made from them needs a fade or an attack to begin without a click.
    phase = Wrap01(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    }
    return 0.0f;
}

Signal Silence(float seconds) {
    return Signal(SampleCount(seconds), 0.0f);
}

Signal Tone(Wave wave, float hz, float seconds) {
    return Oscillator(wave, seconds, [hz](float) { return hz; });
}

Signal Sweep(Wave wave, float startHz, float endHz, float seconds) {
    // Moves by equal ratios, which the ear hears as a steady glide: 900 to 300 Hz passes about 520
    // Hz halfway, not 600. Both frequencies must be above zero.
    const float ratio = endHz / startHz;
    return Oscillator(wave, seconds, [startHz, ratio, seconds](float t) {
        return startHz * std::pow(ratio, seconds > 0.0f ? t / seconds : 0.0f);
    });
}

// Adds up phase sample by sample instead of multiplying time by frequency, so the wave stays
// continuous while the pitch changes.
Signal Oscillator(Wave wave, float seconds, const std::function<float(float)>& hzAt) {
    Signal out(SampleCount(seconds));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Half a cycle per sample is the Nyquist limit; a negative frequency holds the phase
        // still.
        const float step = std::clamp(hzAt(TimeOf(i)) * kDt, 0.0f, 0.5f);
        float v = WaveAt(wave, phase);
        if (wave == Wave::Saw) {
            v -= PolyBlep(phase, step);
        } else if (wave == Wave::Square) {
            // A square jumps up at phase 0 and down at 0.5, so the second correction is shifted by
            // half a cycle and has the opposite sign.
            v += PolyBlep(phase, step) - PolyBlep(Wrap01(phase + 0.5f), step);
        }
        out[i] = v;
        phase = Wrap01(phase + step);
    }
    return out;
}

Signal Partials(float baseHz, const std::vector<Partial>& partials, float seconds) {
    Signal out(SampleCount(seconds), 0.0f);
    for (const Partial& p : partials) {
        const float hz = baseHz * p.ratio;
        if (hz >= kSampleRate * 0.5f) {
            continue;  // above Nyquist it would only alias
        }
        const float step = hz * kDt;
        // Applied once per sample, this brings the amplitude to 1/e after decaySeconds. Zero or
        // less means that the partial does not fade. Amplitudes add up unscaled, so several
        // partials can exceed 1 together.
        const float fall = p.decaySeconds > 0.0f ? std::exp(-kDt / p.decaySeconds) : 1.0f;
        float amplitude = p.amplitude;
        float phase = 0.0f;
        for (float& sample : out) {
            sample += amplitude * std::sin(kTwoPi * phase);
            phase = Wrap01(phase + step);
            amplitude *= fall;
        }
    }
    return out;
}

Signal WhiteNoise(float seconds, std::uint32_t seed) {
    Rng rng(seed);
    Signal out(SampleCount(seconds));
    for (float& sample : out) {
        sample = rng.Range(-1.0f, 1.0f);
    }
    return out;
}

Signal BrownNoise(float seconds, std::uint32_t seed) {
    Rng rng(seed);
    Signal out(SampleCount(seconds));
    float level = 0.0f;
    for (float& sample : out) {
        // The leak keeps the walk from drifting off to one side.
        level = level * 0.995f + rng.Range(-1.0f, 1.0f) * 0.08f;
        // The leak alone would let the level reach 0.08 / 0.005 = 16 in the extreme, so the clamp
        // is what guarantees the range.
        sample = std::clamp(level * 1.6f, -1.0f, 1.0f);
    }
    return out;
}

Signal Chord(Wave wave, const std::vector<float>& hz, float seconds, const Adsr& envelope) {
    Signal out = Silence(seconds);
    // Leaves before the division by the number of notes; the caller still gets silence of the
    // requested length.
    if (hz.empty()) {
        return out;
    }
    for (const float f : hz) {
        Signal note = Tone(wave, f, seconds);
        ApplyAdsr(note, envelope);
        MixInto(out, note, 0.0f, 1.0f / static_cast<float>(hz.size()));
    }
    return out;
}

// Notes longer than the step overlap and add up. Four notes of 0.3 s at steps of 0.1 s give a clip
// of 0.6 s.
Signal Arpeggio(Wave wave, const std::vector<float>& hz, float stepSeconds, float noteSeconds,
                const Adsr& envelope) {
    Signal out;
    for (std::size_t i = 0; i < hz.size(); ++i) {
        Signal note = Tone(wave, hz[i], noteSeconds);
        ApplyAdsr(note, envelope);
        MixInto(out, note, stepSeconds * static_cast<float>(i));
    }
    return out;
}

void ApplyAdsr(Signal& signal, const Adsr& e) {
    const float length = TimeOf(signal.size());
    const float releaseStart = std::max(0.0f, length - e.release);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float t = TimeOf(i);
        float level;
        // An attack or decay of zero makes its condition false, so neither division can be by
        // zero.
        if (t < e.attack) {
            level = t / e.attack;
        } else if (t < e.attack + e.decay) {
            level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
        } else {
            level = e.sustain;
        }
        // The release multiplies whatever level the earlier stages gave, so a clip too short for
        // all stages still falls towards zero. If it is shorter than the release itself, it starts
        // partway down: 0.1 s with a 0.2 s release begins at half level.
        if (t >= releaseStart && e.release > 0.0f) {
            level *= std::max(0.0f, (length - t) / e.release);
        }
        signal[i] *= level;
    }
}

// Multiplies a running level instead of calling exp for each sample. The time constant must be
// above zero; after three of them about 5% is left.
void ApplyDecay(Signal& signal, float timeConstant) {
    const float fall = std::exp(-kDt / timeConstant);
    float level = 1.0f;
    for (float& sample : signal) {
        sample *= level;
        level *= fall;
    }
}

// The outermost samples become exactly zero when a fade has at least one sample: a fade-in of four
// gives 0, 0.25, 0.5 and 0.75. Fades longer than the signal are cut to its length, and where the
// two overlap their gains multiply.
void ApplyFades(Signal& signal, float inSeconds, float outSeconds) {
    const std::size_t n = signal.size();
    const std::size_t in = std::min(n, SampleCount(inSeconds));
    const std::size_t out = std::min(n, SampleCount(outSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        signal[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        signal[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void LowPass(Signal& signal, float cutoffHz) {
    const float a = OnePoleCoefficient(cutoffHz);
    float y = 0.0f;
    for (float& sample : signal) {
        y += a * (sample - y);
        sample = y;
    }
}

// Tracks the low part as LowPass does and subtracts it, which leaves the rest.
void HighPass(Signal& signal, float cutoffHz) {
    const float a = OnePoleCoefficient(cutoffHz);
    float low = 0.0f;
    for (float& sample : signal) {
        low += a * (sample - low);
        sample -= low;
    }
}

void LowPassSweep(Signal& signal, float startHz, float endHz) {
    const float ratio = endHz / startHz;
    const float n = static_cast<float>(std::max<std::size_t>(signal.size(), 1));
    float y = 0.0f;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float a = OnePoleCoefficient(startHz * std::pow(ratio, static_cast<float>(i) / n));
        y += a * (signal[i] - y);
        signal[i] = y;
    }
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) {
        sample *= gain;
    }
}

// Extends the target with silence when the source runs past its end, and never shortens it, so an
// empty signal can serve as a starting point.
void MixInto(Signal& target, const Signal& source, float atSeconds, float gain) {
    const std::size_t start = SampleCount(atSeconds);
    if (target.size() < start + source.size()) {
        target.resize(start + source.size(), 0.0f);
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[start + i] += source[i] * gain;
    }
}

// Keeps the target's length and wraps the overhang to the front: 300 samples placed at 900 of 1000
// put 100 at the end and 200 at the start. That is how a tail carries over the seam of a loop.
void MixLooped(Signal& target, const Signal& source, float atSeconds, float gain) {
    if (target.empty()) {
        return;
    }
    const std::size_t start = SampleCount(atSeconds) % target.size();
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[(start + i) % target.size()] += source[i] * gain;
    }
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (const float sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Raises quiet signals as well as lowering loud ones. Silence stays as it is, since it has no peak
// to divide by.
void Normalize(Signal& signal, float peak) {
    const float current = Peak(signal);
    if (current > 0.0f) {
        Scale(signal, peak / current);
    }
}

// Samples up to the threshold stay unchanged; above it tanh bends them towards 1 without a corner.
// With a threshold of 0.8, a sample of 1.2 becomes about 0.993. The threshold must be below 1 to
// leave headroom.
void SoftLimit(Signal& signal, float threshold) {
    const float headroom = 1.0f - threshold;
    for (float& sample : signal) {
        const float magnitude = std::abs(sample);
        if (magnitude > threshold) {
            const float bent = threshold + headroom * std::tanh((magnitude - threshold) / headroom);
            sample = std::copysign(bent, sample);
        }
    }
}

// Clamps before the cast, because a larger value would not fit in 16 bits. Scaling by 32767 maps
// -1 and 1 symmetrically, so -32768 does not occur.
std::vector<std::int16_t> ToPcm(const Signal& signal) {
    std::vector<std::int16_t> pcm(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        pcm[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(signal[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

}  // namespace assets::synth
