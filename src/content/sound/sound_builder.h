// The game's sound, assembled: every effect and the music synthesised into the clip table, and the sound
// manager that plays them.
#pragma once

#include <memory>

#include "foundation/core/sound/sound_data_asset.h"
#include "foundation/core/sound/sound_manager.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace content::sound {

// Every effect and the music at `rate` frames a second. Made on first use for each rate and then shared for the
// rest of the process: clips never change.
std::shared_ptr<const Game::Core::SoundDataAsset> SoundClips(int rate);
// Starts making the clips at `rate` on a thread of their own, so that SoundClips finds them made (or waits for the
// rest); nothing when they are made or being made.
void PrepareSoundClips(int rate);
// The rate the clips are made at for `world`: its sound device's own, so the mixer needs no resampling.
int SoundClipRate(const engine::World& world);

// Adds the sound manager to `node` with the clip table (at the sound device's rate) and its two sources on child
// nodes "SoundFX" and "Music" (which loops). Call it from the start-up scene, before anything asks for a sound.
Game::Core::SoundManager& BuildSoundManager(engine::Node& node);

}  // namespace content::sound
