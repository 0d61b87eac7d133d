// The store expansions ("GrowthConfig"), in the order they are offered. Cost in dollars, sizes in feet.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game::Config {

struct GrowthData {
    int Key = 0;  // kept in GameData.GrowthKeysActive
    std::string Name;
    float Cost = 0;
    int RequiredStoreLevel = 0;
    int ExpandsX = 0;
    int ExpandsY = 0;
    bool IsInit = true;
    std::string AvatarGrowth;

    // "Expands your store by {ExpandsX}x{ExpandsY}ft".
    std::string GetDiscription() const;

    template <class V>
    void Fields(V&& v) {
        v("Key", Key);
        v("Name", Name);
        v("Cost", Cost);
        v("RequiredStoreLevel", RequiredStoreLevel);
        v("ExpandsX", ExpandsX);
        v("ExpandsY", ExpandsY);
        v("IsInit", IsInit);
        v("AvatarGrowth", AvatarGrowth);
    }
};

class GrowthConfig {
public:
    static std::shared_ptr<GrowthConfig> Load();

    // The first expansion with that key; null when none.
    const GrowthData* GetGrowthDataWithKey(int key) const;
    const std::vector<GrowthData>& GetGrowthDatas() const { return growthDatas; }

    std::vector<GrowthData> growthDatas;

    template <class V>
    void Fields(V&& v) {
        v("GrowthDatas", growthDatas);
    }
};

}  // namespace Game::Config
