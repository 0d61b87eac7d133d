// The asset files built into the program; the table is generated from assets/config/*.json at build time.
#pragma once

#include <cstddef>

namespace Game::Config::Assets::detail {

struct EmbeddedAsset {
    const char* name;  // file name without ".json"
    const unsigned char* text;
    std::size_t size;
};

extern const EmbeddedAsset kEmbeddedAssets[];
extern const std::size_t kEmbeddedAssetCount;

}  // namespace Game::Config::Assets::detail
