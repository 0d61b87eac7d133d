// A shopper judges the price at the rack against the day's market price: below the market it always buys, a
// quarter of the price band above it always declines with its bubble, and with the judgement switched off or
// before its first day every price is paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "characters/customer/customer_fixture.h"
#include "engine/ui/label.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/domain/game_model.h"

namespace Game::Level::Unit {
namespace {

struct Case {
    const char* name;
    const char* remote;  // the market settings
    float price;         // the player's price; the market stands at 2.00 in a band of 1.00..3.00
    bool bought;
};

constexpr const char* kOn = R"({"RemoteMarketConfig": {"TurnOnRateDecline": true, "DayUnlock": 1}})";

struct PriceJudgementTest : CustomerFixture, ::testing::WithParamInterface<Case> {
    PriceJudgementTest() { gameConfig->MaxItemBuy = 1; }

    bool Gone(const std::shared_ptr<CustomerController>& customer) {
        const auto& live = module->Customers();
        return std::find(live.begin(), live.end(), customer) == live.end();
    }
    static std::string Bubble(const CustomerController& customer) {
        CustomerView* view = customer.View();
        engine::Node* bubble = view ? view->MessageDecline() : nullptr;
        if (!bubble || !bubble->ActiveSelf()) return "";
        engine::Label* text = view->_txtContent.Get();
        return text ? text->Text() : "";
    }
};

TEST_P(PriceJudgementTest, BuysOrDeclines) {
    const Case& c = GetParam();
    Config::RemoteConfigService::Instance().ApplyDocument(c.remote);
    StockedShelf(ProductType::Apple, 3);
    hub->Model->GetMarketPrice(ProductType::Apple);
    for (auto& market : *hub->Model->GetProductMarketPriceChanged())
        if (market->ProductType == ProductType::Apple) market->Price = 2.00f;
    for (auto& price : *Data().ProductPrices)
        if (price->ProductType == ProductType::Apple) price->Price = c.price;

    auto shopper = Shopper();
    std::string bubble;
    ASSERT_TRUE(RunUntil([&] {
        if (bubble.empty()) bubble = Bubble(*shopper);
        return Gone(shopper) || hub->CheckoutController->LineController->GetFirstCustomer() == shopper;
    }));
    EXPECT_EQ(shopper->Products().size(), c.bought ? 1u : 0u) << c.name;
    EXPECT_EQ(bubble, c.bought ? "" : "Apple is too expensive!") << c.name;
    if (!c.bought) {
        EXPECT_TRUE(Gone(shopper)) << "with nothing in the basket it walks out";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Prices, PriceJudgementTest,
    ::testing::Values(Case{"a cent below the market", kOn, 1.99f, true},
                      Case{"a quarter of the band above", kOn, 2.50f, false},
                      Case{"at the top of the band", kOn, 3.00f, false},
                      Case{"judgement switched off",
                           R"({"RemoteMarketConfig": {"TurnOnRateDecline": false, "DayUnlock": 1}})", 3.00f, true},
                      Case{"before its first day",
                           R"({"RemoteMarketConfig": {"TurnOnRateDecline": true, "DayUnlock": 3}})", 3.00f, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace Game::Level::Unit
