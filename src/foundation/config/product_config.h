// The products ("ProductConfig"): one row per ProductType, prices in dollars. Cost is the price of ONE piece (a box
// costs Cost × CountItem); the market band runs from MinPrice to MaxPrice with MarketPrice in its middle.
// Picture and template fields are names that the content resolves.
#pragma once

#include <memory>
#include <string>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/keyed_table.h"

namespace Game::Config {

struct ProductData {
    std::string Name;  // display name
    std::string Tag;   // display tag shown with the name in the licence list
    Config::StorageType StorageType = Config::StorageType::Vegetables_Rack;  // the rack kind that holds it
    int CountItem = 0;                                                       // pieces in one box
    float DefaultPrice = 0;                                                  // the player's first price
    float MinPrice = 0;
    float MaxPrice = 0;
    float MarketPrice = 0;
    float Cost = 0;  // one piece
    Config::LicenseKey LicenseKey = Config::LicenseKey::None;
    std::string KeyCode;  // the type's name unless authored
    std::string Icon;
    std::string Template;            // one piece
    std::string ProductBoxTemplate;  // its box
    bool IsInit = true;

    // "<color=#1283EB>" Tag "</color> <color=#203083>" Name "</color>".
    std::string GetInfoLicense() const;
    // "Vegetables Rack", "Shelf", "Fridge", "Freezer", "Glasses Stand"; the enumeration name otherwise.
    std::string GetStorageTypeName() const;

    template <class V>
    void Fields(V&& v) {
        v("Name", Name);
        v("Tag", Tag);
        v("StorageType", StorageType);
        v("CountItem", CountItem);
        v("DefaultPrice", DefaultPrice);
        v("MinPrice", MinPrice);
        v("MaxPrice", MaxPrice);
        v("MarketPrice", MarketPrice);
        v("Cost", Cost);
        v("LicenseKey", LicenseKey);
        v("KeyCode", KeyCode);
        v("Icon", Icon);
        v("Template", Template);
        v("ProductBoxTemplate", ProductBoxTemplate);
        v("IsInit", IsInit);
    }
};

using ProductDataDict = KeyedTable<ProductType, ProductData>;

class ProductConfig {
public:
    // Fills empty key codes with the type names.
    static std::shared_ptr<ProductConfig> Load();

    // Null when the table has no such key.
    const ProductData* GetProductData(ProductType productType) const;
    // The type of the first row whose key code equals `codeName` (whole text, case matters); None when none.
    ProductType GetProductType(std::string_view codeName) const;
    ProductType GetProductType(std::string_view codeName, const ProductData*& resultData) const;
    // Name of the first product whose key code equals `key`; null when none.
    const std::string* GetNameProductBox(std::string_view key) const;

    const ProductDataDict& GetProductDataDict() const { return productDataDict; }
    float GetRateMarketPriceChange() const { return RateMarketPriceChange; }

    void AfterLoad();

    float RateMarketPriceChange = 50;
    ProductDataDict productDataDict;

    template <class V>
    void Fields(V&& v) {
        v("RateMarketPriceChange", RateMarketPriceChange);
        v("ProductDataDict", productDataDict);
    }
};

// Box kinds of the unused box catalogue.
#define QV_PRODUCT_BOX_TYPES(X) X(Rack, 0) X(Box, 1)
enum class ProductBoxType { QV_PRODUCT_BOX_TYPES(QV_ENUM_VALUE) };

struct ProductBoxData {
    std::string Name;
    float Price = 0;
    ProductBoxType Type = ProductBoxType::Rack;
    std::string Icon;

    template <class V>
    void Fields(V&& v) {
        v("Name", Name);
        v("Price", Price);
        v("Type", Type);
        v("Icon", Icon);
    }
};

using ProductBoxDataDict = KeyedTable<int, ProductBoxData>;

// Kept for the editor's sake; nothing in the game reads it.
class ProductBoxConfig {
public:
    static std::shared_ptr<ProductBoxConfig> Load();
    ProductBoxDataDict productBoxDataDict;

    template <class V>
    void Fields(V&& v) {
        v("ProductBoxDataDict", productBoxDataDict);
    }
};

}  // namespace Game::Config

QV_ENUM_NAMES(Game::Config::ProductBoxType, QV_PRODUCT_BOX_TYPES)
