// The scene side of one rack level: its slot points, the price tag in front of it (badge with price text and
// product icon, the tag's two looks and warning sign, the hook of the set-price arrow) and how high it sits. The
// content lays these out and fills the references; the rack's own item takes taps and looks, and so does the tag's.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "world/entity/entity_view.h"

namespace engine {
class Image;
class Label;
class Material;
class Node;
struct Sprite;
}  // namespace engine

namespace Game::Level::Entity {

class ItemView;
class ProductSlotView;

// Which reach a customer uses to take from the rack.
enum class ShelfRackPosition { High = 0, Mid = 1, Low = 2 };

class ShelfRackView final : public engine::ComponentOf<ShelfRackView, EntityView> {
public:
    // The sprite of a product's icon by its configured name; none when there is no such icon.
    using IconLookup = std::function<std::shared_ptr<engine::Sprite>(const std::string& icon)>;

    ShelfRackView() { entityType = Entity::EntityType::Rack; }

    // ---- authored (all optional but the slot view)
    engine::Weak<Entity::ProductSlotView> productSlotView;
    engine::Weak<engine::Label> priceText;
    engine::Weak<engine::Node> priceTag;  // the tag's object; where the tutorial points
    engine::Weak<engine::Image> avatar;   // the product's icon on the badge
    engine::Weak<engine::Node> canVas;    // the badge
    engine::Weak<ItemView> priceTagItemView;
    ShelfRackPosition shelfRackPosition = ShelfRackPosition::Mid;
    engine::Weak<engine::Node> arrowContainer;
    std::shared_ptr<engine::Material> normalPriceTag;
    std::shared_ptr<engine::Material> highPriceTag;
    engine::Weak<engine::Node> warning;
    IconLookup iconOf;

    Entity::ProductSlotView* ProductSlotView() const { return productSlotView.Get(); }
    engine::Label* PriceText() const { return priceText.Get(); }
    ItemView* PriceTagItemView() const { return priceTagItemView.Get(); }
    ShelfRackPosition RackPosition() const { return shelfRackPosition; }
    engine::Node* ArrowContainer() const { return arrowContainer.Get(); }
    engine::Node* Warning() const { return warning.Get(); }
    engine::Node* PriceTag() const { return priceTag.Get(); }

    // Sets the price text; nothing without a label.
    void SetPriceText(const std::string& text);
    // Shows the badge with `icon`, or hides badge and icon when there is none.
    void ShowAvatar(const std::shared_ptr<engine::Sprite>& icon);
    // The icon named `icon` through iconOf; none without a lookup.
    std::shared_ptr<engine::Sprite> FindIcon(const std::string& icon) const;
    // The tag's high-price look with the warning sign, or its normal look; nothing when it has that look already.
    void SetColorPriceTag(bool isHighPrice);
    // The tag's look is the high-price one.
    bool IsHighPriceTag() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // In place of the entity view's step: the item views come with the template.
    void Awake() override;
};

}  // namespace Game::Level::Entity
