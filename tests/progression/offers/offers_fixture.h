// The two offer modules on the object-pool fixture's running store: remote settings applied as a fetched document,
// a scripted rewarded-ad service, and a stand-in for the side-panel queue that records what the modules raise and
// hands back the queue's three actions (shown, resume, pause) for the test to call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/online/main_thread.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/remote_config_service.h"
#include "progression/offers/offer_ads_module.h"
#include "progression/offers/reward_free_module.h"
#include "services/analytics/scripted_services.h"
#include "services/mediation/mediation_manager.h"
#include "services/mediation/ready_ads.h"
#include "world/pool/pool_fixture.h"

namespace Game::Level::Modules {

// What a module raised for its side panel, and the queue's part played by hand.
struct PanelProbe {
    std::vector<bool> raised;  // every show (true) and hide (false)
    float duration = 0;
    std::function<void()> shown, resume, pause;
    bool onScreen = false;

    void Raise(bool active, float seconds, std::function<void()> s, std::function<void()> r, std::function<void()> p) {
        raised.push_back(active);
        duration = seconds;
        if (active) {
            shown = std::move(s);
            resume = std::move(r);
            pause = std::move(p);
        } else {
            onScreen = false;
        }
    }
    // The queue puts the panel on screen (again).
    void PutOn() {
        onScreen = true;
        if (shown) shown();
        if (resume) resume();
    }
    // The queue pushes it out for a higher panel.
    void PushOut() {
        onScreen = false;
        if (pause) pause();
    }
    int Shows() const { return int(std::count(raised.begin(), raised.end(), true)); }
    int Hides() const { return int(std::count(raised.begin(), raised.end(), false)); }
};

struct OffersFixture : PoolFixture {
    OffersFixture() {
        engine.AddSystem(std::make_unique<engine::online::MainThread>());
        engine.GetWorld().SetSystem<engine::online::RewardedAds>(&ads);
        // Dearest first within the store's two licences: apple 5, banana 4, milk 4, lemon 1 a piece.
        SetProduct(ProductType::Apple, 5, Config::LicenseKey::License_0);
        SetProduct(ProductType::Banana, 4, Config::LicenseKey::License_0);
        SetProduct(ProductType::Lemon, 1, Config::LicenseKey::License_0);
        SetProduct(ProductType::Milk_brick, 4, Config::LicenseKey::License_1);
        Data().LicenseKeysActive = std::vector<std::string>{"License_0", "License_1"};
        Data().Ticket = 0;
        Start();
    }
    ~OffersFixture() override {
        if (free) free->Dispose();
        if (offer) offer->Dispose();
    }

    void SetProduct(ProductType type, float cost, Config::LicenseKey key) {
        Config::ProductData row = *products->GetProductData(type);
        row.Cost = cost;
        row.LicenseKey = key;
        products->productDataDict.Set(type, row);
    }
    static void Remote(const std::string& document) { Config::RemoteConfigService::Instance().ApplyDocument(document); }

    // Each module as the gameplay state adds it, bound to a probe as the gameplay HUD binds it, then started.
    RewardFreeModule& StartFree() {
        free = std::make_shared<RewardFreeModule>(nullptr);
        injector->Inject(*free);
        root->InstallByType<RewardFreeModule>(free);
        free->Initialize();
        free->EventActiveRewardFree = [this](bool a, float d, auto s, auto r, auto p) {
            freePanel.Raise(a, d, std::move(s), std::move(r), std::move(p));
        };
        free->EventUpdateTimeReward = [this](int seconds) { freeSeconds.push_back(seconds); };
        free->StartRewardFree();
        return *free;
    }
    OfferAdsModule& StartOffer() {
        offer = std::make_shared<OfferAdsModule>(nullptr);
        injector->Inject(*offer);
        root->InstallByType<OfferAdsModule>(offer);
        offer->Initialize();
        offer->EventActiveOfferAds = [this](bool a, float d, auto s, auto r, auto p) {
            offerPanel.Raise(a, d, std::move(s), std::move(r), std::move(p));
        };
        offer->EventUpdateTextOffer = [this](float percent) {
            texts.push_back("percent " + std::to_string(int(percent)));
        };
        offer->EventSetDurationTextOffer = [this](float s) { texts.push_back("seconds " + std::to_string(int(s))); };
        offer->EventOnBuffPriceActive = [this](float s) { boosts.push_back(s); };
        offer->StartOfferAds();
        return *offer;
    }

    // Rewarded ads started, with one ad loaded.
    void AdsReady() {
        ReadyAds(ads, [this] { Frame(); });
    }
    // The ad on screen ends: watched to its end, or closed early.
    void EndAd(bool watched) {
        ads.EndShown(watched);
        Frame(2);
    }

    std::vector<ProductType> BoxTypes() const {
        std::vector<ProductType> types;
        for (const auto& box : hub->ProductBoxes()) types.push_back(box->Model().ProductType);
        return types;
    }
    float Income() const { return hub->StoreStatData->BonusIncomePercent; }

    scripted::RewardedAds ads;
    std::shared_ptr<RewardFreeModule> free;
    std::shared_ptr<OfferAdsModule> offer;
    PanelProbe freePanel, offerPanel;
    std::vector<int> freeSeconds;
    std::vector<std::string> texts;
    std::vector<float> boosts;
};

}  // namespace Game::Level::Modules
