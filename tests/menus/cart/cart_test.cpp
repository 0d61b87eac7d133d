// The cart panel: rows grouped by item with their plus and minus, the instant delivery's size and when it is on
// offer, a partial instant delivery that spawns some items at once and buys the rest, a day's use spent only when
// goods come (not for an ad that is missing or closed early), the ticket path with too few tickets, and a shop
// opened again and again that piles nothing up.
#include "menus/store/store_fixture.h"
#include "services/analytics/scripted_services.h"
#include "services/mediation/mediation_manager.h"

namespace store_test {
namespace {

using Game::Mediation::MediationManager;

// Fills a cart, taps the panel's buttons over a scripted ad service, and checks what each tap does
// to the cart lines, cash, tickets and two counters. InstantDelivery counts the items that may
// still come at once, InstantDeliveryShow the uses left. A test opens the shop, adds lines with
// Order, opens the cart and taps; on the ad path it also ends the ad itself through WatchAd. Boxes
// arrive over simulated time, so Seconds has to run before a full count, while payments and
// counters are checked straight after the tap.
struct CartTest : StoreFixture {
    scripted::RewardedAds ads;
    int bankOpened = 0;

    CartTest() {
        // The scripted service must be in place before Init, because the start callback run below
        // is the one that Init leaves in it; back() on an empty list would be undefined.
        world.SetSystem<engine::online::RewardedAds>(&ads);
        MediationManager::Instance().Init();
        ads.starts.back()();
        cartView->OpenBankTab = [this] { ++bankOpened; };
        // The instant delivery stays hidden until this step is finished. The size test clears it
        // again to show that.
        hub->Model->FinishTut("03_ClickBuy");
    }
    ItemProductUI& Owned(int i) { return OwnedRow(i); }
    // Adds `amount` boxes of owned product `i`.
    void Order(int i, int amount) {
        // The amount is written straight into the row instead of tapped up, and one call makes one
        // cart line: Order(0, 2) is a single line of two.
        ItemProductUI& row = Owned(i);
        row.amountCurrent = amount;
        row.RefreshAmount();
        row.OnClickAddToCart();
    }
    void OpenCart() { store->btnBuy->button->Click(); }
    // False also while a parent is off, so a closed panel counts as not shown.
    bool InstantShown() const { return cartView->_instantContainer->ActiveInHierarchy(); }
    int Boxes() const { return int(hub->ProductBoxes().size()); }
    // Reads the cash from the save text, not from the live data, so a test can tell what was paid
    // when the save was written. The searched key with its quotes and colon is 7 characters long,
    // and stof stops at the first character after the number. A save without the key gives -1.
    float SavedCash() {
        const std::string text = SaveText();
        const auto at = text.find("\"Cash\":");
        return at == std::string::npos ? -1 : std::stof(text.substr(at + 7));
    }
    // A watched ad reports the reward and then the hiding, one closed early just the hiding. The
    // assert leaves this helper, not the calling test.
    void WatchAd(bool toTheEnd) {
        ASSERT_FALSE(ads.shows.empty());
        if (toTheEnd) ads.listener.onReward(ads.shows.back());
        ads.listener.onHidden(ads.shows.back());
    }
};

TEST_F(CartTest, RowsGroupTheLinesOfAnItemAndTheirButtonsMoveOnePieceAtATime) {
    OpenShop();
    Order(0, 2);
    Order(1, 1);
    // Product 0 now has lines of 2 and 1, which its row sums to 3; product 1 has a row of its own.
    Order(0, 1);
    OpenCart();
    ASSERT_TRUE(cartView->IsPanelOpen());
    auto rows = CartRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ItemBuyInStore().size(), 2u) << "two lines of the first product";
    EXPECT_EQ(Text(rows[0]->_txtAmount), "3");
    const Game::Domain::Money unit = rows[0]->ItemBuyInStoreClone()->Price;
    Tap(rows[0]->_btnAddAmount);
    EXPECT_EQ(Text(rows[0]->_txtAmount), "4");
    EXPECT_EQ(store->ItemInCart().size(), 4u) << "a plus is a line of one";
    EXPECT_EQ(store->CountAmount(), 5);
    EXPECT_EQ(Text(cartView->_txtItemsAmount), "5");
    // The first of these two taps takes 4 to 5; the second is refused with the one message and
    // adds no line.
    Tap(rows[0]->_btnAddAmount);
    Tap(rows[0]->_btnAddAmount);
    EXPECT_EQ(Text(rows[0]->_txtAmount), "5");
    EXPECT_EQ(messages, std::vector<std::string>{"Sorry, product maximum quantity is 5"});
    Tap(rows[1]->_btnSubAmount);
    EXPECT_EQ(CartRows().size(), 1u) << "the second item's last line went";
    // Three ordered lines, plus two from the accepted taps, less the one removed. The rows are
    // fetched anew above because the old list still names the removed row.
    EXPECT_EQ(store->ItemInCart().size(), 4u);
    EXPECT_EQ(Text(cartView->_txtTotal), "$" + Game::Domain::Money::AccumulationMoney(unit, 5).GetInfoMoneyShow());
    EXPECT_EQ(Text(cartView->_txtTotal), "$" + store->CostBuy().GetInfoMoneyShow());
}

TEST_F(CartTest, TheInstantDeliveryTakesAtMostThreeItemsAndShowsOnlyWhenItCan) {
    OpenShop();
    for (int i = 0; i < 4; ++i) Order(i, 1);
    // The amount is the smallest of the 4 items in the cart, the items left and the cap of 3. The
    // last case still works out 3, but with no uses left the offer is hidden.
    const struct {
        int instantLeft, usesLeft;
        int amount;
        bool shown;
    } cases[] = {{8, 3, 3, true}, {2, 3, 2, true}, {0, 3, 0, false}, {8, 0, 3, false}};
    for (const auto& c : cases) {
        Data().InstantDelivery = c.instantLeft;
        Data().InstantDeliveryShow = c.usesLeft;
        OpenCart();
        EXPECT_EQ(cartView->CartMediator()->InstantDeliveryAmount(), c.amount) << c.instantLeft << "/" << c.usesLeft;
        EXPECT_EQ(InstantShown(), c.shown) << c.instantLeft << "/" << c.usesLeft;
        Tap(cartView->_btnClose);
    }
    Data().InstantDelivery = 8;
    Data().InstantDeliveryShow = 3;
    store->OnClickClear();
    Order(0, 1);
    OpenCart();
    EXPECT_FALSE(cartView->_txtInstantDelivery->GetNode().ActiveSelf()) << "one item: no count asked";
    Tap(cartView->_btnClose);
    // One item, 8 deliveries and 3 uses would be enough, so the unfinished step alone hides the
    // offer here.
    Data().TuTFinishs.reset();  // before the buying step
    OpenCart();
    EXPECT_FALSE(InstantShown());
}

TEST_F(CartTest, APartialInstantDeliverySpawnsTwoItemsBuysTheThirdAndIsPaidBeforeTheFirstBox) {
    OpenShop();
    Data().InstantDelivery = 2;
    Order(0, 1);
    // The limit of 2 counts cart lines, not boxes: the first line's one box and the second's two
    // come at once, and the third line is left over.
    Order(1, 2);
    Order(2, 1);
    const float cash = Data().Cash;
    const float total = store->CostBuy().GetMoneyFloatValue();
    // A copy, since the tap empties the cart and the lines' prices and keys are still compared
    // afterwards.
    const auto lines = store->ItemInCart();
    OpenCart();
    ASSERT_EQ(cartView->CartMediator()->InstantDeliveryAmount(), 2);
    Tap(cartView->_btnSkipAd);
    // The live cash is already down by the whole total at this point. The save holds just the
    // first two lines' payment, so it was written between that payment and the third line's.
    EXPECT_NEAR(SavedCash(), cash - (lines[0]->Price.GetMoneyFloatValue() + lines[1]->Price.GetMoneyFloatValue()),
                0.005)
        << "the first box's save already holds the payment";
    EXPECT_EQ(Data().Ticket, 1);
    // One delivery costs one use however many items it brings, while the item counter drops by
    // both items, from 2 to 0.
    EXPECT_EQ(Data().InstantDeliveryShow, 2);
    EXPECT_EQ(Data().InstantDelivery, 0);
    EXPECT_NEAR(Data().Cash, cash - total, 0.005) << "all three are paid, once";
    EXPECT_EQ(orders, 1) << "the rest is bought the normal way";
    ASSERT_TRUE(Data().ItemBuyInStoresPackage);
    ASSERT_EQ(Data().ItemBuyInStoresPackage->size(), 1u);
    EXPECT_EQ(Data().ItemBuyInStoresPackage->front()->KeyCodeItem, lines[2]->KeyCodeItem);
    EXPECT_FALSE(cartView->IsPanelOpen());
    Seconds(3);
    EXPECT_EQ(Boxes(), 3) << "one box of the first and two of the second";
    store->btnBuy->button->Click();
    EXPECT_FALSE(cartView->IsPanelOpen()) << "an empty cart opens nothing";
}

TEST_F(CartTest, AnAdThatIsMissingOrClosedEarlySpendsNothingAndTheButtonsWorkAgain) {
    OpenShop();
    Order(0, 1);
    OpenCart();
    ads.ready = false;
    Tap(cartView->_btnInstantDelivery);
    EXPECT_EQ(Data().InstantDeliveryShow, 3) << "no ad: no use spent";
    // The clicked flag has to be let go when no ad can be shown, or the next tap would be ignored.
    EXPECT_FALSE(cartView->CartMediator()->IsClicked());
    ads.ready = true;
    Tap(cartView->_btnInstantDelivery);
    ASSERT_EQ(ads.shows.size(), 1u);
    WatchAd(false);
    EXPECT_EQ(Data().InstantDeliveryShow, 3) << "closed early";
    EXPECT_EQ(Boxes(), 0);
    ads.ready = true;
    Tap(cartView->_btnInstantDelivery);
    ASSERT_EQ(ads.shows.size(), 2u) << "the button works again";
    WatchAd(true);
    EXPECT_EQ(Data().InstantDeliveryShow, 2);
    // One item delivered takes one from each counter.
    EXPECT_EQ(Data().InstantDelivery, 7);
    EXPECT_TRUE(store->ItemInCart().empty());
    EXPECT_EQ(orders, 0) << "nothing left to order";
    Seconds(1);
    EXPECT_EQ(Boxes(), 1);
}

TEST_F(CartTest, TooFewTicketsCloseThePanelAndOpenTheBank) {
    OpenShop();
    Data().Ticket = 0;
    Order(0, 1);
    Order(1, 1);
    OpenCart();
    EXPECT_EQ(Text(cartView->_txtInstantButton), "GET MORE?");
    EXPECT_EQ(Text(cartView->_txtTicket), "TICKET");
    Tap(cartView->_btnSkipAd);
    EXPECT_EQ(bankOpened, 1);
    EXPECT_FALSE(cartView->IsPanelOpen());
    EXPECT_TRUE(store->GetNode().ActiveSelf()) << "the tab is back";
    // Being sent to the bank keeps both lines, so the player can come back and pay.
    EXPECT_EQ(store->ItemInCart().size(), 2u);
    EXPECT_EQ(Data().InstantDeliveryShow, 3);
}

TEST_F(CartTest, OpeningTheShopAgainAndAgainPilesNothingUp) {
    std::shared_ptr<CartHudMediator> last;
    for (int i = 0; i < 4; ++i) last = OpenShop();
    EXPECT_EQ(hudManager->OpenCount(), 1u);
    auto* dots = Game::UI::NotificationController::Instance();
    // Counted after the repeated openings, as the baseline that three content reloads must not
    // raise. A reload that registered its dots again without dropping the old ones would show
    // here.
    const std::size_t registered = dots->GetIndicatorViewsActive(Game::UI::IndicatorType::Shop).size();
    for (int i = 0; i < 3; ++i) {
        Game::UI::Shop::DataConfigScriptsTable table;
        table.Add(Game::UI::Shop::ConfigShopContent::Product_Content, products.get());
        table.Add(Game::UI::Shop::ConfigShopContent::Furniture_Content, furniture.get());
        table.Add(Game::UI::Shop::ConfigShopContent::Gameconfig_Content, gameConfig.get());
        store->InitLoadContent(table);
        store->RefreshItemUI(*Data().LicenseKeysActive, nullptr);
    }
    Frame();
    EXPECT_EQ(dots->GetIndicatorViewsActive(Game::UI::IndicatorType::Shop).size(), registered);
    Order(0, 1);
    Order(1, 1);
    OpenCart();
    Tap(cartView->_btnBuy);
    EXPECT_EQ(orders, 1) << "one buy, one order";
    Tap(cartView->_btnBuy);
    // Called past the button, so the order count holds even if the button itself would have
    // blocked the tap.
    cartView->CartMediator()->OnBuyBtnClick();
    EXPECT_EQ(orders, 1) << "a second tap buys nothing";
    Order(0, 1);
    OpenCart();
    Tap(cartView->_btnSkipAd);
    Tap(cartView->_btnSkipAd);
    EXPECT_EQ(Data().Ticket, 1) << "one instant delivery per opening";
}

}  // namespace
}  // namespace store_test
