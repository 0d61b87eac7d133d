// The market price notice's view: one line per product whose market price was rolled, with its picture, name,
// the old price in grey and the new one in green when it rose or red when it did not, with an arrow.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/domain/save_records.h"
#include "hud/base/base_hud.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Config {
class ProductConfig;
}

namespace Game::UI::Hud {

// One line of the notice.
class ItemMarketPrice final : public engine::ComponentOf<ItemMarketPrice> {
public:
    using IconLookup = std::function<std::shared_ptr<engine::Sprite>(const std::string& icon)>;

    engine::Weak<engine::Image> _icon;
    engine::Weak<engine::Label> _txtNameProduct;
    engine::Weak<engine::Label> _txtCurPrice;     // the old market price
    engine::Weak<engine::Label> _txtMarketPrice;  // the new one
    engine::Weak<engine::Node> _arrowUp, _arrowDown;
    IconLookup iconOf;  // the product's picture by its configured icon name; set by the content

    void Setup(const Domain::MarketPriceModel& model, const Config::ProductConfig& products);
    void RemapReferences(const engine::CloneMap& map) override;
};

class MarketPriceNotiHudView final : public engine::ComponentOf<MarketPriceNotiHudView, BaseHud> {
public:
    engine::Weak<ItemIPointBtn> _btnClose;
    engine::Weak<ItemMarketPrice> _itemTemplate;  // inactive
    engine::Weak<engine::Node> _root;             // the lines' parent

    ItemIPointBtn* BtnClose() const { return _btnClose.Get(); }
    // Replaces every line with one per entry, in list order.
    void ShowInfo(const Domain::RecordList<Domain::MarketPriceModel>& list, const Config::ProductConfig& products);
    std::vector<ItemMarketPrice*> Items() const;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Game::UI::Hud
