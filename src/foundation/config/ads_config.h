// Rewarded-ad limits and rewards ("AdsConfig"), the bank tab's rows ("BankConfig"), the timed income-boost offer
// ("OfferAdsConfig") and the free reward box ("RewardFreeConfig"). Seconds unless a field says otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/remote_fields.h"

#define QV_TYPE_ITEM_BANKS(X) X(None, 0) X(WatchAd, 2)
#define QV_TYPE_BANK_REWARDS(X) X(None, 0) X(Cash, 1) X(Enegy, 2)

namespace Game::Config {

class AdsConfig {
public:
    static std::shared_ptr<AdsConfig> Load();

    int AdSkipDeliver = 0;  // seconds one rewarded ad takes off a running delivery
    int LimitAdCash = 0;    // cash-for-ad rewards per day
    int CashRewardAd = 0;   // dollars one such reward gives
    int LimitAdEnegy = 0;   // energy-for-ad rewards per day
    int EnegyRewardAd = 0;  // amount one such reward gives

    template <class V>
    void Fields(V&& v) {
        v("AdSkipDeliver", AdSkipDeliver);
        v("LimitAdCash", LimitAdCash);
        v("CashRewardAd", CashRewardAd);
        v("LimitAdEnegy", LimitAdEnegy);
        v("EnegyRewardAd", EnegyRewardAd);
    }
};

enum class TypeItemBank { QV_TYPE_ITEM_BANKS(QV_ENUM_VALUE) };
enum class TypeBankReward { QV_TYPE_BANK_REWARDS(QV_ENUM_VALUE) };

struct BankingData {
    std::string CodeName;
    Config::TypeItemBank TypeItemBank = Config::TypeItemBank::None;
    TypeBankReward TypeReward = TypeBankReward::None;
    std::string Icon;
    float Value = 0;  // the bank replaces it with AdsConfig's reward when it builds a rewarded row

    template <class V>
    void Fields(V&& v) {
        v("CodeName", CodeName);
        v("TypeItemBank", TypeItemBank);
        v("TypeReward", TypeReward);
        v("Icon", Icon);
        v("Value", Value);
    }
};

class BankConfig {
public:
    static std::shared_ptr<BankConfig> Load();

    int TicketSkipAd = 1;                  // skip tickets a bank row costs instead of its ad
    std::vector<BankingData> WatchAdData;  // in display order

    template <class V>
    void Fields(V&& v) {
        v("TicketSkipAd", TicketSkipAd);
        v("WatchAdData", WatchAdData);
    }
};

class OfferAdsConfig : public OfferAdsFields {
public:
    static std::shared_ptr<OfferAdsConfig> Load();

    int TicketSkip = 1;

    template <class V>
    void Fields(V&& v) {
        OfferAdsFields::Fields(v);
        v("TicketSkip", TicketSkip);
    }
};

class RewardFreeConfig : public RewardFreeFields {
public:
    static std::shared_ptr<RewardFreeConfig> Load();

    int TicketSkip = 1;

    template <class V>
    void Fields(V&& v) {
        RewardFreeFields::Fields(v);
        v("TicketSkip", TicketSkip);
    }
};

}  // namespace Game::Config

QV_ENUM_NAMES(Game::Config::TypeItemBank, QV_TYPE_ITEM_BANKS)
QV_ENUM_NAMES(Game::Config::TypeBankReward, QV_TYPE_BANK_REWARDS)
