#include "content/level/checkout.h"

#include <string>

#include "characters/customer/line_controller.h"
#include "content/models/checkout_desk.h"
#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "world/checkout/change_cash_coin_manager.h"
#include "world/checkout/checkout_monitor_view.h"
#include "world/checkout/checkout_view.h"
#include "world/entity/item_view.h"
#include "world/slots/product_slot_view.h"

namespace content::level {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using Game::Level::Entity::CheckoutMonitorView;
namespace p = content::palette;

namespace {

// Along the room's right-hand wall, a step in from the front: the customer's side faces the aisle (-X) that runs
// back into the room, so the line queues along it and the served customer has a straight way to the door.
constexpr Vec3 kDesk{7.55f, 0, 2.35f};
constexpr float kDeskYaw = 90;  // the desk's length runs along Z
// One more than a customer's largest basket, so every basket lies on the belt at once.
constexpr int kDeskSlots = 12;
// The line: the head stands at the belt by the basket rest, the others queue back along the aisle.
constexpr float kLineX = 6.72f, kLineHeadZ = 3.0f, kLineStep = 0.85f;
constexpr int kLinePlaces = 5;
constexpr Vec3 kCashierWorking{8.45f, 0, 2.45f}, kCashierWaiting{9.25f, 0, 4.3f};

// The monitor's canvas: 900 by 600 units at half a millimetre each fills the screen in the housing.
constexpr Vec2 kScreen{900, 600};
constexpr float kScreenMm = 0.5f;
const Color kScreenInk = p::kPaper;
const Color kScreenSoft = Color::Hex(0x9fc3b0);

engine::Node& Group(engine::Node& parent, const std::string& name) {
    engine::Node& node = parent.AddChild(name);
    node.AddComponent<engine::RectTransform>().Stretch();
    return node;
}

// A label across the canvas `top` units from its top, `height` high, `inset` in from the sides.
engine::Label& Line(const ui::Theme& theme, engine::Node& parent, const std::string& name, const std::string& text,
                    float size, Color color, engine::TextAnchor align, float top, float height, float inset = 36) {
    engine::Node& node = theme.Label(parent, name, text, size, color, align);
    node.GetComponent<engine::RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * inset, height});
    return *node.GetComponent<engine::Label>();
}

// A caption on the left and its figure on the right of one row; returns the figure.
engine::Label& Row(const ui::Theme& theme, engine::Node& parent, const std::string& name, const std::string& caption,
                   float top, float size, Color figure) {
    engine::Node& row = Group(parent, name);
    row.GetComponent<engine::RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, size * 1.3f});
    Line(theme, row, "Caption", caption, size, kScreenSoft, engine::TextAnchor::MiddleLeft, 0, size * 1.3f);
    return Line(theme, row, "Value", "", size, figure, engine::TextAnchor::MiddleRight, 0, size * 1.3f);
}

CheckoutMonitorView& BuildMonitor(const ui::Theme& theme, engine::Node& screen) {
    engine::Node& canvas = screen.AddChild("MonitorCanvas");
    canvas.SetLocalPosition({0, 0, -0.024f});  // just proud of the glass (the screen's frame faces the cashier)
    canvas.SetLocalScale(Vec3(kScreenMm / 1000));
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta(kScreen);
    canvas.AddComponent<engine::Canvas>().SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    auto& view = canvas.AddComponent<CheckoutMonitorView>();

    // Idle and scanning: the running total large, the bonus the customer adds below it.
    engine::Node& total = Group(canvas, "PageTotal");
    Line(theme, total, "Caption", "TOTAL", 54, kScreenSoft, engine::TextAnchor::MiddleLeft, 26, 70);
    view._totalText = &Line(theme, total, "Total", "$0.00", 160, kScreenInk, engine::TextAnchor::MiddleCenter, 92, 180);
    view._bonusValueTxt = &Row(theme, total, "Bonus", "Bonus", 300, 60, p::kHoney);
    view._moreValueTxt = &Row(theme, total, "More", "Bonus amount", 380, 60, p::kHoney);
    view._totalValueScanTxt = &Row(theme, total, "ToPay", "To pay", 470, 70, kScreenInk);
    view._parentTotal = &total;

    // Both payment pages: the title and what the customer pays.
    engine::Node& header = Group(canvas, "PageHeader");
    view._titleTxt = &Line(theme, header, "Title", "", 70, p::kHoney, engine::TextAnchor::MiddleLeft, 26, 92);
    view._totalValueTxt = &Row(theme, header, "Total", "Total", 140, 66, kScreenInk);
    view._parentHeader = &header;

    // Cash: received, change due and the change counted out so far.
    engine::Node& cash = Group(canvas, "PageCash");
    engine::Node& received = Group(cash, "Received");
    view._receivedValueTxt = &Row(theme, received, "Row", "Received", 250, 64, kScreenInk);
    engine::Node& change = Group(cash, "Change");
    view._changeValueTxt = &Row(theme, change, "Row", "Change", 350, 64, kScreenInk);
    engine::Node& giving = Group(cash, "Giving");
    view._givingValueTxt = &Row(theme, giving, "Row", "Given", 450, 64, kScreenInk);
    view._parentPayment = &cash;
    view._receivedParent = &received;
    view._changeParent = &change;
    view._givingParent = &giving;

    // Card: what to do next.
    engine::Node& card = Group(canvas, "PageCard");
    engine::Node& describe = Group(card, "Description");
    engine::Label& hint = Line(theme, describe, "Text", "Type the total on the card pad", 60, kScreenSoft,
                               engine::TextAnchor::MiddleCenter, 280, 220);
    hint.SetWrap(true);
    view._parentScanItem = &card;
    view._discriptionCardParent = &describe;

    for (engine::Node* page : {&header, &cash, &card}) page->SetActive(false);
    return view;
}

Game::Level::Unit::RouteView& BuildLine(engine::Node& parent) {
    engine::Node& line = parent.AddChild("CheckoutLine");
    auto& route = line.AddComponent<Game::Level::Unit::RouteView>();
    for (int i = 0; i < kLinePlaces; ++i) {
        engine::Node& place = line.AddChild("LinePlace" + std::to_string(i));
        place.SetLocalPosition({kLineX, 0, kLineHeadZ + kLineStep * float(i)});
        // The head faces the belt; the others face the back of whoever is ahead.
        place.SetLocalEulerAngles({0, i == 0 ? 90.f : 180.f, 0});
        route._points.emplace_back(&place);
    }
    return route;
}

Game::Level::Entity::ProductSlotView& SlotView(engine::Node& points) {
    auto& view = points.AddComponent<Game::Level::Entity::ProductSlotView>();
    for (engine::Node* child : points.Children()) view.slots.emplace_back(child);
    return view;
}

}  // namespace

CheckoutParts BuildCheckout(const ui::Theme& theme, engine::Node& shop) {
    engine::Node& group = shop.AddChild("Checkout");
    models::CheckoutDeskModel desk = models::BuildCheckoutDesk(group, kDeskSlots);
    desk.root.SetLocalPosition(kDesk);
    desk.root.SetLocalEulerAngles({0, kDeskYaw, 0});

    auto& item = desk.item.AddComponent<Game::Level::Entity::ItemView>();
    item.SetType(Game::Level::Entity::ItemType::Touchable);

    engine::Node& cameraNode = desk.cameraSpot.AddChild("CheckoutCamera");
    cameraNode.SetTag("MainCamera");  // the camera in use while the player serves
    auto& camera = cameraNode.AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.nearClip = 0.05f;
    camera.farClip = 60;
    camera.depth = 1;  // over the player's own while it is on

    engine::Node& change = desk.root.AddChild("Change");
    auto& coins = desk.root.AddComponent<Game::Level::Entity::ChangeCashCoinManager>();
    coins.ContainerParent = &change;
    coins.PositionStart = &desk.changeStart;
    coins.PositionEnd = &desk.changeEnd;
    coins.RangeEnd = 0.06f;
    for (int i = 0; i < Game::Level::Entity::kObjectChangeTypeCount; ++i)
        coins.templates[std::size_t(i)] = desk.changeTemplates.Children()[std::size_t(i)];

    engine::Node& working = group.AddChild("CashierWorkingPosition");
    working.SetLocalPosition(kCashierWorking);
    working.SetLocalEulerAngles({0, -90, 0});
    engine::Node& waiting = group.AddChild("CashierWaitingPosition");
    waiting.SetLocalPosition(kCashierWaiting);
    waiting.SetLocalEulerAngles({0, -90, 0});

    auto& view = desk.root.AddComponent<Game::Level::Entity::CheckoutView>();
    view.itemView = &item;
    view._cameraCheckout = &cameraNode;
    view._productSlotView = &SlotView(desk.productSlots);
    view._checkedoutProductSlotView = &SlotView(desk.scannedSlots);
    view._checkoutMonitorView = &BuildMonitor(theme, desk.monitorScreen);
    view._checkoutLineView = &BuildLine(group);
    view._cashierSWrokingPosition = &working;
    view._cashierWattingPosition = &waiting;
    view._changeCashCoinManager = &coins;
    view._parentPosBasketCheckOut = &desk.basketSpot;
    view._centerPoint = &desk.tutorialAim;
    return {view, desk.tutorialAim};
}

}  // namespace content::level
