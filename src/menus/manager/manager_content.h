// The shop window's Manager tab: licences, store sections, decorations and hiring behind four sub-tabs. The tab changes
// no saved data itself: a row's request goes to the shop window through the events below, and the tab turns the answers
// into messages on the window's message bar ("Not enough store level!", "Not enough money!").
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/staff_config.h"
#include "foundation/domain/item_buy_in_store.h"
#include "foundation/domain/money.h"
#include "menus/shop/shop_content.h"

namespace engine {
class RectTransform;
}
namespace Game::Config {
class GrowthConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::UI {
class ItemTagBtn;
}

namespace Game::UI::Shop {

class MDecoration;
class MGrowthUI;
class MHiring;
class MLicensesUI;

class ManagerContent final : public engine::ComponentOf<ManagerContent>, public IShopContent {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSoundVolume = 0.7f;

    ManagerContent();
    ManagerContent(const ManagerContent& other);
    ~ManagerContent() override;

    // ---- set in the scene
    engine::Weak<ItemTagBtn> tagLicenses, tagGrowth, tagDecoration, tagHiring;
    std::unique_ptr<MLicensesUI> parentLicenses;
    std::unique_ptr<MGrowthUI> parentGrowth;
    std::unique_ptr<MDecoration> parentDecoration;
    std::unique_ptr<MHiring> parentHiring;

    // ---- bound by the shop window
    std::function<bool(Domain::Money, int)> EventIsCanUnLockWithCondition;
    // 2: the store level is short; 1: the cash is short; 0: neither.
    std::function<int(Domain::Money, int)> EventWhatIsNotEnough;
    std::function<void(Domain::Money, Config::LicenseKey)> EventUnLockLicense;
    std::function<void(Domain::Money, int)> EventUnLockGrowth;
    std::function<void(Config::HiringType)> EventCreateStaff;
    std::function<int()> EventGetCurrentLevelStore;
    // The current floor, wall and ceiling style keys.
    std::function<std::vector<std::string>()> EventGetDataDecorTex;
    // The owned style keys.
    std::function<std::vector<std::string>()> EventGetDecorationActive;
    std::function<void(const std::vector<std::shared_ptr<Domain::ItemBuyInStore>>&)> EventBuyDecorItems;
    std::function<void(const Config::DecorationItemData&)> EventShowDecorPreview;
    std::function<void()> OnCallBackActive = [] {};  // the slide-in ended; replaced before each activation
    std::function<void()> OnCallBackOpenBank = [] {};

    // ---- the tab interface
    void InitLoadContent(const DataConfigScriptsTable& config) override;
    void ResetVisual() override;
    void OnActiveContent(bool isActive) override;

    void InitLoad(const DataConfigScriptsTable& config);
    // Releases every sub-tab button but `pressed`.
    void RefreshBtnTag(const ItemTagBtn* pressed);
    void OnClickLicensesTag();
    void OnClickGrowthTag();
    void OnClickDecorationTag();
    void OnClickHiringTag();

    // ---- the rows' requests
    void UnLockLicense(Domain::Money money, Config::LicenseKey licenseKey, int levelRequiment);
    void UnLockGrowth(Domain::Money money, int keyGrowth, int levelRequiment);
    void RefreshItemUIWithLicense(const std::vector<std::string>& licenseActive);
    void RefreshItemUIWithGrowth(const std::vector<int>& growthActive);
    void RefreshItemUIWithHiring();
    // Owned rows first, then the buttons against the current styles; only once the window has bound the styles.
    void RefreshItemUIWithDecorationItem(const std::vector<std::string>& decorationItemActive);
    // A decoration row places its pieces, or asks for a style's preview.
    void BuyDecorItems(const std::vector<std::shared_ptr<Domain::ItemBuyInStore>>& lines);
    void OpenPreviewDecorationTexture(const Config::DecorationItemData& data);
    // Ends tutorial extra step 21 when it is the current one (the decoration list has slid in).
    void CheckFinishTut21();
    // The checks of a purchase: true when it may go ahead, else the refusal is said and false.
    bool IsCanBuyDecorItem(Domain::Money money, int levelRequiment);

    const Config::ProductConfig* ProductConfig() const { return _productConfig; }
    const Config::GrowthConfig* GrowthConfig() const { return _scriptsTableGrowth; }
    ItemTagBtn* TabHiring() const { return tagHiring.Get(); }
    ItemTagBtn* TabDecoration() const { return tagDecoration.Get(); }
    MDecoration& GetParentDecoration() const { return *parentDecoration; }
    MLicensesUI& Licenses() const { return *parentLicenses; }
    MGrowthUI& Growth() const { return *parentGrowth; }
    MHiring& GetParentHiring() const { return *parentHiring; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Shows `list`, hides the other three, releases the other buttons and plays the button sound.
    void ShowOnly(const ItemTagBtn* pressed, int list);
    // The common refusal: asks what is short and says so.
    void Refuse(Domain::Money money, int levelRequiment);

    std::vector<engine::Weak<ItemTagBtn>> lstBtnTag;
    engine::Weak<engine::RectTransform> rectTransformCurrent;
    float width = 0;
    const Config::ProductConfig* _productConfig = nullptr;
    const Config::GrowthConfig* _scriptsTableGrowth = nullptr;
    engine::Tween SequenceOff, _slideIn;
};

}  // namespace Game::UI::Shop
