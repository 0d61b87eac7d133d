// How the restocker picks his work: the first rack (shelf by shelf) that takes the next product of a loose box with
// products left, racks before boxes; and a box in his hands is out of everyone else's reach.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/restocker/restocker_work.h"
#include "foundation/domain/save_records.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_hand_states.h"
#include "world/box/product_box_ports.h"
#include "world/box/product_box_view.h"
#include "world/entity/item_model.h"
#include "world/shelf/shelf_fixture.h"

namespace Game::Level::Unit {
namespace {

using Entity::ProductBoxController;
using Entity::ProductType;
using Entity::ShelfRackController;

// Fills boxes with products made on demand, as the pool's templates do.
struct ProductsOnDemand final : Entity::IProductBoxPool {
    std::shared_ptr<Entity::ProductController> GetProduct(ProductType type) override {
        engine::Node& node = scene->CreateNode("Product");
        node.AddComponent<Entity::ItemView>();
        node.AddComponent<Entity::ProductView>().productType = type;
        return Entity::ProductController::Create(*node.GetComponent<Entity::ProductView>(), *context);
    }
    void RemoveProductBox(const std::shared_ptr<ProductBoxController>& box) override { box->Dispose(); }
    engine::Vec3 DropPoint() const override { return {0, 0.5f, 0}; }

    engine::Scene* scene = nullptr;
    Injection::Context* context = nullptr;  // the fixture's root, which owns this pool
};

struct RestockerPairingTest : Entity::ShelfFixture {
    RestockerPairingTest() {
        pool->scene = &scene;
        pool->context = root.get();
        root->InstallByType<Entity::IProductBoxPool>(pool);
    }
    ~RestockerPairingTest() override {
        for (auto& box : boxes) box->Dispose();
    }

    // A shelf of one produce rack holding `count` of `type` (none: an empty rack that sells nothing yet), registered.
    ShelfRackController& Rack(ProductType type, int count, int slots = 3) {
        ShelfRackController& rack = MakeRack(slots);
        if (type != ProductType::None) Fill(rack, type, count);
        hub->AddShelf(shelves.back());
        return rack;
    }

    // A loose box of `remain` products of `type`, registered.
    ProductBoxController& Box(ProductType type, int remain) {
        engine::Node& node = scene.CreateNode("Box");
        node.SetPosition({2, 0.5f, 2});
        node.AddChild("Item").AddComponent<Entity::ItemView>();
        engine::Node& inside = node.AddChild("Inside");
        auto& slots = inside.AddComponent<Entity::ProductSlotView>();
        for (int i = 0; i < 4; ++i) slots.slots.emplace_back(&inside.AddChild("Slot" + std::to_string(i)));
        auto& view = node.AddComponent<Entity::ProductBoxView>();
        view.productBoxType = Config::ProductBoxType::Box;
        view.productSlotView = &slots;
        Frame();
        auto model = std::make_shared<Domain::ProductBoxModel>();
        model->ProductType = type;
        model->ProductMax = 4;
        model->ProductRemain = remain;
        auto box = ProductBoxController::Create(view, model, *root);
        hub->AddProductBox(box);
        boxes.push_back(box);
        return *box;
    }

    std::optional<ReStockerJob> Pair() { return FindPairOfShelfRackAndProductBox(*hub); }

    std::shared_ptr<ProductsOnDemand> pool = std::make_shared<ProductsOnDemand>();
    std::vector<std::shared_ptr<ProductBoxController>> boxes;
};

TEST_F(RestockerPairingTest, TheFirstRackInShelfOrderWinsOverTheFirstBoxInRegistrationOrder) {
    ShelfRackController& bananas = Rack(ProductType::Banana, 1);
    ShelfRackController& apples = Rack(ProductType::Apple, 1);
    ProductBoxController& appleBox = Box(ProductType::Apple, 2);
    ProductBoxController& bananaBox = Box(ProductType::Banana, 2);

    auto pair = Pair();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->rack.get(), &bananas) << "racks come first";
    EXPECT_EQ(pair->box.get(), &bananaBox);

    // Full, the banana rack is no work: the apples are next.
    Fill(bananas, ProductType::Banana, 2);
    pair = Pair();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->rack.get(), &apples);
    EXPECT_EQ(pair->box.get(), &appleBox);

    // For a box in hand, the next rack that takes its product; none once every rack is full.
    EXPECT_EQ(FindShelfRackFor(*hub, appleBox).get(), &apples);
    EXPECT_EQ(FindShelfRackFor(*hub, appleBox, &apples), nullptr) << "the refusing rack is not offered again";
    Fill(apples, ProductType::Apple, 2);
    EXPECT_FALSE(Pair());
    EXPECT_EQ(FindShelfRackFor(*hub, appleBox), nullptr);
}

TEST_F(RestockerPairingTest, NoWorkForARackThatSellsNothingYetNorFromAnEmptyBoxOrOneInHand) {
    Rack(ProductType::None, 0);
    Box(ProductType::Apple, 2);
    EXPECT_FALSE(Pair()) << "an empty rack sells nothing yet: he does not choose its product";

    ShelfRackController& apples = Rack(ProductType::Apple, 1);
    Box(ProductType::Apple, 0);
    ProductBoxController& full = Box(ProductType::Apple, 2);
    boxes.front()->SwitchToState(std::make_shared<Entity::ProductBoxOnReStockerHandState>());
    auto pair = Pair();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->rack.get(), &apples);
    EXPECT_EQ(pair->box.get(), &full) << "the carried box and the empty one are passed over";
    EXPECT_EQ(hub->FindProductBox_ReStocker_CanHold().size(), 1u);
}

TEST_F(RestockerPairingTest, ABoxInTheRestockersHandsCannotBePickedUpByThePlayer) {
    ProductBoxController& box = Box(ProductType::Apple, 2);
    box.SwitchToState(std::make_shared<Entity::ProductBoxOnReStockerHandState>());
    EXPECT_TRUE(box.ItemController()->Model().IsLocked);
    EXPECT_TRUE(box.Model().IsOpen) << "opened to be emptied";
    engine::Node& hands = scene.CreateNode("PlayerHands");
    box.PickUp(hands);
    EXPECT_TRUE(dynamic_cast<Entity::ProductBoxOnReStockerHandState*>(box.CurrentState())) << "still his";
    EXPECT_FALSE(box.View()->IsHolding);
}

}  // namespace
}  // namespace Game::Level::Unit
