// The furniture, decoration and fixture models as the game will use them: every catalogue product fills a rack
// without two pieces touching or leaving the rack, a look at a rack or its tag finds that rack or tag, each
// movable model carries its placement parts on the right side, and the fixed items have what their items need.
// With QV_LOOK_DIR set, pictures of each furniture kind (stocked), the decorations and the fixed items are written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "content/models/decorations.h"
#include "content/models/fixtures.h"
#include "content/models/furniture.h"
#include "content/models/products.h"
#include "engine/anim/animation.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "look_checks.h"
#include "support/play_fixture.h"

namespace {

using content::models::FurnitureType;
using content::models::RackProduct;
using engine::Vec3;
using Game::Config::DecorationItemType;

// Tests the model builders in three ways: slot layouts as plain numbers, built node trees probed
// by name and by raycast, and rendered pictures. Stock takes the products of a kind from the two
// configs, and the same list feeds both RackSlotLayout and BuildFurniture, so the numbers checked
// belong to the pieces that are built. Pieces are placed first and woken afterwards, before rays,
// animations or pictures rely on them. FurnitureLooks reuses the whole fixture and adds lights, a
// room and a camera.
constexpr FurnitureType kKinds[] = {FurnitureType::Vegetables_Rack, FurnitureType::Small_Shelf,
                                    FurnitureType::Shelf,           FurnitureType::Fridge,
                                    FurnitureType::Freezer,         FurnitureType::Glasses_Stand};

// The enum's own name doubles as the expected node name, part of the picture's file name and the
// label in failure messages.
std::string Name(FurnitureType type) { return Game::Core::EnumUtils::GetName(type); }

// Pieces of `size` on `slots` stay inside `space` (centred on x and z, from the floor up) and clear of each other.
void ExpectApartAndInside(const std::vector<Vec3>& slots, Vec3 size, Vec3 space, const std::string& what) {
    // Allows for rounding, so pieces that touch each other or the rack's edge exactly still pass.
    constexpr float kEps = 1e-4f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Vec3 s = slots[i];
        // Slots are centred on x and z, so half the piece is added on either side. A piece 0.1
        // wide at x = 0.2 reaches 0.25 and needs a space at least 0.5 wide.
        EXPECT_LE(std::abs(s.x) + size.x / 2, space.x / 2 + kEps) << what << " slot " << i;
        EXPECT_LE(std::abs(s.z) + size.z / 2, space.z / 2 + kEps) << what << " slot " << i;
        // On y the slot is the bottom of the piece, not its middle, so the floor is compared with
        // s.y itself and the top with the full height added.
        EXPECT_GE(s.y, -kEps) << what << " slot " << i;
        EXPECT_LE(s.y + size.y, space.y + kEps) << what << " slot " << i;
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            // Two boxes of equal size are clear of each other as soon as their distance along one
            // axis is at least their size on it. Pieces 0.1 wide with centres 0.1 apart just
            // touch, which is allowed; being close on the other two axes then does not matter.
            Vec3 d = glm::abs(slots[j] - s);
            bool apart = d.x >= size.x - kEps || d.z >= size.z - kEps || d.y >= size.y - kEps;
            EXPECT_TRUE(apart) << what << " slots " << i << " and " << j;
        }
    }
}

class FurnitureModels : public play::PlayFixture {
protected:
    FurnitureModels() {
        // The price tags carry labels, so the fonts are loaded before any furniture is built.
        ui->LoadStandardFonts();
        products = Game::Config::ProductConfig::Load();
        furniture = Game::Config::FurnitureConfig::Load();
    }
    // Size and count of each product come with it, so the tests hold no figures of their own for
    // the catalogue.
    std::vector<RackProduct> Stock(FurnitureType type) {
        return content::models::CatalogueRackProducts(type, *products, *furniture);
    }
    engine::Physics& Physics() { return *engine::Physics::Of(world); }
    // A missing node throws with its path, which fails the test by name instead of going through a
    // null pointer. A bare call to this is therefore a check in itself.
    static engine::Node& At(engine::Node& node, const std::string& path) {
        engine::Node* found = node.Find(path);
        if (!found) throw std::runtime_error("missing " + node.Name() + "/" + path);
        return *found;
    }

    std::shared_ptr<Game::Config::ProductConfig> products;
    std::shared_ptr<Game::Config::FurnitureConfig> furniture;
};

TEST_F(FurnitureModels, EveryCatalogueProductFillsEachRackOfItsKind) {
    // A set, because a product stocked by two kinds of furniture must count once when compared
    // with the catalogue.
    std::set<Game::Level::Entity::ProductType> placed;
    for (FurnitureType kind : kKinds) {
        auto racks = content::models::FurnitureRacks(kind);
        ASSERT_FALSE(racks.empty()) << Name(kind);
        for (const RackProduct& product : Stock(kind)) {
            placed.insert(product.type);
            // Racks of one kind may differ in space, so the product is laid out on each of them
            // separately.
            for (int r = 0; r < int(racks.size()); ++r) {
                std::string what =
                    Name(kind) + " rack " + std::to_string(r) + " " + Game::Core::EnumUtils::GetName(product.type);
                auto slots = content::models::RackSlotLayout(kind, r, product.size, product.count);
                // RackSlotLayout returns fewer slots when the space runs out, so equality here
                // means the catalogue's count really fits this rack.
                EXPECT_EQ(int(slots.size()), product.count) << what;
                ExpectApartAndInside(slots, product.size, racks[r].space, what);
            }
        }
    }
    // Catches a product added to the catalogue that none of the listed kinds takes: it would never
    // enter the set, and the sizes would differ.
    EXPECT_EQ(placed.size(), products->GetProductDataDict().size()) << "some product has no furniture";
}

TEST_F(FurnitureModels, LayoutSpreadsStacksOnlyWhenNeededAndNeverOverfills) {
    const FurnitureType freezer = FurnitureType::Freezer;
    const Vec3 space = content::models::FurnitureRacks(freezer)[0].space;
    // The expected number can be lower than the count asked for: 40 large boxes get 8 slots, and a
    // piece 0.7 wide gets none. Stacked says whether any slot lies above the floor of the rack.
    struct Case {
        const char* what;
        Vec3 size;
        int count;
        int expected;
        bool stacked;
    } cases[] = {
        {"small pieces lie in one layer", {0.1f, 0.05f, 0.1f}, 12, 12, false},
        {"large flat boxes stack", {0.3f, 0.04f, 0.28f}, 8, 8, true},
        {"too many for the rack: as many as fit", {0.3f, 0.2f, 0.28f}, 40, 8, true},
        {"wider than the rack: none", {0.7f, 0.05f, 0.1f}, 4, 0, false},
        {"nothing asked", {0.1f, 0.1f, 0.1f}, 0, 0, false},
    };
    for (const Case& c : cases) {
        auto slots = content::models::RackSlotLayout(freezer, 0, c.size, c.count);
        EXPECT_EQ(int(slots.size()), c.expected) << c.what;
        bool stacked = false;
        // Slots on the floor have y = 0, so one slot above it is enough to call the layout
        // stacked.
        for (Vec3 s : slots) stacked = stacked || s.y > 0;
        EXPECT_EQ(stacked, c.stacked) << c.what;
        // Also run on the capped cases, so a layout cut short must still keep its pieces apart and
        // inside.
        ExpectApartAndInside(slots, c.size, space, c.what);
    }
    // Filling starts at the front left of the floor and spreads over the whole floor, not one crowded row.
    auto slots = content::models::RackSlotLayout(FurnitureType::Vegetables_Rack, 0, Vec3(0.08f), 12);
    // Stops here if the count is wrong, because the lines below index the first and last slot.
    ASSERT_EQ(slots.size(), 12u);
    // Negative x is left and negative z is front. The first slot lies in that corner and the last
    // has crossed to the back half, which a single row along the front would not do.
    EXPECT_LT(slots[0].x, 0);
    EXPECT_LT(slots[0].z, 0);
    EXPECT_GT(slots.back().z, 0);
    // A rack number past the last one and a kind without racks both give an empty list, not an
    // error.
    EXPECT_TRUE(content::models::RackSlotLayout(FurnitureType::Shelf, 9, Vec3(0.1f), 4).empty());
    EXPECT_TRUE(content::models::RackSlotLayout(FurnitureType::None, 0, Vec3(0.1f), 4).empty());
}

TEST_F(FurnitureModels, EachKindHasItsRacksSlotListsAndTagsAndALookFindsThem) {
    float x = 0;
    std::vector<std::pair<FurnitureType, engine::Node*>> built;
    for (FurnitureType kind : kKinds) {
        auto stock = Stock(kind);
        engine::Node& piece = content::models::BuildFurniture(level, kind, stock);
        // Set 4 apart along x, so a ray fired along z at one piece does not meet its neighbour.
        piece.SetLocalPosition({x, 0, 0});
        x += 4;
        // Kept for the second half of the test, which needs all the pieces standing and awake.
        built.emplace_back(kind, &piece);

        EXPECT_EQ(piece.Name(), Name(kind));
        // The tag is the same for all six kinds, the fridge and the freezer included; only the
        // name tells them apart.
        EXPECT_EQ(piece.Tag(), "Shelf");
        EXPECT_EQ(piece.Layer(), 6);
        ASSERT_NE(piece.GetComponent<engine::BoxCollider>(), nullptr);
        ASSERT_NE(piece.GetComponent<engine::Outline>(), nullptr);
        EXPECT_FALSE(piece.GetComponent<engine::Outline>()->Enabled()) << "the preview fill is off until a move";
        auto* trigger = At(piece, "Placement").GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());
        EXPECT_EQ(At(piece, "Placement").Layer(), 2);
        // Centre minus half the height is the bottom of the box. With a centre at 0.5 and a height
        // of 1.2 it lies at -0.1, just through the floor; a bottom at exactly 0 would fail.
        EXPECT_LT(trigger->Center().y - trigger->Size().y / 2, 0) << Name(kind) << ": the trigger must touch the floor";
        // Only the presence of these two nodes matters here: At throws if either is missing.
        At(piece, "CustomerPosition");
        At(piece, "CenterPoint");

        auto racks = content::models::FurnitureRacks(kind);
        for (std::size_t r = 0; r < racks.size(); ++r) {
            engine::Node& rack = At(piece, "Rack" + std::to_string(r));
            EXPECT_EQ(rack.Tag(), "Rack");
            EXPECT_EQ(rack.Layer(), 6);
            EXPECT_NE(rack.GetComponent<engine::BoxCollider>(), nullptr);
            engine::Node& defaults = At(rack, "Slots/Default");
            // An assertion and not an expectation, since Child(3) is read straight after.
            ASSERT_EQ(defaults.ChildCount(), std::size_t(content::models::kDefaultSlots)) << Name(kind);
            EXPECT_EQ(defaults.Child(3).Name(), "Default_3");
            // Each product has its own list under Slots, named after its type, with one child for
            // each piece and numbers starting at 0. Stocked relies on these names when it looks
            // for the slots to fill.
            for (const RackProduct& product : stock) {
                std::string type = Game::Core::EnumUtils::GetName(product.type);
                engine::Node& list = At(rack, "Slots/" + type);
                ASSERT_EQ(int(list.ChildCount()), product.count) << Name(kind) << " " << type;
                EXPECT_EQ(list.Child(0).Name(), type + "_0");
            }
            engine::Node& tag = At(rack, "PriceTag");
            EXPECT_EQ(tag.Layer(), 6);
            EXPECT_NE(tag.GetComponent<engine::BoxCollider>(), nullptr);
            EXPECT_NE(tag.GetComponent<engine::MeshRenderer>(), nullptr);
            EXPECT_NE(At(tag, "Canvas/PriceText").GetComponent<engine::Label>(), nullptr);
            // The avatar and the warning have to start hidden; the price text only has to exist.
            EXPECT_FALSE(At(tag, "Canvas/Avatar").ActiveSelf());
            EXPECT_FALSE(At(tag, "Warning").ActiveSelf());
            At(tag, "ArrowContainer");
        }
    }
    // All pieces are in position by now, so the rays below meet the colliders where the pieces
    // finally stand.
    Wake();
    Frame();
    for (auto [kind, piece] : built) {
        auto racks = content::models::FurnitureRacks(kind);
        for (std::size_t r = 0; r < racks.size(); ++r) {
            engine::Node& rack = At(*piece, "Rack" + std::to_string(r));
            // From a player's eye, a little above and in front: the middle of the rack, then its tag.
            Vec3 middle = rack.TransformPoint({0.12f, racks[r].space.y / 2, 0});
            // The start is offset by exactly the opposite of the direction, so the ray passes
            // through the target after about 2.15 units (the root of 0.8² + 2²). The limit of 5
            // leaves room beyond it.
            auto hit = Physics().Raycast(middle + Vec3(0, 0.8f, -2), Vec3(0, -0.8f, 2), 5);
            ASSERT_TRUE(hit) << Name(kind) << " rack " << r;
            // Compares addresses, so a hit on the piece's own collider, on a neighbouring rack or
            // on the tag counts as a failure.
            EXPECT_EQ(&hit->HitNode(), &rack) << Name(kind) << " rack " << r << " hit " << hit->HitNode().Name();
            engine::Node& tag = At(rack, "PriceTag");
            // The tag is aimed at from nearer and lower than the rack. Its collider must be met
            // before the rack's, or a look at the price would select the shelf.
            hit = Physics().Raycast(tag.Position() + Vec3(0, 0.5f, -1.5f), Vec3(0, -0.5f, 1.5f), 5);
            ASSERT_TRUE(hit) << Name(kind) << " tag " << r;
            EXPECT_EQ(&hit->HitNode(), &tag) << Name(kind) << " tag " << r << " hit " << hit->HitNode().Name();
        }
        // No two racks share space: the boxes round their spaces, in the piece's space, are apart.
        std::vector<std::pair<Vec3, Vec3>> boxes;
        for (std::size_t r = 0; r < racks.size(); ++r) {
            engine::Node& rack = At(*piece, "Rack" + std::to_string(r));
            // The limits start inside out, so the first corner replaces both of them.
            Vec3 lo(1e9f), hi(-1e9f), h = racks[r].space * 0.5f;
            for (int c = 0; c < 8; ++c) {
                // The three bits of c pick the eight corners. The rack's origin lies on its floor,
                // so y runs from 0 to the full height and not from -h.y to h.y. For c = 5 the
                // corner is (h.x, 0, h.z).
                Vec3 corner((c & 1) ? h.x : -h.x, (c & 2) ? 2 * h.y : 0, (c & 4) ? h.z : -h.z);
                // Goes out to the world and back into the piece's space, so a tilted or shifted
                // rack is boxed as it really sits, while the piece's own place in the row drops
                // out.
                Vec3 at = piece->InverseTransformPoint(rack.TransformPoint(corner));
                lo = glm::min(lo, at), hi = glm::max(hi, at);
            }
            boxes.emplace_back(lo, hi);
        }
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                // One axis on which the boxes do not overlap is enough. Sharing a face is allowed,
                // as the comparison includes equality.
                bool apart = false;
                for (int axis = 0; axis < 3; ++axis)
                    apart = apart || boxes[a].second[axis] <= boxes[b].first[axis] ||
                            boxes[b].second[axis] <= boxes[a].first[axis];
                EXPECT_TRUE(apart) << Name(kind) << " racks " << a << " and " << b;
            }
    }
}

TEST_F(FurnitureModels, DecorationsAreDistinctAndTouchTheirOwnSurface) {
    auto placeable = content::models::PlaceableDecorations();
    // The number is fixed on purpose: adding or removing a placeable decoration has to be matched
    // here.
    ASSERT_EQ(placeable.size(), 17u);
    std::set<std::size_t> looks;
    for (DecorationItemType type : placeable) {
        std::string name = Game::Core::EnumUtils::GetName(type);
        engine::Node& root = content::models::BuildDecoration(level, type);
        EXPECT_EQ(root.Name(), name);
        EXPECT_EQ(root.Layer(), 6);
        ASSERT_NE(root.GetComponent<engine::BoxCollider>(), nullptr) << name;
        ASSERT_NE(root.GetComponent<engine::Outline>(), nullptr) << name;
        auto* trigger = At(root, "Placement").GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr) << name;
        EXPECT_TRUE(trigger->IsTrigger());
        // The corners of the trigger in the decoration's own space, where the origin lies on the
        // surface it is fixed to. The name's prefix decides which surface that is: wall, ceiling,
        // or otherwise the floor.
        Vec3 lo = trigger->Center() - trigger->Size() / 2.f, hi = trigger->Center() + trigger->Size() / 2.f;
        // Each reaches past the plane it is fixed to, and only there.
        if (name.rfind("Wall", 0) == 0) {
            EXPECT_LT(lo.z, 0) << name;
            EXPECT_GT(hi.z, 0.01f) << name << " stands out of the wall along +Z";
        } else if (name.rfind("Ceiling", 0) == 0) {
            // The ceiling is at y = 0 with the body below it, so the trigger must rise above 0 to
            // reach it, the reverse of the floor case.
            EXPECT_GT(hi.y, 0) << name;
            EXPECT_LT(lo.y, -0.01f) << name << " hangs down";
        } else {
            EXPECT_LT(lo.y, 0) << name;
            EXPECT_GT(hi.y, 0.5f) << name;
        }
        std::size_t triangles = 0;
        for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true))
            triangles += renderer->GetMesh()->Data().TriangleCount();
        EXPECT_GT(triangles, 20u) << name;
        // The triangle total stands for the look. A new decoration therefore has to differ from
        // the others in this total, not merely in colour or proportions.
        looks.insert(triangles);
    }
    EXPECT_EQ(looks.size(), placeable.size()) << "two decorations share a look";
    // Types without a model, None among them, are refused with an exception instead of giving an
    // empty node.
    EXPECT_THROW(content::models::BuildDecoration(level, DecorationItemType::Floor_DD3), std::invalid_argument);
    EXPECT_THROW(content::models::BuildDecoration(level, DecorationItemType::None), std::invalid_argument);
}

TEST_F(FurnitureModels, FixedItemsCarryWhatTheirItemsNeed) {
    auto laptop = content::models::BuildLaptop(level);
    auto bin = content::models::BuildTrashCan(level);
    auto sign = content::models::BuildSign(level);
    auto lightSwitch = content::models::BuildLightSwitch(level);
    // The item is the node that carries the collider and the layer checked here, while root is the
    // node that gets moved into place. They need not be the same, as the laptop on its desk shows.
    for (engine::Node* item : {&laptop.item, &bin.item, &sign.item, &lightSwitch.item}) {
        EXPECT_EQ(item->Layer(), 6) << item->Name();
        EXPECT_NE(item->GetComponent<engine::BoxCollider>(), nullptr) << item->Name();
    }
    EXPECT_EQ(bin.item.Tag(), "TrashCan");
    EXPECT_NE(&laptop.item, &laptop.root) << "the desk is not the item";
    EXPECT_NE(laptop.root.GetComponent<engine::BoxCollider>(), nullptr) << "the desk is solid";

    // A newly built sign reads closed, and the red glow below goes with that state.
    EXPECT_TRUE(At(sign.root, "CloseSign").ActiveSelf());
    EXPECT_FALSE(At(sign.root, "OpenSign").ActiveSelf());
    auto* glow = At(sign.root, "SignGlow").GetComponent<engine::MeshRenderer>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->SharedMaterial()->Emission(), engine::Color(191 / 255.f, 12 / 255.f, 12 / 255.f, 1));

    Wake();
    auto* animation = lightSwitch.root.GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    engine::Node& rocker = At(lightSwitch.root, "Rocker");
    // Taken before any clip plays, as the rest pose that both later angles are measured from.
    const engine::Quat off = rocker.LocalRotation();
    ASSERT_TRUE(animation->Play("LightSwitch_On"));
    // Gives the clip time to finish, since the angle is read only once, after the wait.
    Seconds(0.3f);
    EXPECT_GT(engine::AngleBetween(rocker.LocalRotation(), off), 20.f) << "the rocker flips";
    ASSERT_TRUE(animation->Play("LightSwitch_Off"));
    Seconds(0.3f);
    // Switching off must bring the rocker back to where it began, within half a degree, so
    // repeated use does not make it drift.
    EXPECT_LT(engine::AngleBetween(rocker.LocalRotation(), off), 0.5f);
}

// Pictures for a person to judge: each kind stocked from the catalogue with prices on its tags, a shelf in its
// blocked and free preview, the decorations on a wall and a ceiling, and the fixed items. Each must show
// something besides the sky.
class FurnitureLooks : public FurnitureModels {
protected:
    // Builds the stage before each picture test: a sun for direction, a warm lamp near the pieces,
    // the camera and the room. The tests add only the models.
    void SetUp() override {
        screen.size = {960, 540};
        engine::Node& sun = level.AddChild("Sun");
        sun.SetLocalEulerAngles({50, 30, 0});
        sun.AddComponent<engine::Light>(engine::Light::Type::Directional, engine::Color::Hex(0xfff0d8), 0.9f);
        engine::Node& lamp = level.AddChild("Lamp");
        lamp.SetLocalPosition({0, 3, -2});
        lamp.AddComponent<engine::Light>(engine::Light::Type::Point, engine::Color::Hex(0xffe6c4), 0.6f).range = 12;
        engine::Node& eye = level.AddChild("Eye");
        eye.AddComponent<engine::Camera>().clear = engine::Camera::Clear::Sky;
        camera = &eye;
        // A tiled floor and a plaster wall behind, so pieces stand somewhere.
        engine::Node& room = level.AddChild("Room");
        auto floorMaterial = engine::Material::Create("LookFloor", engine::Color::Hex(0xe8dccb));
        room.AddComponent<engine::MeshRenderer>(
            engine::Mesh::Create(engine::kit::RoundedBox({60, 0.1f, 30}, 0), "floor"), floorMaterial);
        // The slab is 0.1 thick and centred at -0.05, so its top lies at y = 0, where the
        // furniture stands.
        room.SetLocalPosition({10, -0.05f, 5});
        engine::Node& wall = level.AddChild("Wall");
        wall.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(engine::kit::RoundedBox({60, 4, 0.2f}, 0), "wall"),
                                                engine::Material::Create("LookWall", engine::Color::Hex(0xf2e3c9)));
        // The wall is 0.2 thick, so with its centre at z = 1.6 the near face is at 1.5. Wall
        // decorations and the light switch are placed at that depth.
        wall.SetLocalPosition({10, 2, 1.6f});
    }
    // The camera is moved first, then drawing is switched on, frames run and the screen is read.
    // Reading before a drawn frame would return the earlier view.
    void Shoot(const std::string& file, Vec3 from, Vec3 at) {
        camera->SetLocalPosition(from);
        camera->LookAt(at);
        screen.drawThisFrame = true;
        Frame(2);
        engine::Bitmap picture = world.System<engine::Renderer>().ReadScreen();
        // Switched off again, so frames that are not photographed cost no drawing.
        screen.drawThisFrame = false;
        // Only the file depends on the variable; the colour check below runs either way, so the
        // test can fail without any pictures being asked for.
        if (const char* dir = std::getenv("QV_LOOK_DIR")) engine::WritePng(picture, std::filesystem::path(dir) / file);
        // The middle of the picture is not one flat colour.
        EXPECT_GT(looks::MiddleColours(picture, 3, 7), 12u) << file;
    }
    // Every rack filled with a product of the catalogue, its tag priced.
    engine::Node& Stocked(FurnitureType kind, Vec3 at) {
        auto stock = Stock(kind);
        engine::Node& piece = content::models::BuildFurniture(level, kind, stock);
        piece.SetLocalPosition(at);
        auto racks = content::models::FurnitureRacks(kind);
        // An empty stock ends the loop before the remainder below is taken, which would otherwise
        // divide by zero.
        for (std::size_t r = 0; r < racks.size() && !stock.empty(); ++r) {
            // Steps by three through the stock, starting at a place that depends on the kind, so
            // neighbouring racks tend to show different goods. With five products and a kind of
            // value 2, racks 0, 1 and 2 take entries 2, 0 and 3.
            const RackProduct& product = stock[(r * 3 + std::size_t(kind)) % stock.size()];
            engine::Node& rack = At(piece, "Rack" + std::to_string(r));
            engine::Node& slots = At(rack, "Slots/" + Game::Core::EnumUtils::GetName(product.type));
            // One product model for each slot, so the rack is shown full at the catalogue's count.
            for (engine::Node* slot : slots.Children()) content::models::BuildProduct(*slot, product.type);
            // The canvas is switched on here so the price can be seen; the racks then read $1.49,
            // $2.49 and so on.
            At(rack, "PriceTag/Canvas").SetActive(true);
            At(rack, "PriceTag/Canvas/PriceText")
                .GetComponent<engine::Label>()
                ->SetText("$" + std::to_string(1 + int(r)) + ".49");
        }
        return piece;
    }
    // Points to the Eye node made in SetUp and owned by the level; null until then, so Shoot needs
    // SetUp to have run.
    engine::Node* camera = nullptr;
};

TEST_F(FurnitureLooks, EachKindStocked) {
    float x = 0;
    for (FurnitureType kind : kKinds) {
        engine::Node& piece = Stocked(kind, {x, 0, 0});
        // Only the freezer's first tag shows its warning, so the pictures include that state once.
        if (kind == FurnitureType::Freezer) At(piece, "Rack0/PriceTag/Warning").SetActive(true);
        x += 4;
    }
    Wake();
    // Starts over and takes the same steps in the same order as the loop that placed the pieces; a
    // change to one spacing has to be made in both.
    x = 0;
    for (FurnitureType kind : kKinds) {
        // The height aimed at follows the build of the piece: low for the freezer, high for the
        // fridge. The freezer is also viewed from nearer and from higher up, to look down into it.
        float h = kind == FurnitureType::Freezer ? 0.5f : kind == FurnitureType::Fridge ? 1.1f : 0.8f;
        Vec3 from = kind == FurnitureType::Freezer ? Vec3(x - 0.7f, 1.9f, -1.6f) : Vec3(x - 0.9f, 1.6f, -2.7f);
        Shoot("furniture-" + Name(kind) + ".png", from, {x, h, 0});
        x += 4;
    }
    // Six pieces 4 apart run from x = 0 to 20, so x = 10 is the middle of the row.
    Shoot("furniture-all.png", {10, 5, -15}, {10, 0.6f, 0});
}

TEST_F(FurnitureLooks, MovingPreviewTintsRedOrGreen) {
    // Built without a stock list, since this picture is about the tint and not the goods.
    engine::Node& blocked = content::models::BuildFurniture(level, FurnitureType::Shelf);
    engine::Node& free = content::models::BuildFurniture(level, FurnitureType::Small_Shelf);
    free.SetLocalPosition({1.6f, 0, 0});
    for (auto [node, colour] :
         {std::pair{&blocked, content::models::kPlaceBlocked}, std::pair{&free, content::models::kPlaceFree}}) {
        auto* outline = node->GetComponent<engine::Outline>();
        // The colour goes in before the outline is made visible, so no frame shows the preview in
        // a colour left from elsewhere.
        outline->SetColor("_PublicColor", colour);
        outline->SetVisible(true);
    }
    Wake();
    // x = 0.8 is halfway between the two shelves at 0 and 1.6, so both colours appear side by side
    // in one picture.
    Shoot("furniture-preview.png", {0.8f, 1.6f, -3.2f}, {0.8f, 0.8f, 0});
}

TEST_F(FurnitureLooks, DecorationsAndFixedItems) {
    // Two separate counters, so wall and ceiling pieces form their own rows without gaps whatever
    // order the list has.
    float wallX = 0, ceilingX = 0;
    for (DecorationItemType type : content::models::PlaceableDecorations()) {
        engine::Node& d = content::models::BuildDecoration(level, type);
        std::string name = Game::Core::EnumUtils::GetName(type);
        if (name.rfind("Wall", 0) == 0) {
            // Placed right on the wall's near face. The models stand out along +Z, so the half
            // turn below is needed, or they would point into the wall.
            d.SetLocalPosition({wallX, 1.7f, 1.5f});
            d.SetLocalEulerAngles({0, 180, 0});  // out of the wall, towards the room (-Z)
            wallX += 1.2f;
        } else if (name.rfind("Ceiling", 0) == 0) {
            // Hung from y = 3 without any turn, as these models already extend downwards from
            // their origin.
            d.SetLocalPosition({ceilingX, 3.0f, -0.5f});
            ceilingX += 0.8f;
        } else {
            d.SetLocalPosition({3, 0, -1.2f});
        }
    }
    auto laptop = content::models::BuildLaptop(level);
    laptop.root.SetLocalPosition({12, 0, 0.6f});
    content::models::BuildTrashCan(level).root.SetLocalPosition({13, 0, 0.8f});
    content::models::BuildSign(level).root.SetLocalPosition({11.3f, 1.7f, 0.5f});
    // A second sign 0.4 below the first, so one picture compares open with closed.
    auto open = content::models::BuildSign(level);
    open.root.SetLocalPosition({11.3f, 1.3f, 0.5f});
    // Both nodes have to be switched, because a new sign starts with the closed one showing and
    // would otherwise display the two together.
    At(open.root, "OpenSign").SetActive(true);
    At(open.root, "CloseSign").SetActive(false);
    engine::Node& lightSwitch = content::models::BuildLightSwitch(level).root;
    lightSwitch.SetLocalPosition({13.5f, 1.3f, 1.5f});
    // Turned like the wall decorations, to face the room from the same wall.
    lightSwitch.SetLocalEulerAngles({0, 180, 0});
    Wake();
    Shoot("decorations-wall.png", {3, 1.6f, -3.5f}, {3, 1.6f, 1.5f});
    // The camera stands low and looks up, from 1.3 to 2.7, to see the undersides of the hanging
    // pieces.
    Shoot("decorations-ceiling.png", {3.6f, 1.3f, -4.6f}, {3.6f, 2.7f, -0.5f});
    Shoot("decorations-table.png", {3.8f, 1.5f, -2.6f}, {3, 0.7f, -1.2f});
    Shoot("fixtures.png", {12.4f, 1.5f, -1.6f}, {12.4f, 0.9f, 0.8f});
}

}  // namespace
