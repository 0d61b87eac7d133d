// The records the save file holds besides GameData itself: the placed store (shelves with their racks, boxes,
// decorations), prices, the day's figures, the shop's badges and the self-checkout machine. Each lists its fields once,
// in file order, in Fields(); that list serves reading and writing.
//
// Lists may be null, as in the file, and hold their records by shared_ptr: controllers keep an entry and edit it in
// place while the list grows, and the next save writes what they changed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/core/observable.h"
#include "foundation/domain/item_buy_in_store.h"

namespace Game::Domain {

template <class T>
using RecordList = std::optional<std::vector<std::shared_ptr<T>>>;
using TextList = std::optional<std::vector<std::string>>;
// A text the file may hold as null, where null and empty mean different things.
using NullableText = std::optional<std::string>;

// One rack of a shelf: the product it holds (None when empty) and how many.
struct ShelfRackModel {
    ::Game::Level::Entity::ProductType ProductType = ::Game::Level::Entity::ProductType::None;
    int ProductCount = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ProductType", s.ProductType);
        v("ProductCount", s.ProductCount);
    }
};

// A placed shelf; positions and rotations are the texts of MathUtil.
struct ShelfModel {
    ::Game::Config::FurnitureType FurnitureType = ::Game::Config::FurnitureType::None;
    std::string Position;
    std::string Rotation;
    RecordList<ShelfRackModel> ShelfRacksModel;  // one per rack, in rack order

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("FurnitureType", s.FurnitureType);
        v("Position", s.Position);
        v("Rotation", s.Rotation);
        v("ShelfRacksModel", s.ShelfRacksModel);
    }
};

// A box lying in the store, holding products, one piece of furniture or one decoration.
struct ProductBoxModel : Core::Observable {
    // The entity kind of every box.
    static constexpr int kProductBoxType = 1;

    ::Game::Level::Entity::ProductType ProductType = ::Game::Level::Entity::ProductType::None;
    ::Game::Config::FurnitureType FurnitureType = ::Game::Config::FurnitureType::None;
    ::Game::Config::DecorationItemType DecorationItemType = ::Game::Config::DecorationItemType::None;
    bool IsOpen = false;
    int ProductMax = 0;
    int ProductRemain = 0;
    std::string Position;
    std::string Rotation;
    int Type = kProductBoxType;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ProductType", s.ProductType);
        v("FurnitureType", s.FurnitureType);
        v("DecorationItemType", s.DecorationItemType);
        v("IsOpen", s.IsOpen);
        v("ProductMax", s.ProductMax);
        v("ProductRemain", s.ProductRemain);
        v("Position", s.Position);
        v("Rotation", s.Rotation);
        v("Type", s.Type);
    }
};

// A placed decoration.
struct DecorationItemModel {
    ::Game::Config::DecorationItemType DecorationItemType = ::Game::Config::DecorationItemType::None;
    std::string Position;
    std::string Rotation;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("DecorationItemType", s.DecorationItemType);
        v("Position", s.Position);
        v("Rotation", s.Rotation);
    }
};

// The stock of one decoration, by its key code: pieces in storage and pieces owned in all.
struct DecorationItemCount {
    DecorationItemCount() = default;
    DecorationItemCount(std::string key, int countCurrent, int countOwned)
        : Key(std::move(key)), CountCurrent(countCurrent), CountOwned(countOwned) {}

    std::string Key;
    int CountCurrent = 0;
    int CountOwned = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Key", s.Key);
        v("CountCurrent", s.CountCurrent);
        v("CountOwned", s.CountOwned);
    }
};

// The player's price of one product, in dollars.
struct ProductPriceModel : Core::Observable {
    ProductPriceModel() = default;
    ProductPriceModel(::Game::Level::Entity::ProductType productType, float price)
        : ProductType(productType), Price(price) {}

    ::Game::Level::Entity::ProductType ProductType = ::Game::Level::Entity::ProductType::None;
    float Price = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ProductType", s.ProductType);
        v("Price", s.Price);
    }
};

// Today's market price of one product and the one before the last change.
struct MarketPriceModel {
    MarketPriceModel() = default;
    MarketPriceModel(::Game::Level::Entity::ProductType productType, float price, float oldPrice)
        : ProductType(productType), Price(price), OldPrice(oldPrice) {}

    ::Game::Level::Entity::ProductType ProductType = ::Game::Level::Entity::ProductType::None;
    float Price = 0;
    float OldPrice = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ProductType", s.ProductType);
        v("Price", s.Price);
        v("OldPrice", s.OldPrice);
    }
};

// The price a product sold for.
struct CurrentPriceModel {
    float Price = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Price", s.Price);
    }
};

// One product sold today, for the daily report.
struct ProductCheckoutModel {
    ProductCheckoutModel() = default;
    ProductCheckoutModel(float price, ::Game::Level::Entity::ProductType productType)
        : CurrentPriceModel{price}, ProductType(productType) {}

    Domain::CurrentPriceModel CurrentPriceModel;
    ::Game::Level::Entity::ProductType ProductType = ::Game::Level::Entity::ProductType::None;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("CurrentPriceModel", s.CurrentPriceModel);
        v("ProductType", s.ProductType);
    }
};

// Today's figures; replaced by a new one at each new day.
struct DailyModel {
    DailyModel() : ProductCheckoutModel(std::in_place), ItemProductBuyInStores(std::in_place) {}

    bool IgnoreTax = false;        // today's tax is waived
    bool SkipAutoNextDay = false;  // the player chose to skip the automatic next day
    int CustomersCheckoutFinishedCount = 0;
    RecordList<Domain::ProductCheckoutModel> ProductCheckoutModel;  // every product sold today
    RecordList<ItemBuyInStore> ItemProductBuyInStores;              // the product lines ordered today
    // The daily report has shown its tax (dollars), which the next day charges: a restart in between keeps it.
    bool IsReported = false;
    float TaxReported = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("IgnoreTax", s.IgnoreTax);
        v("SkipAutoNextDay", s.SkipAutoNextDay);
        v("CustomersCheckoutFinishedCount", s.CustomersCheckoutFinishedCount);
        v("ProductCheckoutModel", s.ProductCheckoutModel);
        v("ItemProductBuyInStores", s.ItemProductBuyInStores);
        v("IsReported", s.IsReported);
        v("TaxReported", s.TaxReported);
    }
};

// The shop's "new" badges.
struct NotificationModel {
    bool IsNewProduct = false;
    bool IsNewFurniture = false;
    bool IsNewLicenses = false;
    bool IsNewGrowth = false;
    bool IsNewDecoration = false;
    bool IsNewHiring = false;
    bool IsBankCashReward = true;
    bool IsBankEnergyReward = true;
    bool IsBankTab = true;
    bool IsGachabox = false;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("IsNewProduct", s.IsNewProduct);
        v("IsNewFurniture", s.IsNewFurniture);
        v("IsNewLicenses", s.IsNewLicenses);
        v("IsNewGrowth", s.IsNewGrowth);
        v("IsNewDecoration", s.IsNewDecoration);
        v("IsNewHiring", s.IsNewHiring);
        v("IsBankCashReward", s.IsBankCashReward);
        v("IsBankEnergyReward", s.IsBankEnergyReward);
        v("IsBankTab", s.IsBankTab);
        v("IsGachabox", s.IsGachabox);
    }
};

// The self-checkout machine: customers it may still serve before it needs activating again.
struct CheckoutMachineModel : Core::Observable {
    int RemainCheckoutCount = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("RemainCheckoutCount", s.RemainCheckoutCount);
    }
};

}  // namespace Game::Domain
