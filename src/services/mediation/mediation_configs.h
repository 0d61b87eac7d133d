// The rewarded-ad settings of the build: the service key, whether rewarded ads and revenue reports are on, and
// the rewarded ad unit per platform.
#pragma once

#include <map>
#include <string>

namespace Game::Mediation {

enum class MediationSupportedPlatforms { Android = 0, iOS = 1, NotSupported = 2 };

struct MediationConfigData {
    std::string rewardedID;
};

struct MediationConfigs {
    std::string sdkKey = "quorvel-house";
    bool hasRewarded = true;
    bool hasTrackRevenue = true;
    std::map<MediationSupportedPlatforms, MediationConfigData> IDs{
        {MediationSupportedPlatforms::Android, {"rewarded-house"}},
        {MediationSupportedPlatforms::iOS, {"rewarded-house"}},
    };
};

// The names of the rewarded-ad lifecycle events; each is sent without parameters, bar onRevenuePaid.
struct MediationAnalytics {
    std::string rewardedLoad = "videoads_request";
    std::string rewardedShow = "videoads_show_called";
    std::string rewardedShowReady = "videoads_show_ready";
    std::string rewardedShowNotReady = "videoads_show_notready";
    std::string rewardedOnLoad = "videoads_loaded";
    std::string rewardedOnLoadFailed = "videoads_failed_to_load";
    std::string rewardedOnDisplay = "videoads_show";
    std::string rewardedOnDisplayFailed = "videoads_show_failed";
    std::string rewardedOnClick = "videoads_click";
    std::string rewardedOnHidden = "videoads_finish";
    std::string rewardedOnReward = "videoads_rewardreceived";
    std::string onRevenuePaid = "paid_ad_impression";
};

}  // namespace Game::Mediation
