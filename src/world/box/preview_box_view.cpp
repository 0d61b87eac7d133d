/*
 * Fills and places two panels that describe a product box, one for a loose box and one for a held
 * box. ShowInfo turns a box's saved model into an icon, a name and a count, and remembers the box
 * and the level; Update then uses those two each frame to scale, turn and move the information
 * panel. ShowInfoHold works without Update: it makes its panel a child of the box, which carries
 * it along. IsHolding on the box view decides which panel applies, so callers set that flag before
 * they call.
 */
#include "world/box/preview_box_view.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/domain/save_records.h"
#include "world/box/product_box_view.h"
#include "world/level/level_view.h"

namespace Game::Level::Entity {

// Update does the placing of the information panel, so the component has to ask for the per-frame
// callback.
PreviewBoxView::PreviewBoxView() { WantCallbacks(engine::kUpdate); }

// Copies the authored references but leaves _levelView and _productBoxView empty, so a clone
// follows no box until its own ShowInfo or ShowInfoHold call. A new authored field has to be added
// to this list by hand, or clones will lack it.
PreviewBoxView::PreviewBoxView(const PreviewBoxView& other)
    : engine::ComponentOf<PreviewBoxView>(other),
      parentInfo(other.parentInfo),
      canvasInfo(other.canvasInfo),
      verticalLayoutGroupHold(other.verticalLayoutGroupHold),
      productIcon(other.productIcon),
      txtProductName(other.txtProductName),
      txtProductBoxRemain(other.txtProductBoxRemain),
      parentInfoHold(other.parentInfoHold),
      txtProductBoxHoldRemain(other.txtProductBoxHoldRemain),
      spriteEmptyBox(other.spriteEmptyBox),
      spriteEmptyTray(other.spriteEmptyTray),
      spriteByName(other.spriteByName) {}

// After the copy the weak references still name the original's nodes and widgets; each is passed
// through the map to reach the clone's own. The sprites and the lookup function are shared between
// clones and need no remapping. A new authored node or widget reference belongs here as well as in
// the copy constructor.
void PreviewBoxView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(parentInfo);
    map.Remap(canvasInfo);
    map.Remap(verticalLayoutGroupHold);
    map.Remap(productIcon);
    map.Remap(txtProductName);
    map.Remap(txtProductBoxRemain);
    map.Remap(parentInfoHold);
    map.Remap(txtProductBoxHoldRemain);
}

// Both panels start hidden, whatever state they were authored in.
void PreviewBoxView::Start() {
    if (engine::Node* info = parentInfo.Get()) info->SetActive(false);
    if (engine::Node* hold = parentInfoHold.Get()) hold->SetActive(false);
}

// With no lookup function set the icon is null, and the caller passes that on to the image.
std::shared_ptr<engine::Sprite> PreviewBoxView::Icon(const std::string& name) const {
    return spriteByName ? spriteByName(name) : nullptr;
}

void PreviewBoxView::ShowInfo(bool isShow, const Domain::ProductBoxModel& model, LevelView& levelView,
                              ProductBoxView& productBoxView) {
    engine::Node* info = parentInfo.Get();
    if (!isShow) {
        if (info) info->SetActive(false);
        return;
    }
    // Kept for Update, which reads the box's pose and the level's camera through these weak
    // references and does nothing once either is gone.
    _levelView = &levelView;
    _productBoxView = &productBoxView;

    // An emptied box keeps its type, so the count and not the type tells full from empty. A
    // product box with 0 left still finds its row, but shows "Empty" with the tray or box sprite.
    const bool full = model.ProductRemain > 0;
    bool found = false;
    std::shared_ptr<engine::Sprite> icon;
    std::string name;
    // The three types are tried in a fixed order, and the first one that is not None decides the
    // row; a product type therefore wins over the other two.
    if (model.ProductType != ProductType::None) {
        const Config::ProductData* row = Config::ProductConfig::Load()->GetProductData(model.ProductType);
        if (row) {
            found = true;
            if (full) {
                icon = Icon(row->Icon);
                name = row->Name;
            } else {
                icon = row->StorageType == Config::StorageType::Vegetables_Rack ? spriteEmptyTray : spriteEmptyBox;
                name = "Empty";
            }
        }
    } else if (model.FurnitureType != Config::FurnitureType::None) {
        const Config::FurnitureData* row = Config::FurnitureConfig::Load()->GetFurnitureData(model.FurnitureType);
        if (row) {
            found = true;
            icon = full ? Icon(row->Icon) : spriteEmptyBox;
            name = full ? row->Name : "Empty";
        }
    } else if (model.DecorationItemType != Config::DecorationItemType::None) {
        const Config::DecorationItemData* row =
            Config::DecorationItemConfig::Load()->GetDecorationItemData(model.DecorationItemType);
        if (row) {
            found = true;
            icon = full ? Icon(row->Icon) : spriteEmptyBox;
            name = full ? row->Name : "Empty";
        }
    }
    if (found) SetInfoProductBox(model, std::move(icon), name);

    const bool hasContent = model.ProductType != ProductType::None ||
                            model.FurnitureType != Config::FurnitureType::None ||
                            model.DecorationItemType != Config::DecorationItemType::None;
    if (info) info->SetActive(hasContent);
}

void PreviewBoxView::SetInfoProductBox(const Domain::ProductBoxModel& model, std::shared_ptr<engine::Sprite> icon,
                                       const std::string& name) {
    if (engine::Image* image = productIcon.Get()) image->SetSprite(std::move(icon));
    if (engine::Label* label = txtProductName.Get())
        if (label->Text() != name) label->SetText(name);
    if (engine::Label* label = txtProductBoxRemain.Get()) label->SetText(fmt::format("{}", model.ProductRemain));
}

std::string PreviewBoxView::HoldText(int remain) {
    return fmt::format("Box: {} {}", remain, remain > 1 ? "items" : "item");
}

void PreviewBoxView::ShowInfoHold(bool isShow, const Domain::ProductBoxModel& model, LevelView& levelView,
                                  ProductBoxView& productBoxView) {
    engine::Node* hold = parentInfoHold.Get();
    if (!hold) return;
    // A box that is not held, or that holds furniture or a decoration, takes the hiding path even
    // when isShow is true. The panel is moved back under the level first, so that it no longer
    // depends on the box's node.
    if (!(isShow && model.ProductType != ProductType::None && productBoxView.IsHolding)) {
        hold->SetParent(&levelView.GetNode(), true);
        hold->SetActive(false);
        return;
    }
    _productBoxView = &productBoxView;
    const std::string text = HoldText(model.ProductRemain);
    hold->SetParent(&productBoxView.GetNode(), true);
    hold->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    // Placed only when the panel comes up. While it stays active, later calls just refresh the
    // text and the rotation.
    if (!hold->ActiveSelf()) {
        // The top front edge of the box.
        engine::Vec3 edge(0);
        // The edge is in the box's local space. With a collider size of (0.6, 0.4, 0.5) and a
        // centre height of 0.2, it is (0, 0.4, 0.25). Without a box collider the panel sits at the
        // box's origin.
        if (auto* box = dynamic_cast<engine::BoxCollider*>(productBoxView.Collider()))
            edge = {0, box->Size().y * 0.5f + box->Center().y, box->Size().z * 0.5f};
        hold->SetLocalPosition(edge);
    }
    // An unchanged text leaves both label and layout alone; the group is switched off and on only
    // after the text has changed.
    if (engine::Label* label = txtProductBoxHoldRemain.Get(); label && label->Text() != text) {
        label->SetText(text);
        if (engine::LayoutGroup* layout = verticalLayoutGroupHold.Get()) {
            layout->SetEnabled(false);
            layout->SetEnabled(true);
        }
    }
    hold->SetActive(true);
}

// Works in bands rather than as one curve: 0.5 gives 0.2, 1.5 gives 0.5, 3 gives 3 * 0.25 = 0.75,
// and 8 gives 1.
float PreviewBoxView::ScaleForDistance(float d) {
    if (d < 1) return 0.2f;
    if (d > 1 && d <= 2) return 0.5f;
    if (d > 2 && d < 5) return d * 0.25f;
    return 1;
}

void PreviewBoxView::Update() {
    ProductBoxView* box = _productBoxView.Get();
    engine::Node* info = parentInfo.Get();
    // The information panel belongs to loose boxes only, so a held box, or a hidden panel, costs
    // no further work.
    if (!box || box->IsHolding || !info || !info->ActiveInHierarchy()) return;
    LevelView* level = _levelView.Get();
    engine::Camera* camera = level ? level->MainCamera() : nullptr;
    if (!camera) return;
    const engine::Node& eye = camera->GetNode();
    if (engine::Node* canvas = canvasInfo.Get())
        canvas->SetLocalScale(engine::Vec3(ScaleForDistance(glm::distance(info->Position(), eye.Position()))));
    // The target is the panel's own position plus the camera's forward direction, so only the
    // direction counts. The panel ends up parallel to the view instead of pointing at the camera,
    // and moving it below does not spoil the rotation.
    info->LookAt(info->Position() + eye.Forward(), eye.Up());
    const engine::Vec3 at = box->GetNode().Position();
    const engine::Collider* collider = box->Collider();
    // Extents are half sizes, hence the doubling: a box at height 0.1 with a vertical extent of
    // 0.2 puts the panel at 0.5. Without a collider the panel sits at the box's position.
    const float height = collider ? collider->GetBounds().extents.y * 2 : 0;
    info->SetPosition({at.x, at.y + height, at.z});
}

}  // namespace Game::Level::Entity
