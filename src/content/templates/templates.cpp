// The suppliers: each kind's template is built on first ask and kept, so the pools and the level share one per
// kind for the run. Boxes of pieces of one size share a template, and so one pool.
#include "content/templates/templates.h"

#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "content/models/decorations.h"
#include "content/models/furniture.h"
#include "content/models/products.h"
#include "content/templates/templates_parts.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"

namespace content::templates {

namespace {

using detail::DecorationItemType;
using detail::FurnitureType;
using detail::ProductType;

class TemplateStore {
public:
    TemplateStore(engine::Node& storage, std::shared_ptr<const Game::Config::ProductConfig> products,
                  std::shared_ptr<const Game::Config::FurnitureConfig> furniture)
        : _storage(&storage), _products(std::move(products)), _furniture(std::move(furniture)) {}

    engine::Node* Product(ProductType type) {
        if (!_products || !_products->GetProductData(type)) return nullptr;
        return Cached(_product, type, [&](engine::Node& at) { return detail::ProductTemplate(at, type, *_products); });
    }
    engine::Node* ProductBox(ProductType type) {
        if (!_products || !_products->GetProductData(type)) return nullptr;
        PaintBoxPrintsOnce();
        return Cached(_productBox, type,
                      [&](engine::Node& at) { return detail::ProductBoxTemplate(at, type, *_products); });
    }
    engine::Node* Furniture(FurnitureType type) {
        if (!Known(type)) return nullptr;
        return Cached(_furniturePiece, type,
                      [&](engine::Node& at) { return detail::FurnitureTemplate(at, type, _products, *_furniture); });
    }
    engine::Node* FurnitureBox(FurnitureType type) {
        if (!Known(type)) return nullptr;
        return PieceBox(detail::FurnitureBoxSize(type), "FurnitureBox");
    }
    engine::Node* Decoration(DecorationItemType type) {
        if (!Placeable(type)) return nullptr;
        return Cached(_decoration, type, [&](engine::Node& at) { return detail::DecorationTemplate(at, type); });
    }
    engine::Node* DecorationBox(DecorationItemType type) {
        if (!Placeable(type)) return nullptr;
        return PieceBox(detail::DecorationBoxSize(type), "DecorationBox");
    }

private:
    using SizeKey = std::tuple<int, int, int>;  // millimetres

    // A kind of furniture the content models and the catalogue sells.
    bool Known(FurnitureType type) const {
        return _products && _furniture && _furniture->GetFurnitureData(type) &&
               !content::models::FurnitureRacks(type).empty();
    }
    static bool Placeable(DecorationItemType type) {
        for (DecorationItemType placed : content::models::PlaceableDecorations())
            if (placed == type) return true;
        return false;
    }

    // The pools ask for every product's box in a row: their prints are painted together on the first ask.
    void PaintBoxPrintsOnce() {
        if (_boxPrintsPainted) return;
        _boxPrintsPainted = true;
        std::vector<std::pair<ProductType, int>> boxes;
        for (const auto& [type, row] : _products->GetProductDataDict())
            if (type != ProductType::None && row.CountItem > 0) boxes.emplace_back(type, row.CountItem);
        try {
            content::models::PaintBoxPrints(boxes);
        } catch (const std::exception& e) {
            engine::CurrentLog().Error("box prints: {}", e.what());  // each box paints its own print then
        }
    }

    engine::Node* PieceBox(engine::Vec3 size, const char* name) {
        const SizeKey key{int(std::lround(size.x * 1000)), int(std::lround(size.y * 1000)),
                          int(std::lround(size.z * 1000))};
        return Cached(_pieceBox, key, [&](engine::Node& at) { return detail::PieceBoxTemplate(at, size, name); });
    }

    struct Kept {
        engine::Weak<engine::Node> node;
        bool failed = false;
    };

    // The kept template of `key`, built under the storage when there is none (or it was destroyed). None once the
    // storage is gone, or when the build failed (logged once: a broken model must not stop the store opening).
    template <class K>
    engine::Node* Cached(std::map<K, Kept>& cache, const K& key,
                         const std::function<engine::Node*(engine::Node&)>& build) {
        Kept& kept = cache[key];
        if (engine::Node* node = kept.node.Get()) return node;
        engine::Node* storage = _storage.Get();
        if (!storage || kept.failed) return nullptr;
        try {
            kept.node = engine::Weak<engine::Node>(build(*storage));
        } catch (const std::exception& e) {
            engine::CurrentLog().Error("pool template: {}", e.what());
        }
        kept.failed = !kept.node;
        return kept.node.Get();
    }

    engine::Weak<engine::Node> _storage;
    std::shared_ptr<const Game::Config::ProductConfig> _products;
    std::shared_ptr<const Game::Config::FurnitureConfig> _furniture;
    std::map<ProductType, Kept> _product, _productBox;
    std::map<FurnitureType, Kept> _furniturePiece;
    std::map<DecorationItemType, Kept> _decoration;
    std::map<SizeKey, Kept> _pieceBox;
    bool _boxPrintsPainted = false;
};

}  // namespace

Game::Level::Modules::GOPoolModuleView::Templates MakePoolTemplates(
    engine::Node& storage, std::shared_ptr<const Game::Config::ProductConfig> products,
    std::shared_ptr<const Game::Config::FurnitureConfig> furniture) {
    auto store = std::make_shared<TemplateStore>(storage, std::move(products), std::move(furniture));
    Game::Level::Modules::GOPoolModuleView::Templates templates;
    templates.product = [store](ProductType type) { return store->Product(type); };
    templates.productBox = [store](ProductType type) { return store->ProductBox(type); };
    templates.furniture = [store](FurnitureType type) { return store->Furniture(type); };
    templates.furnitureBox = [store](FurnitureType type) { return store->FurnitureBox(type); };
    templates.decoration = [store](DecorationItemType type) { return store->Decoration(type); };
    templates.decorationBox = [store](DecorationItemType type) { return store->DecorationBox(type); };
    return templates;
}

}  // namespace content::templates
