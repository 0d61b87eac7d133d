// The main music written down: a 16-bar tune over a chord progression, on an eighth-note grid. Which sounds
// play it is the instruments' business (instruments.h).
#pragma once

#include <vector>

namespace content::sound {

constexpr double kStep = 60.0 / 80 / 2;  // an eighth note at 80 beats a minute, seconds
constexpr int kStepsPerBar = 8;
constexpr int kBars = 16;
constexpr int kLoopSteps = kBars * kStepsPerBar;

enum class Part { Melody, Keys, Pad, Bass, Shaker };

struct Note {
    Part part;
    int pitch;   // MIDI number (69 is A4); for the shaker, which of its variants
    int step;    // start, in eighths
    int length;  // in eighths
    float velocity;
    float pan;  // -1 left .. 1 right
};

// A chord: its bass root and the tones the keys and the pad play.
struct Shape {
    int root;
    std::vector<int> tones;
    bool operator<(const Shape& other) const { return root != other.root ? root < other.root : tones < other.tones; }
};

// Where a chord sounds, in eighths from the start.
struct Segment {
    int step;
    int length;
    Shape shape;
};

// The tune; throws std::logic_error if it does not fill the loop exactly.
std::vector<Note> Melody();
// A soft shaker on every eighth, the off-beats stronger.
std::vector<Note> ShakerPattern();
// The chords, filling the loop.
std::vector<Segment> Progression();
// The keys, pad and bass over one chord.
std::vector<Note> Accompaniment(const Segment& segment);

}  // namespace content::sound
