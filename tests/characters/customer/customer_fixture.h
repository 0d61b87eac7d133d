// A store for customers, on the shelf fixture's running game and hub: the customer module with a pool of bare
// customers (basket, cash note, card, bubble; no navigation agent, so every walk ends where it was headed on its
// first tick), the basket point, the exit, and a desk with a two-place line that a stand-in cashier can serve.
#pragma once

#include <memory>
#include <vector>

#include "characters/customer/customer_controller.h"
#include "characters/customer/customer_module.h"
#include "characters/customer/customer_shopping_states.h"
#include "characters/customer/customer_view.h"
#include "characters/customer/line_controller.h"
#include "characters/unit/unit_states.h"
#include "foundation/config/economy_config.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "hud/base/hud_manager.h"
#include "progression/stats/store_stat_data.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_states.h"
#include "world/checkout/checkout_view.h"
#include "world/shelf/shelf_fixture.h"

namespace Game::Level::Unit {

using Entity::ProductType;

struct CustomerFixture : Entity::ShelfFixture {
    static constexpr engine::Vec3 kSpawn{0, 0, -20}, kBasket{0, 0, -5}, kExit{20, 0, -20};

    CustomerFixture() {
        // Nobody comes by itself: the tests spawn the people they need.
        gameConfig->CustomerSpawnTimeRange = {100, 100};
        gameConfig->ChanceToBeStoreCustomer = 1;
        gameConfig->CustomerBrowsingTime = {0.5f, 0.5f};
        root->Install(hub->StoreStatData, experience, hudManager);
        BuildPeople();
        BuildDesk();
        module = std::make_shared<Modules::CustomerModule>(moduleView);
        injector->Inject(*module);
        root->InstallByType<Modules::CustomerModule>(module);
        module->Initialize();
        hub->SetSignOpenClose(true);
    }
    ~CustomerFixture() override {
        module->Dispose();
        if (hub->CheckoutController) std::exchange(hub->CheckoutController, nullptr)->Dispose();
    }

    void BuildPeople() {
        engine::Node& people = scene.CreateNode("People");
        moduleView = &people.AddComponent<Modules::CustomerModuleView>();
        engine::Node& spawn = people.AddChild("Spawn");
        spawn.SetPosition(kSpawn);
        engine::Node& exit = people.AddChild("Exit");
        exit.SetPosition(kExit);
        moduleView->_customerSpawmPoint = &spawn;
        moduleView->_customerRemovePoint = &exit;
        engine::Node& basketPoint = people.AddChild("BasketPoint");
        basketPoint.SetPosition(kBasket);
        Level::LevelView::References refs;
        refs.basketTakingPosition = &basketPoint;
        // The shop's level view, with the basket point, in place of the shelf fixture's bare one.
        root->InstallByType<Level::LevelView>(people.AddComponent<Level::LevelView>(refs));

        engine::Node& templates = people.AddChild("Templates");
        templates.SetActive(false);
        engine::Node& body = templates.AddChild("CustomerTemplate");
        auto& view = body.AddComponent<CustomerView>();
        engine::Node& basket = body.AddChild("Basket");
        view._basket = &basket;
        for (auto [slot, name] : {std::pair{&view._itemCashView, "Cash"}, std::pair{&view._itemCardView, "Card"}}) {
            engine::Node& item = body.AddChild(name);
            *slot = &item.AddComponent<Entity::ItemView>();
        }
        engine::Node& bubble = body.AddChild("Bubble");
        view._messageDecline = &bubble;
        view._txtContent = &bubble.AddComponent<engine::Label>();
        auto& pool = people.AddComponent<Core::ComponentPoolFactory>();
        pool.SetTemplate(&body);
        moduleView->CustomerPool = &pool;
        Frame();
    }

    void BuildDesk() {
        engine::Node& desk = scene.CreateNode("Desk");
        desk.SetActive(false);
        desk.AddComponent<Entity::ItemView>();
        auto& view = desk.AddComponent<Entity::CheckoutView>();
        auto slots = [&desk](const char* name, int count) {
            engine::Node& node = desk.AddChild(name);
            auto& slotView = node.AddComponent<Entity::ProductSlotView>();
            for (int i = 0; i < count; ++i) slotView.slots.emplace_back(&node.AddChild("Slot"));
            return &slotView;
        };
        view._productSlotView = slots("OnDesk", 12);
        view._checkedoutProductSlotView = slots("Scanned", 12);
        engine::Node& line = desk.AddChild("Line");
        auto& route = line.AddComponent<RouteView>();
        for (float z : {2.f, 3.f}) {
            engine::Node& place = line.AddChild("Place");
            place.SetPosition({5, 0, z});
            route._points.emplace_back(&place);
        }
        view._checkoutLineView = &route;
        view._parentPosBasketCheckOut = &desk.AddChild("BasketSpot");
        desk.SetActive(true);
        Frame();
        hub->CheckoutController =
            Entity::EntityController::Create<Entity::CheckoutController>(view, Entity::EntityType::CheckoutDesk, *root);
        injector->Inject(*hub->CheckoutController);
        hub->CheckoutslotCount += hub->CheckoutController->GetCheckoutslotCount();
    }

    // A produce shelf with one rack of `slots` points holding `count` products of `type`, registered.
    std::shared_ptr<Entity::ShelfController> StockedShelf(ProductType type, int count, int slots = 6,
                                                          engine::Vec3 at = {0, 0, 0}) {
        auto shelf = MakeShelf(MakeShelfView(Config::FurnitureType::Vegetables_Rack, {slots}),
                               Config::StorageType::Vegetables_Rack);
        shelf->View()->GetNode().SetPosition(at);
        auto& point = shelf->View()->GetNode().AddChild("CustomerPoint");
        point.SetLocalPosition({0, 0, -1});
        shelf->View()->customerPosition = &point;
        Fill(*shelf->ShelfRackControllers().front(), type, count);
        hub->AddShelf(shelf);
        shelves.push_back(shelf);
        return shelf;
    }

    // A shopper wanting `quantity` products, made by the module's own spawn path, already walking in.
    std::shared_ptr<CustomerController> Shopper() {
        const auto before = module->Customers().size();
        module->CreateCustomer();
        EXPECT_EQ(module->Customers().size(), before + 1);
        return module->Customers().back();
    }

    template <class S>
    static S* StateOf(const CustomerController& customer) {
        return dynamic_cast<S*>(customer.CurrentState());
    }
    // Runs frames (at most `seconds`) until `done` holds.
    template <class F>
    bool RunUntil(F done, float seconds = 60) {
        for (int i = 0; i < int(seconds / kFrame); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // The desk served by a stand-in cashier, who scans and takes the payment at once, each frame.
    void ServeAtDesk() {
        auto& desk = *hub->CheckoutController;
        desk.SwitchToState(std::make_shared<Entity::CheckoutHasCashierState>());
    }
    void CashierWorks() {
        auto& desk = *hub->CheckoutController;
        while (desk.CashierProcessCheckoutProduct()) {
        }
        if (desk.CashierProcessPayment()) desk.CashierProcessFinishCheckout();
    }

    std::shared_ptr<Injection::Injector> injector = std::make_shared<Injection::Injector>(root);
    std::shared_ptr<Config::ExperienceConfig> experience = Config::ExperienceConfig::Load();
    std::shared_ptr<UI::Hud::HudManager> hudManager = std::make_shared<UI::Hud::HudManager>();
    Modules::CustomerModuleView* moduleView = nullptr;
    std::shared_ptr<Modules::CustomerModule> module;
};

}  // namespace Game::Level::Unit
