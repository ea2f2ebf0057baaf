// asset-forge sounds: short effects synthesised from tones, sweeps and filtered noise, written as
// 16-bit PCM mono 22050 Hz WAV. Each recipe is a function of time only (plus a seeded noise
// source), so the output is the same on every run.
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>

namespace forge {
namespace {

// Synthesis turns seconds into sample indices with this rate and the WAV header stores the same
// value, so pitch and length survive a change here. The filter cuts in noise and rub act per
// sample, so a new rate would still alter how bright the noise sounds.
constexpr int kRate = 22050;  // samples per second

struct Synth {
    std::vector<float> s;
    Rng rng{std::string("sound")};
    // The length is cut to whole samples: 0.35 s gives 7717.
    explicit Synth(double seconds) : s(static_cast<size_t>(seconds * kRate), 0.0f) {}
    double dur() const { return double(s.size()) / kRate; }
    // Adds a tone from t0 lasting len seconds, frequency swept f0 -> f1, with an attack/decay envelope.
    void tone(double t0, double len, double f0, double f1, double amp, double attack = 0.005, double shape = 1.0,
              int wave = 0) {
        // Phase is summed sample by sample because the frequency moves; multiplying the current
        // frequency by the elapsed time would bend the sweep away from f0 to f1.
        double phase = 0;
        // t0 and len must not be negative, since both become unsigned. Whatever runs past the end
        // of the buffer is dropped, and a zero len skips the loop, so the division by n is never
        // reached.
        size_t a = size_t(t0 * kRate), n = size_t(len * kRate);
        for (size_t i = 0; i < n && a + i < s.size(); ++i) {
            double t = double(i) / kRate, u = double(i) / n;
            double f = f0 + (f1 - f0) * u;
            phase += 2 * M_PI * f / kRate;
            // A linear rise over attack seconds is multiplied by a decay over the whole length.
            // Halfway through, shape 2 leaves a quarter of the level, while shape 0.5 still leaves
            // about 0.71.
            double env = std::min(1.0, t / attack) * std::pow(1.0 - u, shape);
            // Wave 0 is a sine, 1 a square held to 0.6 because a square carries more energy at the
            // same peak, and other values a triangle, made by scaling asin's range of half pi back
            // to 1.
            double v = wave == 0 ? std::sin(phase) : wave == 1 ? (std::sin(phase) > 0 ? 1.0 : -1.0) * 0.6
                                                 : std::asin(std::sin(phase)) * 2 / M_PI;
            s[a + i] += float(amp * env * v);
        }
    }
    // Adds noise through a one-pole low-pass (cut 0..1), same envelope rules.
    void noise(double t0, double len, double amp, double cut, double attack = 0.005, double shape = 1.0) {
        size_t a = size_t(t0 * kRate), n = size_t(len * kRate);
        double y = 0;
        for (size_t i = 0; i < n && a + i < s.size(); ++i) {
            double t = double(i) / kRate, u = double(i) / n;
            double x = rng.uni() * 2 - 1;
            // y moves the fraction cut of the way to the new sample. With cut 0.25 and a steady
            // input of 1 it goes 0, 0.25, 0.4375; a cut of 1 would pass the noise unfiltered.
            y += cut * (x - y);
            double env = std::min(1.0, t / attack) * std::pow(1.0 - u, shape);
            s[a + i] += float(amp * env * y);
        }
    }
    // Amplitude-modulated noise rub (cleaning).
    void rub(double t0, double len, double amp, double rateHz) {
        size_t a = size_t(t0 * kRate), n = size_t(len * kRate);
        double y = 0;
        for (size_t i = 0; i < n && a + i < s.size(); ++i) {
            double t = double(i) / kRate;
            double x = rng.uni() * 2 - 1;
            y += 0.25 * (x - y);
            // The swell starts at zero and returns there rateHz times a second. The 4 Hz,
            // one-second rub therefore makes four full strokes and ends quietly, with no envelope
            // needed.
            double m = 0.5 - 0.5 * std::cos(2 * M_PI * rateHz * t);
            s[a + i] += float(amp * m * y);
        }
    }
};

using Maker = std::function<void(Synth&)>;

// Maps a recipe name to its buffer length in seconds and the function that fills it. The length
// must reach the latest t0 + len, or that voice is cut off. The map is built on the first call and
// shared by knownSound and writeSound, so both accept the same names.
const std::map<std::string, std::pair<double, Maker>>& table() {
    static const std::map<std::string, std::pair<double, Maker>> t = {
        {"heartbeat", {0.9, [](Synth& s) {  // lub-dub; a whole beat so it loops evenly
             // The second thump ends at 0.34 s; the silence up to 0.9 s is the pause before the
             // next beat.
             s.tone(0.00, 0.14, 70, 48, 0.9, 0.004, 2.0);
             s.tone(0.22, 0.12, 80, 55, 0.7, 0.004, 2.0);
         }}},
        {"ouch", {0.45, [](Synth& s) {
             // The rise ends at 900 Hz, where the overlapping fall begins, so the two tones join
             // into one cry.
             s.tone(0.0, 0.12, 520, 900, 0.35, 0.01, 0.5, 2);
             s.tone(0.10, 0.33, 900, 380, 0.45, 0.01, 1.2, 2);
         }}},
        {"electro_shock", {0.6, [](Synth& s) {
             s.noise(0.0, 0.6, 0.6, 0.9, 0.002, 1.5);
             s.tone(0.0, 0.6, 120, 60, 0.35, 0.002, 1.0, 1);
             s.tone(0.0, 0.3, 1800, 300, 0.15, 0.002, 1.0, 1);
         }}},
        {"fever", {0.9, [](Synth& s) {
             s.noise(0.0, 0.25, 0.35, 0.35, 0.02, 1.0);  // sniff
             s.tone(0.25, 0.65, 1200, 500, 0.35, 0.02, 1.0);
         }}},
        {"injury_remover", {1.0, [](Synth& s) { s.rub(0.0, 1.0, 0.5, 4.0); }}},
        {"bandaid", {0.55, [](Synth& s) {
             s.noise(0.0, 0.22, 0.55, 0.7, 0.002, 0.6);  // rip
             s.tone(0.30, 0.10, 180, 120, 0.6, 0.002, 2.0);  // pat
             s.noise(0.30, 0.08, 0.25, 0.2, 0.002, 2.0);
         }}},
        {"eyedrops", {0.6, [](Synth& s) {
             s.tone(0.00, 0.10, 600, 1400, 0.5, 0.002, 2.0);
             s.tone(0.28, 0.10, 700, 1600, 0.45, 0.002, 2.0);
         }}},
        {"medicine", {0.5, [](Synth& s) {  // gulp
             s.tone(0.0, 0.18, 300, 140, 0.6, 0.01, 1.5);
             s.tone(0.20, 0.16, 260, 120, 0.5, 0.01, 1.5);
         }}},
        {"plaster", {0.35, [](Synth& s) {
             s.tone(0.0, 0.12, 200, 110, 0.6, 0.002, 2.0);
             s.noise(0.0, 0.10, 0.3, 0.25, 0.002, 2.0);
             s.tone(0.15, 0.15, 900, 1300, 0.2, 0.01, 1.5);
         }}},
        {"crack_plate_drop", {0.7, [](Synth& s) {  // metal dish clink
             s.tone(0.0, 0.7, 2100, 2080, 0.35, 0.001, 3.0);
             s.tone(0.0, 0.6, 3150, 3120, 0.2, 0.001, 3.0);
             s.tone(0.08, 0.5, 2500, 2480, 0.2, 0.001, 3.0);
             s.noise(0.0, 0.05, 0.3, 0.8, 0.001, 2.0);
         }}},
        {"stomuch_remove", {0.35, [](Synth& s) {  // bubble pop
             s.tone(0.0, 0.12, 300, 1300, 0.6, 0.002, 1.0);
             s.noise(0.10, 0.06, 0.35, 0.6, 0.001, 2.0);
         }}},
        {"goodjob", {1.3, [](Synth& s) {  // C E G C fanfare
             const double f[] = {523.25, 659.25, 783.99, 1046.5};
             // Notes start 0.15 s apart but last 0.2 s, so neighbours overlap slightly; the last
             // one holds until 1.2 s, inside the 1.3 s buffer.
             for (int i = 0; i < 4; ++i) s.tone(0.15 * i, i == 3 ? 0.75 : 0.2, f[i], f[i], 0.35, 0.01, 1.0, 2);
             s.tone(0.45, 0.75, 1318.5, 1318.5, 0.12, 0.01, 1.0);
         }}},
        {"patient_selection", {0.6, [](Synth& s) {  // ding-dong chime
             s.tone(0.0, 0.35, 880, 880, 0.4, 0.003, 1.5);
             s.tone(0.0, 0.35, 1760, 1760, 0.1, 0.003, 2.0);
             s.tone(0.22, 0.38, 659.25, 659.25, 0.4, 0.003, 1.5);
         }}},
    };
    return t;
}

// WAV numbers are little-endian, so bytes go out low first whatever the host's byte order. Through
// put32, 22050 (0x5622) becomes 22 56 00 00.
void put16(FILE* f, uint16_t v) {
    std::fputc(v & 255, f);
    std::fputc(v >> 8, f);
}
void put32(FILE* f, uint32_t v) {
    put16(f, v & 0xffff);
    put16(f, v >> 16);
}

}  // namespace

bool knownSound(const std::string& recipe) { return table().count(recipe) != 0; }

// Returns false with error filled in on failure and leaves error alone on success. An unknown
// recipe is refused before the file is opened, so nothing at path is touched; otherwise an
// existing file is overwritten.
bool writeSound(const std::string& recipe, const std::string& path, std::string& error) {
    auto it = table().find(recipe);
    if (it == table().end()) {
        error = "unknown sound recipe '" + recipe + "'";
        return false;
    }
    Synth s(it->second.first);
    // Seeding by name must come before the maker runs; it gives each recipe its own noise,
    // whatever was rendered earlier.
    s.rng = Rng(recipe);
    it->second.second(s);
    float peak = 0.0f;
    for (float v : s.s) peak = std::max(peak, std::fabs(v));
    // The loudest sample is brought to 0.85 of full scale, so a peak of 0.5 gets a gain of 1.7.
    // Amplitudes in the table thus set the balance within a sound, not its loudness against
    // others. Silence keeps a gain of 1 and avoids dividing by zero.
    float gain = peak > 0 ? 0.85f / peak : 1.0f;
    // short fade at both ends so no click
    size_t fade = std::min<size_t>(s.s.size() / 4, 64);
    // 64 samples are about 3 ms. The quarter-length cap keeps the two ramps apart in a tiny
    // buffer, and an empty one skips the loop.
    for (size_t i = 0; i < fade; ++i) {
        s.s[i] *= float(i) / fade;
        s.s[s.s.size() - 1 - i] *= float(i) / fade;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    uint32_t dataBytes = uint32_t(s.s.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header follow, then the samples.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    // Bytes per second, at two bytes for one channel; this and the next two fields must change
    // together with the sample format.
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    // Clamping comes before the conversion so that rounding stays within 16 bits. The unsigned
    // cast keeps the two's complement bits: -1 is written as FF FF.
    for (float v : s.s) put16(f, uint16_t(int16_t(std::lround(std::clamp(v * gain, -1.0f, 1.0f) * 32767))));
    // Closing flushes what is still buffered, so a failure at that point is reported too.
    bool ok = std::fclose(f) == 0;
    if (!ok) error = "cannot write " + path;
    return ok;
}

}  // namespace forge
