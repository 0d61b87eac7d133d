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
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/level/layout.h"
#include "engine/loop/routines.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/startup/game_start_behaviour.h"
#include "grow_journey.h"
#include "hud/holding/holding_product_box_mediator.h"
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
    long residentMb = 0;  // the memory the process holds
    std::string Text() const {
        return fmt::format("nodes {} ticks {} seconds {} routines {} tweens {} memory {} MB", nodes, tickListeners,
                           secondListeners, routines, tweens, residentMb);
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
        // A short day by default; QV_DAY_MINUTES plays longer ones (the shipped day is 12 minutes).
        const char* minutes = std::getenv("QV_DAY_MINUTES");
        const int day = minutes && std::atoi(minutes) > 0 ? std::atoi(minutes) : 2;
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
    void GoUpTo(engine::Vec3 at) {
        DismissPopups();
        if (AtDesk()) LeaveDesk();
        TutorialJourney::GoUpTo(at);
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
            auto& timer = start->Context()->Get<Game::Core::Timer>();
            h.tickListeners = std::size_t(timer.TICK.Count() + timer.POST_TICK.Count() + timer.FIXED_TICK.Count());
            h.secondListeners = std::size_t(timer.ONE_SECOND_TICK.Count());
        }
        if (auto* routines = World().GetSystem<engine::Routines>()) h.routines = routines->Count();
        if (auto* tweens = World().GetSystem<engine::Tweens>()) h.tweens = tweens->Count();
        h.residentMb = ResidentMb();
        return h;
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
        const long before = Cents(Data().Cash);
        Play("tap \"Shop\"\nwait 0.6\ntap \"Store\"\nwait 0.6\ntap \"TagProducts\"\nwait 0.6");
        for (auto& [type, n] : boxes)
            for (int i = 0; i < n && !HasFatalFailure(); ++i) TapOnCard(ProductOf(type).Name, "BtnAddToCart");
        Play("tap \"BtnBuy\"\nwait 0.6\ntap \"BtnBuy\"\nwait 0.6");
        CloseShop();
        _spentCents += before - Cents(Data().Cash);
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
                    !givenUp.count(box.get()) && CentreOf(box->View()->GetNode()).y > -0.2f &&
                    RackFor(box->Model().ProductType))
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
    // Walks up to `box` and taps it; the box taken may be one lying beside it. Null when none came to hand.
    std::shared_ptr<Game::Level::Entity::ProductBoxController> PickUp(
        std::shared_ptr<Game::Level::Entity::ProductBoxController> box) {
        for (int tries = 0; tries < 6 && !Held(); ++tries) {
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
        if (!Held()) {
            const engine::Vec3 at = CentreOf(box->View()->GetNode()), me = Position();
            std::string bounds, seen = "nothing";
            if (auto* collider = box->View()->GetNode().GetComponent<engine::Collider>())
                bounds = fmt::format(", its bottom at {:.3f} top at {:.3f}", collider->GetBounds().Min().y,
                                     collider->GetBounds().Max().y);
            if (engine::Camera* camera = engine::Camera::Main(World()))
                if (auto hit = World().GetSystem<engine::Physics>()->Raycast(camera->GetNode().Position(),
                                                                             camera->GetNode().Forward()))
                    seen = fmt::format("{} at {:.2f} m", hit->HitNode().Name(), hit->distance);
            ADD_FAILURE() << fmt::format(
                "no box came to hand: box at ({:.2f} {:.2f} {:.2f}){}, player at ({:.2f} {:.2f}), the crosshair on {}",
                at.x, at.y, at.z, bounds, me.x, me.z, seen);
            Play("shot /tmp/shopkeeper-no-box.png");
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
        box = PickUp(box);
        ASSERT_TRUE(box) << "a box is in the player's hands";
        if (box->Model().ProductType == ProductType::None) {  // furniture picked by mistake: set it up
            const FurnitureType piece = box->Model().FurnitureType;
            Play("tap \"Open\"\nwait 0.5");
            Place(piece);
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
            // Put by for tomorrow where boxes are kept, by the back wall: set down where it stands, it may land on
            // a rack and lie out of reach behind the rack's edge.
            GoUpTo({2.4f, 0, 11.6f});
            const engine::Vec3 corner{1.2f, 0.1f, 12.4f};
            Throw(&corner);
        }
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

    // Returns whether the store grew.
    bool Grow() {
        DismissPopups();
        bool grew = false;
        // A licence, when nothing it needs is missing for long: its furniture is bought with it.
        for (const auto& [key, licence] : Game::Config::LicenseConfig::Load()->GetLicenseDataDict()) {
            const std::string name(Game::Core::EnumUtils::GetName(key));
            const auto owned = Owned();
            if (std::find(owned.begin(), owned.end(), name) != owned.end()) continue;
            if (Data().Level < licence.RequiredStoreLevel || Data().Cash < licence.Cost + kReserve) break;
            const long before = Cents(Data().Cash);
            OpenManager();
            if (HasFatalFailure()) return grew;
            Play("tap \"TagLicenses\"\nwait 0.6");  // the manager opens where it was left: the decorations after the
                                                    // tutorial
            TapOnCard(licence.Name, "BtnPurchase");
            const bool bought = Says("New products unlocked!");
            CloseShop();
            _spentCents += before - Cents(Data().Cash);
            if (!bought) break;
            _bought += fmt::format("licence {} ", licence.Name);
            grew = true;
            break;  // one a day
        }
        // Furniture for a kind of product the store cannot hold yet, or more racks once every rack sells.
        std::vector<FurnitureType> wanted;
        for (const auto& [type, product] : Game::Config::ProductConfig::Load()->GetProductDataDict())
            if (Licensed(product) && !Stores(product.StorageType)) {
                const FurnitureType piece = FurnitureFor(product.StorageType);
                if (std::find(wanted.begin(), wanted.end(), piece) == wanted.end()) wanted.push_back(piece);
            }
        if (wanted.empty() && EmptyRacks() == 0 && Hub().Shelves().size() < Spots().size()) {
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
            const long before = Cents(Data().Cash);
            Play("tap \"Shop\"\nwait 0.6\ntap \"Store\"\nwait 0.6\ntap \"Furniture\"\nwait 0.6");
            TapOnCard(FurnitureOf(piece).Name, "BtnAddToCart");
            Play("tap \"BtnBuy\"\nwait 0.6\ntap \"BtnBuy\"\nwait 0.6");
            CloseShop();
            _spentCents += before - Cents(Data().Cash);
            if (Cents(Data().Cash) == before) break;
            _bought += fmt::format("{} ", FurnitureOf(piece).Name);
            SetUpFurniture(piece);
            grew = true;
        }
        // A section once the first room is full and it can be paid for with the reserve kept.
        const auto sections = Data().GrowthKeysActive.value_or(std::vector<int>{});
        const std::pair<const char*, std::pair<int, float>> kSections[] = {{"Side Room", {6, 1500}},
                                                                           {"Back Hall", {19, 4200}}};
        const std::size_t next = sections.size();
        if (next < 2 && Hub().Shelves().size() >= Spots().size() && Data().Level >= kSections[next].second.first &&
            Data().Cash >= kSections[next].second.second + kReserve) {
            const long before = Cents(Data().Cash);
            OpenManager();
            Play("tap \"Store Sections\"\nwait 0.6");
            TapOnCard(kSections[next].first, "BtnPurchase");
            Play("wait 3");
            CloseShop();
            _spentCents += before - Cents(Data().Cash);
            if (Cents(Data().Cash) != before) {
                _bought += fmt::format("section {} ", kSections[next].first);
                grew = true;
            }
        }
        return grew;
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
        for (int attempt = 0; attempt < 3 && !AtDesk(); ++attempt) {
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
    void ServeUntilClosing() {
        _bonus = Game::Level::Entity::CheckoutModel::BonusOf(Hub().StoreStatData->BonusIncomePercent);
        for (int rounds = 0; rounds < 400 && !Visible("End Day"); ++rounds) {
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
        const long before = Cents(Data().Cash);
        for (int round = 0; round < 4; ++round)
            for (const char* button : {"BtnClaimQuest1", "BtnClaimQuest2", "BtnClaimQuest3"})
                if (TryPlay(fmt::format("tap \"{}\"", button), error)) Play("wait 0.5");
        _claimedCents += Cents(Data().Cash) - before;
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
    float _bonus = 0;  // the income bonus of the day's checkouts
    long _spentCents = 0, _claimedCents = 0, _soldCents = 0, _taxCents = 0;
    int _cash = 0, _card = 0, _soldToday = 0, _checkouts = 0, _repriced = 0;
    std::string _bought;
};

}  // namespace journeys
