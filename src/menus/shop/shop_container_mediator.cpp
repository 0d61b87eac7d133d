/*
 * Connects the shop window to the rest of the game: it opens the window, feeds it configs and the
 * game model, and turns its events into payments, quest counts, analytics and changes in the
 * world. Show subscribes to the window, the tabs raise their requests through it, and the handlers
 * here act on the shared model; Hide removes the per-show subscriptions. The model must be loaded
 * before the window's first initialisation, which reads it. Decoration and store orders are paid
 * here, while licences and sections arrive already paid by the window. Several handlers also
 * advance the tutorial.
 */
#include "menus/shop/shop_container_mediator.h"

#include <algorithm>
#include <chrono>

#include "characters/employee/employee_module.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/config/staff_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/decor/decor_tex_container_hud_mediator.h"
#include "hud/gacha/gacha_hud_mediator.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/cart/cart_hud_mediator.h"
#include "menus/cart/cart_hud_view.h"
#include "menus/manager/decoration_list.h"
#include "menus/manager/item_decoration_ui.h"
#include "menus/manager/manager_content.h"
#include "menus/shop/shop_gates.h"
#include "menus/shop/shop_statics.h"
#include "menus/tabs/item_tag.h"
#include "progression/quest/quest_tracking.h"
#include "services/analytics/analytics_manager.h"
#include "world/deliver/deliver_module.h"
#include "world/expand/expand_store_module.h"
#include "world/hub/game_manager.h"
#include "world/pool/go_pool_module.h"

namespace Game::UI::Shop {

using Analytics::AnalyticsManager;
using Quest::KeyQuestTracking;
using Quest::QuestStageData;
using Self = ShopContainerMediator;

namespace {
// CheckTutExtraOpenShop wants this base step finished before it completes extra step 15.
constexpr int kStepLastBase = 14;
}

// Returns the mediator already on screen if there is one, so repeated calls do not stack a second
// shop.
std::shared_ptr<ShopContainerMediator> ShopContainerMediator::Open(Hud::HudManager& hudManager) {
    if (hudManager.IsHUDShowing<ShopContainerMediator>()) return hudManager.GetHUD<ShopContainerMediator>();
    return hudManager.ShowAdditional<ShopContainerMediator>();
}

std::shared_ptr<ShopContainerMediator> ShopContainerMediator::OpenWithCart(Hud::HudManager& hudManager) {
    // Has to be read before Open, after which the shop would count as showing in any case.
    const bool wasShowing = hudManager.IsHUDShowing<ShopContainerMediator>();
    auto shop = Open(hudManager);
    engine::Engine* engine = engine::Engine::Current();
    Hud::CartHudView* cart = engine ? engine->GetWorld().FindObjectOfType<Hud::CartHudView>(true) : nullptr;
    // A shop that was already open keeps its cart as it is; only a fresh opening brings the cart
    // up with it.
    if (!cart || wasShowing) return shop;
    // Set only while empty, so later openings leave the first handler in place. The handler calls
    // Open again, which returns the running shop or shows a new one before switching tabs.
    if (!cart->OpenBankTab) {
        // The cart's "get more tickets" lands on the bank tab.
        Hud::HudManager* hud = &hudManager;
        cart->OpenBankTab = [hud] { Open(*hud)->OnActiveCustom(ShopContainer::kBank); };
    }
    hudManager.ShowAdditional<Hud::CartHudMediator>();
    return shop;
}

void ShopContainerMediator::InjectFields(Injection::Injector& inject) {
    inject(_hudManager, _productConfig, _furnitureConfig, _licenseConfig, _growthConfig, _decorationItemConfig,
           _bankConfig, _adsConfig, _gameManager, _gameConfig, _hiringConfig);
    // These two modules are optional: each is injected only where it is bound, so the handlers
    // test the pointer before using it.
    if (inject.Bound().Has<Level::Modules::EmployeeModule>()) inject(_employeeModule);
    if (inject.Bound().Has<Level::Modules::GOPoolModule>()) inject(_goPoolModule);
}

// The key and the config type have to agree with what the tabs ask for. UnLockLicense, for
// example, looks up Product_Content as a ProductConfig.
DataConfigScriptsTable ShopContainerMediator::MakeTable() const {
    DataConfigScriptsTable table;
    table.Add(ConfigShopContent::Product_Content, _productConfig.Get());
    table.Add(ConfigShopContent::Furniture_Content, _furnitureConfig.Get());
    table.Add(ConfigShopContent::License_Content, _licenseConfig.Get());
    table.Add(ConfigShopContent::Growth_Content, _growthConfig.Get());
    table.Add(ConfigShopContent::DecorationItem_Content, _decorationItemConfig.Get());
    table.Add(ConfigShopContent::Banking_Content, _bankConfig.Get());
    table.Add(ConfigShopContent::Ads_Content, _adsConfig.Get());
    table.Add(ConfigShopContent::Hiring_Content, _hiringConfig.Get());
    table.Add(ConfigShopContent::Gameconfig_Content, _gameConfig.Get());
    return table;
}

void ShopContainerMediator::Show() {
    Managers::GameManager::SetStoreUI(true);
    AnalyticsManager::ScreenView(Analytics::TypeScreen::store);
    ShopContainer* window = View().Window();
    _shopContainertemp = window;
    // An open window is left alone; going on would add every handler a second time and each
    // purchase would be processed twice.
    if (!window || window->IsShowing()) return;

    window->GetNode().SetActive(true);
    window->CloseShopEvent.Add(this, &Self::OnCloseShop);
    // Comes before InitLoad, whose store and manager refreshes return early without a model. It is
    // repeated on every show, so the window follows the current model.
    window->LoadGameModel(_gameManager->Model);
    if (!window->IsInitLoad()) {
        window->InitIndicators(NotificationController::Instance());
        window->InitLoad(MakeTable());
        // For the whole run: the overlay follows the tutorial whether the window is open or not.
        if (auto* tut = Tut()) tut->EventActive2DTut.Add(window, &ShopContainer::OnActiveTut2D);
    }
    if (auto* tut = Tut()) {
        // Lives only as long as the window is shown: Hide removes it, unlike the two other
        // tutorial handlers.
        tut->EventActive2DTutGlobal.Add(window, &ShopContainer::OnActiveTut2DGlobal);
        // Added once and kept past the hide: a step that ends while the window is closed still frees the list.
        tut->EventFinishTut.Remove(window, &ShopContainer::OnFinishTut);
        tut->EventFinishTut.Add(window, &ShopContainer::OnFinishTut);
    }
    // Runs after InitLoad because the decoration anchor is looked up among rows that are built
    // there.
    SetUpObjectTut();
    // The opening callback can run after this mediator is gone, so it holds a weak pointer and
    // then does nothing.
    std::weak_ptr<Core::UI::Mediator> weak = weak_from_this();
    window->OnActiveShopContainer(ShopContainer::kStore, [weak] {
        if (auto self = std::static_pointer_cast<ShopContainerMediator>(weak.lock())) self->CheckTutExtraOpenShop();
    });
    // Each of these needs its matching Remove in Hide. One left behind would be doubled at the
    // next show, and would keep calling this mediator after the hide.
    window->EventStoreContent.Add(this, &Self::EventBuyStore);
    window->EventUnLockGrowth.Add(this, &Self::HandleUnLockSectionGrowth);
    window->EventCreateStaff.Add(this, &Self::OnCreateStaff);
    window->EventBuyDecorItems.Add(this, &Self::EventBuyDecorItems);
    window->EventShowPreviewDecorTex.Add(this, &Self::HandleShowPreviewDecorTex);
    std::weak_ptr<Core::UI::Mediator> opener = weak_from_this();
    // Replaced on every show and not cleared by Hide; the weak pointer makes a call that comes too
    // late harmless.
    if (auto* statics = ShopStatics::Find())
        statics->eventTabDecorationItemLock = [opener] {
            if (auto self = std::static_pointer_cast<ShopContainerMediator>(opener.lock())) self->OnclickGoGacha();
        };
    if (ItemIPointBtn* gacha = View()._btnGoGacha.Get()) {
        // Clearing first leaves exactly one click handler, whatever an earlier show registered.
        gacha->RemoveAllEventOnClick();
        gacha->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnclickGoGacha));
    }
    // Tells Hide that there is something to undo.
    _subscribed = true;
}

// Undoes what Show added for this one opening. The store flag and the analytics screen are reset
// every time, but the rest runs once per show, guarded by _subscribed. The EventActive2DTut and
// EventFinishTut handlers stay on purpose, as they belong to the window's whole life.
void ShopContainerMediator::Hide() {
    Managers::GameManager::SetStoreUI(false);
    AnalyticsManager::BackToScreenViewPrevious();
    ShopContainer* window = _shopContainertemp.Get();
    if (!window || !_subscribed) return;
    window->CloseShopEvent.Remove(this, &Self::OnCloseShop);
    window->EventStoreContent.Remove(this, &Self::EventBuyStore);
    window->EventUnLockGrowth.Remove(this, &Self::HandleUnLockSectionGrowth);
    window->EventCreateStaff.Remove(this, &Self::OnCreateStaff);
    window->EventBuyDecorItems.Remove(this, &Self::EventBuyDecorItems);
    window->EventShowPreviewDecorTex.Remove(this, &Self::HandleShowPreviewDecorTex);
    if (auto* tut = Tut()) tut->EventActive2DTutGlobal.Remove(window, &ShopContainer::OnActiveTut2DGlobal);
    // The view may already be gone at this point, hence ViewOrNone where Show uses View.
    if (ShopContainerHudView* view = ViewOrNone())
        if (ItemIPointBtn* gacha = view->_btnGoGacha.Get()) gacha->RemoveAllEventOnClick();
    _subscribed = false;
    // Hidden without the slide-out (play ended, or another screen closed it): the next show opens it again.
    if (window->IsShowing()) window->ResetClosed();
}

// Switches to a tab by its index; the cart's ticket button passes ShopContainer::kBank. No opening
// callback is given, so CheckTutExtraOpenShop is not run from here.
void ShopContainerMediator::OnActiveCustom(int index) {
    if (ShopContainer* window = View().Window()) window->OnActiveShopContainer(index, nullptr);
}

void ShopContainerMediator::OnOpenHiringTag() { OpenManagerSubTab(&ManagerContent::TabHiring, "OnOpenHiringTag"); }

void ShopContainerMediator::OnOpenDecorationTag() {
    OpenManagerSubTab(&ManagerContent::TabDecoration, "OnOpenDecorationTag");
}

// The member pointer chooses which of the manager's tag buttons to press, so one routine serves
// both hiring and decoration. The manager tab is opened first; the button is then clicked as if by
// the player, which runs its usual handling.
void ShopContainerMediator::OpenManagerSubTab(ItemTagBtn* (ManagerContent::*tab)() const, const char* log) {
    ShopContainer* window = View().Window();
    if (!window) return;
    window->OnActiveShopContainer(ShopContainer::kManager, nullptr);
    if (ManagerContent* manager = window->managerContent.Get())
        if (ItemTagBtn* button = (manager->*tab)()) button->OnClick();
    engine::CurrentLog().Info("{}", log);
}

// Redraws the decoration rows from saved data. EventBuyDecorItems needs this after giving pieces
// back, as the counts on screen would otherwise be out of date.
void ShopContainerMediator::RefreshDecorationUIItem() {
    ShopContainer* window = View().Window();
    ManagerContent* manager = window ? window->managerContent.Get() : nullptr;
    if (!manager) return;
    manager->RefreshItemUIWithDecorationItem(
        _gameManager->Model->GameData().DecorationsTextureActive.value_or(std::vector<std::string>{}));
}

// Registers the buttons the tutorial has to point at. A button that is missing is skipped and its
// anchor stays unset by this call.
void ShopContainerMediator::SetUpObjectTut() {
    ShopContainer* window = View().Window();
    if (!window) return;
    auto& anchors = Managers::GameManager::TutAnchors();
    if (ItemIPointBtn* gacha = View()._btnGoGacha.Get())
        Managers::TutorialAnchors::SetFirst(anchors.Tut_BtnOpenGacha,
                                            gacha->GetNode().GetComponent<engine::RectTransform>());
    if (ItemTabBtn* manager = window->_btnManager.Get())
        Managers::TutorialAnchors::SetFirst(anchors.Tut_BtnTabManager, &manager->GetNode());
    if (ManagerContent* manager = window->managerContent.Get())
        if (ItemTagBtn* decoration = manager->TabDecoration())
            Managers::TutorialAnchors::SetFirst(anchors.Tut_BtnTabDecor, &decoration->GetNode());
    SetUpObjectTutdecor();
}

void ShopContainerMediator::SetUpObjectTutdecor() {
    const auto& key = _gameManager->Model->GameData().TutDecorKeyCode;
    ShopContainer* window = View().Window();
    ManagerContent* manager = window ? window->managerContent.Get() : nullptr;
    // The anchor exists only while the save names a decoration for the tutorial; without a key, or
    // with an empty one, no row is looked up.
    if (!key || key->empty() || !manager) return;
    if (ItemDecorationUI* row = manager->GetParentDecoration().GetItemDecorationUI(*key))
        if (ItemIPointBtn* use = row->GetBtnPurchase())
            Managers::TutorialAnchors::SetFirst(Managers::GameManager::TutAnchors().Tut_BtnUseDecor, &use->GetNode());
}

// Works in two passes: the first adds up and reports the whole order, which is then paid in one
// sum, and the second spawns the boxes line by line. Null lines are skipped in both.
void ShopContainerMediator::EventBuyDecorItems(const OrderLines& lines) {
    Quest::QuestTracking* quests = Quest::QuestTracking::Instance();
    Domain::Money total;
    for (const auto& line : lines) {
        if (!line) continue;
        // Price is added as it stands, without multiplying by AmountItem, so it has to cover the
        // whole line.
        total.AddMoney(line->Price);
        if (quests)
            quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_BuyDecoration, line->AmountItem,
                                                QuestStageData::Discovery);
    }
    const float spent = total.GetMoneyFloatValue();
    if (quests) {
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_SpendMoney, spent, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_SpendMoney, spent, QuestStageData::Discovery);
        quests->SendCacheUpdateKeyQuestsTracking();
    }
    Domain::GameModel& model = *_gameManager->Model;
    model.AddCash(-spent);
    AnalyticsManager::SetBuyDecorItemId(AnalyticsManager::GetBuyDecorItemId() + 1);
    bool returned = false;
    for (const auto& line : lines) {
        if (!line) continue;
        // The spawn saves the box, and with it the piece taken out of storage, before it first waits; a line
        // that makes no box gives its piece back.
        auto& boxes = model.GameData().ProductBoxModels;
        // The box count is the only sign of success. If 4 boxes become 5, the line is done; if it
        // is still 4, or there is no pool module, the piece goes back to storage below.
        const std::size_t before = boxes ? boxes->size() : 0;
        if (Level::Modules::GOPoolModule* pools = _goPoolModule.Get()) pools->SpawnProductBox(*line);
        if ((boxes ? boxes->size() : 0) > before) continue;
        engine::CurrentLog().Warning("[Shop] no box for decoration \"{}\": the piece stays in storage",
                                     line->KeyCodeItem);
        if (auto& counts = model.GameData().DecorationsItemCount)
            for (auto& count : *counts)
                if (count && count->Key == line->KeyCodeItem) {
                    // Only the first entry with this key is credited, hence the break; a second
                    // match would return the same pieces twice.
                    count->CountCurrent += line->AmountItem;
                    break;
                }
        returned = true;
    }
    // One refresh after the loop is enough, however many lines were returned.
    if (returned) RefreshDecorationUIItem();
}

// Opens the preview for a style the player already owns and ignores the others. The shop closes
// only once the preview is up, so if that fails the player is still in the shop.
void ShopContainerMediator::HandleShowPreviewDecorTex(const Config::DecorationItemData& data) {
    const auto& owned = _gameManager->Model->GameData().DecorationsTextureActive;
    if (!owned || std::find(owned->begin(), owned->end(), data.KeyCode) == owned->end()) return;
    std::shared_ptr<Hud::DecorTexContainerHudMediator> preview;
    // A preview that throws is logged and treated like one that returned nothing.
    try {
        preview = _hudManager->ShowAdditional<Hud::DecorTexContainerHudMediator>();
    } catch (const std::exception& error) {
        engine::CurrentLog().Error("[Shop] the style preview could not open: {}", error.what());
    }
    if (!preview) return;
    if (auto gameplay = _hudManager->GetHUD<Hud::GamePlayHudMediator>()) gameplay->CheckRegisterAndShowBtnEndDay();
    engine::Weak<ShopContainer> window = _shopContainertemp;
    Domain::GameModel* model = _gameManager->Model.get();
    // Confirming happens after the shop has been told to close, so the window is held weakly and
    // each step down to the manager is tested. The refresh makes the rows match the newly applied
    // style.
    preview->InitLoadDataConfirm(data, [window, model] {
        if (ShopContainer* shop = window.Get(); shop && model)
            if (ManagerContent* manager = shop->managerContent.Get())
                manager->RefreshItemUIWithDecorationItem(
                    model->GameData().DecorationsTextureActive.value_or(std::vector<std::string>{}));
    });
    if (ShopContainer* shop = _shopContainertemp.Get()) shop->OnCallCloseNotSound();
    // Extra step 22 ends here, with the preview open; CheckTutExtraOpenShop only starts it.
    if (auto* tut = Tut(); tut && tut->IsCurrentTutExtra(22)) tut->FinishTutExtra(22, true);
    engine::CurrentLog().Info("HandleShowPreviewDecorTex");
}

// Reached from the gacha button and from a locked decoration item, which calls it through
// ShopStatics. The gacha screen is shown before the shop begins to leave.
void ShopContainerMediator::OnclickGoGacha() {
    auto keep = shared_from_this();  // the window's slide-out hides this mediator later
    engine::CurrentLog().Info("Go Gacha");
    AnalyticsManager::EventLootBoxStrore();
    _hudManager->ShowAdditional<Hud::GachaHudMediator>();
    if (ShopContainer* shop = _shopContainertemp.Get()) shop->OnClickGoGacha();
    if (auto* tut = Tut(); tut && tut->IsCurrentTutExtra(16)) tut->FinishTutExtra(16, true);
}

void ShopContainerMediator::OnCreateStaff(Config::HiringType type) {
    // The window is told to close first, so that the player sees the store when the new employee
    // arrives.
    if (ShopContainer* window = _shopContainertemp.Get()) window->OnCallCloseNotSound();
    Level::Modules::EmployeeModule* staff = _employeeModule.Get();
    switch (type) {
        case Config::HiringType::Cashier:
            if (staff) staff->CreateCashier();
            _gameManager->ActiveEventCashierRented();
            return;
        case Config::HiringType::Restocker:
            if (staff) staff->CreateRestocker();
            _gameManager->ActiveEventRestockerRented();
            return;
    }
}

// Answers the window's CloseShopEvent. The cart is hidden as well, since OpenWithCart shows it
// alongside the shop.
void ShopContainerMediator::OnCloseShop() {
    _hudManager->HideAdditional<ShopContainerMediator>();
    _hudManager->HideAdditional<Hud::CartHudMediator>();
}

// Pays for a store order and passes it to delivery. An empty order is dropped, and so is one
// identical to the last order paid.
void ShopContainerMediator::EventBuyStore(const OrderLines& lines) {
    if (lines.empty()) return;
    // Lines are compared by object, not by content, so buying the same goods again with new lines
    // is a new order. After paying for A and B, sending A and B again is ignored, while a single
    // unknown line makes the whole order count as new.
    const bool paidBefore = std::all_of(lines.begin(), lines.end(), [this](const auto& line) {
        return std::any_of(_paidLines.begin(), _paidLines.end(),
                           [&](const std::weak_ptr<Domain::ItemBuyInStore>& paid) { return paid.lock() == line; });
    });
    if (paidBefore) {
        engine::CurrentLog().Warning("[Shop] an order already paid was sent again; ignored");
        return;
    }
    // Stored before any money moves, so a repeat arriving during the calls below is already
    // recognised. Weak pointers keep no line alive, and a freed line cannot be mistaken for a new
    // one at the same address.
    _paidLines.assign(lines.begin(), lines.end());

    AnalyticsManager::SetBuyId(AnalyticsManager::GetBuyId() + 1);
    Quest::QuestTracking* quests = Quest::QuestTracking::Instance();
    Domain::Money total;
    for (const auto& line : lines) {
        if (!line) continue;
        total.AddMoney(line->Price);
        if (quests) quests->UpdateOrderLineCache(*line);
    }
    AnalyticsManager::EventBuyOrder(total);
    const float spent = total.GetMoneyFloatValue();
    if (quests) {
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_SpendMoney, spent, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_SpendMoney, spent, QuestStageData::Discovery);
        quests->SendCacheUpdateKeyQuestsTracking();
    }
    // In whole cents: the cash falls by the order's total exactly.
    Domain::GameModel& model = *_gameManager->Model;
    const float cash = model.GameData().Cash;
    // With 50.00 in cash and a total of 12.35, the remainder is 37.65 and AddCash receives -12.35.
    // Subtracting as Money and taking the difference in double keeps float rounding out until the
    // final cast.
    const Domain::Money after = Domain::Money::ConvertToMoney(cash).SubMoney(total);
    model.AddCash(float(double(after.GetMoneyFloatValue()) - double(cash)));
    if (auto* deliver = Level::Modules::DeliverModule::Instance()) deliver->DeliverBuyStore(lines);
}

// Called from the end of BuySection, so the section is already saved and paid for; only the
// visible part is left to do.
void ShopContainerMediator::HandleUnLockSectionGrowth(int key) {
    // The store sees the wall open: the window makes way first.
    if (ShopContainer* window = _shopContainertemp.Get()) window->OnCallCloseNotSound();
    if (auto* expand = Level::Modules::ExpandStoreModule::Instance())
        expand->PlayAnimationUnlockAfter(std::chrono::milliseconds(100), key);
}

// Runs as the opening callback set in Show and advances at most one extra step per opening.
// Nothing happens until the whole base tutorial is finished.
void ShopContainerMediator::CheckTutExtraOpenShop() {
    auto* tut = Tut();
    if (!tut || !tut->IsFinishedAllTut()) return;
    // Stands when the remote config is missing. With a configured StoreLevel of 5, a level 4
    // player opening the shop does not complete extra step 15; a level 5 player does.
    int gachaLevel = 1;
    if (auto* remote = Config::RemoteConfigService::InstanceOrNone())
        if (auto gacha = remote->RemoteGachaConfig()) gachaLevel = gacha->StoreLevel;
    if (_gameManager->Model->GameData().Level >= gachaLevel && tut->IsCurrentTutExtra(15) &&
        tut->IsFinishTut(kStepLastBase))
        tut->FinishTutExtra(15, true);
    else if (tut->IsCurrentTutExtra(19))
        tut->FinishTutExtra(19, true);
    else if (tut->IsCurrentTutExtra(22))
        tut->StartNextTutExtra();
}

}  // namespace Game::UI::Shop
