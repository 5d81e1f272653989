/*
 * Builds the sound effects from oscillators, decaying partials and filtered noise, with no
 * recorded audio. A typical recipe makes a main layer, shapes it with a filter and an envelope,
 * adds further layers with MixInto, and ends with fades so that the clip starts and stops at zero.
 * Noise and random placement take constant seeds, which keeps a clip repeatable. Layers are summed
 * without limiting, so a result can go beyond ±1 until a caller sets its level.
 */
#include "assets/sound_effects.hpp"

#include <cmath>
#include <numbers>

#include "assets/rng.hpp"

namespace assets::sounds {

namespace {

using namespace synth;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A struck metal or glass body: inharmonic partials that die away at different speeds.
Signal Struck(float baseHz, float seconds, float decay) {
    // The higher a partial, the sooner it fades: a decay of 0.3 gives time constants of 0.3, 0.21,
    // 0.135 and 0.09 s, so the strike starts bright and rings out on its base tone.
    return Partials(baseHz,
                    {{1.0f, 1.0f, decay},
                     {2.32f, 0.6f, decay * 0.7f},
                     {4.25f, 0.4f, decay * 0.45f},
                     {6.63f, 0.25f, decay * 0.3f}},
                    seconds);
}

// The two filters cut a band out of white noise, with gentle slopes because each has one pole. The
// decay is a time constant, not a length: the level is down to about 37% after that many seconds,
// and the fades bring both ends to zero.
Signal NoiseBurst(float seconds, std::uint32_t seed, float lowHz, float highHz, float decay) {
    Signal noise = WhiteNoise(seconds, seed);
    HighPass(noise, lowHz);
    LowPass(noise, highHz);
    ApplyDecay(noise, decay);
    ApplyFades(noise, 0.002f, 0.01f);
    return noise;
}

}  // namespace

Signal Stretch() {
    Signal buzz = Oscillator(Wave::Saw, 0.38f, [](float t) {
        // Creak: the pitch climbs with a fast irregular flutter.
        return 140.0f + 520.0f * t + 18.0f * std::sin(kTwoPi * 31.0f * t);
    });
    LowPass(buzz, 1400.0f);
    // On this 0.38 s clip the release starts at 0.26 s. The envelope begins at zero and falls to
    // it, so no extra fades are needed.
    ApplyAdsr(buzz, {0.02f, 0.1f, 0.6f, 0.12f});
    return buzz;
}

Signal Spring() {
    Signal boing = Oscillator(Wave::Sine, 0.5f, [](float t) {
        // The pitch starts at 230 + 180 = 410 Hz and drops close to 230 Hz within about 0.15 s,
        // while a 13 Hz wobble of at most 45% dies away more slowly.
        return 230.0f * (1.0f + 0.45f * std::exp(-t * 7.0f) * std::sin(kTwoPi * 13.0f * t)) +
               180.0f * std::exp(-t * 20.0f);
    });
    ApplyDecay(boing, 0.16f);
    Signal twang = Sweep(Wave::Triangle, 900.0f, 300.0f, 0.12f);
    ApplyDecay(twang, 0.04f);
    // Both layers have had their own decay by now; mixing earlier would put the twang under the
    // slower one as well.
    MixInto(boing, twang, 0.0f, 0.35f);
    ApplyFades(boing, 0.002f, 0.05f);
    return boing;
}

Signal ElectricLaunch() {
    Signal zap = Sweep(Wave::Square, 1900.0f, 160.0f, 0.32f);
    LowPass(zap, 3500.0f);
    ApplyDecay(zap, 0.12f);
    MixInto(zap, NoiseBurst(0.25f, 0xE1, 2000.0f, 9000.0f, 0.06f), 0.0f, 0.5f);
    ApplyFades(zap, 0.002f, 0.04f);
    return zap;
}

Signal Sparkles() {
    Signal out;
    // MIDI notes: a C major arpeggio over two octaves, from about 1047 Hz up to 3136 Hz.
    const float notes[] = {84.0f, 88.0f, 91.0f, 96.0f, 100.0f, 103.0f};
    // The empty signal grows as pings are mixed in. The last one starts at 0.25 s and lasts 0.35
    // s, so it ends at 0.6 s together with the shimmer.
    for (int i = 0; i < 6; ++i) {
        Signal ping = Partials(NoteHz(notes[i]), {{1.0f, 1.0f, 0.12f}, {2.0f, 0.3f, 0.06f}}, 0.35f);
        MixInto(out, ping, 0.05f * static_cast<float>(i), 0.6f);
    }
    Signal shimmer = NoiseBurst(0.6f, 0x5A, 6000.0f, 14000.0f, 0.2f);
    MixInto(out, shimmer, 0.0f, 0.12f);
    ApplyFades(out, 0.002f, 0.05f);
    return out;
}

Signal Explosion() {
    Signal boom = BrownNoise(1.3f, 0xB0);
    MixInto(boom, WhiteNoise(1.3f, 0xB1), 0.0f, 0.6f);
    // The cutoff falls by equal ratios, passing about 537 Hz halfway, so the blast turns from a
    // crack into a rumble. The thump joins after this filter and is not dulled by it.
    LowPassSweep(boom, 3200.0f, 90.0f);
    ApplyDecay(boom, 0.35f);
    Signal thump = Sweep(Wave::Sine, 90.0f, 32.0f, 0.6f);
    ApplyDecay(thump, 0.18f);
    MixInto(boom, thump, 0.0f, 0.9f);
    ApplyFades(boom, 0.003f, 0.2f);
    return boom;
}

Signal BounceIce() {
    Signal ping =
        Partials(1760.0f, {{1.0f, 1.0f, 0.09f}, {2.76f, 0.5f, 0.05f}, {5.4f, 0.3f, 0.03f}}, 0.3f);
    MixInto(ping, NoiseBurst(0.05f, 0x1C, 3000.0f, 12000.0f, 0.01f), 0.0f, 0.4f);
    ApplyFades(ping, 0.001f, 0.03f);
    return ping;
}

Signal BreakingIce() {
    Signal out = NoiseBurst(0.8f, 0x8E, 2500.0f, 12000.0f, 0.18f);
    Scale(out, 0.5f);
    Rng rng(0x1CE);
    for (int i = 0; i < 9; ++i) {
        // Each ping draws its start, pitch and gain in that order from one generator, so adding or
        // moving a draw changes the pings that follow. The latest possible end is 0.35 + 0.25 =
        // 0.6 s, inside the 0.8 s of noise.
        const float at = rng.Range(0.0f, 0.35f);
        Signal ping = Partials(rng.Range(1500.0f, 4200.0f),
                               {{1.0f, 1.0f, 0.05f}, {2.76f, 0.4f, 0.03f}}, 0.25f);
        MixInto(out, ping, at, rng.Range(0.3f, 0.6f));
    }
    ApplyFades(out, 0.001f, 0.08f);
    return out;
}

Signal ShieldDeploy() {
    Signal whoosh = WhiteNoise(0.45f, 0x5D);
    LowPassSweep(whoosh, 300.0f, 4000.0f);
    ApplyFades(whoosh, 0.2f, 0.1f);
    Signal rise = Sweep(Wave::Saw, 180.0f, 700.0f, 0.4f);
    LowPass(rise, 2000.0f);
    ApplyFades(rise, 0.05f, 0.05f);
    MixInto(whoosh, rise, 0.0f, 0.3f);
    // The strike lands as the whoosh dies down and lengthens the clip from 0.45 s to 1.08 s. The
    // last fades must come after it, or they would act on the old end.
    MixInto(whoosh, Struck(660.0f, 0.7f, 0.35f), 0.38f, 0.7f);
    ApplyFades(whoosh, 0.002f, 0.1f);
    return whoosh;
}

Signal BounceShield() {
    Signal knock =
        Partials(170.0f, {{1.0f, 1.0f, 0.07f}, {2.1f, 0.5f, 0.04f}, {3.9f, 0.2f, 0.02f}}, 0.25f);
    MixInto(knock, NoiseBurst(0.08f, 0xB5, 200.0f, 1800.0f, 0.02f), 0.0f, 0.6f);
    ApplyFades(knock, 0.001f, 0.04f);
    return knock;
}

Signal WoodCrack() {
    Signal out = NoiseBurst(0.55f, 0xC4, 600.0f, 5000.0f, 0.09f);
    Rng rng(0x0D);
    // Each splinter gets its own seed, 0xC5 to 0xCB, so that no two are the same noise.
    for (int i = 0; i < 7; ++i) {
        MixInto(out,
                NoiseBurst(0.03f, 0xC5 + static_cast<std::uint32_t>(i), 1000.0f, 7000.0f, 0.006f),
                0.02f + rng.Range(0.0f, 0.25f), 1.2f);
    }
    Signal groan = Sweep(Wave::Saw, 140.0f, 70.0f, 0.4f);
    LowPass(groan, 600.0f);
    ApplyDecay(groan, 0.15f);
    MixInto(out, groan, 0.0f, 0.5f);
    ApplyFades(out, 0.001f, 0.06f);
    return out;
}

Signal Wind() {
    Signal gust = WhiteNoise(1.3f, 0x3D);
    Signal shaped(gust.size());
    // Filter state carried from sample to sample. The loop is a one-pole low-pass written out by
    // hand, because LowPassSweep can only move its cutoff in one direction.
    float low = 0.0f;
    for (std::size_t i = 0; i < gust.size(); ++i) {
        // The cutoff swells and falls with the gust.
        const float t = static_cast<float>(i) / static_cast<float>(gust.size());
        // Half a sine period: 300 Hz at both ends of the clip and 1900 Hz in the middle.
        const float hz = 300.0f + 1600.0f * std::sin(std::numbers::pi_v<float> * t);
        const float a = 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(kSampleRate));
        low += a * (gust[i] - low);
        shaped[i] = low;
    }
    ApplyFades(shaped, 0.45f, 0.55f);
    return shaped;
}

Signal Splat() {
    Signal wet = BrownNoise(0.4f, 0x5B);
    LowPass(wet, 1100.0f);
    ApplyDecay(wet, 0.08f);
    Signal drop = Sweep(Wave::Sine, 260.0f, 55.0f, 0.25f);
    ApplyDecay(drop, 0.08f);
    MixInto(wet, drop, 0.0f, 0.8f);
    ApplyFades(wet, 0.002f, 0.05f);
    return wet;
}

Signal ElectricCharge() {
    Signal hum = Oscillator(Wave::Saw, 0.55f, [](float t) {
        // The square makes the climb speed up: 160 Hz at the start, about 228 Hz halfway and 432
        // Hz at the end, with a 40 Hz buzz of ±25 Hz on top.
        return 160.0f + 900.0f * t * t + 25.0f * std::sin(kTwoPi * 40.0f * t);
    });
    LowPass(hum, 2600.0f);
    ApplyAdsr(hum, {0.03f, 0.1f, 0.8f, 0.15f});
    MixInto(hum, NoiseBurst(0.5f, 0xEC, 3000.0f, 10000.0f, 0.3f), 0.0f, 0.15f);
    return hum;
}

Signal ElectricExplosion() {
    Signal out = ElectricLaunch();
    Signal blast = Explosion();
    MixInto(out, blast, 0.05f, 0.8f);
    // Six short crackles, 0.09 s apart from 0.1 s to 0.55 s, run over the blast's tail.
    for (int i = 0; i < 6; ++i) {
        MixInto(out,
                NoiseBurst(0.04f, 0xEE + static_cast<std::uint32_t>(i), 2500.0f, 12000.0f, 0.01f),
                0.1f + 0.09f * static_cast<float>(i), 0.7f);
    }
    ApplyFades(out, 0.002f, 0.2f);
    return out;
}

Signal BounceMetal() {
    Signal clang = Struck(420.0f, 0.7f, 0.3f);
    MixInto(clang, NoiseBurst(0.03f, 0x3E, 1000.0f, 8000.0f, 0.008f), 0.0f, 0.6f);
    ApplyFades(clang, 0.001f, 0.08f);
    return clang;
}

Signal Click() {
    // With time constants of 15 and 10 ms the tone is below 1% of its start level when the 70 ms
    // are over.
    Signal tick = Partials(1500.0f, {{1.0f, 1.0f, 0.015f}, {2.0f, 0.4f, 0.01f}}, 0.07f);
    ApplyFades(tick, 0.0005f, 0.01f);
    return tick;
}

Signal Spawn() {
    // A bubble: a sine that bends up as it closes, soft at both ends so that a stream of
    // spawns never clicks.
    Signal pop = Sweep(Wave::Sine, 260.0f, 520.0f, 0.14f);
    ApplyAdsr(pop, {0.015f, 0.04f, 0.5f, 0.07f});
    return pop;
}

Signal HoldRise(int step) {
    // Each quarter sweeps half an octave from where the one before ended; a fifth above keeps
    // it from sounding like an alarm. Short fades let a release cut it without a click.
    constexpr float kBaseHz = 220.0f;
    constexpr float kSeconds = 0.5f;
    // Steps 0 to 3 start at 220, 311, 440 and 622 Hz, and the last ends at 880 Hz, so four clips
    // in a row climb two octaves.
    const float from = kBaseHz * std::exp2(0.5f * static_cast<float>(step));
    const float to = from * std::numbers::sqrt2_v<float>;
    Signal rise = Sweep(Wave::Triangle, from, to, kSeconds);
    MixInto(rise, Sweep(Wave::Sine, from * 1.5f, to * 1.5f, kSeconds), 0.0f, 0.4f);
    LowPass(rise, 2500.0f);
    ApplyAdsr(rise, {0.01f, 0.05f, 0.9f, 0.01f});
    return rise;
}

}  // namespace assets::sounds
