// The game's eleven effects, synthesised: each sounds like what causes it.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "foundation/core/sound/sound_ids.h"

namespace content::sound {

// The effect's clip, mono at `rate` frames a second, named after the effect; none for NONE.
std::shared_ptr<const engine::AudioClip> MakeEffect(Game::Core::SoundFXID id, int rate);

}  // namespace content::sound
