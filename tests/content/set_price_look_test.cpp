// Setting a price in the real game: a tap on the stocked produce stand opens the set-price card over the store,
// the player types a price on its numpad and presses OK, and the stand's price tag shows it. The card is checked
// at every window shape: inside the window, its parts clear of each other, big enough to touch and read, and
// swallowing the touches behind it. With QV_LOOK_DIR set, a picture of each shape is written there.
#include <gtest/gtest.h>

#include "content/ui/theme.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/startup/game_start_behaviour.h"
#include "hud/base/hud_manager.h"
#include "hud/price/set_price_product_mediator.h"
#include "support/game_fixture.h"
#include "world/entity/item_controller.h"
#include "world/hub/game_manager.h"
#include "world/pool/go_pool_module.h"
#include "world/product/product_controller.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_controller.h"
#include "world/shelf/shelf_rack_view.h"

namespace {

using engine::Vec2;
using Game::Level::Entity::ProductType;
using Game::Level::Entity::ShelfRackController;

struct SetPriceLook : play::GameFixture {
    // A new game in a window of `size`, played on until the shop shows.
    void StartAt(engine::IVec2 size) {
        game.reset();
        window.reset();
        std::filesystem::remove_all(dir);
        PrivacyAnsweredBefore();
        StartGame(size);
        ReachTheShop();
        Frames(10);
    }
    const std::shared_ptr<Injection::Context>& Root() {
        return World().FindNode("GameStart")->GetComponent<Game::States::GameStartBehaviour>()->Context();
    }
    // Found while hidden too.
    engine::Node& Card() { return *World().FindNode("GameStart")->FindDescendant("SetPriceHud"); }

    // The new store's produce stand, stocked with three apples from the pool.
    ShelfRackController* StockedStand() {
        auto* hub = Game::Managers::GameManager::Instance();
        if (!hub || hub->Shelves().empty()) return nullptr;
        ShelfRackController* rack = hub->Shelves().front()->ShelfRackControllers().front().get();
        auto& pool = Root()->Get<Game::Level::Modules::GOPoolModule>();
        for (int i = 0; i < 3; ++i) rack->PlaceProductOnRack(pool.GetProduct(ProductType::Apple), false);
        Frames(60);  // the products hop into place
        return rack;
    }

    void ExpectReadableAndTouchable(const std::string& what) {
        for (auto* widget : Card().GetComponentsInChildren<engine::Selectable>()) {
            if (!widget->IsActiveAndEnabled()) continue;
            Vec2 size = widget->GetNode().GetComponent<engine::RectTransform>()->Size();
            EXPECT_GE(std::min(size.x, size.y), content::ui::kMinTouch) << what << ": " << widget->GetNode().Name();
        }
        for (auto* label : Card().GetComponentsInChildren<engine::Label>()) {
            if (!label->IsActiveAndEnabled() || label->PlainText().empty()) continue;
            EXPECT_GE(label->DrawnFontSize(), 26.f) << what << ": " << label->PlainText();
            EXPECT_TRUE(label->Layout().fits) << what << ": " << label->PlainText();
            Vec2 box = label->GetNode().GetComponent<engine::RectTransform>()->Size();
            EXPECT_LE(label->Layout().size.x, box.x + 0.5f) << what << ": " << label->PlainText();
        }
    }
    // The named parts of the card lie inside the window and clear of each other.
    void ExpectApart(const std::vector<std::string>& names, const std::string& what) {
        const engine::Rect window{{0, 0}, Vec2(game->GetScreen().size)};
        std::vector<engine::Rect> rects;
        for (auto& name : names) {
            engine::Node* node = Card().FindDescendant(name);
            ASSERT_NE(node, nullptr) << name;
            engine::Rect r = node->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_EQ(r.Intersect(window), r) << what << ": " << name << " leaves the window";
            rects.push_back(r);
        }
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].Overlaps(rects[j])) << what << ": " << names[i] << " and " << names[j];
    }
};

TEST_F(SetPriceLook, APriceTypedOnTheCardReachesTheTagAtEveryWindowShape) {
    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16x9"}, {{1280, 576}, "20x9"}, {{960, 720}, "4x3"}};
    for (auto [size, name] : shapes) {
        StartAt(size);
        ASSERT_FALSE(Card().ActiveInHierarchy()) << name << ": hidden until a rack is tapped";
        ShelfRackController* rack = StockedStand();
        ASSERT_NE(rack, nullptr) << name << ": a new store has its produce stand";
        EXPECT_EQ(rack->View()->PriceText()->Text(), "$0.60") << "apples open at their default price";

        rack->ItemController()->ManualTouchItem();  // the player's tap on the stand
        Frames(2);
        ASSERT_TRUE(Card().ActiveInHierarchy()) << name;
        EXPECT_TRUE(Shows("Red Apples")) << name;
        EXPECT_TRUE(Shows("$0.40")) << name << ": the cost";
        EXPECT_EQ(Ui().FindWidget("UiVirtualJoystick").visibility, engine::WidgetVisibility::Covered)
            << name << ": the card swallows the touches behind it";

        Tap("Key8");
        Tap("KeyDot");
        Tap("Key7");
        Tap("Key9");
        EXPECT_TRUE(Shows("$0.88")) << name << ": 8.79 is above the apples' maximum";
        Tap("KeyDelete");
        Tap("KeyDelete");
        Tap("KeyDelete");
        Tap("KeyDelete");
        Tap("Key0");
        Tap("KeyDot");
        Tap("Key7");
        Tap("Key5");
        EXPECT_TRUE(Shows("0.75")) << name << ": the typed text";
        EXPECT_TRUE(Shows("$0.75")) << name;
        EXPECT_TRUE(Shows("$0.35")) << name << ": the profit";
        Tap("BtnSub");
        EXPECT_TRUE(Shows("$0.74")) << name;

        ExpectReadableAndTouchable(name);
        ExpectApart({"IconTile", "Title", "Subtitle", "Cost", "MarketPrice", "Profit", "PriceField", "BtnSub",
                     "SliderPrice", "BtnAdd", "SliderEnds", "NumpadDisplay", "Numpad", "BtnOk"},
                    name);
        WriteLook(std::string("set-price-") + name + ".png");

        Tap("BtnOk");
        EXPECT_FALSE(Card().ActiveInHierarchy()) << name << ": OK closes the card";
        EXPECT_EQ(rack->View()->PriceText()->Text(), "$0.74") << name;
        EXPECT_EQ(Ui().FindWidget("UiVirtualJoystick").visibility, engine::WidgetVisibility::Visible) << name;
    }
}

}  // namespace
