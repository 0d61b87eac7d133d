// The two lists of the store tab: product rows and furniture rows, each under its own sliding rectangle. The row
// template is itself the first row; the others are copies of it under `containerCreate`, made once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class CloneMap;
class Node;
class RectTransform;
}  // namespace engine
namespace Game::Config {
class FurnitureConfig;
class ProductConfig;
}  // namespace Game::Config

namespace Game::UI::Shop {

class StoreContent;
class ItemProductUI;
class ItemFurnitureUI;

// Slides a list in from above (true) or out to above, deactivating it at the end (false).
class SlidingList {
public:
    engine::Weak<engine::RectTransform> rectTransform;
    engine::Weak<engine::Node> containerCreate;

    void OnActive(bool active);
    bool IsShown() const;

protected:
    void TakeHeight();
    void Remap(const engine::CloneMap& map);

    engine::Tween SequenceOff;
    float height = 0;
};

class MProductUI final : public SlidingList {
public:
    engine::Weak<ItemProductUI> itemProduct;

    // Keeps the tab and the catalogue, takes the list's height and builds the rows.
    void InitLoadProperties(StoreContent& storeContent, const Config::ProductConfig* config);
    // One row per product the catalogue starts with, in its order.
    void CreateListItemProduct();
    // A copy of the template under `containerCreate`; none without a template.
    ItemProductUI* CreateItemProductUI();
    // Fills the rows from the front of the catalogue ordered by licence: owned products first, unlocked; the
    // rest locked. Lights the dots of the new products among the owned ones.
    void RefreshItemUIActive(const std::vector<std::string>& licenseKeys, const std::vector<std::string>* productNew);
    std::vector<ItemProductUI*> LstItemProduct() const;
    void RemapReferences(const engine::CloneMap& map);

private:
    std::vector<engine::Weak<ItemProductUI>> lstItemProduct;
    const Config::ProductConfig* _productConfig = nullptr;
    StoreContent* _storeContent = nullptr;  // the tab that holds this list
};

class MFurnitireUI final : public SlidingList {
public:
    engine::Weak<ItemFurnitureUI> itemFurnitire;

    void InitLoadProperties(StoreContent& storeContent, const Config::FurnitureConfig* config);
    void CreateListItemFurniture(const Config::FurnitureConfig& config);
    ItemFurnitureUI* CreateItemFurnitureUI();
    std::vector<ItemFurnitureUI*> LstItemFurnitire() const;
    void RemapReferences(const engine::CloneMap& map);

private:
    std::vector<engine::Weak<ItemFurnitureUI>> lstItemFurnitire;
    StoreContent* _storeContent = nullptr;
};

}  // namespace Game::UI::Shop
