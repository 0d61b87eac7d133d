/*
 * Stands between the four lists and the shop window. InitLoad binds the tag buttons and hands each
 * list its configuration; OnActiveContent then slides the tab in or out at the left and passes the
 * current store level on. A row's purchase request is checked through a callback bound by the
 * window, then forwarded or refused with a message. The rows take on the owned look only when the
 * window calls back through the RefreshItemUIWith methods. Callbacks are tested before use, so an
 * unbound one skips its step.
 */
#include "menus/manager/manager_content.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/staff_config.h"
#include "foundation/domain/game_model.h"
#include "hud/indicator/notification_controller.h"
#include "menus/manager/decoration_list.h"
#include "menus/manager/manager_lists.h"
#include "menus/manager/manager_texts.h"
#include "menus/shop/shop_gates.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_gates.h"
#include "menus/tabs/item_tag.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

namespace {

// These are positions in the array inside ShowOnly, so the two orders must stay the same.
enum List { kLicenses, kGrowth, kDecoration, kHiring, kListCount };

// A configuration from the window's table, whether it was handed over as const or not.
template <class T>
const T* ConfigOf(const DataConfigScriptsTable& table, ConfigShopContent key) {
    if (const T* config = table.Get<T>(key)) return config;
    return table.Get<const T>(key);
}

}  // namespace

ManagerContent::ManagerContent()
    : parentLicenses(std::make_unique<MLicensesUI>()),
      parentGrowth(std::make_unique<MGrowthUI>()),
      parentDecoration(std::make_unique<MDecoration>()),
      parentHiring(std::make_unique<MHiring>()) {}

// Each list is held by a unique_ptr, so a copied tab gets its own list objects. The window's
// callbacks, the button list, the configurations and the slides are not copied: they start at
// their defaults, and the copy has to be loaded and bound itself.
ManagerContent::ManagerContent(const ManagerContent& other)
    : ComponentOf(other),
      IShopContent(other),
      tagLicenses(other.tagLicenses),
      tagGrowth(other.tagGrowth),
      tagDecoration(other.tagDecoration),
      tagHiring(other.tagHiring),
      parentLicenses(std::make_unique<MLicensesUI>(*other.parentLicenses)),
      parentGrowth(std::make_unique<MGrowthUI>(*other.parentGrowth)),
      parentDecoration(std::make_unique<MDecoration>(*other.parentDecoration)),
      parentHiring(std::make_unique<MHiring>(*other.parentHiring)) {}

// Defined here because the header only declares the list classes, and unique_ptr needs the full
// types to delete them.
ManagerContent::~ManagerContent() = default;

void ManagerContent::RemapReferences(const engine::CloneMap& map) {
    // lstBtnTag is not remapped, since InitLoad rebuilds it from these four references.
    for (auto* tag : {&tagLicenses, &tagGrowth, &tagDecoration, &tagHiring}) map.Remap(*tag);
    parentLicenses->RemapReferences(map);
    parentGrowth->RemapReferences(map);
    parentDecoration->RemapReferences(map);
    parentHiring->RemapReferences(map);
}

// ---- the tab interface

void ManagerContent::InitLoadContent(const DataConfigScriptsTable& config) {
    InitLoad(config);
    rectTransformCurrent = GetNode().GetComponent<engine::RectTransform>();
    // The tab's own width is the distance of its slide. Without a rect transform it stays 0 and
    // the tab is shown and hidden without sliding.
    if (engine::RectTransform* rect = rectTransformCurrent.Get()) width = rect->Size().x;
}

void ManagerContent::InitLoad(const DataConfigScriptsTable& config) {
    // Emptied so that loading again does not list the buttons twice.
    lstBtnTag.clear();
    const std::pair<engine::Weak<ItemTagBtn>*, void (ManagerContent::*)()> tags[] = {
        {&tagLicenses, &ManagerContent::OnClickLicensesTag},
        {&tagGrowth, &ManagerContent::OnClickGrowthTag},
        {&tagDecoration, &ManagerContent::OnClickDecorationTag},
        {&tagHiring, &ManagerContent::OnClickHiringTag}};
    for (auto& [tag, handler] : tags) {
        if (ItemTagBtn* button = tag->Get()) {
            button->RemoveAllEventOnClick();
            button->RegisterOnClick(engine::Delegate<>::Bind(this, handler));
        }
        // A missing button is stored too; RefreshBtnTag skips it.
        lstBtnTag.push_back(*tag);
    }
    // Releases the other three buttons only; no list is opened or closed here.
    RefreshBtnTag(tagLicenses.Get());
    _productConfig = ConfigOf<Config::ProductConfig>(config, ConfigShopContent::Product_Content);
    // Must come before InitLoadProperties, which builds the licence rows at once and reads their
    // product lines from this configuration.
    parentLicenses->LoadDependency(_productConfig);
    parentLicenses->InitLoadProperties(*this,
                                       ConfigOf<Config::LicenseConfig>(config, ConfigShopContent::License_Content));
    _scriptsTableGrowth = ConfigOf<Config::GrowthConfig>(config, ConfigShopContent::Growth_Content);
    parentGrowth->InitLoadProperties(*this, _scriptsTableGrowth);
    parentDecoration->InitLoadProperties(
        *this, ConfigOf<Config::DecorationItemConfig>(config, ConfigShopContent::DecorationItem_Content));
    parentHiring->InitLoadProperties(*this, ConfigOf<Config::HiringConfig>(config, ConfigShopContent::Hiring_Content),
                                     ConfigOf<Config::GameConfig>(config, ConfigShopContent::Gameconfig_Content));
}

void ManagerContent::ResetVisual() {
    if (engine::RectTransform* rect = rectTransformCurrent.Get()) rect->SetAnchoredPosition({0, 0});
}

void ManagerContent::OnActiveContent(bool isActive) {
    engine::RectTransform* rect = rectTransformCurrent.Get();
    // The slides can outlive the tab, so their callbacks hold a weak reference and check it each
    // time.
    engine::Weak<ManagerContent> self(this);
    auto get = [self] {
        ManagerContent* tab = self.Get();
        return tab && tab->rectTransformCurrent ? tab->rectTransformCurrent->AnchoredPosition() : engine::Vec2(0);
    };
    auto set = [self](engine::Vec2 v) {
        if (ManagerContent* tab = self.Get(); tab && tab->rectTransformCurrent)
            tab->rectTransformCurrent->SetAnchoredPosition(v);
    };
    if (!isActive) {
        // Both slides write the same position, so the opposite one is stopped before a new one
        // starts.
        _slideIn.Kill();
        if (!rect) {
            GetNode().SetActive(false);
            return;
        }
        SequenceOff.Kill();
        // The node stays active until the slide has ended, otherwise nothing would be seen of it.
        // With a width of 800 the tab moves to x = -800 in 0.3 seconds.
        SequenceOff = engine::To<engine::Vec2>(*rect, get, set, {-width, 0}, kSlideSeconds)
                          .SetEase(engine::Ease::OutSine)
                          .OnComplete([self] {
                              if (ManagerContent* tab = self.Get()) {
                                  tab->GetNode().SetActive(false);
                                  tab->SequenceOff = {};
                              }
                          });
        return;
    }
    // A slide-out left running would switch the node off at its end, although the tab has been
    // opened again.
    SequenceOff.Kill();
    SequenceOff = {};
    GetNode().SetActive(true);
    if (rect) {
        // The slide starts from the hidden position each time, wherever an interrupted slide left
        // the tab: at width 800 it runs from -800 to 0.
        rect->SetAnchoredPosition({-width, 0});
        _slideIn = engine::To<engine::Vec2>(*rect, get, set, {0, 0}, kSlideSeconds).OnComplete([self] {
            if (ManagerContent* tab = self.Get(); tab && tab->OnCallBackActive) tab->OnCallBackActive();
        });
    } else if (OnCallBackActive) {
        // With nothing to slide, the end of the slide is reported at once, so whoever waits for it
        // is still called.
        OnCallBackActive();
    }
    // The rows are refreshed as soon as the slide starts, not when it ends, so they come into view
    // with the current level. Hiring is given no level.
    if (EventGetCurrentLevelStore) {
        const int level = EventGetCurrentLevelStore();
        parentLicenses->RefreshRequimentText(level);
        parentGrowth->RefreshRequimentText(level);
        parentDecoration->RefreshRequimentText(level);
        parentHiring->RefreshState();
    }
    // Needs both callbacks: one gives the owned styles, the other the current ones that the
    // buttons are compared with.
    if (EventGetDecorationActive && EventGetDataDecorTex) RefreshItemUIWithDecorationItem(EventGetDecorationActive());
}

// ---- sub-tabs

void ManagerContent::RefreshBtnTag(const ItemTagBtn* pressed) {
    for (auto& tag : lstBtnTag)
        if (ItemTagBtn* button = tag.Get(); button && button != pressed) button->ResetClick();
}

void ManagerContent::ShowOnly(const ItemTagBtn* pressed, int list) {
    RefreshBtnTag(pressed);
    ManagerSubList* lists[] = {parentLicenses.get(), parentGrowth.get(), parentDecoration.get(), parentHiring.get()};
    // A list already in the wanted state ignores the call, so pressing the open sub-tab again
    // starts no new slide, though the sound still plays.
    lists[list]->OnActive(true);
    for (int i = 0; i < kListCount; ++i)
        if (i != list) lists[i]->OnActive(false);
    PlayShopSound();
}

void ManagerContent::OnClickLicensesTag() { ShowOnly(tagLicenses.Get(), kLicenses); }

void ManagerContent::OnClickGrowthTag() { ShowOnly(tagGrowth.Get(), kGrowth); }

void ManagerContent::OnClickDecorationTag() {
    engine::Weak<ManagerContent> self(this);
    // Set before ShowOnly, because the list copies the callback when its slide starts. If the
    // decoration list is already open there is no slide, and the callback does not run.
    parentDecoration->OnCallBackActive = [self] {
        if (ManagerContent* tab = self.Get()) tab->CheckFinishTut21();
    };
    ShowOnly(tagDecoration.Get(), kDecoration);
}

void ManagerContent::CheckFinishTut21() {
    if (auto* tut = Tut(); tut && tut->IsCurrentTutExtra(21)) tut->FinishTutExtra(21, true);
}

void ManagerContent::OnClickHiringTag() {
    // Sent on each press, even when the hiring list is already open.
    Analytics::AnalyticsManager::EvenImpressionReward("hiring_tab");
    if (auto* hub = Managers::GameManager::Instance(); hub && hub->Model) {
        auto& flags = hub->Model->GameData().NotificationModel;
        if (flags && flags->IsNewHiring) {
            // The flag is cleared before the dot is told, and the next press finds it false and
            // leaves the dot alone.
            flags->IsNewHiring = false;
            if (auto* dots = NotificationController::Instance())
                if (IndicatorView* dot = dots->GetIndicatorViewsByLayerName(IndicatorType::Shop, "Hiring"))
                    dots->ON_CHANGED.Invoke(dot, false, true);
        }
    }
    ShowOnly(tagHiring.Get(), kHiring);
}

// ---- requests

void ManagerContent::Refuse(Domain::Money money, int levelRequiment) {
    // The level answer is 2 and the cash answer is 1. With no callback bound the result is 0 and
    // no message appears.
    const int shortOf = EventWhatIsNotEnough ? EventWhatIsNotEnough(money, levelRequiment) : 0;
    if (shortOf == 2)
        SetShopNotification(kNotEnoughStoreLevel);
    else if (shortOf == 1)
        SetShopNotification(kNotEnoughMoneyManager);
}

void ManagerContent::UnLockLicense(Domain::Money money, Config::LicenseKey licenseKey, int levelRequiment) {
    if (!EventIsCanUnLockWithCondition) return;
    // Money and level are judged together in one answer; only on a no does Refuse ask which of
    // them fell short.
    if (!EventIsCanUnLockWithCondition(money, levelRequiment)) {
        Refuse(money, levelRequiment);
        return;
    }
    if (EventUnLockLicense) EventUnLockLicense(money, licenseKey);
    SetShopNotification(kNewProductsUnlocked);
}

// Shares its check with the decorations, so a refused section gives the same messages.
void ManagerContent::UnLockGrowth(Domain::Money money, int keyGrowth, int levelRequiment) {
    // Bought without a word: the window closes and the store shows the wall opening.
    if (IsCanBuyDecorItem(money, levelRequiment) && EventUnLockGrowth) EventUnLockGrowth(money, keyGrowth);
}

void ManagerContent::RefreshItemUIWithLicense(const std::vector<std::string>& licenseActive) {
    parentLicenses->RefreshItemUIActive(licenseActive);
}

void ManagerContent::RefreshItemUIWithGrowth(const std::vector<int>& growthActive) {
    parentGrowth->RefreshItemUIActive(growthActive);
}

void ManagerContent::RefreshItemUIWithHiring() { parentHiring->RefreshItemUIActive(); }

void ManagerContent::RefreshItemUIWithDecorationItem(const std::vector<std::string>& decorationItemActive) {
    // The buttons are set against the current styles, so without them the list is left as it is.
    if (!EventGetDataDecorTex) return;
    parentDecoration->UpdateDecorationList();
    parentDecoration->RefreshBtnPurchase(decorationItemActive, EventGetDataDecorTex());
}

void ManagerContent::BuyDecorItems(const std::vector<std::shared_ptr<Domain::ItemBuyInStore>>& lines) {
    if (EventBuyDecorItems) EventBuyDecorItems(lines);
}

void ManagerContent::OpenPreviewDecorationTexture(const Config::DecorationItemData& data) {
    if (EventShowDecorPreview) EventShowDecorPreview(data);
}

// This does more than test: a refusal also puts up its message, so call it once for a tap and not
// to probe quietly. With no check bound it returns false without a message.
bool ManagerContent::IsCanBuyDecorItem(Domain::Money money, int levelRequiment) {
    if (!EventIsCanUnLockWithCondition) return false;
    if (EventIsCanUnLockWithCondition(money, levelRequiment)) return true;
    Refuse(money, levelRequiment);
    return false;
}

}  // namespace Game::UI::Shop
