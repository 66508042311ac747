#include "Clips.h"

#include "Canvas.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace pomble {

namespace gen {

namespace {

constexpr double Pi = 3.14159265358979323846;

int sampleCount(int rate, double seconds) { return int(std::lround(rate * seconds)); }

// Scales to the given peak and ramps both ends, so no clip starts or stops with a jump.
void finish(std::vector<double> &s, double peak, int rate)
{
    double top = 0;
    for (double v : s)
        top = std::max(top, std::abs(v));
    if (top > 0)
        for (double &v : s)
            v *= peak / top;
    const int ramp = std::min<int>(int(s.size() / 4), std::max(2, rate / 1000 * 3));
    for (int i = 0; i < ramp; ++i) {
        const double g = double(i) / ramp;
        s[size_t(s.size() - 1 - size_t(i))] *= g;
    }
    if (!s.empty())
        s[0] *= 0.5;
}

// A two-pole resonant band-pass, enough to colour noise.
class BandPass {
public:
    BandPass(double centre, double q, int rate)
    {
        const double w = 2 * Pi * centre / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

} // namespace

QByteArray wav8(const std::vector<double> &samples, int rate)
{
    const quint32 dataSize = quint32(samples.size());
    QByteArray out(int(44 + dataSize + (dataSize & 1)), '\0');
    uchar *d = reinterpret_cast<uchar *>(out.data());
    auto tag = [&](int at, const char *t) { memcpy(d + at, t, 4); };
    tag(0, "RIFF");
    qToLittleEndian<quint32>(quint32(out.size() - 8), d + 4);
    tag(8, "WAVE");
    tag(12, "fmt ");
    qToLittleEndian<quint32>(16, d + 16);
    qToLittleEndian<quint16>(1, d + 20); // PCM
    qToLittleEndian<quint16>(1, d + 22); // mono
    qToLittleEndian<quint32>(quint32(rate), d + 24);
    qToLittleEndian<quint32>(quint32(rate), d + 28); // bytes per second
    qToLittleEndian<quint16>(1, d + 32);             // block align
    qToLittleEndian<quint16>(8, d + 34);
    tag(36, "data");
    qToLittleEndian<quint32>(dataSize, d + 40);
    Rng dither(0x44495448ull);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double tpdf = dither.uniform() - dither.uniform();
        const double v = 128.0 + 127.0 * std::clamp(samples[i], -1.0, 1.0) + tpdf * 0.5;
        d[44 + i] = uchar(std::clamp<long>(std::lround(v), 0, 255));
    }
    if (dataSize & 1)
        d[44 + dataSize] = 128; // RIFF chunks are word aligned
    return out;
}

std::vector<double> clickClip(int rate, double seconds)
{
    // A soft wooden "tock": a damped low body, a brighter overtone and a breath of noise.
    std::vector<double> s(size_t(sampleCount(rate, seconds)));
    Rng rng(0x434C49434Bull);
    BandPass air(2600, 1.2, rate);
    double phase1 = 0, phase2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double attack = std::min(1.0, t / 0.0006);
        const double f1 = 640 + 260 * std::exp(-t / 0.006);
        phase1 += 2 * Pi * f1 / rate;
        phase2 += 2 * Pi * 1710.0 / rate;
        const double body = std::sin(phase1) * std::exp(-t / 0.011);
        const double ring = 0.35 * std::sin(phase2) * std::exp(-t / 0.004);
        const double noise = 0.6 * air(rng.range(-1, 1)) * std::exp(-t / 0.0015);
        s[i] = attack * (body + ring + noise);
    }
    finish(s, 0.55, rate);
    return s;
}

std::vector<double> vanishClip(int rate, double seconds)
{
    // A bubble: its pitch jumps up as it bursts, and a smaller one follows it.
    std::vector<double> s(size_t(sampleCount(rate, seconds)), 0.0);
    struct Bubble {
        double start, from, to, sweep, decay, gain;
    };
    const Bubble bubbles[] = {
        {0.000, 420, 1500, 0.055, 0.032, 1.0},
        {0.062, 720, 1750, 0.040, 0.020, 0.38},
    };
    for (const Bubble &b : bubbles) {
        double phase = 0;
        for (size_t i = size_t(b.start * rate); i < s.size(); ++i) {
            const double t = double(i) / rate - b.start;
            const double f = b.from * std::pow(b.to / b.from, std::min(1.0, t / b.sweep));
            phase += 2 * Pi * f / rate;
            const double env = std::min(1.0, t / 0.003) * std::exp(-t / b.decay);
            s[i] += b.gain * env * (std::sin(phase) + 0.15 * std::sin(2 * phase + 0.6));
        }
    }
    finish(s, 0.75, rate);
    return s;
}

std::vector<double> applauseClip(int rate, double seconds)
{
    // Many hands, each clapping at its own pace with a little unsteadiness; every clap is a
    // short burst of noise coloured by that hand's own resonance.
    const size_t n = size_t(sampleCount(rate, seconds));
    std::vector<double> s(n, 0.0);
    Rng rng(0x434C4150ull);
    const int hands = 16;
    for (int h = 0; h < hands; ++h) {
        const double period = rng.range(0.19, 0.34);
        const double centre = rng.range(900, 2600);
        const double loud = rng.range(0.5, 1.0);
        BandPass colour(centre, rng.range(0.9, 2.2), rate);
        double t = rng.range(0.0, 0.35) + (h % 5) * 0.04; // the crowd joins in over a moment
        while (t < seconds - 0.02) {
            const double decay = rng.range(0.006, 0.016);
            const double gain = loud * rng.range(0.6, 1.0);
            const size_t start = size_t(t * rate);
            const size_t len = size_t(decay * 6 * rate);
            for (size_t k = 0; k < len && start + k < n; ++k) {
                const double u = double(k) / rate;
                const double env = std::min(1.0, u / 0.0008) * std::exp(-u / decay);
                s[start + k] += gain * env * colour(rng.range(-1, 1));
            }
            t += period * rng.range(0.8, 1.2);
        }
    }
    // The swell and the fade of the whole crowd, over a soft bed of distant clapping.
    BandPass bedColour(1600, 0.7, rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double swell = std::min(1.0, t / 0.45);
        const double fade = t < 1.5 ? 1.0 : std::pow(std::max(0.0, (seconds - t) / (seconds - 1.5)), 1.6);
        s[i] = (s[i] + 0.25 * bedColour(rng.range(-1, 1))) * swell * fade;
    }
    // Claps are far louder at their peaks than on average; a soft limit lets the crowd be
    // heard in eight bits without any clap breaking up.
    finish(s, 1.0, rate);
    for (double &v : s)
        v = std::tanh(2.2 * v) / std::tanh(2.2);
    finish(s, 0.85, rate);
    return s;
}

bool writeClips(const QString &outDir)
{
    return writeFile(outDir + "/sounds/SoundClick.wav", wav8(clickClip(22050, 0.057), 22050)) &&
           writeFile(outDir + "/sounds/SoundZnik.wav", wav8(vanishClip(4000, 0.166), 4000)) &&
           writeFile(outDir + "/sounds/SoundClap.wav", wav8(applauseClip(11025, 2.91), 11025));
}

} // namespace gen

} // namespace pomble
