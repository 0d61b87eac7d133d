// The game's music: a calm loop with a mallet melody, electric-piano and pad chords, bass and a soft shaker,
// synthesised. It loops without a seam: what rings past the end is already mixed into the start.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sound {

// The loop's length: 16 bars of 4/4 at 80 beats a minute.
constexpr double kMainMusicSeconds = 48;

// The main music, stereo at `rate` frames a second.
std::shared_ptr<const engine::AudioClip> MakeMainMusic(int rate);

}  // namespace content::sound
