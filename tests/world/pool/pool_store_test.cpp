// The placed store from the save: a new store's default shelves, saved shelves with their stock, decorations, the
// tutorial's shelf, kinds without a pool skipped; and the shelves, decorations and products handed out and back.
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/game_model.h"
#include "world/pool/pool_fixture.h"
#include "world/product/product_controller.h"
#include "world/product/product_fixture.h"

namespace Game::Level::Modules {
namespace {

using Entity::ExpectNear;

// Checks how shelves and decorations come out of the save, and how single pieces are borrowed from
// the pools and returned. A test adds its records with SavedShelf() and SavedDecoration(), then
// calls Start() and looks at the hub straight away: no frame is run, because these pieces are
// placed during the module's initialization. The helpers return the very record they put in the
// save, so a test can check that a placed piece holds that object and not a copy. OnDisk() reads
// the written file for the case where a new store has to be saved at once.
struct PoolStoreTest : PoolFixture {
    engine::Json OnDisk() {
        auto text = engine::ReadFile(folder->File(Domain::GameModel::kSaveFileName));
        // A missing file reads as an empty object, so the checks that follow fail on its contents
        // and not on a parse.
        return text ? engine::Json::parse(*text) : engine::Json::object();
    }
    // Adds one shelf record to the save data in memory; entry i of `racks` is the stock of the
    // shelf's rack i. It has to run before Start(), which reads the list.
    std::shared_ptr<Domain::ShelfModel> SavedShelf(FurnitureType type, std::string position,
                                                   const std::vector<std::pair<ProductType, int>>& racks = {}) {
        auto model = std::make_shared<Domain::ShelfModel>();
        model->FurnitureType = type;
        model->Position = std::move(position);
        // Order x, y, z, w: a quarter turn about y, since 0.70711 is the sine and cosine of 45
        // degrees.
        model->Rotation = "(0.00000, 0.70711, 0.00000, 0.70711)";
        // Created even without stock, so a shelf saved with no racks has an empty list and not a
        // missing one. The fridge is saved that way although its template has a rack.
        model->ShelfRacksModel.emplace();
        for (auto [product, count] : racks) {
            auto rack = std::make_shared<Domain::ShelfRackModel>();
            rack->ProductType = product;
            rack->ProductCount = count;
            model->ShelfRacksModel->push_back(rack);
        }
        auto& list = Data().ShelfModels;
        // One entry is enough to make this a saved store, which gets no default shelves.
        if (!list) list.emplace();
        list->push_back(model);
        return model;
    }
    // Works as SavedShelf() does, for an unturned decoration.
    std::shared_ptr<Domain::DecorationItemModel> SavedDecoration(DecorationItemType type, std::string position) {
        auto model = std::make_shared<Domain::DecorationItemModel>();
        model->DecorationItemType = type;
        model->Position = std::move(position);
        model->Rotation = "(0.00000, 0.00000, 0.00000, 1.00000)";
        auto& list = Data().DecorationItemModels;
        if (!list) list.emplace();
        list->push_back(model);
        return model;
    }
};

// The tutorial points at the first default shelf of its kind, or at the last one when none is of its kind.
struct AnchorCase {
    FurnitureType target;
    // Index into both the default shelf list and the hub's shelves, which keep the same order.
    std::size_t anchored;
};
// Adds just the parameter interface, because PoolStoreTest already brings in the test base class;
// TestWithParam would bring it in a second time.
struct PoolNewStoreTest : PoolStoreTest, ::testing::WithParamInterface<AnchorCase> {};

TEST_P(PoolNewStoreTest, ANewStoreGetsExactlyTheDefaultShelvesSavedAtOnce) {
    // Set before Start(), since the anchor is chosen while the shelves are placed.
    tutorial->FurnitureTypeTarget = GetParam().target;
    Data().ShelfModels.emplace();  // an empty list brings them back as a missing one does
    Start();

    const auto& shelves = hub->Shelves();
    ASSERT_EQ(shelves.size(), 3u);
    // Read with no frame run and no save asked for by the test, so the file must have been written
    // inside Start().
    const engine::Json saved = OnDisk()["ShelfModels"];
    ASSERT_EQ(saved.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& defaults = gameConfig->DefaultShelfDatas[i];
        EXPECT_EQ(shelves[i]->FurnitureType(), defaults.FurnitureType);
        // The shelf works on the record in the save itself; with a copy, later changes to the
        // shelf would not reach the save.
        EXPECT_EQ(&shelves[i]->Model(), (*Data().ShelfModels)[i].get());
        EXPECT_EQ(saved[i]["FurnitureType"], int(defaults.FurnitureType));
        EXPECT_EQ(saved[i]["Position"], defaults.Position);
        ExpectNear(shelves[i]->View()->GetNode().Position(), Core::MathUtil::StringToVector3(defaults.Position));
    }
    EXPECT_TRUE(Entity::SameRotation(shelves[0]->View()->GetNode().Rotation(), engine::Quat(1, 0, 0, 0)))
        << "no rotation text: unturned";
    // The text "(0.00, 1.00, 0.00, 0.00)" is x, y, z, w, and Quat takes w first: a half turn about
    // y.
    EXPECT_TRUE(Entity::SameRotation(shelves[1]->View()->GetNode().Rotation(), engine::Quat(0, 0, 1, 0)));
    // Compares the node's address, as two of the three default shelves are of the same kind.
    EXPECT_EQ(Managers::GameManager::TutAnchors().Tut_ProductTable.Get(),
              &shelves[GetParam().anchored]->View()->GetNode());
}

// Racks stand at 0 and 2, so the first wins; the fridge is at 1; no default shelf is a Freezer, so
// the last one, 2, is taken.
INSTANTIATE_TEST_SUITE_P(Anchor, PoolNewStoreTest,
                         ::testing::Values(AnchorCase{FurnitureType::Vegetables_Rack, 0},
                                           AnchorCase{FurnitureType::Fridge, 1},
                                           AnchorCase{FurnitureType::Freezer, 2}));

TEST_F(PoolStoreTest, SavedShelvesAreRebuiltWithTheirStockFromThePool) {
    auto produce = SavedShelf(FurnitureType::Vegetables_Rack, "(4.00, 0.00, -1.00)",
                              {{ProductType::Apple, 2}, {ProductType::Banana, 3}});
    auto fridge = SavedShelf(FurnitureType::Fridge, "(8.00, 0.00, -1.00)");
    Start();

    ASSERT_EQ(hub->Shelves().size(), 2u);
    EXPECT_EQ(Data().ShelfModels->size(), 2u) << "no defaults over a saved store";
    const auto& shelf = hub->Shelves()[0];
    EXPECT_EQ(&shelf->Model(), produce.get());
    ExpectNear(shelf->View()->GetNode().Position(), {4, 0, -1});
    // The quarter turn that SavedShelf() writes, with w first.
    EXPECT_TRUE(Entity::SameRotation(shelf->View()->GetNode().Rotation(), engine::Quat(0.70711f, 0, 0.70711f, 0)));
    ASSERT_EQ(shelf->ShelfRackControllers().size(), 2u);
    EXPECT_EQ(shelf->ShelfRackControllers()[0]->ProductSlotController().ProductCount(), 2);
    EXPECT_EQ(shelf->ShelfRackControllers()[1]->ProductSlotController().ProductCount(), 3);
    // Exactly the saved stock is handed out, 2 and 3, which makes the 5 products the hub lists as
    // available.
    EXPECT_EQ(PoolNamed("Apple")->CountInstances(), 2);
    EXPECT_EQ(PoolNamed("Banana")->CountInstances(), 3);
    EXPECT_EQ(hub->ProductsAvailable().size(), 5u);
    // The fixture's tutorial target is the Fridge, here the second shelf, so the anchor is not
    // simply the first one.
    EXPECT_EQ(Managers::GameManager::TutAnchors().Tut_ProductTable.Get(), &hub->Shelves()[1]->View()->GetNode());
    EXPECT_EQ(&hub->Shelves()[1]->Model(), fridge.get());
}

TEST_F(PoolStoreTest, SavedDecorationsAreRebuiltAndRegistered) {
    auto sign = SavedDecoration(DecorationItemType::Wall_Sign, "(0.00, 2.00, 6.00)");
    auto table = SavedDecoration(DecorationItemType::Floor_Table, "(2.00, 0.00, 3.00)");
    Start();

    const auto& placed = hub->DecorationItems();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->SharedModel(), sign);
    EXPECT_EQ(placed[1]->SharedModel(), table);
    ExpectNear(placed[0]->View()->GetNode().Position(), {0, 2, 6});
    ExpectNear(placed[1]->View()->GetNode().Position(), {2, 0, 3});
    // A placed decoration stays under its pool's node. That pool goes by the key Floor_Table,
    // while box pools go by the name, as in "SignBox".
    EXPECT_EQ(placed[1]->View()->GetNode().Parent(), &PoolNamed("Floor_Table")->GetNode());
}

TEST_F(PoolStoreTest, SavedPiecesOfKindsWithoutAPoolAreLoggedAndSkippedWhileTheRestLoads) {
    SavedShelf(FurnitureType::Freezer, "(1.00, 0.00, 1.00)");
    // A number with no catalogue row at all, unlike the Freezer, which has a row but no template.
    // Both have to be skipped in the same way.
    SavedShelf(FurnitureType(77), "(1.00, 0.00, 1.00)");
    auto fridge = SavedShelf(FurnitureType::Fridge, "(2.00, 0.00, 1.00)");
    SavedDecoration(DecorationItemType::Ceiling_Camera, "(0.00, 3.00, 0.00)");
    auto table = SavedDecoration(DecorationItemType::Floor_Table, "(2.00, 0.00, 3.00)");
    Start();

    ASSERT_EQ(hub->Shelves().size(), 1u);
    EXPECT_EQ(&hub->Shelves()[0]->Model(), fridge.get());
    ASSERT_EQ(hub->DecorationItems().size(), 1u);
    EXPECT_EQ(hub->DecorationItems()[0]->SharedModel(), table);
    // The Freezer, the unknown 77 and the Ceiling_Camera, one line each.
    EXPECT_EQ(Logged("skipped"), 3);
    EXPECT_EQ(Data().ShelfModels->size(), 3u) << "their records stay in the save";
}

TEST_F(PoolStoreTest, ShelvesDecorationsAndProductsAreHandedOutUnregisteredAndTakenBack) {
    Start();
    // The default shelves are already placed, so the check below compares with this count and not
    // with zero.
    const std::size_t shelvesBefore = hub->Shelves().size();
    EXPECT_FALSE(module->GetShelf(FurnitureType::Freezer)) << "no pool";
    EXPECT_FALSE(module->GetDecorationItem(DecorationItemType::Ceiling_Camera));
    EXPECT_FALSE(module->GetProduct(ProductType::Lemon));

    auto shelf = module->GetShelf(FurnitureType::Fridge);
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->Model().FurnitureType, FurnitureType::Fridge);
    EXPECT_EQ(shelf->StorageType(), Config::StorageType::Fridge);
    EXPECT_EQ(hub->Shelves().size(), shelvesBefore) << "not registered until placed";
    // Taken before the removal. The view is switched off and kept by the pool, not destroyed, so
    // the pointer stays usable afterwards.
    Entity::ShelfView* shelfView = shelf->View();
    module->RemoveShelf(shelf);
    EXPECT_FALSE(shelfView->GetNode().ActiveSelf());
    // The default store's fridge is still in use, so the one just returned is the free one and has
    // to come back.
    EXPECT_EQ(module->GetShelf(FurnitureType::Fridge)->View(), shelfView) << "the pool hands it out again";

    auto decoration = module->GetDecorationItem(DecorationItemType::Wall_Sign);
    ASSERT_TRUE(decoration);
    EXPECT_EQ(decoration->Model().DecorationItemType, DecorationItemType::Wall_Sign);
    // A new store has no default decorations, so the list stays empty unless handing one out
    // registers it.
    EXPECT_TRUE(hub->DecorationItems().empty());
    module->RemoveDecorationItem(decoration);
    EXPECT_EQ(PoolNamed("Wall_Sign")->FreeCount(), 1);

    auto product = module->GetProduct(ProductType::Milk_brick);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->ProductType(), ProductType::Milk_brick);
    EXPECT_EQ(PoolNamed("Milk_brick")->CountInstances(), 1);
    // Products have no removal call here: disposing the controller is what sends the view back to
    // its pool.
    product->Dispose();
    EXPECT_EQ(PoolNamed("Milk_brick")->CountInstances(), 0) << "a disposed product's view is back in its pool";
    EXPECT_EQ(PoolNamed("Milk_brick")->FreeCount(), 1);
}

}  // namespace
}  // namespace Game::Level::Modules
