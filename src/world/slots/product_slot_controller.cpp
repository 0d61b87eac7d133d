/*
 * Keeps the products of one holder matched to the slot points of its view. Adding takes the next
 * point by the current count, sets the type and capacity with the first product, and places or
 * flies the object there. Removing only changes the list; the product's object is left to the
 * caller. Every way of emptying the holder ends in Reset, except taking the last product with the
 * type kept.
 */
#include "world/slots/product_slot_controller.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "world/product/product_controller.h"
#include "world/product/product_fly_state.h"

namespace Game::Level::Entity {

namespace {
// Stands in for the slot list when the view is gone; being empty, it makes AddProduct refuse.
const ProductSlotView::SlotList kNoSlots;
}

ProductSlotController::ProductSlotController(ProductSlotView& view, Entity::ProductType productType)
    : _view(&view), _productType(productType) {
    // A typed holder has as many places as its view has points for that type, possibly none; an
    // untyped one assumes the default until its first product.
    _productMax =
        productType == Entity::ProductType::None ? kDefaultProductMax : int(view.GetSlots(productType).size());
}

bool ProductSlotController::IsCanAddProduct(const ProductController& product, bool checkSameProductType) const {
    if (ProductCount() >= _productMax) return false;
    if (!checkSameProductType) return true;
    return _productType == Entity::ProductType::None || _productType == product.ProductType();
}

bool ProductSlotController::AddProduct(const std::shared_ptr<ProductController>& product, bool isFly, bool hideAfterFly,
                                       bool isJump) {
    // An empty holder always has room: its first product sets the places (even after Dispose left none).
    if (!product || (!_products.empty() && ProductCount() >= _productMax)) return false;
    const Entity::ProductType type = product->ProductType();
    ProductSlotView* view = _view.Get();
    const ProductSlotView::SlotList& points = view ? view->GetSlots(type) : kNoSlots;
    // A point past the list (a type with fewer points than the holder's places) or one that is gone: refuse
    // rather than put the product nowhere.
    const std::size_t index = _products.size();
    // The count is also the next index: with three products held, the fourth needs points[3], so
    // at least four points.
    engine::Node* point = index < points.size() ? points[index].Get() : nullptr;
    engine::Node* node = product->Node();
    if (!point || !node) return false;
    // An empty holder takes the new product's type even if it had kept an earlier one, and its
    // capacity is replaced to match. This comes after all refusals, so a failed add changes
    // nothing.
    if (_products.empty() || _productType == Entity::ProductType::None) {
        _productType = type;
        _productMax = int(points.size());
    }

    node->SetParent(point, true);
    _products.push_back(product);
    if (isFly) {
        // The jump gets a weak reference to the point, so it can follow a moving holder; the plain
        // flight gets only the position and rotation of this moment.
        if (isJump)
            product->SwitchToState(std::make_shared<ProductFlyState>(engine::Weak<engine::Node>(point),
                                                                     point->Rotation(), kJumpTime, true));
        else
            product->SwitchToState(std::make_shared<ProductFlyState>(point->Position(), point->Rotation()));
        if (hideAfterFly) node->SetActive(false);
    } else {
        node->SetLocalPosition(engine::Vec3(0));
        node->SetRotation(point->Rotation());
        // A product may arrive hidden, for example after an earlier flight with hideAfterFly, so
        // it is shown again here.
        if (!node->ActiveSelf()) node->SetActive(true);
    }
    return true;
}

std::shared_ptr<ProductController> ProductSlotController::TakeLastProduct(bool autoResetProductType) {
    if (_products.empty()) return nullptr;
    auto product = std::move(_products.back());
    _products.pop_back();
    // Without the reset, type and capacity stay, and IsCanAddProduct with the type check then
    // accepts only that same product type.
    if (_products.empty() && autoResetProductType) Reset(kDefaultProductMax);
    return product;
}

std::shared_ptr<ProductController> ProductSlotController::GetLastProduct() const {
    return _products.empty() ? nullptr : _products.back();
}

bool ProductSlotController::RemoveProduct(const std::shared_ptr<ProductController>& product) {
    auto it = std::find(_products.begin(), _products.end(), product);
    if (it == _products.end()) return false;
    _products.erase(it);
    if (_products.empty()) Reset(kDefaultProductMax);
    return true;
}

void ProductSlotController::RemoveAllProducts() {
    // Only the holder's references go; the objects are neither hidden nor given back here, so the
    // caller must deal with them first.
    _products.clear();
    Reset(kDefaultProductMax);
}

void ProductSlotController::Dispose() {
    _products.clear();
    // With zero places IsCanAddProduct answers no (0 >= 0), while AddProduct still accepts a first
    // product and sets the capacity again.
    Reset(0);
}

void ProductSlotController::Reset(int productMax) {
    _productType = Entity::ProductType::None;
    _productMax = productMax;
}

}  // namespace Game::Level::Entity
