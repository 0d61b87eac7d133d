// The enumerations of the store catalogue. Each list is written once (an X-macro) and gives both the enumeration
// and its names, which are the key codes that the shop, the cart, the delivery queue and the save use.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/utilities/enum_utils.h"

// `name` is an enumerator being declared, which cannot stand in parentheses.
#define QV_ENUM_VALUE(name, value) name = value,  // NOLINT(bugprone-macro-parentheses)
#define QV_ENUM_ENTRY(name, value) std::pair{Type::name, std::string_view(#name)},
#define QV_ENUM_NAMES(Qualified, LIST)                             \
    template <>                                                    \
    struct Game::Core::EnumNames<Qualified> {                      \
        using Type = Qualified;                                    \
        static constexpr std::array kEntries{LIST(QV_ENUM_ENTRY)}; \
    };

// clang-format off
// 0 to 52, in this order.
#define QV_PRODUCT_TYPES(X)                                                                                       \
    X(None, 0) X(Apple, 1) X(Banana, 2) X(Lemon, 3) X(Green_Apple, 4) X(Tomato, 5) X(Flour_1, 6) X(Kiwi, 7)     \
    X(Avocado, 8) X(Bread_1, 9) X(Pasta_1, 10) X(Rice_1, 11) X(Cereal_1, 12) X(Water_1, 13) X(Soda_1, 14)       \
    X(Milk_brick, 15) X(Oil_1, 16) X(Egg_8, 17) X(Bread_2, 18) X(Mash_potatoes, 19) X(Chips_1, 20)              \
    X(Coffee_1, 21) X(Tea_1, 22) X(Laundry_1, 23) X(Sugar_1, 24) X(Choco_Powder, 25) X(Toilet_Paper, 26)        \
    X(Shampoo_1, 27) X(Soap_1, 28) X(Salt, 29) X(Sauce, 30) X(Crab_Sticks, 31) X(Shampoo_2, 32) X(Juice_1, 33)  \
    X(Cheese_1, 34) X(Egg_4, 35) X(Cake_1, 36) X(Candy_1, 37) X(Beer_1, 38) X(Yogurt_1, 39) X(Butter, 40)       \
    X(Sauce_1, 41) X(Fries, 42) X(Nutella_1, 43) X(Chicken_Wings, 44) X(Pizza_1, 45) X(Ground_Beef, 46)         \
    X(Pure_Beef, 47) X(Watermelon, 48) X(Chips_2, 49) X(Beer_2, 50) X(Frozen_1, 51) X(Carrot, 52)

#define QV_FURNITURE_TYPES(X) \
    X(None, 0) X(Vegetables_Rack, 1) X(Small_Shelf, 2) X(Shelf, 3) X(Fridge, 4) X(Freezer, 5) X(Glasses_Stand, 6)

// A small shelf stores like a shelf.
#define QV_STORAGE_TYPES(X) X(Vegetables_Rack, 0) X(Shelf, 1) X(Fridge, 2) X(Freezer, 3) X(Glasses_Stand, 4)

#define QV_LICENSE_KEYS(X)                                                                                       \
    X(None, -1) X(License_0, 0) X(License_1, 1) X(License_2, 2) X(License_3, 3) X(License_4, 4) X(License_5, 5) \
    X(License_6, 6) X(License_7, 7) X(License_8, 8) X(License_9, 9)

#define QV_DECORATION_TYPES(X) X(None, 0) X(ItemDecor, 1) X(TextureDecor, 2)

// The part of a name before the first underscore names the surface.
#define QV_DECORATION_ITEM_TYPES(X)                                                                              \
    X(None, 0) X(Wall_Free, 1) X(Floor_Free, 2) X(Ceiling_Free, 3) X(Floor_Table, 4) X(Wall_Sign, 5)            \
    X(Ceiling_Camera, 6) X(Ceiling_DenTha2, 7) X(Ceiling_DenTha5, 8) X(Ceiling_Light1, 9) X(Wall_Banner, 10)    \
    X(Wall_Welcome, 11) X(Wall_Specials, 12) X(Wall_Fresh, 13) X(Wall_Organic, 14) X(Ceiling_Light2, 15)        \
    X(Ceiling_Light3, 16) X(Ceiling_Light4, 17) X(Ceiling_Light5, 18) X(Ceiling_Light6, 19)                     \
    X(Ceiling_Light8, 20) X(Floor_DD1, 100) X(Floor_DD2, 101) X(Floor_DD3, 102) X(Floor_DD4, 103)               \
    X(Floor_DD5, 104) X(Floor_DD6, 105) X(Floor_DD7, 106) X(Floor_DD8, 107) X(Floor_DD9, 108)                   \
    X(Floor_DD10, 109) X(Floor_DD11, 110) X(Floor_DD12, 111) X(Floor_DD13, 112) X(Floor_DD14, 113)              \
    X(Ceiling_DD1, 200) X(Ceiling_DD2, 201) X(Ceiling_DD3, 202) X(Ceiling_DD4, 203) X(Ceiling_DD5, 204)         \
    X(Ceiling_DD6, 205) X(Ceiling_DD7, 206) X(Ceiling_DD8, 207) X(Ceiling_DD9, 208) X(Ceiling_DD10, 209)        \
    X(Ceiling_DD11, 210) X(Ceiling_DD12, 211) X(Ceiling_DD13, 212) X(Ceiling_DD14, 213) X(Wall_DD1, 300)        \
    X(Wall_DD2, 301) X(Wall_DD3, 302) X(Wall_DD4, 303) X(Wall_DD5, 304) X(Wall_DD6, 305) X(Wall_DD7, 306)       \
    X(Wall_DD8, 307) X(Wall_DD9, 308) X(Wall_DD10, 309) X(Wall_DD11, 310) X(Wall_DD12, 311) X(Wall_DD13, 312)   \
    X(Wall_DD14, 313)

// Which surface a style decoration previews on: San floor, Tuong wall, Tran ceiling.
#define QV_TYPE_BACK_UPS(X) X(None, 0) X(Type_San, 1) X(Type_Tuong, 2) X(Type_Tran, 3)

// Surface parts that a style paints.
#define QV_ID_DECORS(X)                                                                                          \
    X(None, 0) X(San_1, 1) X(San_2, 2) X(Tuong_1, 3) X(Tuong_2, 4) X(Tuong_3, 5) X(Tuong_4, 6) X(Tuong_5, 7)    \
    X(Tuong_6, 8) X(Tuong_7, 9) X(Tuong_8, 10) X(Tuong_9, 11) X(Tuong_10, 12) X(Tuong_Expand_1, 13)             \
    X(Tuong_Expand_2, 14) X(Tran_1, 15) X(Tran_2, 16) X(Tran_3, 17)

// Store bonuses a decoration gives.
#define QV_STAT_TYPES(X)                                                                                 \
    X(None, 0) X(Decrease_SpawnCustomerInterval, 1) X(Increase_CustomerBuyItemCount, 2)                 \
    X(Increase_CustomerBrowsing, 3) X(Increase_Income, 4)
// clang-format on

namespace Game::Level::Entity {
enum class ProductType { QV_PRODUCT_TYPES(QV_ENUM_VALUE) };
}  // namespace Game::Level::Entity

namespace Game::Config {

using Level::Entity::ProductType;

enum class FurnitureType { QV_FURNITURE_TYPES(QV_ENUM_VALUE) };
enum class StorageType { QV_STORAGE_TYPES(QV_ENUM_VALUE) };
enum class LicenseKey { QV_LICENSE_KEYS(QV_ENUM_VALUE) };
enum class DecorationType { QV_DECORATION_TYPES(QV_ENUM_VALUE) };
enum class DecorationItemType { QV_DECORATION_ITEM_TYPES(QV_ENUM_VALUE) };
// The preview's surface kinds (kept under the preview's own name).
enum class TypeBackUp { QV_TYPE_BACK_UPS(QV_ENUM_VALUE) };
enum class IdDecor { QV_ID_DECORS(QV_ENUM_VALUE) };
enum class StatType { QV_STAT_TYPES(QV_ENUM_VALUE) };

}  // namespace Game::Config

QV_ENUM_NAMES(Game::Level::Entity::ProductType, QV_PRODUCT_TYPES)
QV_ENUM_NAMES(Game::Config::FurnitureType, QV_FURNITURE_TYPES)
QV_ENUM_NAMES(Game::Config::StorageType, QV_STORAGE_TYPES)
QV_ENUM_NAMES(Game::Config::LicenseKey, QV_LICENSE_KEYS)
QV_ENUM_NAMES(Game::Config::DecorationType, QV_DECORATION_TYPES)
QV_ENUM_NAMES(Game::Config::DecorationItemType, QV_DECORATION_ITEM_TYPES)
QV_ENUM_NAMES(Game::Config::TypeBackUp, QV_TYPE_BACK_UPS)
QV_ENUM_NAMES(Game::Config::IdDecor, QV_ID_DECORS)
QV_ENUM_NAMES(Game::Config::StatType, QV_STAT_TYPES)
