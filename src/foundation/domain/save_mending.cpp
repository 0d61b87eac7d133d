// Puts right the values of a save that no game produces, so that the store rebuilt from it cannot be asked to spawn a
// billion products or a kind of shelf that does not exist.
#include <algorithm>
#include <limits>

#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/save_file.h"

namespace Game::Domain {

namespace {

// An enumeration read from a number can hold a value with no enumerator, so it is looked up among
// the listed entries.
template <class E>
bool Known(E value) {
    const auto& entries = Core::EnumNames<E>::kEntries;
    return std::any_of(entries.begin(), entries.end(), [value](const auto& entry) { return entry.first == value; });
}

// Applies the corrections and keeps the tally. Every change passes through Note, so the count and
// the first description cannot miss one.
class Mender {
public:
    explicit Mender(std::string* first) : _first(first) {}
    int Count() const { return _count; }

    // A count below 0 or above `max` is put within.
    void Range(int& value, int max, const char* what) {
        // Both limits are allowed values. With a maximum of 1000, -5 becomes 0 and 1500 becomes
        // 1000.
        if (value >= 0 && value <= max) return;
        Note(what, value);
        value = value < 0 ? 0 : max;
    }
    template <class T>
    void Put(T& field, T value, const char* what) {
        // Noted before the overwrite, so that the log shows the value found in the save.
        Note(what, static_cast<long long>(field));
        field = value;
    }
    // Drops the records for which `bad` gives the name of what is wrong.
    template <class T, class F>
    void Drop(RecordList<T>& list, F bad) {
        if (!list) return;
        // `bad` returns null for a record to keep. Entries must not be null, because each is
        // dereferenced.
        std::erase_if(*list, [&](const std::shared_ptr<T>& record) {
            const char* what = bad(*record);
            // A dropped record counts as one change, with -1 in place of a value.
            if (what) Note(what, -1);
            return what != nullptr;
        });
    }

private:
    void Note(const char* what, long long value) {
        // Only the first change is described, for example "ProductCount -5", while all are
        // counted. The caller may pass no string.
        if (_count++ == 0 && _first) *_first = std::string(what) + " " + std::to_string(value);
    }
    std::string* _first;
    int _count = 0;
};

// Skips an absent list, so optional parts of the save need no test at each call.
template <class T, class F>
void Each(RecordList<T>& list, F f) {
    if (list)
        for (const auto& record : *list) f(*record);
}

// The first unknown kind of a box, or none.
const char* UnknownKind(const ProductBoxModel& box) {
    // Stops at the first unknown kind, so a box with several is still one dropped record.
    if (!Known(box.ProductType)) return "ProductType";
    if (!Known(box.FurnitureType)) return "FurnitureType";
    if (!Known(box.DecorationItemType)) return "DecorationItemType";
    return nullptr;
}

}  // namespace

int MendImpossibleValues(GameData& data, std::string* first) {
    Mender m(first);
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    // Unknown shelves go first, so no racks are mended, or counted, on a shelf that will not be
    // kept.
    m.Drop(data.ShelfModels, [](const ShelfModel& s) { return Known(s.FurnitureType) ? nullptr : "FurnitureType"; });
    Each(data.ShelfModels, [&](ShelfModel& shelf) {
        Each(shelf.ShelfRacksModel, [&](ShelfRackModel& rack) {
            if (!Known(rack.ProductType)) {  // an empty rack instead
                m.Put(rack.ProductType, Level::Entity::ProductType::None, "ProductType");
                // Cleared before the range check below, so a bad count on an unknown product is
                // not reported as a second change.
                rack.ProductCount = 0;
            }
            m.Range(rack.ProductCount, kMaxPieces, "ProductCount");
        });
    });
    m.Drop(data.ProductBoxModels, UnknownKind);
    Each(data.ProductBoxModels, [&](ProductBoxModel& box) {
        m.Range(box.ProductMax, kMaxPieces, "ProductMax");
        // Must follow the line above, because the mended ProductMax is the limit here. A box with
        // a maximum of 5000 and 3000 remaining ends as 1000 and 1000, counted as two changes.
        m.Range(box.ProductRemain, box.ProductMax, "ProductRemain");
    });
    m.Drop(data.DecorationItemModels,
           [](const DecorationItemModel& d) { return Known(d.DecorationItemType) ? nullptr : "DecorationItemType"; });
    m.Drop(data.ProductPrices,
           [](const ProductPriceModel& p) { return Known(p.ProductType) ? nullptr : "ProductType"; });
    m.Drop(data.marketPriceModels,
           [](const MarketPriceModel& p) { return Known(p.ProductType) ? nullptr : "ProductType"; });
    // Shared by the delivery queue and the day's order list, so both keep to the same rules.
    auto lines = [&](RecordList<ItemBuyInStore>& list) {
        m.Drop(list, [](const ItemBuyInStore& line) {
            auto kind = line.TypeItemBuy;
            return kind == TypeItemBuy::Product || kind == TypeItemBuy::Furniture || kind == TypeItemBuy::Decoration
                       ? nullptr
                       : "TypeItemBuy";
        });
        Each(list, [&](ItemBuyInStore& line) { m.Range(line.AmountItem, kMaxPieces, "AmountItem"); });
    };
    lines(data.ItemBuyInStoresPackage);
    // The daily record is optional and is left absent if the save has none.
    if (data.DailyModel) {
        lines(data.DailyModel->ItemProductBuyInStores);
        m.Drop(data.DailyModel->ProductCheckoutModel,
               [](const ProductCheckoutModel& p) { return Known(p.ProductType) ? nullptr : "ProductType"; });
        // With the largest int as the limit, only negative counts are changed; a high total is
        // plausible in a long game.
        m.Range(data.DailyModel->CustomersCheckoutFinishedCount, kMaxInt, "CustomersCheckoutFinishedCount");
    }
    Each(data.DecorationsItemCount, [&](DecorationItemCount& count) {
        m.Range(count.CountCurrent, kMaxInt, "CountCurrent");
        m.Range(count.CountOwned, kMaxInt, "CountOwned");
    });
    if (data.CheckoutMachineModel)
        m.Range(data.CheckoutMachineModel->RemainCheckoutCount, kMaxInt, "RemainCheckoutCount");
    // Zero tells the caller that the data is just as it was read.
    return m.Count();
}

}  // namespace Game::Domain
