// The store tab: its rows' amounts and the cart cap, the furniture rows' zero, the lock that takes a locked
// product's touches, the tutorial's ordering and buying steps, a purchase refused for want of cash, the licence
// refresh that puts owned products first, and the new-product dots.
#include "menus/store/store_fixture.h"

namespace store_test {
namespace {

// Drives the store tab's rows and reads the outcome from the row, the cart's lines and the
// messages recorded by the fixture. A typical test sets an amount, adds it to the cart and looks
// at store->ItemInCart(). SetAmount presses until the amount is reached, so its target must be one
// the buttons can reach: with a cap of 5, asking for 6 would never return. Tests that change
// licences or new products write the game data first and then hand it to RefreshItemUI, which
// brings the rows up to date.
struct StoreTest : StoreFixture {
    ItemProductUI& Apples() { return ProductRow("Red Apples"); }
    // Sets the row's amount through its buttons.
    void SetAmount(ItemProductUI& row, int amount) {
        while (row.amountCurrent > amount) row._btnSub->button->Click();
        while (row.amountCurrent < amount) row._btnAdd->button->Click();
    }
    // One entry per cart line, in cart order, so {2, 3} and {5} stay distinct although both hold
    // five items.
    std::vector<int> CartAmounts() const {
        std::vector<int> amounts;
        for (const auto& line : store->ItemInCart()) amounts.push_back(line->AmountItem);
        return amounts;
    }
};

TEST_F(StoreTest, TheCapPerItemHoldsOnTheRowAndAcrossTheCartsLines) {
    ItemProductUI& row = Apples();
    ASSERT_FALSE(row.IsLocked()) << "apples need the first licence, which a new store owns";
    SetAmount(row, 5);
    EXPECT_TRUE(messages.empty());
    // This press would make 6. The row stays at 5 and one message is posted, while reaching 5
    // itself posted none.
    row._btnAdd->button->Click();
    EXPECT_EQ(row.amountCurrent, 5) << "plus stops at the cap";
    EXPECT_EQ(messages, std::vector<std::string>{"Sorry, product maximum quantity is 5"});

    // The cap counts the sum over the product's lines. 3 + 3 is 6, so the second add is refused
    // whole, not trimmed to 2; 2 + 3 is exactly 5 and stays as two lines; 5 + 1 is refused again.
    const struct {
        std::vector<int> adds;
        std::vector<int> lines;
        int refusals;
    } cases[] = {{{3, 3}, {3}, 1}, {{2, 3}, {2, 3}, 0}, {{5, 1}, {5}, 1}};
    for (const auto& c : cases) {
        // Lines left from the case before would count against the cap, so the cart is emptied
        // first.
        store->OnClickClear();
        messages.clear();
        for (int amount : c.adds) {
            SetAmount(row, amount);
            Tap(row._btnAddToCart);
        }
        EXPECT_EQ(CartAmounts(), c.lines) << c.adds.front() << "+" << c.adds.back();
        EXPECT_EQ(int(messages.size()), c.refusals);
    }
    // The last case, {5, 1}, leaves one line of 5 in the cart, which this count and the total
    // below go by.
    EXPECT_EQ(Text(store->textCount), "Items amount: 5");
    const auto* apple = products->GetProductData(ProductType::Apple);
    // A cart unit is a whole box, so the price is the piece cost times the pieces in a box, and
    // that is taken five times.
    const auto box = Game::Domain::Money::ConvertToMoney(apple->Cost * float(apple->CountItem));
    EXPECT_EQ(Text(store->textCost), "Total: $ " + Game::Domain::Money::AccumulationMoney(box, 5).GetInfoMoneyShow());
}

TEST_F(StoreTest, AFurnitureRowCanReachZeroAndThenOrdersNothing) {
    store->tagFurniture->button->Click();
    Frame(30);
    ItemFurnitureUI& row = FurnitureRow(0);
    Tap(row._btnSub);
    EXPECT_EQ(row.amountCurrent, 0);
    EXPECT_EQ(Text(row._total), "$0.00");
    Tap(row._btnSub);
    EXPECT_EQ(row.amountCurrent, 0) << "no lower";
    // Zero can be shown but adds no line. One press of plus is then enough to order.
    Tap(row._btnAddToCart);
    EXPECT_TRUE(store->ItemInCart().empty());
    Tap(row._btnAdd);
    Tap(row._btnAddToCart);
    ASSERT_EQ(store->ItemInCart().size(), 1u);
    EXPECT_EQ(store->ItemInCart()[0]->TypeItemBuy, Game::Domain::TypeItemBuy::Furniture);
    EXPECT_EQ(store->ItemInCart()[0]->KeyCodeItem, row.Data().KeyCode);
}

TEST_F(StoreTest, ALockedProductCannotBeOrderedThroughItsCover) {
    ItemProductUI* locked = nullptr;
    for (ItemProductUI* row : store->ParentProduct().LstItemProduct())
        if (row->IsLocked()) locked = row;
    ASSERT_NE(locked, nullptr);
    Reveal(locked->GetNode());
    // rfind with start 0 matches only at the front, so this checks the prefix and leaves the
    // licence's name open.
    EXPECT_EQ(Text(locked->_textLicenseActive).rfind("Required Product License ", 0), 0u);
    const engine::Vec2 at = Centre(*locked->GetRectBtnAdd());
    // The first hit at the button's centre has to be some other node, or the tap below would reach
    // the button.
    EXPECT_NE(ui->RaycastAll(at).front().node, &locked->_btnAddToCart->GetNode());
    TapAt(at);
    TapAt(Centre(*locked->_btnAdd->GetNode().GetComponent<engine::RectTransform>()));
    EXPECT_TRUE(store->ItemInCart().empty());
    EXPECT_EQ(locked->amountCurrent, 1);
}

TEST_F(StoreTest, OwnedLicencesProductsComeFirstUnlockedAndTheRestStayLocked) {
    // License_2 is owned while License_1 is not, so plain licence order is not enough to put the
    // owned products in front.
    Data().LicenseKeysActive->push_back("License_2");
    store->RefreshItemUI(*Data().LicenseKeysActive, nullptr);
    // Turns false at the first product not owned and never back, so an owned row found later fails
    // the comparison.
    bool ownedBlock = true;
    for (ItemProductUI* row : store->ParentProduct().LstItemProduct()) {
        const std::string key = Game::Core::EnumUtils::GetName(row->Data().LicenseKey);
        const bool owned = key == "License_0" || key == "License_2";
        if (!owned) ownedBlock = false;
        EXPECT_EQ(owned, ownedBlock) << row->Data().Name << ": owned products form the front block";
        EXPECT_EQ(row->IsLocked(), !owned) << row->Data().Name;
    }
}

TEST_F(StoreTest, ABuyTheCashCannotCoverIsRefusedAndTheCartStays) {
    Data().Cash = 1;
    SetAmount(Apples(), 5);
    Tap(Apples()._btnAddToCart);
    store->OnClickBuy();
    EXPECT_EQ(messages, std::vector<std::string>{"Not enough money"});
    EXPECT_EQ(store->ItemInCart().size(), 1u);
    // The refusal comes before EventBuyStore is raised, so no order is counted and no cash is
    // taken.
    EXPECT_EQ(orders, 0);
    EXPECT_FLOAT_EQ(Data().Cash, 1);
}

TEST_F(StoreTest, TheOrderingStepTakesOnlyItsProductAndTheBuyingStepDropsWhatCannotBePaid) {
    auto& tut = TutorialAt(2);
    const std::string target = tut.GetCodeNameProductTarget();
    ItemProductUI* other = nullptr;
    for (ItemProductUI* row : store->ParentProduct().LstItemProduct())
        if (!row->IsLocked() && row->Data().Name != target) other = row;
    ASSERT_NE(other, nullptr);
    other->OnClickAddToCart();
    EXPECT_TRUE(store->ItemInCart().empty()) << "another product is ignored";
    EXPECT_TRUE(messages.empty()) << "silently";
    EXPECT_FALSE(tut.IsFinishTut(2));
    ProductRow(target).OnClickAddToCart();
    EXPECT_TRUE(tut.IsFinishTut(2)) << "the target product finishes the step";
    ASSERT_EQ(store->ItemInCart().size(), 1u);

    // Step 3 now: a line the cash cannot cover is dropped without a word.
    tut.IsTutorial = true;
    // The cash covers the line already in the cart and one cent more, so a further line of the
    // same product goes over it.
    Data().Cash = store->CostBuy().GetMoneyFloatValue() + 0.01f;
    ProductRow(target).OnClickAddToCart();
    EXPECT_EQ(store->ItemInCart().size(), 1u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(StoreTest, SeeingTheLastNewProductClearsTheShopsFlagAndItsDots) {
    Data().ProductNewActive = std::vector<std::string>{"Red Apples", "Bananas"};
    Data().NotificationModel = std::make_shared<Game::Domain::NotificationModel>();
    Data().NotificationModel->IsNewProduct = true;
    store->RefreshItemUI(*Data().LicenseKeysActive, &*Data().ProductNewActive);
    ItemProductUI& apples = Apples();
    ItemProductUI& bananas = ProductRow("Bananas");
    EXPECT_TRUE(apples.GetIndicatorView()->GetNode().ActiveSelf());
    apples._btnAdd->button->Click();
    EXPECT_FALSE(apples.GetIndicatorView()->GetNode().ActiveSelf());
    EXPECT_TRUE(Data().NotificationModel->IsNewProduct) << "bananas are still new";
    // Minus counts as seeing the product just as plus does. This was the last name on the list, so
    // the shop's flag drops with it.
    bananas._btnSub->button->Click();
    EXPECT_TRUE(Data().ProductNewActive->empty());
    EXPECT_FALSE(Data().NotificationModel->IsNewProduct);
    EXPECT_FALSE(bananas.GetIndicatorView()->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace store_test
