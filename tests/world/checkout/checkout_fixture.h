// A checkout desk on the shelf fixture's running game and hub, built as the level builds it (a counter item,
// belt and scanned trays, a line route, a monitor with its labels), with the customer's side played by the two
// callbacks a real customer hands over. Products are priced as a customer took them.
#pragma once

#include <memory>
#include <vector>

#include "characters/customer/customer_controller.h"
#include "characters/customer/customer_view.h"
#include "characters/customer/line_controller.h"
#include "engine/ui/label.h"
#include "foundation/config/economy_config.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "progression/stats/store_stat_data.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_monitor_view.h"
#include "world/checkout/checkout_states.h"
#include "world/checkout/checkout_view.h"
#include "world/shelf/shelf_fixture.h"

namespace Game::Level::Entity {

// Builds a complete checkout desk in the shelf fixture's scene so that tests can drive a real
// CheckoutController without a walking customer. The constructor fills the container, builds the
// view tree, and then creates and injects the controller over it. A test makes products with
// Basket, hands them over with Start and empties the desk with ScanAll. It reads the outcome from
// the desk's model, the labels and the three counters that the callbacks raise. The view and
// monitor are plain pointers to components on scene nodes, while the desk is shared with the hub.
struct CheckoutFixture : ShelfFixture {
    explicit CheckoutFixture(int deskSlots = 12, int scannedSlots = 12, int linePlaces = 4) {
        // These entries must be in the container before BuildDesk runs, because the desk is
        // created from root and injected from it there.
        root->Install(hub->StoreStatData, experience, hudManager, cashReceived);
        BuildDesk(deskSlots, scannedSlots, linePlaces);
        hub->Model->GameData().TotalClient = 0;
    }
    ~CheckoutFixture() override {
        // Customers go first, while the desk still exists. The hub's reference is dropped before
        // the desk is disposed, so nobody finds a disposed desk through the hub. All of this runs
        // before the base destructor takes the shelf fixture down.
        for (auto& customer : customers) customer->Dispose();
        hub->CheckoutController.reset();
        if (desk) desk->Dispose();
    }

    void BuildDesk(int deskSlots, int scannedSlots, int linePlaces) {
        engine::Node& node = scene.CreateNode("Desk");
        // The node stays inactive while its parts are added, so the components wake only at
        // SetActive(true), when every view field below is already filled in.
        node.SetActive(false);
        node.AddChild("Counter").AddComponent<ItemView>().SetType(ItemType::Touchable);
        view = &node.AddComponent<CheckoutView>();
        // Makes a child group holding a slot view with count empty nodes, and returns the view so
        // the caller can bind it. The slot count is the desk's capacity in a test.
        auto slots = [&node](const char* name, int count) {
            engine::Node& group = node.AddChild(name);
            auto& slotView = group.AddComponent<ProductSlotView>();
            for (int i = 0; i < count; ++i) slotView.slots.emplace_back(&group.AddChild("Slot"));
            return &slotView;
        };
        view->_productSlotView = slots("OnDesk", deskSlots);
        view->_checkedoutProductSlotView = slots("Scanned", scannedSlots);
        engine::Node& line = node.AddChild("Line");
        auto& route = line.AddComponent<Unit::RouteView>();
        // Places run from the head backwards along z: with four places they stand at z 2, 3, 4 and
        // 5, all at x 5. Index 0 is the head of the line.
        for (int i = 0; i < linePlaces; ++i) {
            engine::Node& place = line.AddChild("Place");
            place.SetPosition({5, 0, 2.f + float(i)});
            route._points.emplace_back(&place);
        }
        view->_checkoutLineView = &route;
        view->_parentPosBasketCheckOut = &node.AddChild("BasketSpot");
        engine::Node& camera = node.AddChild("Camera");
        view->_cameraCheckout = &camera;
        BuildMonitor(node);
        node.SetActive(true);
        Frame();
        desk = EntityController::Create<CheckoutController>(*view, EntityType::CheckoutDesk, *root);
        // Injection comes after creation and before the hub publishes the desk, so whoever reads
        // it from the hub gets one with its dependencies set.
        Injection::Injector(root).Inject(*desk);
        hub->CheckoutController = desk;
        desk->Cashier_StartPayment.Add(this, &CheckoutFixture::CountCashierPayment);
    }

    void BuildMonitor(engine::Node& parent) {
        engine::Node& screen = parent.AddChild("Monitor");
        monitor = &screen.AddComponent<CheckoutMonitorView>();
        // Binds a monitor field to a new child of the screen and returns that child, so labels can
        // be hung under it in the same expression.
        auto group = [&screen](engine::Weak<engine::Node>& slot, const char* name) {
            engine::Node& node = screen.AddChild(name);
            slot = &node;
            return &node;
        };
        auto label = [](engine::Weak<engine::Label>& slot, engine::Node& parent, const char* name) {
            slot = &parent.AddChild(name).AddComponent<engine::Label>();
        };
        engine::Node& total = *group(monitor->_parentTotal, "Total");
        label(monitor->_totalText, total, "TotalText");
        label(monitor->_totalValueScanTxt, total, "ToPay");
        label(monitor->_bonusValueTxt, total, "Bonus");
        label(monitor->_moreValueTxt, total, "More");
        engine::Node& header = *group(monitor->_parentHeader, "Header");
        label(monitor->_titleTxt, header, "Title");
        label(monitor->_totalValueTxt, header, "TotalValue");
        engine::Node& cash = *group(monitor->_parentPayment, "Cash");
        // Received, Change and Giving are added to the screen itself, as group does for every
        // name, so they are siblings of Cash and not its children.
        label(monitor->_receivedValueTxt, *group(monitor->_receivedParent, "Received"), "Value");
        label(monitor->_changeValueTxt, *group(monitor->_changeParent, "Change"), "Value");
        label(monitor->_givingValueTxt, *group(monitor->_givingParent, "Giving"), "Value");
        (void)cash;
        group(monitor->_parentScanItem, "Card");
        group(monitor->_discriptionCardParent, "CardText");
        view->_checkoutMonitorView = monitor;
    }

    // Products as a customer took them, at these prices.
    CheckoutController::ProductList Basket(std::initializer_list<float> prices) {
        CheckoutController::ProductList products;
        for (float price : prices) {
            auto product = MakeProduct(ProductType::Apple);
            // The price is set on each product's own model, so apples in one basket can differ in
            // price.
            product->CurrentPriceModel().Price = price;
            products.push_back(product);
        }
        return products;
    }
    // Basket(3, 2.f) gives three separate apples at 2, while Basket({3, 2}) gives two apples at 3
    // and 2. A count of 0 gives an empty basket.
    CheckoutController::ProductList Basket(int count, float price) {
        CheckoutController::ProductList products;
        for (int i = 0; i < count; ++i) products.push_back(Basket({price}).front());
        return products;
    }

    // The customer's side: its two callbacks, counted.
    void Start(const CheckoutController::ProductList& products) {
        // No customer is passed, only the callbacks. They count instead of setting a flag, so a
        // test can tell a second call from the first.
        desk->StartCheckout(
            nullptr, products, [this] { ++finished; }, [this] { ++paymentsAsked; });
    }
    // Scans whatever lies on the desk until none is left there.
    int ScanAll() {
        int scans = 0;
        // The front product is read anew on each pass, since a scan is expected to take it off the
        // desk. The limit of 100 ends the loop if a scan leaves it lying there, and the returned
        // count then shows it.
        while (!desk->CheckingoutSlots().IsEmptyProduct() && scans < 100) {
            desk->CheckoutProduct(desk->CheckingoutSlots().Products().front());
            ++scans;
        }
        return scans;
    }
    void CountCashierPayment() { ++cashierPayments; }

    CheckoutModel& Figures() const { return *desk->CheckoutModel; }
    int Clients() { return hub->Model->GameData().TotalClient; }
    // The label is used without a null check, so it must be one that BuildMonitor has bound.
    static std::string TextOf(const engine::Weak<engine::Label>& label) { return label.Get()->Text(); }
    static bool Shown(const engine::Weak<engine::Node>& node) { return node.Get()->ActiveSelf(); }

    // Members are initialised before the constructor body, which is why the constructor can
    // already install these three.
    std::shared_ptr<Config::ExperienceConfig> experience = Config::ExperienceConfig::Load();
    std::shared_ptr<UI::Hud::HudManager> hudManager = std::make_shared<UI::Hud::HudManager>();
    std::shared_ptr<Config::CashReceivedConfig> cashReceived = std::make_shared<Config::CashReceivedConfig>();
    CheckoutView* view = nullptr;
    CheckoutMonitorView* monitor = nullptr;
    std::shared_ptr<CheckoutController> desk;
    std::vector<std::shared_ptr<Unit::CustomerController>> customers;
    int finished = 0, paymentsAsked = 0, cashierPayments = 0;
};

}  // namespace Game::Level::Entity
