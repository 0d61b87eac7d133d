// What the shop window's tabs share: the tab interface and the table of configurations the window hands each tab
// when it first shows. A tab takes what it needs by key and type; a missing key or another type gives none.
#pragma once

#include <any>
#include <cstdint>
#include <map>

namespace Game::UI::Shop {

struct DataConfigScriptsTable;

class IShopContent {
public:
    virtual ~IShopContent() = default;
    virtual void InitLoadContent(const DataConfigScriptsTable& config) = 0;
    virtual void ResetVisual() = 0;
    virtual void OnActiveContent(bool isActive) = 0;
};

enum class ConfigShopContent : std::int32_t {
    Product_Content = 0,
    Furniture_Content = 1,
    License_Content = 2,
    Growth_Content = 3,
    Banking_Content = 4,
    Ads_Content = 5,
    DecorationItem_Content = 6,
    Hiring_Content = 7,
    Gameconfig_Content = 8
};

// Configurations live for the whole run; the table only points at them.
struct DataConfigScriptsTable {
    std::map<ConfigShopContent, std::any> lstScriptsObj;

    template <class T>
    void Add(ConfigShopContent key, T* config) {
        lstScriptsObj[key] = config;
    }
    template <class T>
    T* Get(ConfigShopContent key) const {
        auto it = lstScriptsObj.find(key);
        if (it == lstScriptsObj.end()) return nullptr;
        T* const* typed = std::any_cast<T*>(&it->second);
        return typed ? *typed : nullptr;
    }
};

}  // namespace Game::UI::Shop
