// Products on a holder registered with the world hub under their own type, as a rack does: the hub's product types
// follow the products that arrive and leave.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "foundation/core/timer.h"
#include "world/entity/item_view.h"
#include "world/hub/hub_fixture.h"
#include "world/product/product_controller.h"
#include "world/slots/product_slot_controller.h"

namespace Game::Level::Entity {
namespace {

// Registers products with two parties by hand: a slot holder takes each one, then the hub is told
// of it with its type. Taking runs the other way, and the product a holder gives back goes
// straight into the hub's removal. The checks show that the hub lists a type once however many
// products carry it, and drops it when the last one leaves.
struct HubRegistrationTest : Managers::HubFixture {
    std::shared_ptr<ProductController> MakeProduct(ProductType type) {
        engine::Node& node = scene.CreateNode("Product");
        node.AddComponent<ItemView>();
        node.AddComponent<ProductView>().productType = type;
        engine.Frame();
        return ProductController::Create(*node.GetComponent<ProductView>(), *root);
    }
    engine::Scene& scene = engine.GetWorld().CreateScene("store");
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
};

TEST_F(HubRegistrationTest, TheHubsTypesFollowTheProductsOnTheHolders) {
    root->Install(std::make_shared<Core::Timer>(engine));
    engine::Node& rack = scene.CreateNode("Rack");
    auto& view = rack.AddComponent<ProductSlotView>();
    for (int i = 0; i < 3; ++i) view.slots.emplace_back(&rack.AddChild("Slot"));
    // Both controllers work on one view, yet each keeps its own products and its own type.
    ProductSlotController apples(view, ProductType::None);
    ProductSlotController milk(view, ProductType::None);

    for (auto [slots, type] : {std::pair{&apples, ProductType::Apple}, std::pair{&apples, ProductType::Apple},
                               std::pair{&milk, ProductType::Milk_brick}}) {
        auto product = MakeProduct(type);
        ASSERT_TRUE(slots->AddProduct(product, false, false, false));
        hub->AddProduct(product, product->ProductType());
    }
    // Three products but two types: the second apple adds no new entry.
    EXPECT_EQ(hub->ProductsAvailable().size(), 3u);
    EXPECT_EQ(hub->ProductTypesAvailable(), (std::vector{ProductType::Apple, ProductType::Milk_brick}));

    // One apple is still registered, so the count of types stays at 2.
    hub->RemoveProduct(apples.TakeLastProduct(false));
    EXPECT_EQ(hub->GetProductTypeCount(), 2);
    hub->RemoveProduct(apples.TakeLastProduct(false));
    EXPECT_EQ(hub->ProductTypesAvailable(), std::vector{ProductType::Milk_brick});
    // Taking with false keeps the type on an empty holder, while the hub has already dropped
    // Apple.
    EXPECT_EQ(apples.ProductType(), ProductType::Apple) << "the emptied rack still belongs to its product";
}

}  // namespace
}  // namespace Game::Level::Entity
