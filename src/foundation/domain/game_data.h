// The whole saved state of one player, as the save file holds it: currencies, store level, the day's counters, the
// placed store, prices, the delivery queue, what is owned and unlocked, tutorial and quest progress.
//
// The GameModel owns the one GameData of a run. Parts change it through the model's typed operations or, for the lists
// of placed things, prices and the delivery queue, in place, and then ask the model to save. Fields() lists every key
// in file order (the save reader and writer go by it). A new GameData is all zero, false or null but for
// InstantDelivery; the new-game values come from GameModel.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/domain/counter_table.h"
#include "foundation/domain/save_records.h"

namespace Game::Domain {

class GameData {
public:
    // Instant-delivery units of a new record and of each new day.
    static constexpr int kInstantDeliveryPerDay = 8;

    float Cash = 0;  // dollars
    int Level = 0;
    int Experience = 0;  // toward the next level
    int Enegy = 0;       // the older currency, turned into tickets at load
    int Ticket = 0;      // skip tickets
    int LimitAdCash = 0;
    int LimitAdEnegy = 0;
    NullableText DateWatchAd;  // time stamp of the last daily reset of the ad limits
    int TotalClient = 0;
    std::string StyleSan;    // floor style key
    std::string StyleTuong;  // wall style key
    std::string StyleTran;   // ceiling style key
    std::shared_ptr<Domain::CheckoutMachineModel> CheckoutMachineModel;
    std::shared_ptr<Domain::DailyModel> DailyModel;
    std::shared_ptr<Domain::NotificationModel> NotificationModel;
    RecordList<ProductPriceModel> ProductPrices;  // one per product type
    RecordList<ShelfModel> ShelfModels;
    RecordList<ProductBoxModel> ProductBoxModels;
    RecordList<DecorationItemModel> DecorationItemModels;
    RecordList<MarketPriceModel> marketPriceModels;
    RecordList<ItemBuyInStore> ItemBuyInStoresPackage;  // the delivery queue, first in first out
    NullableText DateDeliverTarget;                     // arrival of the running delivery; empty or null when none
    int CountDeliverCurrent = 0;
    int InstantDelivery = kInstantDeliveryPerDay;
    int InstantDeliveryShow = 0;                       // 0..3
    TextList LicenseKeysActive;                        // LicenseKey names
    TextList LicenseNewActive;                         // a seen entry gets "_See" appended
    TextList ProductNewActive;                         // product display names; removed once seen
    std::optional<std::vector<int>> GrowthKeysActive;  // GrowthData keys
    TextList GrowthNewActive;
    TextList DecorationsTextureActive;  // owned surface styles, DecorationItemType names
    RecordList<Domain::DecorationItemCount> DecorationsItemCount;
    TextList DecorationsActived;  // every decoration ever obtained
    TextList DecorationItemKeysActive;
    TextList DecorationsNewActive;
    TextList HiringKeysActive;
    TextList TuTFinishs;  // finished base tutorial steps, "03_ClickBuy"
    TextList TutExtra;    // finished extra steps
    NullableText TutDecorKeyCode;
    TextList QuestFinishClaim;
    std::optional<CounterTable> LstKeyQuestTracking;  // Discovery and Achievement counters, and LevelStore
    TextList QuestDailyFinishClaim;
    std::optional<CounterTable> LstKeyQuestTrackingDaily;
    TextList KeyTypeProductCaches;  // key codes of every product ever ordered
    bool IsSignOpen = false;
    bool IsFirstGacha = false;
    bool IsFirstShowLevelUp = false;
    int VersionPreviousGame = 0;  // version code: 1.2.3 is 123
    std::string VersionPreviousGameStr;
    bool UnLockEmployee = false;
    bool UnLockEmployeeCashier = false;
    bool UnLockEmployeeRestocker = false;
    bool UnLockMechineCheckOut = false;
    int GachaCount = 0;
    int FreeGachaCount = 0;
    NullableText NextTimeGacha;

    // The player's price of the product; -1 when it has none.
    float GetProductPrice(::Game::Level::Entity::ProductType productType) const;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Cash", s.Cash);
        v("Level", s.Level);
        v("Experience", s.Experience);
        v("Enegy", s.Enegy);
        v("Ticket", s.Ticket);
        v("LimitAdCash", s.LimitAdCash);
        v("LimitAdEnegy", s.LimitAdEnegy);
        v("DateWatchAd", s.DateWatchAd);
        v("TotalClient", s.TotalClient);
        v("StyleSan", s.StyleSan);
        v("StyleTuong", s.StyleTuong);
        v("StyleTran", s.StyleTran);
        v("CheckoutMachineModel", s.CheckoutMachineModel);
        v("DailyModel", s.DailyModel);
        v("NotificationModel", s.NotificationModel);
        v("ProductPrices", s.ProductPrices);
        v("ShelfModels", s.ShelfModels);
        v("ProductBoxModels", s.ProductBoxModels);
        v("DecorationItemModels", s.DecorationItemModels);
        v("marketPriceModels", s.marketPriceModels);
        v("ItemBuyInStoresPackage", s.ItemBuyInStoresPackage);
        v("DateDeliverTarget", s.DateDeliverTarget);
        v("CountDeliverCurrent", s.CountDeliverCurrent);
        v("InstantDelivery", s.InstantDelivery);
        v("InstantDeliveryShow", s.InstantDeliveryShow);
        v("LicenseKeysActive", s.LicenseKeysActive);
        v("LicenseNewActive", s.LicenseNewActive);
        v("ProductNewActive", s.ProductNewActive);
        v("GrowthKeysActive", s.GrowthKeysActive);
        v("GrowthNewActive", s.GrowthNewActive);
        v("DecorationsTextureActive", s.DecorationsTextureActive);
        v("DecorationsItemCount", s.DecorationsItemCount);
        v("DecorationsActived", s.DecorationsActived);
        v("DecorationItemKeysActive", s.DecorationItemKeysActive);
        v("DecorationsNewActive", s.DecorationsNewActive);
        v("HiringKeysActive", s.HiringKeysActive);
        v("TuTFinishs", s.TuTFinishs);
        v("TutExtra", s.TutExtra);
        v("TutDecorKeyCode", s.TutDecorKeyCode);
        v("QuestFinishClaim", s.QuestFinishClaim);
        v("LstKeyQuestTracking", s.LstKeyQuestTracking);
        v("QuestDailyFinishClaim", s.QuestDailyFinishClaim);
        v("LstKeyQuestTrackingDaily", s.LstKeyQuestTrackingDaily);
        v("KeyTypeProductCaches", s.KeyTypeProductCaches);
        v("IsSignOpen", s.IsSignOpen);
        v("IsFirstGacha", s.IsFirstGacha);
        v("IsFirstShowLevelUp", s.IsFirstShowLevelUp);
        v("VersionPreviousGame", s.VersionPreviousGame);
        v("VersionPreviousGameStr", s.VersionPreviousGameStr);
        v("UnLockEmployee", s.UnLockEmployee);
        v("UnLockEmployeeCashier", s.UnLockEmployeeCashier);
        v("UnLockEmployeeRestocker", s.UnLockEmployeeRestocker);
        v("UnLockMechineCheckOut", s.UnLockMechineCheckOut);
        v("GachaCount", s.GachaCount);
        v("FreeGachaCount", s.FreeGachaCount);
        v("NextTimeGacha", s.NextTimeGacha);
    }
};

}  // namespace Game::Domain
