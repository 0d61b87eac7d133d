// The main tuning asset ("GameConfig"): the new game, the player's reach, customers, the day clock and the
// placing limits. Seconds and metres unless a field says otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/config/catalogue_enums.h"

namespace Game::Config {

// A shelf placed when a save has none. Position and rotation are texts as in the save: "(x, y, z)" and
// "(x, y, z, w)".
struct DefaultShelfData {
    Config::FurnitureType FurnitureType = Config::FurnitureType::None;
    std::string Position;
    std::string Rotation;

    template <class V>
    void Fields(V&& v) {
        v("FurnitureType", FurnitureType);
        v("Position", Position);
        v("Rotation", Rotation);
    }
};

class GameConfig {
public:
    static std::shared_ptr<GameConfig> Load();

    // A random number of seconds between CustomerBrowsingTime.x and .y, both ends possible.
    float RandomBrowsingTime() const;

    int DefaultCash = 0;  // a new game's cash, dollars
    int DefaultScene = 0;
    int DefaultLevel = 0;  // a new game's store level
    int DefaultExperience = 0;
    int DefaultEnegy = 0;
    int DefaultTicket = 0;  // skip tickets of a new game
    std::vector<LicenseKey> DefaultLicenseKeysActive;
    std::vector<int> DefaultGrowthKeysActive;
    std::vector<DecorationItemType> DefaultDecorationsTextureActive;  // styles owned (and obtained) in a new game
    std::vector<std::string> DefaultDecorationItemKeysActive;
    std::vector<std::string> DefaultHiringKeysActive;
    std::vector<DefaultShelfData> DefaultShelfDatas;
    std::string StyleSanDefault;    // floor style key of a new game
    std::string StyleTuongDefault;  // wall style key
    std::string StyleTranDefault;   // ceiling style key
    float ThrowForce = 10;
    float PlayerPickableRange = 3;
    float PlayerLookRange = 5;
    float PlayerPlaceRange = 3;
    float PlayerWalkSpeed = 4;
    float PlayerRotationSpeed = 10;
    float CustomerWalkSpeed = 3;
    int MaxItemBuy = 9;  // most products one customer wants
    float CustomerCheckoutInMachineTime = 3;
    float CheckoutMachineCooldownTime = 0;
    engine::Vec2 CustomerSpawnTimeRange{1, 10};
    int NumberCustomerCanWaitCheckout = 6;
    engine::Vec2 CustomerBrowsingTime{1, 3};
    float ChanceToBeStoreCustomer = 0.5f;  // 0..1
    float ChanceToPaymentByCash = 0.5f;    // 0..1
    float LookSensitiveDefault = 0.25f;
    float LookSensitiveMax = 1;
    float LookSensitiveMin = 0.1f;
    float DayInRealTime = 15;  // real minutes of one store day; the day clock overwrites it with the remote value
    int OpenDay = 6;           // hour
    int CloseDay = 22;         // hour
    int NightStart = 18;       // hour from which the night colour applies
    engine::Color DayColor;
    engine::Color NightColor;
    float DistanceToHoldShelf = 2;
    float BoxFlyingTime = 0.25f;
    float HintNotiShowTime = 3;
    int MaxProductBox = 5;  // most boxes of one item in the cart
    float MaxDistance = 20;
    float MinDistance = 5;

    template <class V>
    void Fields(V&& v) {
        v("DefaultCash", DefaultCash);
        v("DefaultScene", DefaultScene);
        v("DefaultLevel", DefaultLevel);
        v("DefaultExperience", DefaultExperience);
        v("DefaultEnegy", DefaultEnegy);
        v("DefaultTicket", DefaultTicket);
        v("DefaultLicenseKeysActive", DefaultLicenseKeysActive);
        v("DefaultGrowthKeysActive", DefaultGrowthKeysActive);
        v("DefaultDecorationsTextureActive", DefaultDecorationsTextureActive);
        v("DefaultDecorationItemKeysActive", DefaultDecorationItemKeysActive);
        v("DefaultHiringKeysActive", DefaultHiringKeysActive);
        v("DefaultShelfDatas", DefaultShelfDatas);
        v("StyleSanDefault", StyleSanDefault);
        v("StyleTuongDefault", StyleTuongDefault);
        v("StyleTranDefault", StyleTranDefault);
        v("ThrowForce", ThrowForce);
        v("PlayerPickableRange", PlayerPickableRange);
        v("PlayerLookRange", PlayerLookRange);
        v("PlayerPlaceRange", PlayerPlaceRange);
        v("PlayerWalkSpeed", PlayerWalkSpeed);
        v("PlayerRotationSpeed", PlayerRotationSpeed);
        v("CustomerWalkSpeed", CustomerWalkSpeed);
        v("MaxItemBuy", MaxItemBuy);
        v("CustomerCheckoutInMachineTime", CustomerCheckoutInMachineTime);
        v("CheckoutMachineCooldownTime", CheckoutMachineCooldownTime);
        v("CustomerSpawnTimeRange", CustomerSpawnTimeRange);
        v("NumberCustomerCanWaitCheckout", NumberCustomerCanWaitCheckout);
        v("CustomerBrowsingTime", CustomerBrowsingTime);
        v("ChanceToBeStoreCustomer", ChanceToBeStoreCustomer);
        v("ChanceToPaymentByCash", ChanceToPaymentByCash);
        v("LookSensitiveDefault", LookSensitiveDefault);
        v("LookSensitiveMax", LookSensitiveMax);
        v("LookSensitiveMin", LookSensitiveMin);
        v("DayInRealTime", DayInRealTime);
        v("OpenDay", OpenDay);
        v("CloseDay", CloseDay);
        v("NightStart", NightStart);
        v("DayColor", DayColor);
        v("NightColor", NightColor);
        v("DistanceToHoldShelf", DistanceToHoldShelf);
        v("BoxFlyingTime", BoxFlyingTime);
        v("HintNotiShowTime", HintNotiShowTime);
        v("MaxProductBox", MaxProductBox);
        v("MaxDistance", MaxDistance);
        v("MinDistance", MinDistance);
    }
};

}  // namespace Game::Config
