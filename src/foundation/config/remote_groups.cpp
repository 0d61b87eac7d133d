// Defaults and merge rules of the remote settings groups. A group's guard decides whether a fetched group is
// taken; the limits below then keep each taken value within what a tuning could sensibly ask for.
#include <algorithm>

#include "foundation/config/remote_configs.h"

namespace Game::Config {

namespace {

constexpr float kMaxSeconds = 24 * 60 * 60;  // no timer of the game waits a day
constexpr float kMaxDayMinutes = 24 * 60;
constexpr int kMaxLevel = 1000;
constexpr int kMaxCount = 1000;
constexpr float kMaxWalkSpeed = 20;
constexpr std::size_t kMaxTextLength = 2048;
constexpr std::size_t kMaxLicenseEntries = 256;

float Seconds(float value) { return std::clamp(value, 0.0f, kMaxSeconds); }
int Level(int value) { return std::clamp(value, 0, kMaxLevel); }
int Count(int value) { return std::clamp(value, 0, kMaxCount); }
float Percent(float value) { return std::clamp(value, 0.0f, 100.0f); }
// Starting at 0 means substr cannot throw on a short or empty string; 3000 chars come back as the
// first 2048.
std::string Text(const std::string& value) { return value.substr(0, kMaxTextLength); }

}  // namespace

// The asset supplies just the two store links, and both version numbers start from fixed values.
// With no asset the group keeps what it already holds.
void RemoteVersionConfig::InitDefault(const VersionConfig* asset) {
    if (!asset) return;
    MinVersion = -1;
    LastVersion = 0;
    LinkPlayStore = asset->LinkPlayStore;
    LinkAppsStore = asset->LinkAppsStore;
}
void RemoteVersionConfig::PushToConfigData(const RemoteVersionConfig* remote) {
    // A negative LastVersion refuses the whole group, links included, while 0 is accepted.
    if (!remote || remote->LastVersion < 0) return;
    MinVersion = remote->MinVersion;
    LastVersion = remote->LastVersion;
    LinkPlayStore = Text(remote->LinkPlayStore);
    LinkAppsStore = Text(remote->LinkAppsStore);
}

void RemoteRewardFreeConfig::InitDefault(const RewardFreeConfig* asset) { CopyShared(asset); }
void RemoteRewardFreeConfig::PushToConfigData(const RemoteRewardFreeConfig* remote) {
    // Written as !(x > 0) so that NaN is refused along with zero and negatives; a test of x <= 0
    // would let NaN through. A refused group changes nothing, so the values already held stay
    // together as a set.
    if (!remote || !(remote->RewardFreeInterval > 0)) return;
    RewardFreeInterval = Seconds(remote->RewardFreeInterval);
    RewardFreeDurationOffer = Seconds(remote->RewardFreeDurationOffer);
    // The lower bound is 1, unlike Count(), which allows 0: a remote 0 becomes 1 and 5000 becomes
    // 1000.
    ProductCount = std::clamp(remote->ProductCount, 1, kMaxCount);
}

void RemoteOfferAdsConfig::InitDefault(const OfferAdsConfig* asset) { CopyShared(asset); }
void RemoteOfferAdsConfig::PushToConfigData(const RemoteOfferAdsConfig* remote) {
    // The interval after a finished ad alone decides for the group. The other times are merely
    // clamped, so a fail interval of -5 is taken as 0.
    if (!remote || !(remote->OfferAdsIntervalDoneAds > 0)) return;
    OfferAdsIntervalDoneAds = Seconds(remote->OfferAdsIntervalDoneAds);
    OfferAdsIntervalFailAds = Seconds(remote->OfferAdsIntervalFailAds);
    OfferAdsDurationOffer = Seconds(remote->OfferAdsDurationOffer);
    Option = remote->Option;
    AmoutUp = std::clamp(remote->AmoutUp, 0, kMaxCount);
    DurationBuffPrice = Seconds(remote->DurationBuffPrice);
}

void RemoteInGameConfig::InitDefault(const InGameConfig* asset) { CopyShared(asset); }
void RemoteInGameConfig::PushToConfigData(const RemoteInGameConfig* remote) {
    if (!remote || !(remote->DayInRealTime > 0)) return;
    // The guard has already ruled out zero and below, so an upper bound is enough: 2000 minutes
    // become 1440.
    DayInRealTime = std::min(remote->DayInRealTime, kMaxDayMinutes);
    // Zero or less counts as not given and leaves the present count, where Count() alone would
    // turn it into 0.
    if (remote->CheckoutMachineProcessCount > 0)
        CheckoutMachineProcessCount = Count(remote->CheckoutMachineProcessCount);
}

void RemoteEmployeeConfig::InitDefault(const EmployeeConfig* asset) { CopyShared(asset); }
void RemoteEmployeeConfig::PushToConfigData(const RemoteEmployeeConfig* remote) {
    // Both roles stand or fall together: a cashier interval of 300 with a restocker interval of 0
    // changes neither role. Past this point the remaining times and speeds may be 0, and negative
    // ones are raised to 0.
    if (!remote || !(remote->CashierAdsInterval > 0) || !(remote->RestockerAdsInterval > 0)) return;
    CashierAdsInterval = Seconds(remote->CashierAdsInterval);
    CashierAdsShowTime = Seconds(remote->CashierAdsShowTime);
    CashierWorkingDuration = Seconds(remote->CashierWorkingDuration);
    CashierWalkSpeed = std::clamp(remote->CashierWalkSpeed, 0.0f, kMaxWalkSpeed);
    CashierPaymentDuration = Seconds(remote->CashierPaymentDuration);
    RestockerAdsInterval = Seconds(remote->RestockerAdsInterval);
    RestockerAdsShowTime = Seconds(remote->RestockerAdsShowTime);
    RestockerWorkingDuration = Seconds(remote->RestockerWorkingDuration);
    RestockerWalkSpeed = std::clamp(remote->RestockerWalkSpeed, 0.0f, kMaxWalkSpeed);
}

void RemoteCheckoutMachineConfig::InitDefault(const RMechineConfig* asset) {
    // The two types name this field differently, so it is copied by hand here.
    if (asset) LevelRequired = asset->StoreLevelRequireds;
}
void RemoteCheckoutMachineConfig::PushToConfigData(const RemoteCheckoutMachineConfig* remote) {
    // Zero is a valid level, so no value refuses the group; -3 becomes 0 and 5000 becomes 1000.
    if (remote) LevelRequired = Level(remote->LevelRequired);
}

void RemoteHiringConfig::InitDefault(const RHiringConfig* asset) { CopyShared(asset); }
void RemoteHiringConfig::PushToConfigData(const RemoteHiringConfig* remote) {
    if (!remote) return;
    StoreLevelRequiredsCashier = Level(remote->StoreLevelRequiredsCashier);
    StoreLevelRequiredsRestocker = Level(remote->StoreLevelRequiredsRestocker);
}

void RemoteIndicatorBankConfig::InitDefault(const RIndicatorConfig* asset) { CopyShared(asset); }
void RemoteIndicatorBankConfig::PushToConfigData(const RemoteIndicatorBankConfig* remote) {
    if (remote) TurnOn = remote->TurnOn;
}

void RemoteGachaConfig::InitDefault(const GachaConfig* asset) { CopyShared(asset); }
void RemoteGachaConfig::PushToConfigData(const RemoteGachaConfig* remote) {
    if (!remote) return;
    Option = remote->Option;
    GachaRewardFree = Count(remote->GachaRewardFree);
    // This interval is an int, so it is clamped with the limit cast to int, 86400, instead of
    // going through the float helper Seconds().
    GachaRewardInterval = std::clamp(remote->GachaRewardInterval, 0, int(kMaxSeconds));
    // The price doubles with each roll of a day: a modest base keeps that sum a sane number.
    PriceBase = std::clamp(remote->PriceBase, 0, 1'000'000);
    // A whole-number percentage, hence an int clamp and not Percent().
    RateUniqueList = std::clamp(remote->RateUniqueList, 0, 100);
    StoreLevel = Level(remote->StoreLevel);
}

void RemoteMarketConfig::InitDefault(const RMarketConfig* asset) { CopyShared(asset); }
void RemoteMarketConfig::PushToConfigData(const RemoteMarketConfig* remote) {
    if (!remote) return;
    TurnOnMarketPrice = remote->TurnOnMarketPrice;
    TurnOnRateDecline = remote->TurnOnRateDecline;
    RateMarketPriceChange = Percent(remote->RateMarketPriceChange);
    // Days have a bound of their own, since kMaxCount would cut any unlock day after 1000.
    DayUnlock = std::clamp(remote->DayUnlock, 0, 1'000'000);
}

void RemoteLicenseConfig::InitDefault(const RLicenseConfig* asset) {
    if (!asset) return;
    IsLicenseConfig = asset->IsLicenseConfig;
    RLicenseDatas = asset->CloneDataRLicenseData();
}
void RemoteLicenseConfig::PushToConfigData(const RemoteLicenseConfig* remote) {
    if (!remote) return;
    // Taken before the list is looked at, so a group sent without a list still switches this flag.
    IsLicenseConfig = remote->IsLicenseConfig;
    // A group without its list keeps the default list: the override needs one, and none was sent.
    if (!remote->HasLicenseDatas) return;
    // Copies at most the first 256 entries in their sent order, so 300 become 256. A list that was
    // sent but is empty clears the present one. The remote group must be a different object from
    // this one, because assign may not read from the vector it is overwriting.
    RLicenseDatas.assign(
        remote->RLicenseDatas.begin(),
        remote->RLicenseDatas.begin() + std::ptrdiff_t(std::min(remote->RLicenseDatas.size(), kMaxLicenseEntries)));
}

// The position is stored as text and parsed on each call; text that names no BannerPositionType
// gives TopRight.
BannerPositionType RemoteLayoutConfig::GetBannerPosition() const {
    return Core::EnumUtils::TryParse<BannerPositionType>(BannerPosition).value_or(BannerPositionType::TopRight);
}
void RemoteLayoutConfig::InitDefault(const RLayoutConfig* asset) { CopyShared(asset); }
// The parse serves only as a test here: the text itself is stored, and GetBannerPosition parses it
// again.
void RemoteLayoutConfig::PushToConfigData(const RemoteLayoutConfig* remote) {
    // A position that names no layout would leave the screen without one: keep the default.
    if (remote && Core::EnumUtils::TryParse<BannerPositionType>(remote->BannerPosition))
        BannerPosition = remote->BannerPosition;
}

void RemoteAdConfig::InitDefault(const RAdConfig* asset) { CopyShared(asset); }
void RemoteAdConfig::PushToConfigData(const RemoteAdConfig* remote) {
    if (!remote) return;
    IsShowBanner = remote->IsShowBanner;
    // Zero is accepted as an interval; a negative one becomes 0 and anything above a day becomes
    // 86400.
    InterstitialInterval = Seconds(remote->InterstitialInterval);
}

}  // namespace Game::Config
