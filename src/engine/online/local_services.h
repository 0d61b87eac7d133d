// The local providers of the small services: consent says no form is required and ads may be requested; the ad
// network, review and cloud core succeed at once; the network is reachable.
#pragma once

#include "engine/online/ad_consent.h"
#include "engine/online/cloud_core.h"
#include "engine/online/reachability.h"
#include "engine/online/review.h"

namespace engine::online {

class LocalAdConsent final : public AdConsent, public AdNetwork {
public:
    void RequestInfoUpdate(const ConsentRequest&, std::function<void(std::string)> done) override {
        if (done) done({});
    }
    void LoadAndShowFormIfRequired(std::function<void(std::string)> dismissed) override {
        if (dismissed) dismissed({});
    }
    void ShowPrivacyOptionsForm(std::function<void(std::string)> dismissed) override {
        if (dismissed) dismissed({});
    }
    bool CanRequestAds() const override { return true; }
    ConsentStatus Status() const override { return ConsentStatus::NotRequired; }
    PrivacyOptionsRequirement PrivacyOptions() const override { return PrivacyOptionsRequirement::NotRequired; }

    void SetTestDevices(const std::vector<std::string>&) override {}
    void Start(std::function<void(bool)> done) override {
        if (done) done(true);
    }
};

class LocalReview final : public Review {
public:
    void RequestReview(std::function<void(bool)> done) override {
        if (done) done(true);
    }
};

class LocalCloudCore final : public CloudCore {
public:
    void Initialize(std::function<void(std::string)> done) override {
        if (done) done({});
    }
};

class LocalReachability final : public Reachability {
public:
    bool IsReachable() const override { return true; }
};

}  // namespace engine::online
