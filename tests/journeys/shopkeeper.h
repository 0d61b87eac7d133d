// A shopkeeper who plays day after day by touches, as a sensible person would: opens the shop window, orders boxes
// for what the racks sell, carries them in and stocks the racks (pricing a new product at the market), opens the
// sign, serves at the desk by cash and card, claims finished quests, ends the day and pays the tax. It keeps its own
// books of what it spent and got, so each day's closing cash can be checked against the game's.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "characters/employee/employee_module.h"
#include "content/level/layout.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/startup/game_start_behaviour.h"
#include "grow_journey.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "hud/quest/quest_container.h"
#include "hud/tutorial/tutorial_hud_view.h"
#include "progression/stats/store_stat_data.h"
#include "store_books.h"
#include "world/checkout/checkout_model.h"
#include "world/checkout/checkout_states.h"
#include "world/shelf/shelf_view.h"
#include "world/sign/open_close_sign_view.h"

namespace journeys {

// What the running game holds at a moment: its nodes and the things that call back every frame.
struct Holdings {
    std::size_t nodes = 0, tickListeners = 0, secondListeners = 0, routines = 0, tweens = 0;
    long residentMb = 0;    // the memory the process holds
    int staff = 0;          // the cashier and the restocker at work, each with listeners of its own
    std::size_t boxes = 0;  // boxes lying about, each with a fixed-tick listener while it lies still
    // Each count at its lower of the two.
    Holdings Least(const Holdings& other) const {
        Holdings h = *this;
        h.nodes = std::min(nodes, other.nodes);
        h.tickListeners = std::min(tickListeners, other.tickListeners);
        h.secondListeners = std::min(secondListeners, other.secondListeners);
        h.routines = std::min(routines, other.routines);
        h.tweens = std::min(tweens, other.tweens);
        h.residentMb = std::min(residentMb, other.residentMb);
        return h;
    }
    std::string Text() const {
        return fmt::format("nodes {} ticks {} seconds {} routines {} tweens {} memory {} MB staff {} boxes {}", nodes,
                           tickListeners, secondListeners, routines, tweens, residentMb, staff, boxes);
    }
};

// The resident memory of this process, in MB (0 where the system does not say).
inline long ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6) / 1024;
    return 0;
}

class Shopkeeper : public GrowJourney {
protected:
    Game::Domain::GameData Save() override { return {}; }  // a shopkeeper starts from an empty folder
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        // A short day for the few days of the tests, the shipped 12 minutes for the month; QV_DAY_MINUTES sets it.
        const char* minutes = std::getenv("QV_DAY_MINUTES");
        const char* month = std::getenv("QV_MONTH");
        const bool wholeMonth = month && *month && *month != '0';
        const int day = minutes && std::atoi(minutes) > 0 ? std::atoi(minutes) : wholeMonth ? 12 : 2;
        std::ofstream(dir / "remote-config.json")
            << fmt::format(R"({{"RemoteInGameConfig": {{"DayInRealTime": {}}}}})", day);
    }

    // The game closed and started again, an hour later for the game's clock as for the player's.
    void Restart() {
        QuitGame();
        StartGame(true);
        Boot();
        Play("wait 2");
    }

    // A popup that came up meanwhile (a level reached by a claim, the rating question) takes the touches that
    // walk and turn: it is closed first. A tap that missed a box and hit the counter sat the shopkeeper at the
    // desk, where nobody walks: it gets up first.
    // Shoppers queueing in an aisle stand in the way for a while: the walk is tried again once they move on.
    void GoUpTo(engine::Vec3 at) {
        DismissPopups();
        if (AtDesk()) LeaveDesk();
        std::string blocked;
        for (int tries = 0; tries < 4; ++tries) {
            if (TryPlay(fmt::format("walk-to {:.2f} 0 {:.2f}", at.x, at.z), blocked)) return;
            // Stopped close by: what stands there is the thing walked up to.
            const engine::Vec3 me = Position();
            if (std::hypot(at.x - me.x, at.z - me.z) < 2.5f) return;
            Play("wait 2");
            // Wedged against furniture: out into the open middle of the room first, then on.
            if (tries % 2 == 1) {
                const float x = me.x < 10 ? 5.5f : me.x < 17 ? 13.5f : 20.5f;
                TryPlay(fmt::format("walk-to {:.2f} 0 {:.2f}", x, me.z < 0 ? -3.0f : 7.0f), blocked);
            }
        }
    }

    // ---- what the game holds
    Holdings Count() {
        Holdings h;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            ++h.nodes;
            for (engine::Node* child : node.Children()) walk(*child);
        };
        for (engine::Scene* scene : World().Scenes())
            for (engine::Node* root : scene->RootNodes()) walk(*root);
        if (auto* start = World().FindObjectOfType<Game::States::GameStartBehaviour>()) {
            const auto& employees = start->Context()->Get<Game::Level::Modules::EmployeeModule>();
            h.staff = (employees.Cashier() ? 1 : 0) + (employees.Restocker() ? 1 : 0);
            auto& timer = start->Context()->Get<Game::Core::Timer>();
            h.tickListeners = std::size_t(timer.TICK.Count()) + std::size_t(timer.POST_TICK.Count()) +
                              std::size_t(timer.FIXED_TICK.Count());
            h.secondListeners = std::size_t(timer.ONE_SECOND_TICK.Count());
        }
        if (auto* routines = World().GetSystem<engine::Routines>()) h.routines = routines->Count();
        // Endless loops (a pulsing dot, a claimable quest's glow) come and go with what the HUD shows.
        if (auto* tweens = World().GetSystem<engine::Tweens>()) h.tweens = tweens->CountEnding();
        h.residentMb = ResidentMb();
        h.boxes = Hub().ProductBoxes().size();
        return h;
    }

    // The counts three seconds on.
    Holdings Settle() {
        Play("wait 3");
        return Count();
    }

    // ---- the first day's lessons, done where the tutorial points
    void LearnTheShop() {
        for (int i = 0; i < 9 && !HasFatalFailure(); ++i) DoStep();
        ASSERT_TRUE(TheStoreIsOpenForTheFirstCustomers());
        FollowTheArrow();  // to the desk
        ASSERT_TRUE(AtDesk());
    }

    static const Game::Config::ProductData& ProductOf(ProductType type) {
        static auto config = Game::Config::ProductConfig::Load();
        const auto* data = config->GetProductData(type);
        if (!data) throw std::runtime_error("no such product");
        return *data;
    }

    static Game::Config::StorageType StorageOf(FurnitureType type) {
        using Game::Config::StorageType;
        switch (type) {
            case FurnitureType::Small_Shelf:
            case FurnitureType::Shelf:
                return StorageType::Shelf;
            case FurnitureType::Fridge:
                return StorageType::Fridge;
            case FurnitureType::Freezer:
                return StorageType::Freezer;
            case FurnitureType::Glasses_Stand:
                return StorageType::Glasses_Stand;
            default:
                return StorageType::Vegetables_Rack;
        }
    }
    bool Licensed(const Game::Config::ProductData& product) {
        const std::string key(Game::Core::EnumUtils::GetName(product.LicenseKey));
        for (const auto& owned : Owned())
            if (owned == key) return true;
        return false;
    }
    // What an empty rack of `shelf` should sell: a licensed product of its kind not on any rack yet, else the one
    // on the fewest racks.
    ProductType ChooseFor(Game::Level::Entity::ShelfController& shelf, const std::map<ProductType, int>& planned) {
        std::map<ProductType, int> onRacks = planned;
        for (auto& other : Hub().Shelves())
            for (auto& rack : other->ShelfRackControllers())
                if (rack->Model().ProductType != ProductType::None) ++onRacks[rack->Model().ProductType];
        ProductType best = ProductType::None;
        int fewest = 1 << 30;
        for (const auto& [type, product] : Game::Config::ProductConfig::Load()->GetProductDataDict()) {
            if (product.StorageType != StorageOf(shelf.FurnitureType()) || !Licensed(product)) continue;
            const int n = onRacks.count(type) ? onRacks.at(type) : 0;
            if (n < fewest) {
                fewest = n;
                best = type;
            }
        }
        return best;
    }

    // ---- the till as the shopkeeper's own doings move it: the cash, less what sales brought in meanwhile (a hired
    // cashier serves while the shopkeeper is in the shop window)
    struct Till {
        long cash, sold;
    };
    Till Mark() { return {Cents(Data().Cash), Books::Of(Data()).soldCents}; }
    long MovedSince(const Till& mark) {
        const long sold = Books::Of(Data()).soldCents - mark.sold;
        return Cents(Data().Cash) - mark.cash - sold - std::lround(double(sold) * double(_bonus));
    }
    // A style worn with an income bonus adds its share to each checkout from then on: the bonus earned so far is
    // booked at the old share, and the sales from now on at the new one.
    void RebaseBonus() {
        const long sold = Books::Of(Data()).soldCents;
        _bonusCents += std::lround(double(sold - _bonusFrom) * double(_bonus));
        _bonusFrom = sold;
        _bonus = Game::Level::Entity::CheckoutModel::BonusOf(Hub().StoreStatData->BonusIncomePercent);
    }
    // The day's bonus on its sales, to the cent (each checkout's own share is rounded up, one cent at most).
    long BonusCents(long soldToday) const {
        return _bonusCents + std::lround(double(soldToday - _bonusFrom) * double(_bonus));
    }

    // ---- ordering: a box for every rack that is less than half full, and one for every empty rack
    void Order() {
        DismissPopups();
        std::map<ProductType, int> boxes;
        for (auto& shelf : Hub().Shelves())
            for (auto& rack : shelf->ShelfRackControllers()) {
                const auto& model = rack->Model();
                if (model.ProductType == ProductType::None) {
                    const ProductType choice = ChooseFor(*shelf, boxes);
                    if (choice != ProductType::None) ++boxes[choice];
                    continue;
                }
                // A rack may hold fewer than a box brings.
                const int full =
                    std::min(ProductOf(model.ProductType).CountItem, rack->ProductSlotController().ProductMax());
                if (model.ProductCount * 2 < full) ++boxes[model.ProductType];
            }
        // Boxes already here are stocked first.
        for (auto& box : Hub().ProductBoxes())
            if (box->Model().ProductRemain > 0 && boxes.count(box->Model().ProductType))
                --boxes[box->Model().ProductType];
        float price = 0;
        for (auto& [type, n] : boxes)
            if (n > 0) price += float(n) * ProductOf(type).Cost * float(ProductOf(type).CountItem);
        // Keep the tax and a little over in the till.
        while (price > 0 && price > Data().Cash - 20) {
            auto dearest = boxes.end();
            for (auto it = boxes.begin(); it != boxes.end(); ++it)
                if (it->second > 0 && (dearest == boxes.end() ||
                                       ProductOf(it->first).Cost * float(ProductOf(it->first).CountItem) >
                                           ProductOf(dearest->first).Cost * float(ProductOf(dearest->first).CountItem)))
                    dearest = it;
            if (dearest == boxes.end()) break;
            --dearest->second;
            price -= ProductOf(dearest->first).Cost * float(ProductOf(dearest->first).CountItem);
        }
        if (price <= 0.001f) return;
        const Till before = Mark();
        Play("tap \"Shop\"\nwait 0.6\ntap \"Store\"\nwait 0.6\ntap \"TagProducts\"\nwait 0.6");
        for (auto& [type, n] : boxes)
            for (int i = 0; i < n && !HasFatalFailure(); ++i) TapOnCard(ProductOf(type).Name, "BtnAddToCart");
        Play("tap \"BtnBuy\"\nwait 0.6\ntap \"BtnBuy\"\nwait 0.6");
        CloseShop();
        // The cart's price, when the till paid it: measured from the till, a cashier's sale meanwhile would blur it.
        long cart = 0;
        for (auto& [type, n] : boxes)
            if (n > 0) cart += n * Cents(ProductOf(type).Cost * float(ProductOf(type).CountItem));
        if (MovedSince(before) < 0) _spentCents += cart;
        for (auto& [type, n] : boxes)
            if (n > 0) _bought += fmt::format("{}x{} ", n, ProductOf(type).Name);
    }

    // ---- stocking: each box with something in it is carried to a rack of its product and emptied there
    // Whether the order is still on its way: boxes waiting in the queue, or one coming down at the front door.
    bool Delivering() {
        if (Data().ItemBuyInStoresPackage && !Data().ItemBuyInStoresPackage->empty()) return true;
        for (auto& box : Hub().ProductBoxes())
            if (CentreOf(box->View()->GetNode()).y < -0.2f) return true;
        return false;
    }
    // Stocks each box as it arrives, for as long as the order keeps coming (up to a few minutes); what is still on
    // its way waits for tomorrow morning.
    void StockAll() {
        int boxes = 0;
        std::set<const void*> givenUp;  // boxes no rack took from today
        for (double waited = 0; waited < 180 && !HasFatalFailure();) {
            std::shared_ptr<Game::Level::Entity::ProductBoxController> next;
            for (auto& box : Hub().ProductBoxes())
                if (box->Model().ProductRemain > 0 && box->Model().ProductType != ProductType::None &&
                    !givenUp.count(box.get()) && box->IsRestockerCanHold() &&
                    CentreOf(box->View()->GetNode()).y > -0.2f && RackFor(box->Model().ProductType))
                    next = box;
            if (next && boxes++ < 60) {
                const float y = CentreOf(next->View()->GetNode()).y;
                Play("wait 1");  // still coming down: picked up once it has landed
                if (std::abs(CentreOf(next->View()->GetNode()).y - y) > 0.02f) continue;
                const int before = next->Model().ProductRemain;
                StockFrom(next);
                if (next->Model().ProductRemain == before) givenUp.insert(next.get());
                continue;
            }
            if (!Delivering()) return;
            Play("wait 0.5");
            NotePeak();
            waited += 0.5;
        }
    }
    Game::Level::Entity::ShelfController* ShelfHolding(Game::Level::Entity::ShelfRackController& rack) {
        for (auto& shelf : Hub().Shelves())
            for (auto& one : shelf->ShelfRackControllers())
                if (one.get() == &rack) return shelf.get();
        return nullptr;
    }
    // A rack of `type` with room, else an empty rack of its kind; none of those in `refused`.
    Game::Level::Entity::ShelfRackController* RackFor(
        ProductType type, const std::set<Game::Level::Entity::ShelfRackController*>& refused = {}) {
        for (auto& shelf : Hub().Shelves())
            for (auto& rack : shelf->ShelfRackControllers())
                if (rack->Model().ProductType == type && rack->IsNotFully() && !refused.count(rack.get()))
                    return rack.get();
        for (auto& shelf : Hub().Shelves())
            if (StorageOf(shelf->FurnitureType()) == ProductOf(type).StorageType)
                for (auto& rack : shelf->ShelfRackControllers())
                    if (rack->Model().ProductType == ProductType::None && !refused.count(rack.get())) return rack.get();
        return nullptr;
    }
    // The price card a new product asks for: the market's price.
    void PriceIfAsked(ProductType type) {
        if (World().GetSystem<engine::UiSystem>()->FindWidget("SetPriceHud").visibility !=
            engine::WidgetVisibility::Visible)
            return;
        const std::string price = fmt::format("{:.2f}", ProductOf(type).MarketPrice);
        std::string keys;
        for (char c : price) keys += fmt::format("tap \"{}\"\n", c);
        Play(keys + "tap \"OK\"\nwait 0.4");
    }
    // Walks up to `box` and taps it; the box taken may be one lying beside it. Null when none came to hand, or
    // when the restocker took it first.
    std::shared_ptr<Game::Level::Entity::ProductBoxController> PickUp(
        const std::shared_ptr<Game::Level::Entity::ProductBoxController>& box) {
        for (int tries = 0; tries < 12 && !Held(); ++tries) {
            if (!box->IsRestockerCanHold()) return nullptr;  // in the restocker's hands already
            if (tries >= 4) Play("wait 3");                  // shoppers or the restocker may stand in the way
            engine::Vec3 at = CentreOf(box->View()->GetNode());
            if (tries % 2 == 1) {  // from a step back, in case it lies too close or under another
                // Back towards the middle of the room it lies in, where no furniture stands in the way.
                const engine::Vec3 middle = at.z < 0 ? engine::Vec3{at.x, 0, -4} : engine::Vec3{5, 0, 6.5f};
                const engine::Vec3 away = (tries % 4 == 1 ? middle : Position()) - at;
                const float d = std::max(0.01f, std::sqrt(away.x * away.x + away.z * away.z));
                GoUpTo({at.x + away.x / d * 1.4f, 0, at.z + away.z / d * 1.4f});
            } else {
                GoUpTo(at);
            }
            // Then at its lid: a box set down on a rack lies behind the rack's front edge.
            if (tries >= 2)
                at.y = box->View()->GetNode().GetComponent<engine::Collider>()
                           ? box->View()->GetNode().GetComponent<engine::Collider>()->GetBounds().Max().y - 0.01f
                           : at.y + 0.05f;
            Aim(at);
            TapCrosshair();
        }
        if (!Held() && box->IsRestockerCanHold()) {
            const engine::Vec3 at = CentreOf(box->View()->GetNode()), me = Position();
            std::string bounds, seen = "nothing";
            if (auto* collider = box->View()->GetNode().GetComponent<engine::Collider>())
                bounds = fmt::format(", its bottom at {:.3f} top at {:.3f}", collider->GetBounds().Min().y,
                                     collider->GetBounds().Max().y);
            if (engine::Camera* camera = engine::Camera::Main(World()))
                if (auto hit = World().GetSystem<engine::Physics>()->Raycast(camera->GetNode().Position(),
                                                                             camera->GetNode().Forward()))
                    seen = fmt::format("{} at {:.2f} m", hit->HitNode().Name(), hit->distance);
            // Left for later, as a player would: the day's count shows how often.
            std::printf(
                "  no box came to hand: box at (%.2f %.2f %.2f)%s, player at (%.2f %.2f), the crosshair on %s\n",
                double(at.x), double(at.y), double(at.z), bounds.c_str(), double(me.x), double(me.z), seen.c_str());
            ++_outOfReach;
            Play(fmt::format("shot /tmp/shopkeeper-no-box-{}.png", _outOfReach));
        }
        return Held();
    }
    // What stood in the way when a tap on Place put nothing on `wanted`: the rack under the crosshair and what the
    // box's panel said.
    std::string Refusal(Game::Level::Entity::ShelfRackController& wanted) {
        const auto looking = Hub().ShelfRackControllerLookingAt.lock();
        std::string said;
        if (auto* view = World().FindObjectOfType<Game::UI::Hud::HoldingProductBoxHudView>())
            if (view->MessageGroup() && view->MessageGroup()->ActiveInHierarchy() && view->MessageText())
                said = view->MessageText()->PlainText();
        const auto& model = wanted.Model();
        return fmt::format("looking at {}; the rack holds {} of {} (at most {}); the panel says \"{}\"",
                           !looking                   ? "no rack"
                           : looking.get() == &wanted ? "that rack"
                                                      : "another rack",
                           model.ProductCount,
                           model.ProductType == ProductType::None ? "nothing" : ProductOf(model.ProductType).Name,
                           wanted.ProductSlotController().ProductMax(), said);
    }
    // Aims at `rack`: its centre may lie under the edge of the rack above or below, so the aim moves up and down a
    // little until the crosshair is on the rack itself.
    void AimAtRack(Game::Level::Entity::ShelfRackController& rack, engine::Vec3 at) {
        for (float dy : {0.f, -0.08f, 0.08f, -0.16f, 0.16f, -0.24f, 0.24f}) {
            Aim({at.x, at.y + dy, at.z});
            if (Hub().ShelfRackControllerLookingAt.lock().get() == &rack) return;
        }
        Aim(at);
    }
    void StockFrom(std::shared_ptr<Game::Level::Entity::ProductBoxController> box) {
        const auto wanted = box;
        box = PickUp(box);
        if (!box) return;  // the restocker carries it, or it is out of reach for now
        if (box->Model().ProductType == ProductType::None) {
            // Furniture picked by mistake is set up where there is room; a decoration's box, or furniture with
            // no room left, is put by.
            const FurnitureType piece = box->Model().FurnitureType;
            if (piece != FurnitureType::None && Hub().Shelves().size() < Spots().size() && Visible("Open")) {
                Play("tap \"Open\"\nwait 0.5");
                Place(piece);
            } else {
                PutBy();
            }
            return;
        }
        if (Visible("Open")) Play("tap \"Open\"\nwait 0.5");
        const ProductType type = box->Model().ProductType;
        std::set<Game::Level::Entity::ShelfRackController*> refused;  // tried from close by and from a step back
        std::string why;
        for (int racks = 0; racks < 8 && box->Model().ProductRemain > 0; ++racks) {
            auto* rack = RackFor(type, refused);
            if (!rack) break;
            const engine::Vec3 at = RackCentre(*rack);
            if (auto* shelf = ShelfHolding(*rack))
                StandBefore(*shelf, at);
            else
                GoUpTo(at);
            if (racks % 2 == 1) {  // a step back, for a rack too low or too high from close by
                const engine::Vec3 away = Position() - at;
                const float d = std::max(0.01f, std::sqrt(away.x * away.x + away.z * away.z));
                GoUpTo({at.x + away.x / d * 1.3f, 0, at.z + away.z / d * 1.3f});
            }
            AimAtRack(*rack, at);
            std::string error;
            for (int i = 0; i < 40 && box->Model().ProductRemain > 0 && rack->IsNotFully(); ++i) {
                const int before = box->Model().ProductRemain;
                if (!TryPlay("tap \"Place\"", error)) {
                    why = error;
                    break;
                }
                Play("wait 0.3");
                PriceIfAsked(type);
                if (box->Model().ProductRemain == before) {
                    why = Refusal(*rack);
                    break;
                }
            }
            if (racks % 2 == 1 && box->Model().ProductRemain > 0) refused.insert(rack);
        }
        if (box->Model().ProductRemain > 0)
            std::printf("  %s: %d left in its box, no rack took them (%s)\n", ProductOf(type).Name.c_str(),
                        box->Model().ProductRemain, why.c_str());
        if (box->Model().ProductRemain == 0) {
            // Out through the door to the pavement, a step and a half in front of the bin: from inside, the front
            // wall takes the throw, and walked up to, the box in hand would touch the bin.
            const engine::Vec3 bin = content::level::layout::kTrashCan;
            if (Position().z > 0)
                GoUpTo({(content::level::layout::kDoorFrom + content::level::layout::kDoorTo) / 2, 0, -1.2f});
            GoUpTo({bin.x, 0, bin.z - 1.5f});
            const engine::Vec3 mouth{bin.x, 0.8f, bin.z};  // a little above the rim: a throw at the foot falls short
            Throw(&mouth);
        } else {
            PutBy();
        }
    }
    // Puts the box in hand by for tomorrow in the front corner beside the window, off the shoppers' way: set down
    // where it stands, it may land on a rack and lie out of reach behind the rack's edge, and the back corner where
    // the restocker stacks its boxes fills up until the shopkeeper is wedged in it.
    void PutBy() {
        GoUpTo({2.2f, 0, 1.6f});
        const engine::Vec3 corner{0.6f, 0.1f, 0.6f};
        Throw(&corner);
    }
    // Throws the box in hand, at `at` when given. A box held into a wall cannot be thrown: a step away from it
    // first, into the room, or out on the pavement towards the kerb.
    void Throw(const engine::Vec3* at) {
        std::string error;
        for (int tries = 0; tries < 4; ++tries) {
            if (at) Aim(*at);
            if (TryPlay("tap \"Throw\"", error)) {
                Play("wait 1.5");
                return;
            }
            const engine::Vec3 me = Position();
            const engine::Vec3 centre = me.z > 0 ? engine::Vec3{5, 0, 7} : engine::Vec3{me.x, 0, -4};
            const engine::Vec3 in = centre - me;
            const float d = std::max(0.01f, std::sqrt(in.x * in.x + in.z * in.z));
            GoUpTo({me.x + in.x / d * 0.6f, 0, me.z + in.z / d * 0.6f});
        }
        const engine::Vec3 me = Position();
        auto held = Held();
        ADD_FAILURE() << fmt::format("the box could not be thrown ({}): player at ({:.2f} {:.2f}), the box {} a wall",
                                     error, me.x, me.z,
                                     held && held->View() && held->View()->IsCollidedWithWall() ? "touches" : "is off");
        Play("shot /tmp/shopkeeper-throw.png");
    }

    // ---- growing: the next licence once the level and the till allow, furniture for what it sells, sections
    static const Game::Config::FurnitureData& FurnitureOf(FurnitureType type) {
        static auto config = Game::Config::FurnitureConfig::Load();
        const auto* data = config->GetFurnitureData(type);
        if (!data) throw std::runtime_error("no such furniture");
        return *data;
    }
    // The cheapest piece that holds `storage`.
    static FurnitureType FurnitureFor(Game::Config::StorageType storage) {
        switch (storage) {
            case Game::Config::StorageType::Shelf:
                return FurnitureType::Small_Shelf;
            case Game::Config::StorageType::Fridge:
                return FurnitureType::Fridge;
            case Game::Config::StorageType::Freezer:
                return FurnitureType::Freezer;
            case Game::Config::StorageType::Glasses_Stand:
                return FurnitureType::Glasses_Stand;
            default:
                return FurnitureType::Vegetables_Rack;
        }
    }
    bool Stores(Game::Config::StorageType storage) {
        for (auto& shelf : Hub().Shelves())
            if (StorageOf(shelf->FurnitureType()) == storage) return true;
        return false;
    }
    int EmptyRacks() {
        int n = 0;
        for (auto& shelf : Hub().Shelves())
            for (auto& rack : shelf->ShelfRackControllers()) n += rack->Model().ProductType == ProductType::None;
        return n;
    }
    static constexpr float kReserve = 120;  // a day's boxes and its tax stay in the till

    // Returns whether the store grew: first furniture for what it is licensed to sell but cannot hold, or more
    // racks once all but a couple of racks sell and no licence is due; then, once the first room is full, the next
    // section is saved for before any licence; else the next licence, one a day.
    bool Grow() {
        DismissPopups();
        bool grew = BuyFurniture();
        if (HasFatalFailure()) return grew;
        const bool roomFull = Hub().Shelves().size() >= Spots().size();
        if (SectionDue())
            grew = BuySection() || grew;
        else if (!MissingStorage() || roomFull)  // with no room for it, what is missing waits for the next section
            grew = BuyLicence() || grew;
        return grew;
    }
    // Whether `licence` brings a kind of product that no furniture of the store holds.
    bool NeedsNewStorage(Game::Config::LicenseKey licence) {
        for (const auto& [type, product] : Game::Config::ProductConfig::Load()->GetProductDataDict())
            if (product.LicenseKey == licence && !Stores(product.StorageType)) return true;
        return false;
    }
    bool MissingStorage() {
        for (const auto& [type, product] : Game::Config::ProductConfig::Load()->GetProductDataDict())
            if (Licensed(product) && !Stores(product.StorageType)) return true;
        return false;
    }
    bool SectionDue() {
        const auto growthConfig = Game::Config::GrowthConfig::Load();
        const auto& growths = growthConfig->GetGrowthDatas();
        const std::size_t next = Data().GrowthKeysActive.value_or(std::vector<int>{}).size();
        return next < growths.size() && Hub().Shelves().size() >= Spots().size() &&
               Data().Level >= growths[next].RequiredStoreLevel;
    }
    // The licence it buys next, in the table's order: the first not owned whose goods have room (one whose goods
    // would need furniture the store has no room for waits; the next may do).
    std::optional<Game::Config::LicenseKey> NextLicence() {
        const auto owned = Owned();
        for (const auto& [key, licence] : Game::Config::LicenseConfig::Load()->GetLicenseDataDict()) {
            if (std::find(owned.begin(), owned.end(), std::string(Game::Core::EnumUtils::GetName(key))) != owned.end())
                continue;
            if (NeedsNewStorage(key) && Hub().Shelves().size() >= Spots().size()) continue;
            return key;
        }
        return std::nullopt;
    }
    // Whether the next licence would be bought, were the money there.
    bool LicenceDue() {
        const auto next = NextLicence();
        return next && Data().Level >= Game::Config::LicenseConfig::Load()->GetLicenseData(*next)->RequiredStoreLevel;
    }
    bool BuyLicence() {
        const auto next = NextLicence();
        if (!next) return false;
        const auto config = Game::Config::LicenseConfig::Load();
        const Game::Config::LicenseData& licence = *config->GetLicenseData(*next);
        if (Data().Level < licence.RequiredStoreLevel || Data().Cash < licence.Cost + kReserve) return false;
        const Till before = Mark();
        OpenManager();
        if (HasFatalFailure()) return false;
        Play("tap \"TagLicenses\"\nwait 0.6");  // the manager opens where it was left: the decorations after the
                                                // tutorial
        TapOnCard(licence.Name, "BtnPurchase");
        const bool bought = Says("New products unlocked!");
        CloseShop();
        _spentCents -= MovedSince(before);
        if (!bought) return false;
        _bought += fmt::format("licence {} ", licence.Name);
        return true;  // one a day
    }
    bool BuyFurniture() {
        bool grew = false;
        std::vector<FurnitureType> wanted;
        for (const auto& [type, product] : Game::Config::ProductConfig::Load()->GetProductDataDict())
            if (Licensed(product) && !Stores(product.StorageType)) {
                const FurnitureType piece = FurnitureFor(product.StorageType);
                if (std::find(wanted.begin(), wanted.end(), piece) == wanted.end()) wanted.push_back(piece);
            }
        // More racks of what it sells wait while a licence is due: new goods sell more than more of the same.
        if (wanted.empty() && EmptyRacks() <= 2 && Hub().Shelves().size() < Spots().size() && !LicenceDue()) {
            // The kind with the most licensed products gets the next piece.
            std::map<Game::Config::StorageType, int> kinds;
            for (const auto& [type, product] : Game::Config::ProductConfig::Load()->GetProductDataDict())
                if (Licensed(product)) ++kinds[product.StorageType];
            auto most =
                std::max_element(kinds.begin(), kinds.end(), [](auto& a, auto& b) { return a.second < b.second; });
            if (most != kinds.end()) wanted.push_back(FurnitureFor(most->first));
        }
        for (FurnitureType piece : wanted) {
            if (Data().Cash < FurnitureOf(piece).Cost + kReserve || Hub().Shelves().size() >= Spots().size()) break;
            const Till before = Mark();
            Play("tap \"Shop\"\nwait 0.6\ntap \"Store\"\nwait 0.6\ntap \"Furniture\"\nwait 0.6");
            TapOnCard(FurnitureOf(piece).Name, "BtnAddToCart");
            Play("tap \"BtnBuy\"\nwait 0.6\ntap \"BtnBuy\"\nwait 0.6");
            CloseShop();
            _spentCents -= MovedSince(before);
            if (MovedSince(before) == 0) break;
            _bought += fmt::format("{} ", FurnitureOf(piece).Name);
            SetUpFurniture(piece);
            grew = true;
        }
        return grew;
    }
    bool BuySection() {
        const auto sections = Data().GrowthKeysActive.value_or(std::vector<int>{});
        const auto growthConfig = Game::Config::GrowthConfig::Load();
        const auto& growths = growthConfig->GetGrowthDatas();
        const std::size_t next = sections.size();
        if (next < growths.size() && Data().Cash >= growths[next].Cost + kReserve) {
            const Till before = Mark();
            OpenManager();
            Play("tap \"Store Sections\"\nwait 0.6");
            TapOnCard(growths[next].Name, "BtnPurchase");
            Play("wait 3");
            CloseShop();
            _spentCents -= MovedSince(before);
            if (MovedSince(before) != 0) {
                _bought += fmt::format("section {} ", growths[next].Name);
                return true;
            }
        }
        return false;
    }

    // Where furniture goes: a target on the floor and where the shopkeeper stands to put it there, away from the
    // desk, its line, the machine and the staff door. The sections add theirs once bought.
    struct Spot {
        engine::Vec3 at, from;
    };
    std::vector<Spot> Spots() {
        std::vector<Spot> spots = {{{0.7f, 0, 7.0f}, {2.6f, 0, 7.0f}},
                                   {{0.7f, 0, 9.0f}, {2.6f, 0, 9.0f}},
                                   {{0.7f, 0, 3.2f}, {2.6f, 0, 3.2f}},
                                   {{4.3f, 0, 8.4f}, {6.0f, 0, 8.4f}},
                                   {{4.3f, 0, 10.4f}, {6.0f, 0, 10.4f}}};
        const auto sections = Data().GrowthKeysActive.value_or(std::vector<int>{});
        for (int section : sections)
            for (float z : {4.0f, 6.5f, 9.0f, 11.5f}) {
                const float x = section == 1 ? 13.5f : 20.5f;
                spots.push_back({{x, 0, z}, {x - 2.0f, 0, z}});
            }
        return spots;
    }
    // Carries a piece of furniture out of its delivered box to the first free spot.
    void SetUpFurniture(FurnitureType piece) {
        std::shared_ptr<Game::Level::Entity::ProductBoxController> box;
        for (int i = 0; i < 80 && !box; ++i) {
            Play("wait 0.5");
            box = BoxOf(ProductType::None, piece);
        }
        ASSERT_TRUE(box) << "the furniture was delivered";
        Play("wait 2");
        auto held = PickUp(box);
        ASSERT_TRUE(held) << "the furniture box is in the player's hands";
        if (held != box) {  // boxes of goods lying by it came first: each is stocked, then the furniture again
            for (int i = 0; i < 6 && held && held->Model().ProductType != ProductType::None; ++i) {
                StockFrom(held);
                if (HasFatalFailure()) return;
                held = PickUp(box);
            }
            ASSERT_TRUE(held && held->Model().ProductType == ProductType::None);
            piece = held->Model().FurnitureType;
        }
        Play("tap \"Open\"\nwait 0.5");
        Place(piece);
    }
    // Puts down the unpacked piece in hand at the first free spot.
    void Place(FurnitureType piece) {
        const std::size_t before = Hub().Shelves().size();
        for (const Spot& spot : Spots()) {
            GoUpTo(spot.from);
            Aim(spot.at);
            Play("wait 0.5");
            if (Shows("Place on Floor Only")) continue;
            Play("tap \"Place\"\nwait 0.5");
            if (Hub().Shelves().size() > before) break;
        }
        EXPECT_EQ(Hub().Shelves().size(), before + 1) << FurnitureOf(piece).Name << " found a place";
    }

    // ---- what pops up on its own: a level reached, the morning's market news
    void DismissPopups() {
        for (int i = 0; i < 4; ++i) {
            engine::Node* rating = World().FindNode("RatingPopup");
            engine::Node* later = rating && rating->ActiveInHierarchy() ? rating->FindDescendant("BtnClose") : nullptr;
            if (later && later->ActiveInHierarchy()) {  // asked to rate the game: not now
                const engine::Vec2 at = later->GetComponent<engine::RectTransform>()->ScreenRect().Center();
                Play(fmt::format("tap {:.1f} {:.1f}\nwait 0.6", at.x, at.y));
            } else if (World().GetSystem<engine::UiSystem>()->FindWidget("SetPriceHud").visibility ==
                       engine::WidgetVisibility::Visible) {
                // A tap meant for a box that landed on a price tag: the price stays as it is.
                Play("tap \"OK\"\nwait 0.4");
            } else if (Visible("Great!"))
                Play("tap \"Great!\"\nwait 0.6");
            else if (Visible("Got it"))
                Play("tap \"Got it\"\nwait 0.6");
            else
                break;
        }
        FollowTheLessons();
    }

    // ---- the tutorial's later lessons (from the shop button through a mystery-box roll to wearing the style won):
    // each done where its hand points, before anything else is tapped, for the lesson's hand holds the screen.
    // The extra lesson running now, by number; 0 when none.
    int Lesson() {
        if (!Tut().IsTutorial) return 0;
        const std::string& key = Tut().KeyTutCurrent;
        if (key.size() < 2 || !std::isdigit(static_cast<unsigned char>(key[0]))) return 0;
        const int n = std::stoi(key.substr(0, 2));
        return n >= 15 ? n : 0;
    }
    void FollowTheLessons() {
        if (_inLessons || Lesson() == 0) return;
        if (AtDesk()) return;  // done once the shopkeeper is up from the desk
        _inLessons = true;
        const Till before = Mark();  // a prize may be money
        for (int i = 0; i < 12 && Lesson() != 0 && !HasFatalFailure(); ++i) {
            const int n = Lesson();
            const std::string key = Tut().KeyTutCurrent;
            if (n == 16)
                FollowTheHand();  // the shop's own hand, on the mystery box
            else
                FollowTheScreenHand();
            Play(n == 17 ? "wait 6.5" : "wait 0.6");  // the roll's strip runs, then the prize shows
            for (int w = 0; w < 10 && Lesson() != 0 && Tut().KeyTutCurrent == key; ++w) Play("wait 0.2");
            if (Lesson() != 0 && Tut().KeyTutCurrent == key) {
                ADD_FAILURE() << "the lesson " << key << " did not go on";
                Play("shot /tmp/shopkeeper-lesson.png");
                break;
            }
            if (Lesson() == 0) std::printf("  the tutorial's lessons are over\n");
        }
        if (Lesson() == 0) CloseShop();
        _claimedCents += MovedSince(before);
        RebaseBonus();  // the style won is worn
        _inLessons = false;
    }

    // Walks to where the shoppers of `shelf` stand, in front of it; to `at` itself when it has no such place (a
    // walk into the shelf only ends when the walk gives up).
    void StandBefore(Game::Level::Entity::ShelfController& shelf, engine::Vec3 at) {
        engine::Node* front = shelf.View() ? shelf.View()->CustomerPosition() : nullptr;
        GoUpTo(front ? front->Position() : at);
    }

    // ---- prices: each product on the racks at the market's price, set at its price tag
    void Reprice() {
        DismissPopups();
        std::map<ProductType,
                 std::pair<Game::Level::Entity::ShelfController*, Game::Level::Entity::ShelfRackController*>>
            products;
        for (auto& shelf : Hub().Shelves())
            for (auto& rack : shelf->ShelfRackControllers())
                if (rack->Model().ProductType != ProductType::None && rack->View() && rack->View()->PriceTag())
                    products.emplace(rack->Model().ProductType, std::pair(shelf.get(), rack.get()));
        for (auto& [type, where] : products) {
            auto [shelf, rack] = where;
            const float market = std::round(Hub().Model->GetMarketPrice(type) * 100) / 100;
            const float now = Data().GetProductPrice(type);
            if (market <= 0 || std::abs(now - market) < 0.01f + market * 0.03f) continue;
            const engine::Vec3 tag = CentreOf(*rack->View()->PriceTag());
            StandBefore(*shelf, tag);
            Aim(tag);
            TapCrosshair();
            if (World().GetSystem<engine::UiSystem>()->FindWidget("SetPriceHud").visibility !=
                engine::WidgetVisibility::Visible)
                continue;
            const std::string price = fmt::format("{:.2f}", market);
            std::string keys;
            for (char c : price) keys += fmt::format("tap \"{}\"\n", c);
            Play(keys + "tap \"OK\"\nwait 0.4");
            if (std::abs(Data().GetProductPrice(type) - market) < 0.005f)
                ++_repriced;
            else
                std::printf("  price of %s: %.2f asked, %.2f set\n", ProductOf(type).Name.c_str(), double(market),
                            double(Data().GetProductPrice(type)));
        }
    }

    // ---- staff: a cashier or a restocker hired for a ticket when the hiring list offers one
    // Returns whether someone was hired.
    bool Hire() {
        DismissPopups();
        bool hired = false;
        static constexpr std::pair<const char*, int> kStaff[] = {{"HiringCashier", 6}, {"HiringRestocker", 8}};
        for (auto [row, level] : kStaff) {
            if (Data().Ticket < 1 || Data().Level < level) continue;
            Play("tap \"Shop\"\nwait 1\ntap \"TabManager\"\nwait 0.8\ntap \"TagHiring\"\nwait 1");
            engine::Node* card = World().FindNode(row);
            engine::Node* button = card ? card->FindDescendant("BtnHireTicket") : nullptr;
            if (button && button->ActiveInHierarchy()) {
                ScrollIntoView(*button);
                const engine::Vec2 at = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
                const int tickets = Data().Ticket;
                Play(fmt::format("tap {:.1f} {:.1f}\nwait 1", at.x, at.y));
                if (Data().Ticket < tickets) {
                    _bought += fmt::format("hired {} ", row + 6);
                    hired = true;
                }
            }
            CloseShop();
        }
        return hired;
    }

    // ---- the sign
    void OpenTheSign() {
        DismissPopups();
        if (Hub().Model->IsOpenStore()) return;
        for (int tries = 0; tries < 3 && !Hub().Model->IsOpenStore(); ++tries) {
            engine::Vec3 sign = content::level::layout::kDoorSign;
            if (auto* view = World().FindObjectOfType<Game::Level::Modules::OpenCloseSignView>())
                if (engine::Node* model = view->openSignDoorModel.Get(); model && model->Parent())
                    sign = CentreOf(*model->Parent());
            GoUpTo({sign.x, 0, sign.z + 1.8f + float(tries) * 0.6f});  // inside, facing the door
            Aim(sign);
            TapCrosshair();
        }
        EXPECT_TRUE(Hub().Model->IsOpenStore()) << "the sign opened";
    }

    // ---- the desk, until closing time, then everyone gone
    // Goes to the desk and taps it; when the desk will not have the shopkeeper, says what stood in the way.
    // Scans the customer's products one tap each, through the desk camera; a popup that comes up meanwhile (a level
    // reached) is closed first.
    void ScanTheBasket() {
        for (int taps = 0; taps < 120 && Desk().GetCheckoutPhase() == CheckoutPhase::CheckoutProduct; ++taps) {
            if (taps % 10 == 9 && Visible("Great!")) Play("tap \"Great!\"\nwait 0.6");
            // A tap on a product under the quest line opens the list, which covers the belt's far end: folded again.
            if (auto* quests = World().FindObjectOfType<Game::UI::Hud::QuestContainer>();
                quests && quests->IsListQuestShow)
                Play("tap \"BtnQuestList\"\nwait 0.8");
            if (!AtDesk()) {  // something took the shopkeeper from the desk: back to it
                TakeTheDesk();
                if (HasFatalFailure()) return;
            }
            const auto& onDesk = Desk().CheckingoutSlots().Products();
            if (onDesk.empty()) {
                Play("wait 0.3");  // the next ones are coming out of the basket
                continue;
            }
            // Now one, now another: a product that lies behind another is reached once that one is gone.
            engine::Node* node = onDesk[std::size_t(taps) % onDesk.size()]->Node();
            if (!node || !TapThroughDeskCamera(CentreOf(*node))) Play("wait 0.3");
        }
        if (Desk().GetCheckoutPhase() == CheckoutPhase::CheckoutProduct) {
            Play("shot /tmp/shopkeeper-scan.png");
            std::string left;
            for (const auto& product : Desk().CheckingoutSlots().Products())
                if (engine::Node* node = product->Node()) {
                    const engine::Vec3 at = CentreOf(*node);
                    left += fmt::format(" {} at ({:.2f} {:.2f} {:.2f}){}", node->Name(), at.x, at.y, at.z,
                                        node->ActiveInHierarchy() ? "" : " hidden");
                }
            FAIL() << fmt::format("the products were not all scanned: {} on the desk,{}; {} of {} scanned, {}",
                                  Desk().CheckingoutSlots().ProductCount(), left,
                                  Desk().CheckedoutSlots().ProductCount(), Desk().CheckedoutSlots().ProductMax(),
                                  AtDesk() ? "the shopkeeper at the desk" : "the shopkeeper away from it");
        }
    }

    // What the crosshair is on, and how far.
    const engine::Node* UnderCrosshair(float* distance = nullptr) {
        engine::Camera* camera = engine::Camera::Main(World());
        if (!camera) return nullptr;
        auto hit =
            World().GetSystem<engine::Physics>()->Raycast(camera->GetNode().Position(), camera->GetNode().Forward());
        if (!hit) return nullptr;
        if (distance) *distance = hit->distance;
        return &hit->HitNode();
    }
    // A checkout left half done (a cashier whose hire ran out mid-sale) leaves its products lying on the desk, and
    // a tap on one of them is no tap on the desk: the aim goes to a bare part of the counter first.
    void TakeTheDesk() {
        engine::Node& desk = Desk().View()->GetNode();
        const engine::Vec3 centre = CentreOf(Desk().View()->CenterPoint());
        auto onDesk = [&] {
            const engine::Node* hit = UnderCrosshair();
            return hit && hit->IsChildOf(desk) && !hit->GetComponentInParent<Game::Level::Entity::ProductView>();
        };
        auto aimAtBareCounter = [&] {
            for (float dz : {0.f, -0.3f, 0.3f, -0.6f, 0.6f})
                for (float dy : {0.f, -0.25f, -0.45f}) {
                    Aim({centre.x, centre.y + dy, centre.z + dz});
                    if (onDesk()) return;
                }
            Aim(centre);
        };
        for (int attempt = 0; attempt < 6 && !AtDesk(); ++attempt) {
            if (attempt >= 3) Play("wait 3");  // a crowd waiting to pay stands between the shopkeeper and the desk
            GoUpTo(centre);
            aimAtBareCounter();
            TapCrosshair();
        }
        if (AtDesk()) return;
        std::string seen = "nothing";
        float distance = 0;
        if (const engine::Node* hit = UnderCrosshair(&distance))
            seen = fmt::format("{} at {:.2f} m", hit->Name(), distance);
        const auto* state = Desk().CurrentState();
        const engine::Vec3 me = Position();
        Play("shot /tmp/shopkeeper-desk.png");
        FAIL() << fmt::format(
            "the desk took the player: player at ({:.2f} {:.2f}), the crosshair on {}, the desk {}{}, the cashier {}",
            me.x, me.z, seen, state ? typeid(*state).name() : "stateless",
            Desk().ItemController()->Model().IsLocked ? " (locked)" : "",
            Hub().CashierController
                ? (Hub().CashierController->CurrentState() ? typeid(*Hub().CashierController->CurrentState()).name()
                                                           : "stateless")
                : "none");
    }
    // Whether a third of the racks that sell something are under half full (or empty), so that an order now
    // keeps the afternoon's shoppers buying.
    bool RunningLow() {
        int selling = 0, low = 0;
        for (auto& shelf : Hub().Shelves())
            for (auto& rack : shelf->ShelfRackControllers()) {
                const auto& model = rack->Model();
                if (model.ProductType == ProductType::None) continue;
                ++selling;
                const int full =
                    std::min(ProductOf(model.ProductType).CountItem, rack->ProductSlotController().ProductMax());
                low += model.ProductCount * 2 < full;
            }
        return selling > 0 && low * 3 >= selling;
    }
    // Orders and stocks in the middle of the day, when the racks run low and nobody waits at the desk (or the
    // cashier has it).
    void RestockIfLow() {
        // The tutorial's later lessons hold the screen once the shopkeeper is up: they wait for the morning.
        if (Lesson() != 0 || !RunningLow() || Hub().IsDayEnded || Visible("End Day")) return;
        DismissPopups();  // a level reached covers the desk's Leave
        if (AtDesk()) {
            if (Desk().GetCheckoutPhase() != CheckoutPhase::None) return;
            LeaveDesk();
        }
        Order();
        if (HasFatalFailure()) return;
        StockAll();
        ++_restocks;
    }
    void ServeUntilClosing() {
        auto now = [] { return engine::Engine::Current()->GetTime().unscaledTime; };
        double lastLook = now();
        for (int rounds = 0; rounds < 1000 && !Visible("End Day"); ++rounds) {
            if (now() - lastLook > 40) {  // a look along the racks every 40 seconds
                lastLook = now();
                RestockIfLow();
                if (HasFatalFailure()) return;
            }
            if (Hub().CashierController && !AtDesk()) {  // the hired cashier has the desk: the shopkeeper stands by
                Play("wait 2");
                continue;
            }
            if (!AtDesk()) TakeTheDesk();
            if (HasFatalFailure()) return;
            NotePeak();
            if (WaitForCustomerAtDesk(5)) {
                ScanTheBasket();
                if (HasFatalFailure()) return;
                TakePayment();
                if (HasFatalFailure()) return;
                ++(Figures().CheckoutType == CheckoutType::Cash ? _cash : _card);
                FinishPayment();
                if (HasFatalFailure()) return;
            }
        }
        ASSERT_TRUE(Visible("End Day")) << "closing time came";
        DismissPopups();
        if (AtDesk()) LeaveDesk();
        for (int i = 0; i < 120 && !Hub().Customers().empty(); ++i) Play("wait 0.5");
        EXPECT_TRUE(Hub().Customers().empty()) << Hub().Customers().size() << " customers still in the store";
    }

    // ---- quests: whatever is finished is claimed
    void ClaimQuests() {
        DismissPopups();
        std::string error;
        if (!TryPlay("tap \"BtnQuestList\"", error)) return;
        Play("wait 0.8");
        const Till before = Mark();
        for (int round = 0; round < 4; ++round)
            for (const char* button : {"BtnClaimQuest1", "BtnClaimQuest2", "BtnClaimQuest3"})
                if (TryPlay(fmt::format("tap \"{}\"", button), error)) Play("wait 0.5");
        _claimedCents += MovedSince(before);
        TryPlay("tap \"BtnQuestList\"", error);  // the list slides away again
        Play("wait 0.8");
        DismissPopups();
    }

    // ---- the end of the day: the report, the tax, the next day
    void EndTheDay() {
        DismissPopups();
        Play("tap \"End Day\"\nwait 1");
        ASSERT_TRUE(Visible("Today's report"));
        _soldCents = Books::Of(Data()).soldCents;
        _soldToday = Books::Of(Data()).sold;
        _checkouts = Books::Of(Data()).served;
        const long reported = Cents(Data().DailyModel->TaxReported);
        const double shown = double(Data().DailyModel->TaxReported) * 100;
        EXPECT_NEAR(shown, std::round(shown), 0.01) << "the tax reported is whole cents";
        const long before = Cents(Data().Cash);
        Play("tap \"Pay tax\"\nwait 2");
        _taxCents = before - Cents(Data().Cash);
        EXPECT_EQ(_taxCents, reported) << "the tax paid is the tax reported";
        if (Visible("Start Next Day")) Play("tap \"Start Next Day\"\nwait 2");
        EXPECT_FALSE(Hub().IsDayEnded) << "the next day began";
    }

    // Empty boxes lying about: a throw that missed the bin.
    int Empties() {
        int n = 0;
        for (auto& box : Hub().ProductBoxes())
            n += box->Model().ProductRemain == 0 && box->Model().ProductType != ProductType::None;
        return n;
    }

    // The most routines and tweens seen running while the store was busy: the counts are alive, not stuck at 0.
    void NotePeak() {
        const Holdings now = Count();
        _peak.routines = std::max(_peak.routines, now.routines);
        _peak.tweens = std::max(_peak.tweens, now.tweens);
    }

    Holdings _peak;
    bool _inLessons = false;
    float _bonus = 0;                      // the income bonus of the checkouts now
    long _bonusCents = 0, _bonusFrom = 0;  // the day's bonus before the last change, and the sales it covered
    long _spentCents = 0, _claimedCents = 0, _soldCents = 0, _taxCents = 0;
    int _cash = 0, _card = 0, _soldToday = 0, _checkouts = 0, _repriced = 0, _restocks = 0, _outOfReach = 0;
    std::string _bought;
};

}  // namespace journeys
