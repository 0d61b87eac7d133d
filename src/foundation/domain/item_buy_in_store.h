// One order line of the shop: what kind of item, its display name, how many boxes or pieces, the price of the whole
// line and the item's configuration key. Queued for delivery and kept in the day's order list.
#pragma once

#include <string>

#include "foundation/domain/money.h"

namespace Game::Domain {

enum class TypeItemBuy { Product, Furniture, Decoration };

struct ItemBuyInStore {
    Domain::TypeItemBuy TypeItemBuy = Domain::TypeItemBuy::Product;
    std::string NameProduct;
    int AmountItem = 0;  // boxes of a product, pieces of furniture or decorations
    Money Price;
    std::string KeyCodeItem;  // ProductData, FurnitureData or decoration KeyCode

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("TypeItemBuy", s.TypeItemBuy);
        v("NameProduct", s.NameProduct);
        v("AmountItem", s.AmountItem);
        v("Price", s.Price);
        v("KeyCodeItem", s.KeyCodeItem);
    }
};

}  // namespace Game::Domain
