/*
 * Builds the two row lists of the store tab, refills the product rows by owned licence, and slides
 * either list in or out. InitLoadProperties has to come first: it stores the tab the rows need,
 * measures the list and creates the rows, the template being the first. Later refreshes reuse
 * those rows and only change what they show. The rows are held weakly, so a refresh works on those
 * still in the scene.
 */
#include "menus/store/store_lists.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "hud/indicator/notification_controller.h"
#include "menus/store/item_furniture_ui.h"
#include "menus/store/item_product_ui.h"
#include "menus/store/store_content.h"
#include "menus/store/store_gates.h"
#include "menus/tabs/list_rows.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

namespace {

using Rows::CopyRow;
using Rows::DropCopies;
using Rows::Live;

constexpr float kSlideSeconds = 0.3f;

}  // namespace

// ---- slides

void SlidingList::TakeHeight() {
    if (engine::RectTransform* rect = rectTransform.Get()) height = rect->Size().y;
}

bool SlidingList::IsShown() const { return rectTransform && rectTransform->GetNode().ActiveSelf(); }

void SlidingList::OnActive(bool active) {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    // Zero means not measured yet, so a list shown before InitLoadProperties still gets its slide
    // distance here.
    if (height <= 0) TakeHeight();
    if (active) {
        // A slide out still running would deactivate the node when it completes, hiding the list
        // that is just being shown.
        SequenceOff.Kill();
        rect->GetNode().SetActive(true);
        // Every slide in starts from a full height above, wherever the last slide left the list,
        // and ends at y 0.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, height});
        engine::To<engine::Vec2>(
            *rect, [rect] { return rect->AnchoredPosition(); },
            [rect](engine::Vec2 v) { rect->SetAnchoredPosition(v); }, {rect->AnchoredPosition().x, 0}, kSlideSeconds);
        return;
    }
    // The completion looks the rectangle up again through this weak reference, so one destroyed in
    // the meantime is left alone.
    engine::Weak<engine::RectTransform> weak(rect);
    SequenceOff = engine::To<engine::Vec2>(
                      *rect, [rect] { return rect->AnchoredPosition(); },
                      [rect](engine::Vec2 v) { rect->SetAnchoredPosition(v); }, {rect->AnchoredPosition().x, height},
                      kSlideSeconds)
                      .SetEase(engine::Ease::OutSine)
                      .OnComplete([weak] {
                          if (engine::RectTransform* r = weak.Get()) r->GetNode().SetActive(false);
                      });
}

void SlidingList::Remap(const engine::CloneMap& map) {
    map.Remap(rectTransform);
    map.Remap(containerCreate);
}

// ---- products

void MProductUI::InitLoadProperties(StoreContent& storeContent, const Config::ProductConfig* config) {
    _storeContent = &storeContent;
    _productConfig = config;
    TakeHeight();
    CreateListItemProduct();
}

ItemProductUI* MProductUI::CreateItemProductUI() { return CopyRow(itemProduct, containerCreate); }

void MProductUI::CreateListItemProduct() {
    // This also clears the list, which the loop relies on: an empty list is how it knows that the
    // template is still free. With three starting products, the first takes the template and the
    // other two get copies.
    DropCopies(lstItemProduct, itemProduct);
    if (!_productConfig || !_storeContent) return;
    for (const auto& entry : _productConfig->GetProductDataDict()) {
        if (!entry.Value.IsInit) continue;
        ItemProductUI* row = lstItemProduct.empty() ? itemProduct.Get() : CreateItemProductUI();
        // No row means the template or its copy is missing, so the remaining products would fail
        // too and the build ends.
        if (!row) return;
        lstItemProduct.emplace_back(row);
        row->InitLoad(*_storeContent, entry.Value);
    }
}

void MProductUI::RefreshItemUIActive(const std::vector<std::string>& licenseKeys,
                                     const std::vector<std::string>* productNew) {
    if (!_productConfig) return;
    std::vector<const Config::ProductData*> ordered;
    // Every product is taken here, not just those with IsInit that got a row, so there can be more
    // products than rows.
    for (const auto& entry : _productConfig->GetProductDataDict()) ordered.push_back(&entry.Value);
    // The stable sort keeps catalogue order among products of the same licence, so rows do not
    // swap places between refreshes.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->LicenseKey < b->LicenseKey; });
    std::vector<const Config::ProductData*> owned, others;
    for (const auto* data : ordered) {
        // Owned licences arrive as names, so the product's licence is turned into its name before
        // the search.
        const bool has = std::find(licenseKeys.begin(), licenseKeys.end(),
                                   Core::EnumUtils::GetName(data->LicenseKey)) != licenseKeys.end();
        (has ? owned : others).push_back(data);
    }
    auto* dots = NotificationController::Instance();
    auto& anchors = Managers::GameManager::TutAnchors();
    const std::vector<ItemProductUI*> rows = LstItemProduct();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ItemProductUI& row = *rows[i];
        // With 3 owned products, 4 others and 5 rows, rows 0 to 2 show the owned ones, rows 3 and
        // 4 show others[0] and others[1], and the last two products get no row.
        if (i < owned.size()) {
            row.RefreshNewData(*owned[i]);
            row.ActiveLockContainer(false);
            const std::string& name = owned[i]->Name;
            if (dots && row.GetIndicatorView() && productNew && !productNew->empty() &&
                std::find(productNew->begin(), productNew->end(), name) != productNew->end())
                dots->ON_CHANGED.Invoke(row.GetIndicatorView(), true, true);
            // The anchor is filled only while empty, so the first matching owned row keeps it
            // through later refreshes.
            if (!anchors.Tut_BtnAddToCart && IsTutorialTarget(name)) anchors.Tut_BtnAddToCart = row.GetRectBtnAdd();
        } else if (i - owned.size() < others.size()) {
            row.RefreshNewData(*others[i - owned.size()]);
        }
    }
}

std::vector<ItemProductUI*> MProductUI::LstItemProduct() const { return Live(lstItemProduct); }

void MProductUI::RemapReferences(const engine::CloneMap& map) {
    Remap(map);
    map.Remap(itemProduct);
    // The first entry is the template itself, held in a second reference, so it needs its own
    // remap besides itemProduct.
    for (auto& row : lstItemProduct) map.Remap(row);
}

// ---- furniture

void MFurnitireUI::InitLoadProperties(StoreContent& storeContent, const Config::FurnitureConfig* config) {
    _storeContent = &storeContent;
    TakeHeight();
    // The catalogue is used only while building and is not kept, unlike the product list's, which
    // every refresh reads again.
    if (config) CreateListItemFurniture(*config);
}

ItemFurnitureUI* MFurnitireUI::CreateItemFurnitureUI() { return CopyRow(itemFurnitire, containerCreate); }

void MFurnitireUI::CreateListItemFurniture(const Config::FurnitureConfig& config) {
    DropCopies(lstItemFurnitire, itemFurnitire);
    if (!_storeContent) return;
    for (const auto& entry : config.GetFurnitureDict()) {
        if (!entry.Value.IsInit) continue;
        ItemFurnitureUI* row = lstItemFurnitire.empty() ? itemFurnitire.Get() : CreateItemFurnitureUI();
        if (!row) return;
        lstItemFurnitire.emplace_back(row);
        row->InitLoad(*_storeContent, entry.Value);
    }
}

std::vector<ItemFurnitureUI*> MFurnitireUI::LstItemFurnitire() const { return Live(lstItemFurnitire); }

void MFurnitireUI::RemapReferences(const engine::CloneMap& map) {
    Remap(map);
    map.Remap(itemFurnitire);
    for (auto& row : lstItemFurnitire) map.Remap(row);
}

}  // namespace Game::UI::Shop
