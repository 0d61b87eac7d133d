// The hub's registries: one entry per object, in registration order; removing what is absent changes nothing; the
// product types on the racks follow their first and last products, with the closed-store hint.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "world/hub/hub_fixture.h"

namespace Game::Managers {
namespace {

using Level::Entity::ProductType;

// Adds and removes token objects, then compares what the hub lists or what it raised. One shared
// script runs over three registries through lambdas; shelves are checked by their count alone, and
// items by their event. For products, a Messages object is hooked to the hub's events before the
// first add, keeps the hints in order and counts the updates. Its numbers are running totals over
// a test, so each expectation builds on the calls before it.
struct Messages : std::enable_shared_from_this<Messages> {
    std::vector<std::string> hints;
    int productUpdates = 0;
    std::size_t productsSeen = 0;
    int itemsAdded = 0;
    void OnHint(const std::string& message, const std::function<void(bool)>&) { hints.push_back(message); }
    void OnProducts(const GameManager::ProductList& products) {
        ++productUpdates;
        productsSeen = products.size();
    }
    void OnItemAdded() { ++itemsAdded; }
};

using RegistriesTest = HubFixture;

// T appears in no parameter, so a caller has to name it, while the three callables are deduced.
// The list callable is run afresh for every check, so each one sees the registry as it stands
// then.
template <class T, class Add, class Remove, class List>
void ExpectAddOnceRemovePresent(Add add, Remove remove, List list) {
    auto a = Token<T>(), b = Token<T>();
    add(a);
    add(b);
    // The repeat and the null must both leave two entries. The checks by index also show that
    // adding a again doesn't move it behind b.
    add(a);
    add(nullptr);
    // A wrong size leaves this helper at once, so the indexing below can't run past the end. The
    // calling test still goes on to its next registry.
    ASSERT_EQ(list().size(), 2u);
    EXPECT_EQ(list()[0], a);
    EXPECT_EQ(list()[1], b);
    // Of these three removals only the middle one finds something: a token that was never added,
    // then a, then a once more. The size goes from 2 to 1.
    remove(Token<T>());
    remove(a);
    remove(a);
    ASSERT_EQ(list().size(), 1u);
    EXPECT_EQ(list()[0], b);
}

TEST_F(RegistriesTest, EachRegistryKeepsOneEntryPerObjectInOrder) {
    GameManager& h = *hub;
    using namespace Level;
    ExpectAddOnceRemovePresent<Unit::CustomerController>(
        [&](auto c) { h.AddCustomer(c); }, [&](auto c) { h.RemoveCustomer(c); }, [&] { return h.Customers(); });
    ExpectAddOnceRemovePresent<Entity::ProductBoxController>(
        [&](auto c) { h.AddProductBox(c); }, [&](auto c) { h.RemoveProductBox(c); }, [&] { return h.ProductBoxes(); });
    ExpectAddOnceRemovePresent<Entity::ItemController>(
        [&](auto c) { h.AddPriceTag(c); }, [&](auto c) { h.RemovePriceTag(c); }, [&] { return h.PriceTags(); });

    auto shelf = Token<Entity::ShelfController>();
    h.AddShelf(shelf);
    h.AddShelf(shelf);
    h.AddShelf(Token<Entity::ShelfController>());
    EXPECT_EQ(h.Shelves().size(), 2u);

    auto messages = std::make_shared<Messages>();
    h.ITEM_ADDED.Add(messages.get(), &Messages::OnItemAdded);
    auto item = Token<Entity::ItemController>();
    h.AddItem(item);
    h.AddItem(item);
    h.RemoveItem(item);
    h.RemoveItem(item);
    h.AddItem(item);
    // Three adds but two events: the second add finds the item present and raises nothing, while
    // the add after the removal counts as new.
    EXPECT_EQ(messages->itemsAdded, 2);
}

TEST_F(RegistriesTest, ProductTypesComeWithTheirFirstProductAndGoWithTheirLast) {
    // The flag and the listeners are set before the first add, since that add is what raises the
    // hint.
    hub->Model->SetOpenStore(false);
    auto messages = std::make_shared<Messages>();
    hub->HINT_MESSAGE_CONDITION.Add(messages.get(), &Messages::OnHint);
    hub->PRODUCT_UPDATE.Add(messages.get(), &Messages::OnProducts);
    const std::string closed = "Your store is closed, open it to sell products";
    auto apple1 = Token<Level::Entity::ProductController>(), apple2 = Token<Level::Entity::ProductController>();
    auto banana = Token<Level::Entity::ProductController>();

    hub->AddProduct(apple1, ProductType::Apple);
    EXPECT_EQ(messages->hints, std::vector<std::string>{closed}) << "the first product on a rack of a closed store";
    EXPECT_EQ(messages->productUpdates, 1);
    hub->AddProduct(apple2, ProductType::Apple);
    hub->AddProduct(apple1, ProductType::Apple);
    EXPECT_EQ(messages->productUpdates, 1) << "more of a type already there raise nothing";
    hub->AddProduct(banana, ProductType::Banana);
    EXPECT_EQ(messages->productUpdates, 2);
    // The list seen last held apple1, apple2 and banana. Adding apple1 a second time made no
    // fourth entry.
    EXPECT_EQ(messages->productsSeen, 3u);
    EXPECT_EQ(hub->ProductTypesAvailable(), (std::vector<ProductType>{ProductType::Apple, ProductType::Banana}));
    EXPECT_EQ(hub->GetProductTypeCount(), 2);

    messages->hints.clear();
    hub->RemoveProduct(apple1);
    EXPECT_EQ(messages->productUpdates, 2) << "another apple is still on the racks";
    hub->RemoveProduct(apple2);
    EXPECT_EQ(messages->productUpdates, 3);
    EXPECT_EQ(hub->ProductTypesAvailable(), std::vector<ProductType>{ProductType::Banana});
    hub->RemoveProduct(banana);
    hub->RemoveProduct(banana);
    EXPECT_EQ(messages->productUpdates, 4);
    // The hints were cleared before the removals, so two entries match the two removals that ended
    // a type. The repeated removal of banana adds neither a hint nor an update.
    EXPECT_EQ(messages->hints, (std::vector<std::string>{closed, ""})) << "the last product gone clears the hint";
    EXPECT_EQ(hub->GetProductTypeCount(), 0);
    EXPECT_TRUE(hub->ProductsAvailable().empty());
}

TEST_F(RegistriesTest, AnOpenStoreRaisesNoClosedHint) {
    hub->Model->SetOpenStore(true);
    auto messages = std::make_shared<Messages>();
    hub->HINT_MESSAGE_CONDITION.Add(messages.get(), &Messages::OnHint);
    hub->AddProduct(Token<Level::Entity::ProductController>(), ProductType::Milk_brick);
    // An open store still raises one message for the first product, so the list holds one entry
    // rather than none.
    EXPECT_EQ(messages->hints, std::vector<std::string>{""});
}

}  // namespace
}  // namespace Game::Managers
