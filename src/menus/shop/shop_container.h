// The shop window: a panel that slides up over the store with its tabs (Store, Manager and Bank), a red dot on each tab
// and sub-tab, a close button, the tutorial overlay (a pulsing hand and covers over the tabs the tutorial keeps shut)
// and the message bar every menu writes to. The tabs are built once, at the first show, and their requests are bound to
// the game model here; the window's mediator pays for orders.
//
// Showing: set when a tab is opened, cleared only when the slide-out ends, so a show during the slide-out does
// nothing.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/staff_config.h"
#include "foundation/domain/item_buy_in_store.h"
#include "foundation/domain/money.h"
#include "menus/shop/shop_content.h"
#include "world/hub/event.h"

namespace engine {
class Label;
class RectTransform;
class ScrollView;
}  // namespace engine
namespace Game::Domain {
class GameModel;
}
namespace Game::UI {
class IndicatorView;
class ItemIPointBtn;
class ItemTabBtn;
class NotificationController;
}  // namespace Game::UI

namespace Game::UI::Shop {

class BankContent;
class ManagerContent;
class StoreContent;

using OrderLines = std::vector<std::shared_ptr<Domain::ItemBuyInStore>>;

// The window's red dots, in the order they are registered.
enum class ShopDot {
    StoreTab,
    ManagerTab,
    BankTab,
    Product,
    Furniture,
    Licenses,
    Growth,
    Decoration,
    Hiring,
    Gacha,
    Count
};
constexpr std::size_t kShopDotCount = std::size_t(ShopDot::Count);

class ShopContainer final : public engine::ComponentOf<ShopContainer> {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr std::chrono::milliseconds kMessageShowTime{2000};
    static constexpr float kSoundVolume = 0.7f;
    enum Tab { kStore = 0, kManager = 1, kBank = 2 };

    // ---- set in the scene
    engine::Weak<engine::RectTransform> container;  // the panel that slides
    std::array<engine::Weak<IndicatorView>, kShopDotCount> indicators;
    engine::Weak<ItemTabBtn> _btnStore, _btnManager, _btnBank;
    engine::Weak<ItemIPointBtn> _btnClose;
    engine::Weak<StoreContent> storeContent;
    engine::Weak<ManagerContent> managerContent;
    engine::Weak<BankContent> bankContent;
    // The tutorial overlay: the hand, and covers over the Manager and Bank tabs and the Furniture sub-tab.
    engine::Weak<engine::RectTransform> Tut2DContainer;
    engine::Weak<engine::Node> LockManager, LockBank, LockFurniture;
    engine::Weak<engine::ScrollView> ScrollRectProduct;  // the product list, held still under the overlay
    engine::Weak<engine::ScrollView> ScrollRectDecor;    // the decoration list, held still under the screen hand
    engine::Weak<engine::Node> _goGachaPopup;            // the panel with the mystery-box button
    // The message bar.
    engine::Weak<engine::Node> _shopMessageNotiContainer;
    engine::Weak<engine::Label> _textShopMessageNoti;

    // ---- raised only while someone listens
    Managers::Event<> CloseShopEvent;                                             // the slide-out ended
    Managers::Event<const OrderLines&> EventStoreContent;                         // an order to pay
    Managers::Event<int> EventUnLockGrowth;                                       // a store section was bought
    Managers::Event<Config::HiringType> EventCreateStaff;                         // a hire was paid for
    Managers::Event<const OrderLines&> EventBuyDecorItems;                        // owned decorations to place
    Managers::Event<const Config::DecorationItemData&> EventShowPreviewDecorTex;  // an owned style to preview

    ShopContainer() { WantCallbacks(engine::kLateUpdate); }
    ShopContainer(const ShopContainer& other);
    ~ShopContainer() override;
    // The hand follows its target when the window is laid out anew (a resized screen).
    void LateUpdate() override;

    // A copy of `rowTemplate` under `parent`, active, and its T; none when the template has no T.
    template <class T>
    static T* CreateItemUI(engine::Node& parent, const engine::Node& rowTemplate) {
        engine::Node& row = parent.GetWorld().Instantiate(rowTemplate, &parent);
        row.SetActive(true);
        return row.GetComponent<T>();
    }

    // ---- first-show set-up
    void LoadGameModel(std::shared_ptr<Domain::GameModel> model);
    void InitIndicators(NotificationController* notificationController);
    void InitLoad(const DataConfigScriptsTable& table);
    bool IsInitLoad() const { return _isInitLoad; }

    // ---- opening and closing
    // Opens on tab `index` (clamped to 0..2) and slides in; `callback` runs when the slide-in ends.
    void OnActiveShopContainer(int index, std::function<void()> callback);
    void ContainerActive(bool isActive, std::function<void()> callback);
    bool IsShowing() const { return _isShowing; }
    // The window was hidden without its slide-out (its HUD closed some other way): hidden at once.
    void ResetClosed();
    void OnClickClose();
    void OnCallCloseNotSound();
    // The mystery-box button: the window slides out with its sound (the mystery box opens over the store).
    void OnClickGoGacha();

    // ---- tabs
    void OnClickTabStore();
    void OnClickTabManager();
    void OnClickTabBanking();
    // The tab shown: 0 store, 1 manager, 2 bank; -1 before the first opening.
    int CurrentTab() const { return _currentTab; }
    const std::vector<engine::Weak<ItemTabBtn>>& TabButtons() const { return lstTabBtn; }

    // ---- red dots
    void CheckIndicatorsStateTabs();
    IndicatorView* Dot(ShopDot dot) const;
    // The mystery-box dot: on while a free roll waits (the day's first, or one by ad); kept in the saved flags.
    void ShowIndicatorGacha();

    // ---- what the tabs ask of the game
    void HandleBankingRewardAd(Config::TypeBankReward type, float value);
    bool IsEnoughCash(const Domain::Money& total) const;
    // Buys a licence or a store section; one already owned takes nothing. The rows are refreshed either way.
    void UnLockLicense(Domain::Money price, Config::LicenseKey key);
    void UnLockSection(Domain::Money price, int key);

    // ---- tutorial overlay and message bar
    void OnActiveTut2D(bool isActive, engine::RectTransform* target);
    // The screen hand points somewhere: the decoration list holds still until the step ends.
    void OnActiveTut2DGlobal(bool isActive, engine::Node* target, engine::Vec3 offset, engine::Vec3 handOffset);
    void OnFinishTut();
    // While the first lesson waits for something in the store, the hand points at the close button.
    void ShowWayOut();
    void SetNotification(const std::string& text);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    // Puts the hand over `target` (where it is, without one), pulsing or still.
    void PointHand(engine::RectTransform* target, bool pulse);
    // Puts the hand's centre on `target`'s centre.
    void PlaceHand(engine::RectTransform& target);
    void RefreshTab(int index);
    void ShowTab(int index);
    IShopContent* Content(int index) const;
    void BindManager();
    void BuySection(Domain::Money price, int key);
    void RefreshManagerRows();
    void ResetOtherTabs(const ItemTabBtn* pressed);
    void PlayShopSound() const;
    void ShowDot(ShopDot dot, bool show, bool withParents) const;
    void RefreshStoreRows();
    engine::Task HideMessageLater(engine::CancelToken cancel);

    std::shared_ptr<Domain::GameModel> _gameModel;
    engine::Weak<NotificationController> _notificationController;
    DataConfigScriptsTable _table;
    std::vector<engine::Weak<ItemTabBtn>> lstTabBtn;
    float _height = -1;
    engine::Tween _sequenceOff, _slideIn, _sequenceFxHand;
    engine::Weak<engine::RectTransform> _handTarget;  // what the hand points at
    std::function<void()> _onSlideIn;                 // run once the window is fully in
    engine::CancelSource _notifcationTokenSource;
    int _currentTab = -1;
    bool _isInitLoad = false;
    bool _isShowing = false;
    bool _listensToMessages = false;
};

}  // namespace Game::UI::Shop
