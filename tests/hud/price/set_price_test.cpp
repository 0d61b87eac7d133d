// Setting a product's price on the set-price panel: opening from a rack, the numpad's text rules and the clamp to
// the product's price band, the slider and its +/- buttons, the profit line, and OK, which writes the price where
// every rack and the save see it and closes the panel for good (a tap right after does not reopen it).
#include <gtest/gtest.h>

#include "engine/storage/json.h"
#include "foundation/config/remote_config_service.h"
#include "hud/price/price_fixture.h"

namespace Game::UI::Hud {
namespace {

struct SetPriceTest : PriceFixture {
    // Opens the panel by a tap on a stocked rack of the panel's product.
    ShelfRackController& Open() {
        ShelfRackController& rack = StockedRack();
        TapRack(rack);
        EXPECT_TRUE(PanelShown());
        return rack;
    }
    // The price of `type` in the save file; -1 when it has none.
    float SavedPrice(ProductType type) {
        auto save = engine::Json::parse(SaveText(), nullptr, false);
        if (save.is_discarded() || !save.contains("ProductPrices") || !save["ProductPrices"].is_array()) return -1;
        for (auto& entry : save["ProductPrices"])
            if (entry["ProductType"] == int(type)) return entry["Price"].get<float>();
        return -1;
    }
};

TEST_F(SetPriceTest, TheFirstOpeningMakesTheEntryAtTheDefaultPriceAndSavesItBeforeShowingIt) {
    ASSERT_EQ(Entry(kProduct), nullptr);
    ASSERT_FALSE(PanelShown()) << "hidden until shown";
    hudManager->ShowAdditional<SetPriceProductMediator>(kProduct);

    auto entry = Entry(kProduct);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->Price, 1.20f);
    EXPECT_FLOAT_EQ(SavedPrice(kProduct), 1.20f) << "the new entry is on disk";
    EXPECT_EQ(view->Model(), entry) << "the view holds the entry being edited";
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(SetPriceProductContainer::IsRegister());
    EXPECT_EQ(Shown(Panel()._textName), "Lemons");
    EXPECT_EQ(Panel()._iconAvt->GetSprite()->name, "icon/product/Lemon");
    EXPECT_EQ(Shown(Panel()._textValueCost), "$1.00");
    EXPECT_EQ(Shown(Panel()._textValueMarketPrice), "$1.30") << "market prices are off: the catalogue's";
    EXPECT_EQ(Shown(Panel()._textValuePrice), "$1.20");
    EXPECT_EQ(Shown(Panel()._textValueProfit), "$0.20");
    EXPECT_EQ(Shown(Panel()._textMinPrice), "$0.50");
    EXPECT_EQ(Shown(Panel()._textMaxPrice), "$2.00");
    EXPECT_EQ(Panel()._sliderPrice->Value(), 120.f);
    EXPECT_EQ(Panel()._sliderPrice->MinValue(), 50.f);
    EXPECT_EQ(Panel()._sliderPrice->MaxValue(), 200.f);
    EXPECT_EQ(Shown(Numpad()._textShowValue), "");

    // Moving the price does not touch the save until OK.
    Press(Panel()._btnAdd);
    EXPECT_FLOAT_EQ(SavedPrice(kProduct), 1.20f);
}

TEST_F(SetPriceTest, TheNumpadKeepsItsTextShortAndThePriceInsideTheBand) {
    const struct {
        const char* keys;
        const char* typed;
        const char* price;
    } cases[] = {
        {"5", "5", "$2.00"},             // above the maximum
        {"0.1", "0.1", "$0.50"},         // below the minimum
        {"1.5", "1.5", "$1.50"},         //
        {"5<", "", "$1.20"},             // cleared: the opening price
        {"<", "", "$1.20"},              // backspace on nothing
        {"12.345", "12.34", "$2.00"},    // two decimals at most
        {"1.2<5", "1.5", "$1.50"},       // a removed decimal can be typed again
        {"1.<.7", "1.7", "$1.70"},       // a removed point can be typed again
        {"1..5", "1.5", "$1.50"},        // one point
        {"1234567", "123456", "$2.00"},  // six characters
        {"12345.6", "12345.", "$2.00"},  // the point counts as one
        {".", ".", "$0.50"},             // no number: nothing, raised to the minimum
        {".75", ".75", "$0.75"},         //
    };
    for (const auto& c : cases) {
        ShelfRackController& rack = StockedRack();
        TapTag(rack);
        ASSERT_TRUE(PanelShown()) << c.keys;
        Type(c.keys);
        EXPECT_EQ(Shown(Numpad()._textShowValue), c.typed) << c.keys;
        EXPECT_EQ(Shown(Panel()._textValuePrice), c.price) << c.keys;
        EXPECT_EQ(Panel()._sliderPrice->Value(), float(Panel().CurrentPriceCent())) << c.keys;
        Press(Panel()._btnOk);
        ASSERT_FALSE(PanelShown()) << c.keys;
        // Back to the opening price for the next case.
        Entry(kProduct)->Price = 1.20f;
        Frame(10);
    }
}

TEST_F(SetPriceTest, TheSliderAndItsButtonsMoveThePriceByWholeCentsWithinTheBand) {
    Open();
    Press(Panel()._btnSub);
    EXPECT_EQ(Shown(Panel()._textValuePrice), "$1.19");
    Panel()._sliderPrice->SetValue(199.7f);  // a drag lands between cents
    EXPECT_EQ(Shown(Panel()._textValuePrice), "$2.00") << "the slider snaps to whole cents";
    Press(Panel()._btnAdd);
    EXPECT_EQ(Shown(Panel()._textValuePrice), "$2.00") << "+ at the maximum stays";
    EXPECT_EQ(Panel()._sliderPrice->Value(), 200.f);
    Panel()._sliderPrice->SetNormalizedValue(0);
    Press(Panel()._btnSub);
    EXPECT_EQ(Shown(Panel()._textValuePrice), "$0.50") << "- at the minimum stays";
    Type("1");
    Press(Panel()._btnAdd);
    EXPECT_EQ(Shown(Panel()._textValuePrice), "$1.01") << "+ goes on from the typed price";
}

TEST_F(SetPriceTest, ProfitIsThePriceLessTheCostInGreenOrRed) {
    Open();
    const engine::Color profit = Panel()._textValueProfit->GetColor();
    EXPECT_EQ(profit, Panel().profitColor);
    Type("0.9");
    EXPECT_EQ(Shown(Panel()._textValueProfit), "$-0.10");
    EXPECT_EQ(Panel()._textValueProfit->GetColor(), Panel().lossColor);
    Type("<<<1");
    EXPECT_EQ(Shown(Panel()._textValueProfit), "$0.00");
    EXPECT_EQ(Panel()._textValueProfit->GetColor(), Panel().profitColor) << "breaking even is no loss";
}

TEST_F(SetPriceTest, OkWritesThePriceEverywhereSavesCountsTheQuestAndClosesForGood) {
    ShelfRackController& rack = Open();
    ShelfRackController& second = StockedRack();
    ShelfRackController& other = StockedRack(ProductType::Banana);
    Type("1.75");
    EXPECT_EQ(PriceText(rack), "$1.20") << "the tags follow only the OK";
    Press(Panel()._btnOk);

    EXPECT_FLOAT_EQ(Entry(kProduct)->Price, 1.75f);
    EXPECT_FLOAT_EQ(SavedPrice(kProduct), 1.75f);
    EXPECT_EQ(PriceText(rack), "$1.75");
    EXPECT_EQ(PriceText(second), "$1.75");
    EXPECT_EQ(PriceText(other), "$0.80");
    EXPECT_EQ(quests->GetInfoKeyQuest(Quest::KeyQuestTracking::Unique_SetPrice, Quest::QuestStageData::Discovery).Value,
              1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(hudManager->OpenCount(), 0u);
    EXPECT_FALSE(SetPriceProductContainer::IsRegister());

    // The finger that pressed OK may land on the rack behind it.
    TapRack(rack);
    Frame(3);  // 3/60 s later
    TapTag(rack);
    EXPECT_FALSE(PanelShown()) << "no reopening within 0.1 s";
    Frame(4);
    TapTag(rack);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Shown(Panel()._textValuePrice), "$1.75") << "reopens at the price set";
    EXPECT_EQ(Shown(Numpad()._textShowValue), "") << "nothing typed yet";
}

TEST_F(SetPriceTest, OnlyAStockedRackOpensAndOnlyOnePanelAtATime) {
    ShelfRackController& empty = MakeRack(3);
    TapRack(empty);
    EXPECT_FALSE(PanelShown()) << "an unassigned rack";

    ShelfRackController& rack = StockedRack(kProduct, 1);
    rack.TakeProduct(false);  // a customer took the last one: still the lemons' rack
    TapRack(rack);
    EXPECT_FALSE(PanelShown()) << "an emptied rack";

    ShelfRackController& stocked = StockedRack();
    TapRack(stocked);
    ASSERT_TRUE(PanelShown());
    TapTag(stocked);
    TapRack(StockedRack(ProductType::Banana));
    EXPECT_EQ(hudManager->OpenCount(), 1u) << "taps behind an open panel open nothing";
    EXPECT_EQ(Shown(Panel()._textName), "Lemons");
}

TEST_F(SetPriceTest, TheMarketPriceIsTheDaysWhenMarketPricesAreOnAndItPulses) {
    Config::RemoteConfigService::Instance().ApplyDocument(
        R"({"RemoteMarketConfig": {"TurnOnMarketPrice": true, "DayUnlock": 1}})");
    Data().marketPriceModels.emplace();
    Data().marketPriceModels->push_back(std::make_shared<Domain::MarketPriceModel>(kProduct, 1.555f, 1.30f));
    Open();
    EXPECT_EQ(Shown(Panel()._textValueMarketPrice), "$1.56");
    engine::Node& group = *Panel().parentMarketPrice;
    Frame(21);  // half a beat
    EXPECT_GT(group.LocalScale().x, 1.1f);
    Press(Panel()._btnOk);
    EXPECT_EQ(group.LocalScale().x, 1.f) << "at rest once closed";
}

TEST_F(SetPriceTest, PlacingTheHeldBoxsLastProductOpensThePanelForAnUnpricedProductOnceTaught) {
    const struct {
        const char* what;
        int inBox;  // products in the held box when one is placed
        bool taught;
        float price;
        bool opens;
    } cases[] = {
        {"the last one", 1, true, 1.20f, true},
        {"one of several", 2, true, 1.20f, false},
        {"before the pricing step", 1, false, 1.20f, false},
        {"a product already priced", 1, true, 1.35f, false},
    };
    for (const auto& c : cases) {
        Data().TuTFinishs.reset();
        if (c.taught) hub->Model->FinishTut("07_ClickTablePrice");
        ShelfRackController& rack = StockedRack();
        Entry(kProduct)->Price = c.price;
        HoldBox(c.inBox);
        // As the box in the hands does it: the product counts out of the box once it is on the rack.
        auto product = box->ProductSlotController().GetLastProduct();
        ASSERT_TRUE(rack.PlaceProductOnRack(product, false)) << c.what;
        box->ProductSlotController().TakeLastProduct(false);
        EXPECT_EQ(PanelShown(), c.opens) << c.what;
        if (PanelShown()) Press(Panel()._btnOk);
        hub->HoldingProductBoxController.reset();
        box->Dispose();
        box.reset();
        Frame(10);
    }
    ShelfRackController& rack = StockedRack();
    rack.PlaceProductOnRack(MakeProduct(kProduct), false);
    EXPECT_FALSE(PanelShown()) << "no box in the hands: a restocker's or a restore's placing";
}

TEST_F(SetPriceTest, APanelHiddenWithoutOkCanBeOpenedAgain) {
    ShelfRackController& rack = Open();
    Type("1.9");
    hudManager->HideAdditional<SetPriceProductMediator>();
    EXPECT_FALSE(SetPriceProductContainer::IsRegister());
    EXPECT_FLOAT_EQ(Entry(kProduct)->Price, 1.20f) << "nothing written without OK";
    TapRack(rack);
    EXPECT_TRUE(PanelShown());
    Press(Panel()._btnOk);
    EXPECT_FLOAT_EQ(Entry(kProduct)->Price, 1.20f);
    EXPECT_EQ(hudManager->OpenCount(), 0u);
}

}  // namespace
}  // namespace Game::UI::Hud
