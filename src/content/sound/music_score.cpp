#include "content/sound/music_score.h"

#include <stdexcept>
#include <string_view>

namespace content::sound {

namespace {

// Bar by bar: note names with lengths in eighths, "r" a rest. The last bar steps up into the first.
constexpr std::string_view kTune =
    "E5:3 D5:1 E5:2 G5:2 | C5:4 r:2 A4:1 C5:1 | C5:3 A4:1 C5:2 E5:2 | D5:6 r:2 |"
    "E5:3 D5:1 E5:2 G5:2 | A5:3 G5:1 E5:2 C5:2 | D5:2 F5:2 E5:2 D5:2 | D5:4 B4:2 r:2 |"
    "A5:3 G5:1 F5:2 E5:2 | G5:4 E5:2 D5:2 | C5:2 E5:2 A5:2 G5:2 | F5:6 r:2 |"
    "A5:2 C6:2 A5:2 G5:2 | G5:3 E5:1 D5:2 B4:2 | A4:2 C5:2 D5:2 F5:2 | D5:4 r:2 C5:1 D5:1";

int ParsePitch(std::string_view name) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::logic_error("bad note name");
    int pitch = kLetters[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') ++pitch, ++i;
    if (name[i] == 'b') --pitch, ++i;
    return pitch + 12 * (name[i] - '0' + 1);
}

}  // namespace

std::vector<Note> Melody() {
    std::vector<Note> notes;
    int step = 0;
    std::size_t at = 0;
    while (at < kTune.size()) {
        std::size_t end = kTune.find_first_of(" |", at);
        if (end == std::string_view::npos) end = kTune.size();
        std::string_view token = kTune.substr(at, end - at);
        at = end + 1;
        if (token.empty()) continue;
        std::size_t colon = token.find(':');
        if (colon == std::string_view::npos || colon + 1 >= token.size()) throw std::logic_error("bad tune token");
        int length = token[colon + 1] - '0';
        if (token[0] != 'r') {
            // A little lift on the bar's first note and on the beats.
            float velocity = step % kStepsPerBar == 0 ? 1.f : step % 2 == 0 ? 0.88f : 0.76f;
            notes.push_back({Part::Melody, ParsePitch(token.substr(0, colon)), step, length, velocity, 0.1f});
        }
        step += length;
    }
    if (step != kLoopSteps) throw std::logic_error("the tune does not fill the loop");
    return notes;
}

std::vector<Note> ShakerPattern() {
    std::vector<Note> notes;
    notes.reserve(kLoopSteps);
    for (int step = 0; step < kLoopSteps; ++step)
        notes.push_back({Part::Shaker, step % 2, step, 1, step % 2 ? 1.f : 0.55f, 0.35f});
    return notes;
}

std::vector<Segment> Progression() {
    const Shape cMaj7{36, {52, 55, 59, 62}}, aMin7{45, {52, 55, 60}}, fMaj7{41, {52, 57, 60}}, g9Sus{43, {53, 57, 62}},
        dMin7{38, {53, 57, 60}}, g7{43, {53, 59, 62}}, eMin7{40, {55, 59, 62}}, g7Sus{43, {53, 60, 62}};
    const Shape bars[] = {cMaj7, aMin7, fMaj7, g9Sus, cMaj7, aMin7, dMin7, g7,
                          fMaj7, eMin7, aMin7, dMin7, fMaj7, eMin7, dMin7};
    std::vector<Segment> out;
    int step = 0;
    for (const Shape& shape : bars) {
        out.push_back({step, kStepsPerBar, shape});
        step += kStepsPerBar;
    }
    // The last bar turns back to the first: suspended, then resolving to the dominant.
    out.push_back({step, 4, g7Sus});
    out.push_back({step + 4, 4, g7});
    return out;
}

std::vector<Note> Accompaniment(const Segment& seg) {
    struct Hit {
        int at, length;
        float velocity;
    };
    // A gentle bossa comp over a bar, or over half a bar.
    const std::vector<Hit> keysBar{{0, 2, 0.9f}, {3, 2, 0.65f}, {6, 2, 0.75f}};
    const std::vector<Hit> keysHalf{{0, 2, 0.9f}, {2, 2, 0.7f}};
    std::vector<Note> notes;
    const Shape& c = seg.shape;
    for (const Hit& hit : seg.length == kStepsPerBar ? keysBar : keysHalf)
        for (int tone : c.tones)
            notes.push_back({Part::Keys, tone, seg.step + hit.at, hit.length, hit.velocity, -0.25f});
    float pan = -0.45f;
    for (int tone : c.tones) {
        notes.push_back({Part::Pad, tone, seg.step, seg.length, 1, pan});
        pan = -pan;
    }
    // Root and fifth on each half bar, the fifth kept within the bass's octave.
    int fifth = c.root + 7 <= 47 ? c.root + 7 : c.root - 5;
    for (int half = 0; half < seg.length; half += 4) {
        notes.push_back({Part::Bass, c.root, seg.step + half, 3, half == 0 ? 1.f : 0.85f, 0});
        notes.push_back({Part::Bass, fifth, seg.step + half + 3, 1, 0.68f, 0});
    }
    return notes;
}

}  // namespace content::sound
