// The instruments of the main music. Each renders one note, mono, from silence to silence: the note's length
// plus the tail it rings on for.
#pragma once

#include <vector>

#include "content/sound/music_score.h"

namespace content::sound {

// The longest tail of any instrument, seconds.
constexpr double kLongestTail = 0.9;

// One note of `part` at `pitch` (MIDI; the shaker's variant) lasting `length` eighths.
std::vector<float> RenderNote(Part part, int pitch, int length, int rate);

// How loud each part sits in the mix, before the velocity.
float PartGain(Part part);

}  // namespace content::sound
