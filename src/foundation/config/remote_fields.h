// The field lists that a remote settings group shares with its defaults asset. Each list is written once: the
// asset derives from it as it is (the values here are the build's defaults), and the group (remote_configs.h)
// derives from it through RemoteGroupOf, which starts every field at zero. Seconds unless a field says
// otherwise.
#pragma once

#include <string>

namespace Game::Config {

struct RewardFreeFields {
    float RewardFreeInterval = 15;  // play seconds between two offers
    float RewardFreeDurationOffer = 5;
    int ProductCount = 3;  // the box holds one of the first ProductCount candidates

    template <class V>
    void Fields(V&& v) {
        v("RewardFreeInterval", RewardFreeInterval);
        v("RewardFreeDurationOffer", RewardFreeDurationOffer);
        v("ProductCount", ProductCount);
    }
};

struct OfferAdsFields {
    float OfferAdsIntervalDoneAds = 60;
    float OfferAdsIntervalFailAds = 15;
    float OfferAdsDurationOffer = 30;
    int Option = 2;    // 1: with each new day; 2: after the interval
    int AmoutUp = 10;  // income increase, percent
    float DurationBuffPrice = 45;

    template <class V>
    void Fields(V&& v) {
        v("OfferAdsIntervalDoneAds", OfferAdsIntervalDoneAds);
        v("OfferAdsIntervalFailAds", OfferAdsIntervalFailAds);
        v("OfferAdsDurationOffer", OfferAdsDurationOffer);
        v("Option", Option);
        v("AmoutUp", AmoutUp);
        v("DurationBuffPrice", DurationBuffPrice);
    }
};

struct InGameFields {
    float DayInRealTime = 16;  // minutes
    int CheckoutMachineProcessCount = 3;

    template <class V>
    void Fields(V&& v) {
        v("DayInRealTime", DayInRealTime);
        v("CheckoutMachineProcessCount", CheckoutMachineProcessCount);
    }
};

struct EmployeeFields {
    float CashierAdsInterval = 10;
    float CashierAdsShowTime = 15;
    float CashierWorkingDuration = 30;
    float CashierWalkSpeed = 1.25f;
    float CashierPaymentDuration = 5;
    float RestockerAdsInterval = 10;
    float RestockerAdsShowTime = 15;
    float RestockerWorkingDuration = 30;
    float RestockerWalkSpeed = 1.25f;

    template <class V>
    void Fields(V&& v) {
        v("CashierAdsInterval", CashierAdsInterval);
        v("CashierAdsShowTime", CashierAdsShowTime);
        v("CashierWorkingDuration", CashierWorkingDuration);
        v("CashierWalkSpeed", CashierWalkSpeed);
        v("CashierPaymentDuration", CashierPaymentDuration);
        v("RestockerAdsInterval", RestockerAdsInterval);
        v("RestockerAdsShowTime", RestockerAdsShowTime);
        v("RestockerWorkingDuration", RestockerWorkingDuration);
        v("RestockerWalkSpeed", RestockerWalkSpeed);
    }
};

struct HiringFields {
    int StoreLevelRequiredsCashier = 10;
    int StoreLevelRequiredsRestocker = 12;

    template <class V>
    void Fields(V&& v) {
        v("StoreLevelRequiredsCashier", StoreLevelRequiredsCashier);
        v("StoreLevelRequiredsRestocker", StoreLevelRequiredsRestocker);
    }
};

struct IndicatorFields {
    bool TurnOn = false;

    template <class V>
    void Fields(V&& v) {
        v("TurnOn", TurnOn);
    }
};

// The mystery box.
struct GachaFields {
    int Option = 0;               // 1: no roll for a rewarded ad
    int GachaRewardFree = 2;      // rewarded rolls per day
    int GachaRewardInterval = 0;  // seconds between two rewarded rolls
    int PriceBase = 80;           // dollars of the second roll of a day; each further one doubles
    int RateUniqueList = 80;      // percent chance to draw from the unique pool
    int StoreLevel = 1;           // store level from which the box is open

    template <class V>
    void Fields(V&& v) {
        v("Option", Option);
        v("GachaRewardFree", GachaRewardFree);
        v("GachaRewardInterval", GachaRewardInterval);
        v("PriceBase", PriceBase);
        v("RateUniqueList", RateUniqueList);
        v("StoreLevel", StoreLevel);
    }
};

struct MarketFields {
    bool TurnOnMarketPrice = false;
    bool TurnOnRateDecline = false;
    float RateMarketPriceChange = 0;  // percent chance per new day
    int DayUnlock = 0;                // first day (1-based) on which both act

    template <class V>
    void Fields(V&& v) {
        v("TurnOnMarketPrice", TurnOnMarketPrice);
        v("TurnOnRateDecline", TurnOnRateDecline);
        v("RateMarketPriceChange", RateMarketPriceChange);
        v("DayUnlock", DayUnlock);
    }
};

struct LayoutFields {
    std::string BannerPosition = "TopRight";  // a BannerPositionType name

    template <class V>
    void Fields(V&& v) {
        v("BannerPosition", BannerPosition);
    }
};

// Settings handed to the ad services; nothing in them changes rewarded ads, consent or the ad start-up.
struct AdFields {
    bool IsShowBanner = false;
    float InterstitialInterval = 0;  // seconds between two interstitials; 0: none

    template <class V>
    void Fields(V&& v) {
        v("IsShowBanner", IsShowBanner);
        v("InterstitialInterval", InterstitialInterval);
    }
};

// A remote group over a shared field list: a parsed group starts at zero values, so that a member the document
// leaves out reads as zero whatever the build's default, and the defaults come in only through InitDefault.
template <class TFields>
struct RemoteGroupOf : TFields {
    RemoteGroupOf() {
        TFields::Fields([](const char*, auto& field) { field = {}; });
    }

protected:
    // Takes the asset's values of the shared fields; none leaves them as they are.
    void CopyShared(const TFields* asset) {
        if (asset) static_cast<TFields&>(*this) = *asset;
    }
};

}  // namespace Game::Config
