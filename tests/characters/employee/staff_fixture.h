// The customer fixture's store with staff: the employee module on a small view (a pool of bare employees with no
// navigation agent, so every walk ends where it was headed on its first tick; the staff door and exit; the two
// hiring boards with their lock signs), the desk's working and waiting points for a cashier, and remote staff
// settings short enough to run through in a test.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <memory>
#include <string>

#include "characters/cashier/cashier_states.h"
#include "characters/customer/customer_checkout_state.h"
#include "characters/customer/customer_fixture.h"
#include "characters/employee/employee_controller.h"
#include "characters/employee/employee_module.h"
#include "characters/employee/employee_view.h"
#include "engine/ui/label.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/utilities/game_stattics.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"

namespace Game::Level::Unit {

// Builds the store in dependency order: settings and save data, desk points, staff view, tutorial
// module, and last the employee module. A derived test's constructor and body run after Initialize
// but before the module has seen a frame, so they can still change levels, flags and settings.
struct StaffFixture : CustomerFixture {
    static constexpr engine::Vec3 kDoor{4.5f, 0, 13.3f}, kWorking{8.45f, 0, 2.45f}, kWaiting{9.25f, 0, 4.3f};
    static constexpr float kWorkingSeconds = 60, kPaymentSeconds = 3, kInterval = 20;
    static constexpr int kCashierLevel = 6, kRestockerLevel = 8;

    StaffFixture() {
        gameConfig->CustomerSpawnTimeRange = {10000, 10000};  // only the shoppers a test sends
        ApplySettings(kWorkingSeconds);
        Data().Level = kCashierLevel;
        Data().Cash = 0;
        BuildDeskPoints();
        BuildStaff();
        root->Install(tutConfig);
        // The base fixture may have installed these already, so they are added only where the root
        // has none.
        if (!root->Has<Injection::Injector>()) root->InstallByType<Injection::Injector>(*injector);
        if (!root->Has<Injection::Context>()) root->InstallByType<Injection::Context>(*root);
        // The tutorial module gets no view. It is registered before the employee module is
        // injected, so that it can be resolved by then.
        tut = std::make_shared<Modules::TutSystemModule>(nullptr);
        injector->Inject(*tut);
        root->InstallByType<Modules::TutSystemModule>(tut);
        // The tutorial is finished by default so that boards can be offered; a test that needs it
        // open replaces the list before running frames.
        FinishTutorial();
        staff = std::make_shared<Modules::EmployeeModule>(staffView);
        // Injection has to come before Initialize, which is the first call that can use the
        // injected services.
        injector->Inject(*staff);
        root->InstallByType<Modules::EmployeeModule>(staff);
        staff->Initialize();
    }
    ~StaffFixture() override {
        // The module is disposed here, while the scene, the view and the other members still
        // exist. The event and the two banner flags are static and would otherwise carry over into
        // the next test, the event with a binding to a destroyed fixture.
        staff->Dispose();
        Core::GameStattics::CashierIsShowingAdsBoard().RemoveAll();
        Core::GameStattics::CashierBannerIsShowing() = false;
        Core::GameStattics::ReStockerBannerIsShowing() = false;
    }

    // The remote staff settings, with the cashier's hire of `cashierSeconds`.
    static void ApplySettings(float cashierSeconds) {
        // The text passes through fmt, so doubled braces come out as single ones. Argument 0 fills
        // both intervals, and 1 is the cashier's hire time, the one value that varies. The service
        // is shared by the whole process, so a document stays in force until the next one; the
        // constructor applies 60 seconds again for each test.
        Config::RemoteConfigService::Instance().ApplyDocument(fmt::format(
            R"({{"RemoteEmployeeConfig": {{"CashierAdsInterval": {0}, "CashierAdsShowTime": 20,
                  "CashierWorkingDuration": {1}, "CashierWalkSpeed": 1.5, "CashierPaymentDuration": {2},
                  "RestockerAdsInterval": {0}, "RestockerAdsShowTime": 20, "RestockerWorkingDuration": 60,
                  "RestockerWalkSpeed": 1.5}},
                "RemoteHiringConfig": {{"StoreLevelRequiredsCashier": {3}, "StoreLevelRequiredsRestocker": {4}}}}})",
            kInterval, cashierSeconds, kPaymentSeconds, kCashierLevel, kRestockerLevel));
    }

    void BuildDeskPoints() {
        Entity::CheckoutView& view = *hub->CheckoutController->View();
        engine::Node& working = view.GetNode().AddChild("CashierWorking");
        working.SetPosition(kWorking);
        engine::Node& waiting = view.GetNode().AddChild("CashierWaiting");
        waiting.SetPosition(kWaiting);
        // The view holds plain pointers to these points; the nodes belong to the desk's own node
        // and live as long as it does.
        view._cashierSWrokingPosition = &working;
        view._cashierWattingPosition = &waiting;
    }

    void BuildStaff() {
        engine::Node& node = scene.CreateNode("Staff");
        staffView = &node.AddComponent<Modules::EmployeeModuleView>();
        auto point = [&node](const char* name, engine::Vec3 at) {
            engine::Node& child = node.AddChild(name);
            child.SetPosition(at);
            return &child;
        };
        // The door and the exit share one position, which is why a cashier who has left is
        // expected at distance zero from the door.
        staffView->_employeeSpawmPoint = point("Door", kDoor);
        staffView->_employeeRemovePoint = point("Exit", kDoor);
        staffView->_restockerWaitPoint = point("RestockerWait", {2.6f, 0, 12.6f});
        staffView->_restockerDropProductBoxPoint = point("BoxDrop", {1.2f, 0, 12.4f});
        auto board = [&node](const char* name) {
            engine::Node& child = node.AddChild(name);
            auto& item = child.AddComponent<Entity::ItemView>();
            item.SetType(Entity::ItemType::Touchable);
            engine::Node& lock = child.AddChild("Lock");
            // The label sits on the lock node itself, so hiding the sign hides its text too.
            // BoardText relies on this pairing.
            item.objectLock = &lock;
            item.txtRequire = &lock.AddComponent<engine::Label>();
            return &item;
        };
        staffView->_cashierAdsBoardItemView = board("CashierBoard");
        staffView->_restockerAdsBoardItemView = board("RestockerBoard");
        engine::Node& templates = node.AddChild("Templates");
        // The templates hang under an inactive node, so they do not act as employees themselves;
        // the bodies in play are the ones the pools hand out.
        templates.SetActive(false);
        // Makes one template body and a pool for it. The type is set before the template is handed
        // over, so that the bodies made from it carry the type. The returned pointer belongs to
        // the new pool node.
        auto pool = [&](const char* name, EmployeeType type) {
            engine::Node& body = templates.AddChild(name);
            body.AddComponent<EmployeeView>()._employeeType = type;
            auto& factory = node.AddChild(std::string(name) + "Pool").AddComponent<Core::ComponentPoolFactory>();
            factory.SetTemplate(&body);
            return &factory;
        };
        staffView->CashierPool = pool("CashierTemplate", EmployeeType::Cashier);
        staffView->RestockerPool = pool("RestockerTemplate", EmployeeType::ReStocker);
        // Runs one frame with the staff nodes in the scene before the employee module exists.
        Frame();
    }

    void FinishTutorial() {
        Data().TuTFinishs = {{"01_ClickLaptop", "02_AddToCard", "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
                              "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout",
                              "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"}};
    }

    Entity::CheckoutController& Desk() { return *hub->CheckoutController; }
    Entity::CheckoutPhase Phase() { return Desk().GetCheckoutPhase(); }
    // False as well when the desk has no state, since casting a null pointer gives null. A state
    // derived from S also counts.
    template <class S>
    bool DeskIs() {
        return dynamic_cast<S*>(Desk().CurrentState()) != nullptr;
    }
    // A missing employee and a disposed one, whose current state is null, both give false, so this
    // can be polled through the whole hire.
    template <class S>
    static bool Is(const std::shared_ptr<EmployeeController>& employee) {
        return employee && dynamic_cast<S*>(employee->CurrentState()) != nullptr;
    }
    // Returns the sign's text while the sign is shown and an empty string while it is hidden, so
    // an empty result is how the tests recognise a board without a lock.
    std::string BoardText(bool cashier = true) {
        Entity::ItemView* board =
            cashier ? staffView->CashierAdsBoardItemView() : staffView->RestockerAdsBoardItemView();
        return board->objectLock.Get()->ActiveSelf() ? board->txtRequire.Get()->Text() : std::string();
    }

    // A hired cashier standing at the desk, serving it.
    std::shared_ptr<EmployeeController> HireCashier() {
        // These checks use EXPECT because ASSERT returns without a value and cannot stand in a
        // function that returns one. After a failure the pointer may be null, so callers should
        // check it before use.
        staff->CreateCashier();
        auto cashier = staff->Cashier();
        EXPECT_TRUE(cashier);
        EXPECT_TRUE(RunUntil([&] { return Is<CashierInCheckoutDeskState>(cashier); }, 5));
        return cashier;
    }
    // A shopper with `count` apples at the head of the line, called by the desk.
    std::shared_ptr<CustomerController> ShopperAtDesk(int count) {
        // The purchase limit, the store's bonus and the stock are all set to the same count, and
        // the shelf is filled before the shopper is made. The 60 seconds cover his shopping and
        // the walk to the desk.
        gameConfig->MaxItemBuy = count;
        hub->StoreStatData->BonusCustomerBuyItemCount = float(count);
        StockedShelf(ProductType::Apple, count);
        auto customer = Shopper();
        EXPECT_TRUE(RunUntil([&] { return Phase() == Entity::CheckoutPhase::CheckoutProduct; }, 60));
        return customer;
    }
    int Scanned() { return int(Desk().CheckedoutSlots().Products().size()); }

    // Runs `seconds` of frames.
    void Run(float seconds) { Frame(int(std::lround(seconds / kFrame))); }

    // The member initializer creates the config before the constructor body runs, which installs
    // it in the root.
    std::shared_ptr<Config::TutSystemConfig> tutConfig = std::make_shared<Config::TutSystemConfig>();
    std::shared_ptr<Modules::TutSystemModule> tut;
    // Owned by the scene node it was added to, so it is not deleted here.
    Modules::EmployeeModuleView* staffView = nullptr;
    std::shared_ptr<Modules::EmployeeModule> staff;
};

}  // namespace Game::Level::Unit
