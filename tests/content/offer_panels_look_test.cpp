// The two offer panels in the gameplay HUD's side column, under the delivery panel, and the boost's countdown
// beside both staff countdowns: readable, big enough to touch, inside the window and clear of the joystick and the
// other parts at every window shape. With QV_LOOK_DIR set, a picture of each is written there.
#include <gtest/gtest.h>

#include <fstream>

#include "content/ui/theme.h"
#include "engine/ui/rect_transform.h"
#include "foundation/startup/game_start_behaviour.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "look_checks.h"
#include "progression/offers/offer_ads_module.h"
#include "progression/offers/reward_free_module.h"
#include "support/game_fixture.h"
#include "world/deliver/deliver_module.h"
#include "world/hub/game_manager.h"

namespace {

using engine::Vec2;
using Game::Level::Modules::OfferAdsModule;
using Game::Level::Modules::RewardFreeModule;

struct OfferPanelsLook : play::GameFixture {
    // A player past the tutorial with a ticket, in a window of `size`, played on until the shop shows.
    void StartAt(engine::IVec2 size) {
        PrivacyAnsweredBefore();
        std::ofstream(dir / "quorvel-save.json")
            << R"({"Cash": 400, "Level": 1, "Ticket": 1, "LicenseKeysActive": ["License_0"], "TuTFinishs":
                 ["01_ClickLaptop", "02_AddToCard", "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct", "06_ThrowBox",
                  "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout", "11_ScanProduct",
                  "12_OpenPayment", "13_PayCash", "14_PayCard"]})";
        StartGame(size);
        ReachTheShop();
        Frames(10);
    }
    engine::Node& Hud() { return *World().FindNode("GamePlayHud"); }
    std::shared_ptr<Game::UI::Hud::GamePlayHudMediator> Mediator() {
        auto* start = World().FindNode("GameStart")->GetComponent<Game::States::GameStartBehaviour>();
        return start->Context()->Get<Game::UI::Hud::HudManager>().GetHUD<Game::UI::Hud::GamePlayHudMediator>();
    }
    void ExpectApart(const std::vector<std::string>& names, const std::string& what) {
        looks::ExpectApart(
            names, {{0, 0}, Vec2(game->GetScreen().size)},
            [&](const std::string& name) {
                const auto slash = name.find('/');
                return slash == std::string::npos
                           ? Hud().FindDescendant(name)
                           : World().FindNode(name.substr(0, slash))->Find(name.substr(slash + 1));
            },
            what);
    }
};

TEST_F(OfferPanelsLook, BothPanelsUnderTheDeliveryAndTheBoostCountdownFitEveryWindowShape) {
    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16x9"}, {{1600, 720}, "20x9"}, {{960, 720}, "4x3"}};
    for (auto [size, name] : shapes) {
        StartAt(size);
        auto* deliver = Game::Level::Modules::DeliverModule::Instance();
        RewardFreeModule* free = RewardFreeModule::Instance();
        OfferAdsModule* offer = OfferAdsModule::Instance();
        ASSERT_TRUE(deliver && free && offer) << "the level modules are there";
        ASSERT_TRUE(free->EventActiveRewardFree && offer->EventActiveOfferAds) << "the HUD binds both offers";

        // The free box under a running delivery.
        deliver->EventActiveDeliver(true);
        free->EventActiveRewardFree(true, 20, nullptr, nullptr, nullptr);
        Frames(40);
        engine::Node& freePanel = *Hud().FindDescendant("RewardFreeContainer");
        ASSERT_TRUE(freePanel.ActiveInHierarchy()) << name;
        EXPECT_GE(looks::ExpectReadableAndTouchable(freePanel, name).buttons, 2) << name;
        ExpectApart(
            {"DeliverContainer", "RewardFreeContainer", "TopLeft", "GroupButtonPad", "UiVirtualJoystick/Background"},
            name);
        WriteLook(std::string("offer-free-box-") + name + ".png");

        // The boost in its place, the free box gone, and its countdown with both staff's.
        free->EventActiveRewardFree(false, 20, nullptr, nullptr, nullptr);
        Frames(40);
        EXPECT_FALSE(freePanel.ActiveInHierarchy()) << name;
        offer->EventUpdateTextOffer(10);
        offer->EventSetDurationTextOffer(120);
        offer->EventActiveOfferAds(true, 30, nullptr, nullptr, nullptr);
        auto& hub = *Game::Managers::GameManager::Instance();
        hub.ActiveEventCashierRented();
        hub.ActiveEventRestockerRented();
        offer->EventOnBuffPriceActive(120);
        Frames(40);
        engine::Node& offerPanel = *Hud().FindDescendant("OfferContainer");
        ASSERT_TRUE(offerPanel.ActiveInHierarchy()) << name;
        EXPECT_GE(looks::ExpectReadableAndTouchable(offerPanel, name).labels, 4) << name;
        EXPECT_EQ(looks::ExpectReadableAndTouchable(*Hud().FindDescendant("CountDown"), name).labels, 6) << name;
        ExpectApart({"DeliverContainer", "OfferContainer", "TopLeft", "GroupButtonPad", "CountDown", "ShopButton",
                     "UiVirtualJoystick/Background"},
                    name);
        WriteLook(std::string("offer-boost-") + name + ".png");
    }
}

}  // namespace
