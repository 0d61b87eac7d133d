// Loaders and rules of the economy, staff, player and tutorial assets.
#include <algorithm>

#include "engine/loop/engine.h"
#include "foundation/config/all_configs.h"

namespace Game::Config {

// Loads each config from the asset of the same name and holds the rules that read them. A cash
// draw runs from GetRandomReceived through GetPercentInt to GetTotalRatio, which keeps its sum in
// the record. The delivery, energy and experience look-ups bound their index to the table and
// return zero for an empty one. The AfterLoad methods copy table keys into rows, and GetLastKey
// depends on that.
std::shared_ptr<AdsConfig> AdsConfig::Load() { return LoadShared<AdsConfig>("AdsConfig"); }
std::shared_ptr<BankConfig> BankConfig::Load() { return LoadShared<BankConfig>("BankConfig"); }
std::shared_ptr<OfferAdsConfig> OfferAdsConfig::Load() { return LoadShared<OfferAdsConfig>("OfferAdsConfig"); }
std::shared_ptr<RewardFreeConfig> RewardFreeConfig::Load() { return LoadShared<RewardFreeConfig>("RewardFreeConfig"); }
std::shared_ptr<CashReceivedConfig> CashReceivedConfig::Load() {
    return LoadShared<CashReceivedConfig>("CashReceivedConfig");
}
std::shared_ptr<DailyReportConfig> DailyReportConfig::Load() {
    return LoadShared<DailyReportConfig>("DailyReportConfig");
}
std::shared_ptr<DeliverConfig> DeliverConfig::Load() { return LoadShared<DeliverConfig>("DeliverConfig"); }
std::shared_ptr<EnegyConfig> EnegyConfig::Load() { return LoadShared<EnegyConfig>("EnegyConfig"); }
std::shared_ptr<ExperienceConfig> ExperienceConfig::Load() { return LoadShared<ExperienceConfig>("ExperienceConfig"); }
std::shared_ptr<HiringConfig> HiringConfig::Load() { return LoadShared<HiringConfig>("HiringConfig"); }
std::shared_ptr<GachaDecorationConfig> GachaDecorationConfig::Load() {
    return LoadShared<GachaDecorationConfig>("GachaDecorationConfig");
}
std::shared_ptr<SettingConfig> SettingConfig::Load() { return LoadShared<SettingConfig>("SettingConfig"); }
std::shared_ptr<RatingConfig> RatingConfig::Load() { return LoadShared<RatingConfig>("RatingConfig"); }
std::shared_ptr<TutSystemConfig> TutSystemConfig::Load() { return LoadShared<TutSystemConfig>("TutSystemConfig"); }
std::shared_ptr<TutorialConfig> TutorialConfig::Load() { return LoadShared<TutorialConfig>("TutorialConfig"); }

// ---- cash handed over

int ReceivedConfig::GetTotalRatio() {
    // -1 means not summed yet. The sum is kept after the first call, so weights changed later do
    // not count until total is negative again.
    if (total < 0) total = CountRatioExactly + CountRatioEven + CountRatioRoundUp;
    return total;
}

// Weights 2, 1 and 1 sum to 4 and give 127, 63 and 63: 127.5 and 63.75 lose their fractions, so
// the three shares can add up to less than 255.
int ReceivedConfig::GetPercentInt(CountRatioType countRatioType) {
    float weight = 0;
    switch (countRatioType) {
        case CountRatioType::Exactly:
            weight = float(CountRatioExactly);
            break;
        case CountRatioType::Even:
            weight = float(CountRatioEven);
            break;
        case CountRatioType::RoundUp:
            weight = float(CountRatioRoundUp);
            break;
        default:
            return 1;
    }
    // Taken after the switch, so an unknown way returns 1 without touching the cached sum.
    const int sum = GetTotalRatio();
    // No weights at all: every draw falls through to Exactly.
    if (sum <= 0) return 0;
    return static_cast<int>(weight / float(sum) * 255.0f);
}

ReceivedConfig::CountRatioType CashReceivedConfig::GetRandomReceived() {
    engine::Engine* engine = engine::Engine::Current();
    // Without a running engine the draw is 0, which lands on Exactly.
    return GetRandomReceived(engine ? engine->GetRandom().Range(0, 256) : 0);
}

ReceivedConfig::CountRatioType CashReceivedConfig::GetRandomReceived(int draw) {
    using Type = Config::ReceivedConfig::CountRatioType;
    const int exactly = ReceivedConfig.GetPercentInt(Type::Exactly);
    const int even = ReceivedConfig.GetPercentInt(Type::Even);
    const int roundUp = ReceivedConfig.GetPercentInt(Type::RoundUp);
    // The shares are laid end to end and the draw is compared with each running sum. With shares
    // 127, 63 and 63, draws 0 to 127 give Exactly, 128 to 190 Even and 191 to 253 RoundUp; 254 and
    // 255, left over by the truncation, fall to the last line.
    if (draw <= exactly) return Type::Exactly;
    if (draw <= exactly + even) return Type::Even;
    if (draw <= exactly + even + roundUp) return Type::RoundUp;
    return Type::Exactly;
}

// ---- delivery, energy, experience

engine::IVec2 DeliverConfig::GetDeliverRange(int countDeliverCurrent) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty table.
    if (DeliverTime.empty()) return {0, 0};
    // With three entries, delivery 5 uses entry 2 and a negative number uses entry 0.
    const int index = std::clamp(countDeliverCurrent, 0, int(DeliverTime.size()) - 1);
    return DeliverTime[std::size_t(index)];
}

int EnegyConfig::GetEnegyNeedChangePriceProduct(float ratio) const {
    // Counts the thresholds not above the ratio and stops at the first higher one, so they must
    // ascend. With 1.0, 1.5 and 2.0, a ratio of 1.5 gives 2, hence the cost at index 1. A NaN
    // ratio passes each threshold and gets the last band.
    std::size_t walked = 0;
    while (walked < RatioMorePriceMarkets.size() && !(RatioMorePriceMarkets[walked] > ratio)) ++walked;
    // Returning here also keeps walked - 1 from wrapping round, as the count is unsigned.
    if (walked == 0) return 0;
    // A cost list shorter than the thresholds gives its last cost rather than reading past its end.
    if (EnegyNeedChangePrices.empty()) return 0;
    return EnegyNeedChangePrices[std::min(walked - 1, EnegyNeedChangePrices.size() - 1)];
}

int ExperienceConfig::GetExperienceLevel(int level) const {
    if (level <= 0 || ExperienceDatas.empty()) return 0;
    // The level is used as the index directly, without subtracting 1. With three entries, level 1
    // reads entry 1 and level 7 reads entry 2, so levels past the end repeat the last entry.
    const int index = std::min(level, int(ExperienceDatas.size()) - 1);
    return ExperienceDatas[std::size_t(index)].NextExperience;
}

// ---- mystery box

void GachaDecorationConfig::AfterLoad() {
    // The first-open reward always takes its type's name, even over an authored key code, whereas
    // rows in the two pools keep theirs.
    gachaDecorationFirstOpen.gachaDecorationData.KeyCode =
        Core::EnumUtils::GetName(gachaDecorationFirstOpen.decorationItemType);
    // Goes through pointers so that the rows themselves are changed, not copies of the tables.
    for (auto* pool : {&gachaDecorationUniqueList, &gachaDecorationQuantityList})
        for (auto& [type, row] : *pool)
            if (row.KeyCode.empty()) row.KeyCode = Core::EnumUtils::GetName(type);
}

const GachaDecorationData* GachaDecorationConfig::GetGachaDecorationUniqueData(DecorationItemType type) const {
    return gachaDecorationUniqueList.Find(type);
}

const GachaDecorationData* GachaDecorationConfig::GetGachaDecorationQuantityData(DecorationItemType type) const {
    return gachaDecorationQuantityList.Find(type);
}

// ---- tutorial

void TutSystemConfig::AfterLoad() {
    // Both step tables get their keys here, through pointers for the same reason.
    for (auto* steps : {&tuTDataDict, &tutExtraDataDict})
        for (auto& [key, step] : *steps) step.Key = key;
}

std::string TutSystemConfig::GetLastKey() const {
    // Reads the Key that AfterLoad fills in, so it needs that to have run. Last means last in the
    // table's entry order, and the extra steps are not considered. The empty check comes first
    // because back() needs an entry.
    return tuTDataDict.empty() ? std::string() : tuTDataDict.Entries().back().Key;
}

}  // namespace Game::Config
