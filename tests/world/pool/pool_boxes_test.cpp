// The boxes of the pool module: saved boxes put back (or dropped when their pose is unusable), bought lines saved
// whole before they show and shown 500 ms apart, the drop point rising over a pile, shared box pools, removal.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/game_model.h"
#include "world/pool/pool_fixture.h"
#include "world/product/product_fixture.h"
#include "world/slots/product_slot_controller.h"

namespace Game::Level::Modules {
namespace {

using Domain::TypeItemBuy;
using Entity::ExpectNear;

// Drives the module through its spawn, deliver and remove calls and compares three views of the
// outcome: the hub's list of boxes, the records in the save data, and the save file on disk.
// Records that a test wants loaded go into SavedBoxes() before Start(), which begins the load;
// Settle() or Seconds() then runs the frames in which the remaining boxes are placed. Records and
// boxes are matched by pointer through BoxOf(), so records with equal contents stay apart.
// SavedOnDisk() serves where the point is what has already reached the file.
struct PoolBoxTest : PoolFixture {
    // The box records in the save file on disk now.
    engine::Json SavedOnDisk() {
        auto text = engine::ReadFile(folder->File(Domain::GameModel::kSaveFileName));
        // No file yet counts as no saved boxes, so callers can take size() without a check.
        if (!text) return engine::Json::array();
        engine::Json json = engine::Json::parse(*text);
        const engine::Json& boxes = json["ProductBoxModels"];
        return boxes.is_array() ? boxes : engine::Json::array();
    }
    // True for a turn about the vertical axis alone by a whole number of degrees. Zero degrees
    // passes too, so this does not prove that a box was turned.
    static bool WholeDegreeYaw(engine::Quat rotation) {
        const engine::Vec3 euler = engine::ToEuler(rotation);
        // An angle a hair below a full turn has to count as zero: 359.9999 + 1 = 360.9999, modulo
        // 360 leaves 0.9999, and minus 1 gives -0.0001, inside the 1e-3 limit.
        const float pitch = std::fmod(euler.x + 1, 360.f) - 1, roll = std::fmod(euler.z + 1, 360.f) - 1;
        return std::abs(pitch) < 1e-3f && std::abs(roll) < 1e-3f && std::abs(euler.y - std::round(euler.y)) < 1e-2f;
    }
};

TEST_F(PoolBoxTest, SavedBoxesStandWhereTheyLayAndLostOnesComeBackToTheDropPoint) {
    struct Case {
        const char* position;
        const char* rotation;
        bool atDropPoint;
    };
    const Case cases[] = {
        {"(1.50, 0.25, -2.00)", "(0.00000, 0.38268, 0.00000, 0.92388)", false},
        {"", "", true},  // never shown before the game ended
        {"(NaN, NaN, NaN)", "(0.00000, 0.00000, 0.00000, 1.00000)", true},
        {"(Infinity, 1.00, 1.00)", "(0.00000, 0.00000, 0.00000, 1.00000)", true},
        {"(2.00, 1.00, 2.00)", "(NaN, 0.00000, 0.00000, 1.00000)", true},
        {"(1.00, -25.00, 1.00)", "(0.00000, 0.00000, 0.00000, 1.00000)", true},  // fell out of the world
    };
    for (const Case& c : cases) SavedBoxes().push_back(BoxRecord(ProductType::Apple, 3, c.position, c.rotation));
    // Copies the pointers, not the records, so records[i] stays paired with cases[i] and still
    // shows what the load writes into it.
    const auto records = SavedBoxes();
    Start();
    Settle();

    ASSERT_EQ(hub->ProductBoxes().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string("saved at \"") + cases[i].position + "\"");
        auto box = BoxOf(records[i]);
        ASSERT_TRUE(box);
        const engine::Node& node = box->View()->GetNode();
        if (cases[i].atDropPoint) {
            // The five lost boxes are expected at one and the same spot: this load does not raise
            // the drop point for the boxes already lying there.
            ExpectNear(node.Position(), kDropPoint);
            EXPECT_TRUE(WholeDegreeYaw(node.Rotation()));
            EXPECT_EQ(records[i]->Position, Core::MathUtil::Vector3ToString(kDropPoint)) << "the record is mended";
        } else {
            ExpectNear(node.Position(), {1.5f, 0.25f, -2});
            // The text lists x, y, z, w while Quat takes w first, hence the different order here.
            // It is a turn of 45 degrees about y, as 0.38268 is the sine of 22.5.
            EXPECT_TRUE(Entity::SameRotation(node.Rotation(), engine::Quat(0.92388f, 0, 0.38268f, 0)));
        }
        EXPECT_EQ(box->ProductSlotController().ProductCount(), 3) << "filled from the product pool";
    }
    // Six boxes of three apples make 18 products handed out, the lost boxes included.
    EXPECT_EQ(PoolNamed("Apple")->CountInstances(), 3 * int(std::size(cases)));
}

TEST_F(PoolBoxTest, SavedBoxesOfKindsWithoutAPoolAreLoggedAndSkipped) {
    auto good = BoxRecord(ProductType::Apple, 2);
    auto noKind = BoxRecord(ProductType::None, 0);
    auto furniture = BoxRecord(ProductType::None, 1);
    furniture->FurnitureType = FurnitureType::Freezer;
    auto decoration = BoxRecord(ProductType::None, 1);
    decoration->DecorationItemType = DecorationItemType::Wall_Sign;
    // Four of the six have no pool: Lemon is in the catalogue without a template, 999 is in
    // neither, noKind names no kind, and the Freezer has no template. They account for the four
    // log lines below; the apples and the sign load.
    SavedBoxes() = {
        BoxRecord(ProductType::Lemon, 5), good, BoxRecord(ProductType(999), 1), noKind, furniture, decoration};
    Start();
    Settle();

    ASSERT_EQ(hub->ProductBoxes().size(), 2u) << "the rest loads";
    EXPECT_TRUE(BoxOf(good));
    EXPECT_TRUE(BoxOf(decoration));
    EXPECT_FALSE(BoxOf(decoration)->View()->spriteRendererAvt->GetNode().ActiveSelf()) << "no icon on a decoration";
    EXPECT_EQ(Logged("saved box skipped"), 4);
    EXPECT_EQ(SavedBoxes().size(), 6u) << "records of unknown kinds are kept for a later version";
}

TEST_F(PoolBoxTest, AnOrderLineIsWhollySavedBeforeItsFirstBoxShowsThenShown500MsApart) {
    Start();
    std::vector<std::size_t> onDiskWhenShown;
    std::vector<double> shownAt;
    // Runs inside the box's OnEnable, so the file is read at the very moment a box shows. Were the
    // records written one by one as boxes appear, the first sample would be 1 instead of 3.
    onBoxShown = [&] {
        onDiskWhenShown.push_back(SavedOnDisk().size());
        shownAt.push_back(Now());
    };
    module->SpawnProductBox(Line(TypeItemBuy::Product, "Apple", 3));
    ASSERT_EQ(shownAt.size(), 1u) << "the first box shows at once";
    // Fifteen frames, well short of the second box at 0.5 s. The next wait ends at 1.75 s, past
    // the third box at 1.0 s.
    Seconds(0.25f);
    EXPECT_EQ(hub->ProductBoxes().size(), 1u);
    Seconds(1.5f);

    ASSERT_EQ(shownAt.size(), 3u);
    for (std::size_t seen : onDiskWhenShown) EXPECT_EQ(seen, 3u);
    // A wait can end only on a frame, so the gap may be off by a frame; 1.5 frames is 25 ms.
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.5, 1.5 * kFrame);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 0.5, 1.5 * kFrame);
    ASSERT_EQ(SavedBoxes().size(), 3u);
    for (auto& record : SavedBoxes()) {
        EXPECT_EQ(record->ProductType, ProductType::Apple);
        // Four is the fixture's CountItem for Apple: the ordered 3 is the number of boxes, not of
        // products.
        EXPECT_EQ(record->ProductMax, 4);
        EXPECT_EQ(record->ProductRemain, 4);
        EXPECT_TRUE(BoxOf(record));
    }
}

TEST_F(PoolBoxTest, BoxesNotYetShownWhenTheGameEndsAreInTheSaveWithoutAPose) {
    Start();
    module->SpawnProductBox(Line(TypeItemBuy::Furniture, "Fridge", 3));
    // The pose has to be in the record before the save is written; otherwise the shown box would
    // look like the two unshown ones on disk.
    hub->ProductBoxes().front()->WritePose();
    hub->Model->SaveGameData();
    module->Dispose();  // the game ends before the other two show
    // Long enough for the boxes due at 0.5 s and 1.0 s to appear if disposing the module had not
    // stopped them.
    Seconds(2);

    EXPECT_EQ(hub->ProductBoxes().size(), 1u);
    const engine::Json onDisk = SavedOnDisk();
    ASSERT_EQ(onDisk.size(), 3u);
    EXPECT_EQ(onDisk[0]["FurnitureType"], int(FurnitureType::Fridge));
    EXPECT_EQ(onDisk[0]["ProductRemain"], 1);
    EXPECT_NE(onDisk[0]["Position"], "");
    EXPECT_EQ(onDisk[1]["Position"], "") << "next start drops it at the drop point";
    EXPECT_EQ(onDisk[2]["Position"], "");
}

TEST_F(PoolBoxTest, AnInstantDeliveryStartsEachLineWhenThePreviousHasShownItsBoxes) {
    Start();
    std::vector<std::pair<ProductType, double>> registered;
    module->SpawnInstanceDeliver({Line(TypeItemBuy::Product, "Apple", 2), Line(TypeItemBuy::Product, "Milk_brick", 2)});
    const double start = Now();
    // Looks before each frame, so the box placed inside the call itself is noted at time 0. The
    // 200 frames cover about 3.3 s, while the last box is due at 1.5 s.
    for (int i = 0; i < 200; ++i) {
        for (std::size_t n = registered.size(); n < hub->ProductBoxes().size(); ++n)
            registered.emplace_back(hub->ProductBoxes()[n]->Model().ProductType, Now() - start);
        Frame();
    }
    ASSERT_EQ(registered.size(), 4u);
    const ProductType kinds[] = {ProductType::Apple, ProductType::Apple, ProductType::Milk_brick,
                                 ProductType::Milk_brick};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(registered[i].first, kinds[i]);
        // Expected at 0, 0.5, 1.0 and 1.5 s: the pause between the two lines is the same as
        // between boxes of one line.
        EXPECT_NEAR(registered[i].second, 0.5 * double(i), 1.5 * kFrame) << "box " << i;
    }
}

TEST_F(PoolBoxTest, TheDropPointRisesAboveTheLastBoxUnlessThatOneLiesFarBelow) {
    Start();
    struct Case {
        float lastBoxHeight;
        float expectedDrop;
    };
    // The drop point starts 1 m up: a last box more than 3 m below that leaves it where it is.
    for (const Case c : {Case{2, 2 + 2 + 3}, Case{-1.5f, -1.5f + 2 + 3}, Case{-2.5f, kDropPoint.y}}) {
        SCOPED_TRACE(c.lastBoxHeight);
        module->SpawnProductBox(Line(TypeItemBuy::Product, "Banana", 1));
        Settle();
        hub->ProductBoxes().back()->View()->GetNode().SetPosition({0, c.lastBoxHeight, 0});
        // Puts the node back at 1 m so that a rise in the previous case cannot carry over into
        // this one.
        poolView->ProductBoxDropPoint->SetPosition(kDropPoint);
        // Of the two boxes the first shows within the call, so back() below is that one; the
        // second follows during Settle().
        module->SpawnProductBox(Line(TypeItemBuy::Product, "Banana", 2));
        // Heights by case: 2 + 5 = 7; -1.5 is 2.5 m below the drop point, so -1.5 + 5 = 3.5; -2.5
        // is 3.5 m below, so the height stays 1. Only the height follows the last box: x and z
        // stay 5 although that box lies at 0.
        ExpectNear(hub->ProductBoxes().back()->View()->GetNode().Position(), {5, c.expectedDrop, 5});
        Settle();
    }
}

TEST_F(PoolBoxTest, ProductsSharingABoxTemplateShareOnePoolAndEachBoxPrintsItsOwnIcon) {
    Start();
    // Apple and Banana point at the same carton node, and the one pool made for it carries Apple's
    // name.
    auto* shared = PoolNamed("AppleBox");
    ASSERT_TRUE(shared);
    EXPECT_FALSE(PoolNamed("BananaBox"));
    EXPECT_TRUE(PoolNamed("Milk_brickBox"));
    EXPECT_TRUE(PoolNamed("Vegetable RackBox")) << "furniture boxes are named after the furniture";
    EXPECT_FALSE(PoolNamed("FridgeBox")) << "and share the furniture box template";
    EXPECT_FALSE(PoolNamed("Lemon")) << "no template, no pool";

    module->SpawnProductBoxReward(products->GetProductData(ProductType::Apple));
    auto apple = hub->ProductBoxes().back();
    Entity::ProductBoxView* view = apple->View();
    EXPECT_EQ(&view->GetNode().Parent()->GetComponent<Core::ComponentPoolFactory>()->GetNode(), &shared->GetNode());
    EXPECT_EQ(view->spriteRendererAvt->sprite->name, "icon_Apple");
    EXPECT_EQ(SavedOnDisk().size(), 1u) << "a reward box is saved too";

    // Emptied as a rack would: each product disposed goes back to its own pool.
    while (auto product = apple->ProductSlotController().TakeLastProduct(false)) product->Dispose();
    // CountInstances counts what is handed out and FreeCount what waits for reuse, so the four
    // apples move from one to the other.
    EXPECT_EQ(PoolNamed("Apple")->CountInstances(), 0);
    EXPECT_EQ(PoolNamed("Apple")->FreeCount(), 4);
    // The carton has to be back in the pool before the banana box is asked for, or the pool would
    // need a second one.
    module->RemoveProductBox(apple);
    module->SpawnProductBoxReward(products->GetProductData(ProductType::Banana));
    auto banana = hub->ProductBoxes().back();
    EXPECT_EQ(banana->View(), view) << "the carton is reused";
    EXPECT_EQ(view->spriteRendererAvt->sprite->name, "icon_Banana");
    EXPECT_EQ(banana->ProductSlotController().ProductCount(), 3);
}

TEST_F(PoolBoxTest, RemovingABoxNotInTheSaveStillReleasesAndUnregistersIt) {
    Start();
    module->SpawnProductBox(Line(TypeItemBuy::Decoration, "Wall_Sign", 2));
    Settle();
    ASSERT_EQ(hub->ProductBoxes().size(), 2u);
    // Keeps the controller alive after the hub drops its entry, so its state can still be read
    // below.
    auto box = hub->ProductBoxes().front();
    // Takes away the first box's record, leaving the removal with nothing to find in the save; it
    // must not take the neighbour's record instead.
    SavedBoxes().erase(SavedBoxes().begin());
    // Box pools use the catalogue Name, here Sign, while the order line above uses the key
    // Wall_Sign.
    auto* pool = PoolNamed("SignBox");
    ASSERT_TRUE(pool);

    module->RemoveProductBox(hub->ProductBoxes().front());  // the hub's own entry, dropped on the way
    EXPECT_EQ(hub->ProductBoxes().size(), 1u);
    EXPECT_NE(hub->ProductBoxes().front(), box);
    EXPECT_TRUE(box->IsDisposed());
    EXPECT_EQ(pool->FreeCount(), 1);
    EXPECT_FALSE(box->View()->GetNode().ActiveSelf());
    EXPECT_EQ(SavedBoxes().size(), 1u) << "the other record stays";
}

TEST_F(PoolBoxTest, ADeliveryArrivingWhileSavedBoxesArePlacedDisturbsNothing) {
    for (int i = 0; i < 3; ++i) SavedBoxes().push_back(BoxRecord(ProductType::Apple, 2));
    Start();
    ASSERT_EQ(hub->ProductBoxes().size(), 1u) << "the saved boxes are still being placed";
    // Adds two records to the list while two of the three saved ones still wait for their boxes.
    module->SpawnProductBox(Line(TypeItemBuy::Product, "Milk_brick", 2));
    Settle();

    ASSERT_EQ(SavedBoxes().size(), 5u);
    ASSERT_EQ(hub->ProductBoxes().size(), 5u);
    std::set<Domain::ProductBoxModel*> boxed;
    for (const auto& box : hub->ProductBoxes()) boxed.insert(&box->Model());
    // With five boxes and five records, a record boxed twice would leave another without a box,
    // and its count would be 0.
    for (const auto& record : SavedBoxes()) EXPECT_EQ(boxed.count(record.get()), 1u) << "one box per record";
}

}  // namespace
}  // namespace Game::Level::Modules
