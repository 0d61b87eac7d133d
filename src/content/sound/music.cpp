#include "content/sound/music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "content/sound/instruments.h"
#include "content/sound/music_score.h"
#include "content/sound/synth.h"

namespace content::sound {

namespace {

static_assert(kLoopSteps * kStep == kMainMusicSeconds);
constexpr double kSlap = 0.19;         // the keys' short echo, seconds
constexpr double kEcho = 1.5 * kStep;  // the melody's echo: a dotted eighth

std::size_t FrameOf(double seconds, int rate) { return std::size_t(std::llround(seconds * rate)); }

// Interleaved left and right frames; what is added past the end wraps round to the start, so the loop has no seam.
struct Stereo {
    std::vector<float> samples;
    explicit Stereo(std::size_t frames) : samples(2 * frames) {}
    std::size_t Frames() const { return samples.size() / 2; }
};

// Adds n mono samples into interleaved frames at two gains, in blocks the compiler turns into vector code.
void AddPanned(float* out, const float* in, std::size_t n, float left, float right) {
    constexpr std::size_t kBlock = 8;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (std::size_t k = 0; k < kBlock; ++k) {
            out[2 * (i + k)] += left * in[i + k];
            out[2 * (i + k) + 1] += right * in[i + k];
        }
    for (; i < n; ++i) {
        out[2 * i] += left * in[i];
        out[2 * i + 1] += right * in[i];
    }
}

// A mono note placed in the stereo field with equal power from frame `start`.
void MixMono(Stereo& out, const std::vector<float>& note, std::size_t start, float gain, float pan) {
    double angle = (std::clamp(pan, -1.f, 1.f) + 1) * kPi / 4;
    float left = gain * float(std::cos(angle)), right = gain * float(std::sin(angle));
    std::size_t frames = out.Frames(), pos = start % frames;
    for (std::size_t i = 0; i < note.size();) {
        std::size_t run = std::min(note.size() - i, frames - pos);
        AddPanned(out.samples.data() + 2 * pos, note.data() + i, run, left, right);
        i += run;
        pos = 0;
    }
}

void MixStereo(Stereo& out, const Stereo& in, std::size_t start) {
    std::size_t size = out.samples.size(), pos = 2 * start % size;
    for (std::size_t i = 0; i < in.samples.size();) {
        std::size_t run = std::min(in.samples.size() - i, size - pos);
        float* o = out.samples.data() + pos;
        const float* s = in.samples.data() + i;
        for (std::size_t k = 0; k < run; ++k) o[k] += s[k];
        i += run;
        pos = 0;
    }
}

// Notes repeat: each distinct one is rendered once.
class NoteCache {
public:
    explicit NoteCache(int rate) : _rate(rate) {}
    const std::vector<float>& Get(const Note& n) {
        auto key = std::tuple{n.part, n.pitch, n.length};
        auto it = _notes.find(key);
        if (it == _notes.end()) it = _notes.emplace(key, RenderNote(n.part, n.pitch, n.length, _rate)).first;
        return it->second;
    }

private:
    int _rate;
    std::map<std::tuple<Part, int, int>, std::vector<float>> _notes;
};

// Mixes notes (steps counted from `origin`) into `out`, with the melody's echoes and the keys' slap.
void MixNotes(Stereo& out, const std::vector<Note>& notes, int origin, NoteCache& cache, int rate) {
    for (const Note& n : notes) {
        const std::vector<float>& samples = cache.Get(n);
        double start = (n.step - origin) * kStep;
        float gain = PartGain(n.part) * n.velocity;
        MixMono(out, samples, FrameOf(start, rate), gain, n.pan);
        if (n.part == Part::Melody) {
            const float echoes[] = {0.32f, 0.16f, 0.08f};  // bouncing left, right, left
            for (int e = 0; e < 3; ++e)
                MixMono(out, samples, FrameOf(start + (e + 1) * kEcho, rate), gain * echoes[e], e % 2 ? 0.6f : -0.6f);
        } else if (n.part == Part::Keys) {
            MixMono(out, samples, FrameOf(start + kSlap, rate), gain * 0.18f, 0.5f);
        }
    }
}

}  // namespace

std::shared_ptr<const engine::AudioClip> MakeMainMusic(int rate) {
    Stereo loop(FrameOf(kMainMusicSeconds, rate));
    NoteCache cache(rate);
    MixNotes(loop, Melody(), 0, cache, rate);
    MixNotes(loop, ShakerPattern(), 0, cache, rate);

    // Chords come back: each distinct one, with all that rings after it, is mixed once and then placed.
    std::map<std::pair<int, Shape>, Stereo> chords;
    for (const Segment& seg : Progression()) {
        auto key = std::pair{seg.length, seg.shape};
        auto it = chords.find(key);
        if (it == chords.end()) {
            Stereo chord(FrameOf(seg.length * kStep + kSlap + kLongestTail, rate) + 1);
            MixNotes(chord, Accompaniment(seg), seg.step, cache, rate);
            it = chords.emplace(key, std::move(chord)).first;
        }
        MixStereo(loop, it->second, FrameOf(seg.step * kStep, rate));
    }

    // Start the clip at a quiet instant just before the first downbeat, so that it also begins (and, the loop being
    // seamless, ends) near silence for a player that starts it without a fade.
    std::size_t frames = loop.Frames(), search = std::min(frames, FrameOf(0.05, rate)), quietest = 0;
    float least = 2;
    for (std::size_t f = frames - search; f < frames; ++f) {
        float level = std::abs(loop.samples[2 * f]) + std::abs(loop.samples[2 * f + 1]);
        if (level < least) least = level, quietest = f;
    }
    std::rotate(loop.samples.begin(), loop.samples.begin() + std::ptrdiff_t(2 * quietest), loop.samples.end());

    // Well below full scale: effects play on top.
    float loudest = 0;
    for (float s : loop.samples) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0)
        for (float& s : loop.samples) s *= 0.5f / loudest;
    return std::make_shared<engine::AudioClip>(std::move(loop.samples), 2, rate, "BGM_MainPlay");
}

}  // namespace content::sound
