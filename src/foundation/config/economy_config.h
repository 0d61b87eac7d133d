// The economy's tables: cash handed over at the desk ("CashReceivedConfig"), the end-of-day report and its tax
// ("DailyReportConfig"), delivery times ("DeliverConfig"), the energy cost of prices ("EnegyConfig") and the
// store levels ("ExperienceConfig").
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "foundation/config/catalogue_enums.h"

#define QV_COUNT_RATIO_TYPES(X) X(Exactly, 0) X(Even, 1) X(RoundUp, 2)

namespace Game::Config {

// How a cash-paying customer hands over money: weights of the three ways.
struct ReceivedConfig {
    enum class CountRatioType { QV_COUNT_RATIO_TYPES(QV_ENUM_VALUE) };

    int CountRatioExactly = 0;
    int CountRatioEven = 0;
    int CountRatioRoundUp = 0;
    std::vector<int> lstDataEven;  // even amounts, dollars
    int total = -1;                // sum of the weights, computed on first use

    int GetTotalRatio();
    // The weight scaled to 255, truncated; 1 for any other value.
    int GetPercentInt(CountRatioType countRatioType);

    template <class V>
    void Fields(V&& v) {
        v("CountRatioExactly", CountRatioExactly);
        v("CountRatioEven", CountRatioEven);
        v("CountRatioRoundUp", CountRatioRoundUp);
        v("lstDataEven", lstDataEven);
    }
};

class CashReceivedConfig {
public:
    static std::shared_ptr<CashReceivedConfig> Load();

    // A way drawn by the weights with the engine's random numbers.
    Config::ReceivedConfig::CountRatioType GetRandomReceived();
    // The same for a given draw of 0..255.
    Config::ReceivedConfig::CountRatioType GetRandomReceived(int draw);

    Config::ReceivedConfig ReceivedConfig;

    template <class V>
    void Fields(V&& v) {
        v("ReceivedConfig", ReceivedConfig);
    }
};

class DailyReportConfig {
public:
    static std::shared_ptr<DailyReportConfig> Load();

    int TicketSkip() const { return _ticketSkip; }
    // 0-based day of the 7-day cycle from which tax is charged.
    int DayTax() const { return _dayTax - 1; }
    // Share of the day's income charged, 0..1.
    float TaxValue() const { return _tax / 100; }
    float TaxDisplay() const { return _tax; }  // percent
    engine::Color Green() const { return _green; }
    engine::Color Red() const { return _red; }

    template <class V>
    void Fields(V&& v) {
        v("TicketSkip", _ticketSkip);
        v("DayTax", _dayTax);
        v("Tax", _tax);
        v("Green", _green);
        v("Red", _red);
    }

private:
    int _ticketSkip = 1;
    int _dayTax = 3;  // 1-based
    float _tax = 15;  // percent
    engine::Color _green;
    engine::Color _red;
};

class DeliverConfig {
public:
    static std::shared_ptr<DeliverConfig> Load();

    // Entry i: seconds of the i-th delivery started on a day, from x (included) to y (excluded).
    std::vector<engine::IVec2> DeliverTime;
    int CountResetDeliver = 0;
    int TicketSkipAd = 0;  // skip tickets to finish a delivery at once

    // The range for the delivery numbered `countDeliverCurrent` of the day (the last one repeats); (0, 0) when
    // the table is empty.
    engine::IVec2 GetDeliverRange(int countDeliverCurrent) const;

    template <class V>
    void Fields(V&& v) {
        v("DeliverTime", DeliverTime);
        v("CountResetDeliver", CountResetDeliver);
        v("TicketSkipAd", TicketSkipAd);
    }
};

class EnegyConfig {
public:
    static std::shared_ptr<EnegyConfig> Load();

    // Cost of the highest threshold not above the ratio; 0 below the first.
    int GetEnegyNeedChangePriceProduct(float ratio) const;

    int SkipSecondDelivery = 0;
    std::vector<float> RatioMorePriceMarkets;  // ascending price / market price thresholds
    std::vector<int> EnegyNeedChangePrices;    // the energy cost of each band, same length

    template <class V>
    void Fields(V&& v) {
        v("SkipSecondDelivery", SkipSecondDelivery);
        v("RatioMorePriceMarkets", RatioMorePriceMarkets);
        v("EnegyNeedChangePrices", EnegyNeedChangePrices);
    }
};

struct ExperienceData {
    int NextExperience = 0;

    template <class V>
    void Fields(V&& v) {
        v("NextExperience", NextExperience);
    }
};

class ExperienceConfig {
public:
    static std::shared_ptr<ExperienceConfig> Load();

    int GetExpSuccessPaymentCash() const { return AddExpPaymentCash; }
    int GetExpSuccessPaymentCredit() const { return AddExpPaymentCredit; }
    int GetExpSuccessPaymentMachine() const { return AddExpPaymentMachine; }
    int GetExpSuccessPaymentCashier() const { return AddExpPaymentCashier; }
    // 0 for level <= 0; else NextExperience of entry min(level, count - 1) (0 for an empty table).
    int GetExperienceLevel(int level) const;
    bool IsMaxLevel(int level) const { return level >= int(ExperienceDatas.size()); }

    std::vector<ExperienceData> ExperienceDatas;  // entry n: experience needed to pass level n
    int AddExpPaymentCash = 0;
    int AddExpPaymentCredit = 0;
    int AddExpPaymentMachine = 0;
    int AddExpPaymentCashier = 0;

    template <class V>
    void Fields(V&& v) {
        v("ExperienceDatas", ExperienceDatas);
        v("AddExpPaymentCash", AddExpPaymentCash);
        v("AddExpPaymentCredit", AddExpPaymentCredit);
        v("AddExpPaymentMachine", AddExpPaymentMachine);
        v("AddExpPaymentCashier", AddExpPaymentCashier);
    }
};

}  // namespace Game::Config

QV_ENUM_NAMES(Game::Config::ReceivedConfig::CountRatioType, QV_COUNT_RATIO_TYPES)
