// The pool templates as the pools use them: one kept template for every kind the catalogues sell and none for the
// rest; copies made by the real object pool wake with every reference inside the copy; each furniture kind's racks
// take exactly a box's worth of every product of their storage through the real rack controller, inside the rack;
// each product box holds what its record says inside its walls; boxes come to rest upright on their bottoms.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "content/models/decorations.h"
#include "content/models/furniture.h"
#include "content/models/products.h"
#include "engine/anim/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/outline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/core/utilities/enum_utils.h"
#include "templates_fixture.h"
#include "world/box/product_box_view.h"
#include "world/entity/item_view.h"
#include "world/replace/decoration_item_view.h"
#include "world/replace/replaceable_entity_view.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_view.h"
#include "world/shelf/shelf_view.h"
#include "world/slots/product_slot_view.h"

namespace templates_test {
namespace {

using engine::Vec3;
using Game::Core::EnumUtils;
// Slack for the comparisons in ExpectWithin, so that float rounding in the world-to-local
// conversion does not fail a product that touches a wall exactly.
constexpr float kEps = 1e-3f;

// Adds catalogue queries and a fit check to the shared fixture. The loops in the tests run over
// what the configs list, so a new product or furniture row is covered without a change here, apart
// from the few fixed counts.
class Templates : public TemplatesFixture {
protected:
    // The kinds are the keys of the furniture dictionary, so a kind without a row is not tested
    // and GetFurnitureData has an entry for each kind returned.
    std::vector<FurnitureType> Kinds() const {
        std::vector<FurnitureType> kinds;
        for (const auto& entry : furniture->GetFurnitureDict()) kinds.push_back(entry.Key);
        return kinds;
    }
    // Matches a product to a piece through the StorageType both rows carry. Two kinds with the
    // same storage get the same list. The kind must have a furniture row, since its data is
    // dereferenced for each product.
    std::vector<ProductType> StockOf(FurnitureType kind) const {
        std::vector<ProductType> stock;
        for (ProductType type : Catalogue())
            if (Row(type).StorageType == furniture->GetFurnitureData(kind)->StorageType) stock.push_back(type);
        return stock;
    }
    // A product of `size` standing at `at` (its bottom middle, in `space`'s frame) lies inside the box
    // [-half.x, half.x] × [0, height] × [-half.z, half.z].
    static void ExpectWithin(Vec3 at, Vec3 size, Vec3 space, const std::string& what) {
        // The space is centred on its origin, so the absolute value checks both sides at once. In
        // a space 1 wide, a product 0.2 wide at x = -0.4 reaches 0.4 + 0.1 = 0.5 and fits; at
        // -0.41 it reaches 0.51 and fails. The size is taken along the space's axes, whatever way
        // the product is turned.
        EXPECT_LE(std::abs(at.x) + size.x / 2, space.x / 2 + kEps) << what;
        EXPECT_LE(std::abs(at.z) + size.z / 2, space.z / 2 + kEps) << what;
        // Height is measured from the bottom rather than the middle: the product's origin is its
        // base and the space starts at 0, so here the full height counts and not half of it.
        EXPECT_GE(at.y, -kEps) << what;
        EXPECT_LE(at.y + size.y, space.y + kEps) << what;
    }
};

// Asks for the template of every catalogue entry and compares node pointers: the same request must
// give the same node, products must not share boxes, and furniture cartons of one size must. The
// end of the test checks the requests that must give null.
TEST_F(Templates, EverySoldKindHasOneSleepingTemplateAndOtherKindsNone) {
    // Each product's box template is inserted here; an insert that reports the node as already
    // present means two products share one box.
    std::set<engine::Node*> boxes;
    for (ProductType type : Catalogue()) {
        const std::string name = EnumUtils::GetName(type);
        engine::Node* product = templates.product(type);
        engine::Node* box = templates.productBox(type);
        ASSERT_NE(product, nullptr) << name;
        ASSERT_NE(box, nullptr) << name;
        // The node's identity matters because a pool is looked up by its template, as PoolOf is
        // used further down; a fresh node for each call would give each call its own pool.
        EXPECT_EQ(templates.product(type), product) << name << ": built once, kept";
        EXPECT_EQ(templates.productBox(type), box) << name;
        for (engine::Node* made : {product, box}) {
            EXPECT_TRUE(made->IsChildOf(storage)) << name;
            EXPECT_FALSE(made->ActiveInHierarchy()) << name << ": a template never wakes";
        }
        EXPECT_EQ(product->GetComponent<Entity::ProductView>()->ProductType(), type);
        EXPECT_TRUE(boxes.insert(box).second) << name << ": each product's box has its own print and slots";
        // Carton or tray as the catalogue names it, and the model lays the pieces out for the same.
        const bool tray = Row(type).ProductBoxTemplate.rfind("box/tray", 0) == 0;
        // Trays carry the type Rack and cartons the type Box. The tray flag is a prefix test:
        // rfind from position 0 can match only at the very start of the string, so "box/tray"
        // later in a name does not count.
        EXPECT_EQ(box->GetComponent<Entity::ProductBoxView>()->ProductBoxType(),
                  tray ? Game::Config::ProductBoxType::Rack : Game::Config::ProductBoxType::Box)
            << name;
        // The layout is computed apart from the template, and the box test below takes its walls
        // from that layout, so the two must agree on what is a tray.
        EXPECT_EQ(content::models::ProductBoxLayoutFor(type, Row(type).CountItem).tray, tray) << name;
    }
    // Maps a carton size to the first template found with it. Vec3 gets its ordering from the
    // lambda, by x, then y, then z. The comparison is exact, so sizes that differ by a rounding
    // error count as two.
    std::map<Vec3, engine::Node*, bool (*)(Vec3, Vec3)> bySize(
        [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    for (FurnitureType kind : Kinds()) {
        engine::Node* piece = templates.furniture(kind);
        ASSERT_NE(piece, nullptr) << EnumUtils::GetName(kind);
        EXPECT_FALSE(piece->ActiveInHierarchy());
        EXPECT_EQ(piece->GetComponent<Entity::ShelfView>()->FurnitureType(), kind);
        engine::Node* box = templates.furnitureBox(kind);
        ASSERT_NE(box, nullptr);
        // Pieces whose cartons match share one template, and so one pool.
        const Vec3 size = box->GetComponent<engine::BoxCollider>()->Size();
        // emplace leaves an existing entry alone, so at->second is the first template seen with
        // this size. For a new size that is this very box and the check holds at once; for a
        // repeated size it demands the same node again.
        auto [at, fresh] = bySize.emplace(size, box);
        EXPECT_EQ(at->second, box) << EnumUtils::GetName(kind);
    }
    // Together with the check in the loop this fixes the number of furniture carton templates at
    // two, since equal sizes share a node and one node has one size. A piece with a third carton
    // size has to change this number.
    EXPECT_EQ(bySize.size(), 2u) << "two carton sizes for six kinds";
    // Only placeable decorations have a template to test; Floor_DD3, in the table below, stands
    // for those that get none.
    for (DecorationItemType type : content::models::PlaceableDecorations()) {
        engine::Node* piece = templates.decoration(type);
        ASSERT_NE(piece, nullptr) << EnumUtils::GetName(type);
        EXPECT_EQ(piece->GetComponent<Entity::DecorationItemView>()->DecorationItemType(), type);
        EXPECT_NE(templates.decorationBox(type), nullptr);
    }
    // Two different wall pieces must come out of one and the same box template, as furniture with
    // matching cartons does.
    EXPECT_EQ(templates.decorationBox(DecorationItemType::Wall_Sign),
              templates.decorationBox(DecorationItemType::Wall_Banner));

    // What the content does not build, or the catalogues do not sell, gets none.
    auto bare = content::templates::MakePoolTemplates(storage, std::make_shared<Game::Config::ProductConfig>(),
                                                      std::make_shared<Game::Config::FurnitureConfig>());
    // The getters run while the array is being filled; the loop afterwards only compares. The last
    // four rows ask the set built over empty configs, so their null comes from the missing row and
    // not from an unknown enum value.
    struct None {
        const char* what;
        engine::Node* got;
    } nones[] = {
        {"no product", templates.product(ProductType::None)},
        {"box of no product", templates.productBox(ProductType::None)},
        {"no furniture", templates.furniture(FurnitureType::None)},
        {"box of no furniture", templates.furnitureBox(FurnitureType::None)},
        {"no decoration", templates.decoration(DecorationItemType::None)},
        {"a floor style", templates.decoration(DecorationItemType::Floor_DD3)},
        {"box of a floor style", templates.decorationBox(DecorationItemType::Floor_DD3)},
        {"a product without a row", bare.product(ProductType::Apple)},
        {"its box", bare.productBox(ProductType::Apple)},
        {"furniture without a row", bare.furniture(FurnitureType::Shelf)},
        {"its box", bare.furnitureBox(FurnitureType::Shelf)},
    };
    // A non-fatal check, so one run names every entry that wrongly got a template.
    for (const None& none : nones) EXPECT_EQ(none.got, nullptr) << none.what;
}

// A reference that was not redirected when the template was copied would still point into the
// sleeping template, and a pooled object would then act on that shared node. Inside checks each
// reference against the copy's own root, which tells the two apart.
TEST_F(Templates, PooledCopiesWakeWithEveryReferenceInsideTheCopy) {
    for (ProductType type : Catalogue()) {
        const std::string name = EnumUtils::GetName(type);
        auto& product = Copy<Entity::ProductView>(templates.product(type));
        engine::Node& root = product.GetNode();
        EXPECT_TRUE(root.ActiveInHierarchy());
        EXPECT_TRUE(Inside(product.itemView, root)) << name;
        EXPECT_TRUE(root.CompareTag("Product"));
        EXPECT_EQ(root.Layer(), 6);
        EXPECT_TRUE(Inside(product.itemView->collider, root)) << name;
        EXPECT_FALSE(product.itemView->collider->Enabled()) << name << ": off until the item is unlocked";

        // The same checks for the box: the body, collider, slots and icon renderer must all belong
        // to this copy, or two boxes in the shop would move or print on each other.
        auto& box = Copy<Entity::ProductBoxView>(templates.productBox(type));
        engine::Node& boxRoot = box.GetNode();
        EXPECT_TRUE(boxRoot.CompareTag("ProductBox"));
        EXPECT_TRUE(Inside(box.itemView, boxRoot)) << name;
        EXPECT_TRUE(Inside(box.rigidbody, boxRoot)) << name;
        EXPECT_TRUE(Inside(box.collider, boxRoot)) << name;
        ASSERT_TRUE(Inside(box.productSlotView, boxRoot)) << name;
        const auto& slots = box.productSlotView->Slots();
        // One slot for each item of a full box. With fewer, a full record could not be shown; the
        // box test below expects ProductCount to equal the record.
        EXPECT_EQ(int(slots.size()), Row(type).CountItem) << name;
        for (const auto& point : slots) EXPECT_TRUE(Inside(point, boxRoot)) << name;
        ASSERT_TRUE(Inside(box.spriteRendererAvt, boxRoot)) << name;
        // Only cartons have an animation, with clips found by the names Open and Close. The box
        // test below relies on this too: it takes a set view.animation to mean a carton with a
        // lid.
        if (box.ProductBoxType() == Game::Config::ProductBoxType::Box) {
            ASSERT_TRUE(Inside(box.animation, boxRoot)) << name;
            EXPECT_NE(box.animation->GetClip("Open"), nullptr);
            EXPECT_NE(box.animation->GetClip("Close"), nullptr);
        } else {
            EXPECT_FALSE(box.animation) << name << ": a tray has no lid";
        }
        // The printed icon fits on the box.
        box.ActiveAvt(true, content::models::ProductIcon(type));
        engine::SpriteRenderer& icon = *box.spriteRendererAvt;
        EXPECT_TRUE(icon.GetNode().ActiveInHierarchy());
        // LocalSize is the sprite's size before scaling, so the accumulated scale turns it into a
        // world width: 1 wide at scale 0.2 is 0.2. It is read after ActiveAvt has been given the
        // icon, and must lie between a visible minimum and the collider's width.
        const float width = icon.LocalSize().x * icon.GetNode().LossyScale().x;
        EXPECT_GT(width, 0.03f) << name;
        EXPECT_LT(width, box.collider->GetBounds().Size().x) << name;
    }

    for (FurnitureType kind : Kinds()) {
        const std::string name = EnumUtils::GetName(kind);
        // Needed here for the rack's icon lookup and for the number of slot layouts. It must not
        // be empty, because stock.front() is read below.
        const auto stock = StockOf(kind);
        // Two copies: each points into itself, not into the template or its sibling.
        for (int copy = 0; copy < 2; ++copy) {
            auto& shelf = Copy<Entity::ShelfView>(templates.furniture(kind));
            engine::Node& root = shelf.GetNode();
            EXPECT_TRUE(root.CompareTag("Shelf"));
            EXPECT_TRUE(Inside(shelf.itemView, root)) << name;
            EXPECT_EQ(shelf.itemView->Type(), Entity::ItemType::LongHold);
            EXPECT_TRUE(Inside(shelf.customerPosition, root)) << name;
            EXPECT_TRUE(Inside(shelf.centerPoint, root)) << name;
            EXPECT_TRUE(Inside(shelf.outline, root)) << name;
            EXPECT_TRUE(Inside(shelf._outlinable, root)) << name;
            EXPECT_EQ(shelf.PlaceableType(), Entity::PlaceableType::Floor);
            auto* trigger = root.Find("Placement")->GetComponent<Entity::PlacementTrigger>();
            ASSERT_NE(trigger, nullptr) << name;
            // The trigger sits on a child node and points back up to its piece. If the copy kept
            // the template's owner, the placement of this piece would be reported to the template.
            EXPECT_EQ(trigger->owner.Get(), &shelf) << name;
            // Views and model racks must match one to one, since the stocking test below uses one
            // index for both the rack controller and the rack's shape.
            ASSERT_EQ(shelf.shelfRackViews.size(), content::models::FurnitureRacks(kind).size()) << name;
            for (const auto& rackRef : shelf.shelfRackViews) {
                ASSERT_TRUE(Inside(rackRef, root)) << name;
                Entity::ShelfRackView& rack = *rackRef;
                // The item view and the slots must sit under the rack's own node, while the price
                // tag and badge parts below need only be somewhere in the piece.
                EXPECT_TRUE(Inside(rack.itemView, rack.GetNode())) << name;
                for (bool inside :
                     {Inside(rack.priceText, root), Inside(rack.priceTag, root), Inside(rack.avatar, root),
                      Inside(rack.canVas, root), Inside(rack.priceTagItemView, root), Inside(rack.arrowContainer, root),
                      Inside(rack.warning, root)})
                    EXPECT_TRUE(inside) << name;
                EXPECT_FALSE(rack.canVas->ActiveSelf()) << name << ": the badge is hidden until a product is set";
                EXPECT_TRUE(rack.normalPriceTag && rack.highPriceTag);
                // Icons are looked up by the name in the product's row. An unknown name must give
                // null and not some fallback picture.
                EXPECT_NE(rack.FindIcon(Row(stock.front()).Icon), nullptr) << name;
                EXPECT_EQ(rack.FindIcon("icon/none"), nullptr);
                ASSERT_TRUE(Inside(rack.productSlotView, rack.GetNode())) << name;
                const Entity::ProductSlotView& slots = *rack.productSlotView;
                // The rack holds a default set of slots plus one layout for each product of its
                // storage. The equal count means that no product lacks a layout and none from
                // another storage has slipped in; the loop then checks that every point belongs to
                // this copy's rack.
                EXPECT_TRUE(slots.supportMultiSlot);
                EXPECT_EQ(int(slots.Slots().size()), content::models::kDefaultSlots);
                EXPECT_EQ(slots.multipleSlotDict.size(), stock.size()) << name;
                for (const auto& entry : slots.multipleSlotDict)
                    for (const auto& point : entry.Slots) ASSERT_TRUE(Inside(point, rack.GetNode())) << name;
            }
        }
        // A box of a piece: its view carries what a box controller needs, and no slots.
        auto& box = Copy<Entity::ProductBoxView>(templates.furnitureBox(kind));
        EXPECT_TRUE(Inside(box.productSlotView, box.GetNode()));
        EXPECT_TRUE(box.productSlotView->Slots().empty());
        EXPECT_EQ(box.ProductBoxType(), Game::Config::ProductBoxType::Box);
    }

    // The expected surface is written out for sample pieces and not derived from the enum name, so
    // a piece built for the wrong surface shows up here.
    struct Surface {
        DecorationItemType type;
        Entity::PlaceableType on;
    } surfaces[] = {{DecorationItemType::Floor_Table, Entity::PlaceableType::Floor},
                    {DecorationItemType::Wall_Sign, Entity::PlaceableType::Wall},
                    {DecorationItemType::Wall_Organic, Entity::PlaceableType::Wall},
                    {DecorationItemType::Ceiling_Camera, Entity::PlaceableType::Ceiling},
                    {DecorationItemType::Ceiling_Light8, Entity::PlaceableType::Ceiling}};
    for (const Surface& surface : surfaces)
        EXPECT_EQ(Copy<Entity::DecorationItemView>(templates.decoration(surface.type)).PlaceableType(), surface.on)
            << EnumUtils::GetName(surface.type);
    // The references are checked for every placeable decoration, unlike the surface, which is
    // checked for the samples above.
    for (DecorationItemType type : content::models::PlaceableDecorations()) {
        const std::string name = EnumUtils::GetName(type);
        auto& piece = Copy<Entity::DecorationItemView>(templates.decoration(type));
        engine::Node& root = piece.GetNode();
        EXPECT_TRUE(root.CompareTag("Decoration"));
        EXPECT_TRUE(Inside(piece.itemView, root)) << name;
        EXPECT_EQ(piece.itemView->Type(), Entity::ItemType::LongHold);
        EXPECT_TRUE(Inside(piece._outlinable, root)) << name;
        auto* trigger = root.Find("Placement")->GetComponent<Entity::PlacementTrigger>();
        ASSERT_NE(trigger, nullptr) << name;
        EXPECT_EQ(trigger->owner.Get(), &piece) << name;
    }
}

// Drives the real shelf controller: for each kind, each product and each rack in turn, it fills
// the rack, tries one product too many, measures where each stands, and empties the rack again.
// The rack must be empty before the next product type, or the counts would mix.
TEST_F(Templates, EachKindsRacksTakeExactlyABoxOfEveryProductOfItsStorage) {
    // Collects every product that some kind could hold. A set is used because kinds with the same
    // storage would add the same product again.
    std::set<ProductType> stocked;
    for (FurnitureType kind : Kinds()) {
        const std::string name = EnumUtils::GetName(kind);
        auto& view = Copy<Entity::ShelfView>(templates.furniture(kind));
        // Well away from the origin, a product left at its old place would land about 10 units
        // outside the rack once converted to the rack's frame, and fail the fit check.
        view.GetNode().SetPosition({0, 0, 10});
        Frame();
        auto shelf =
            Entity::ShelfController::Create(view, nullptr, furniture->GetFurnitureData(kind)->StorageType, *context);
        const auto shapes = content::models::FurnitureRacks(kind);
        for (ProductType type : StockOf(kind)) {
            stocked.insert(type);
            // The box's count sets the rack's capacity: with a count of 12, twelve placements
            // succeed, the thirteenth returns false and ProductCount stays 12.
            const int count = Row(type).CountItem;
            const Vec3 size = content::models::ProductLook(type).size;
            for (std::size_t r = 0; r < shelf->ShelfRackControllers().size(); ++r) {
                auto& rack = *shelf->ShelfRackControllers()[r];
                const std::string what = name + " rack " + std::to_string(r) + " " + EnumUtils::GetName(type);
                // Fatal on failure, because the refusal of the extra product means something only
                // when the rack is known to be full.
                for (int i = 0; i < count; ++i) ASSERT_TRUE(rack.PlaceProductOnRack(NewProduct(type), true)) << what;
                // The refused product stays with the test, which has to hand it back itself. The
                // count checked afterwards shows that the refusal left nothing behind in the rack.
                auto extra = NewProduct(type);
                EXPECT_FALSE(rack.PlaceProductOnRack(extra, true)) << what << ": one more than a box";
                Return(extra);
                EXPECT_EQ(rack.ProductSlotController().ProductCount(), count) << what;
                // Each stands inside the rack's space, in the rack's own frame (a sloped crate tilts with it).
                engine::Node& rackNode = rack.View()->GetNode();
                for (const auto& product : rack.ProductSlotController().Products()) {
                    engine::Node* node = product->Node();
                    ASSERT_TRUE(Inside(node, rackNode)) << what;
                    // The world position is brought into the rack's frame, so on a sloped rack the
                    // height runs along the tilted up axis and the sides along the slope.
                    // shapes[r] is the space of this same rack.
                    ExpectWithin(rackNode.InverseTransformPoint(node->Position()), size, shapes[r].space, what);
                }
                while (auto product = rack.TakeProduct(true)) Return(product);
            }
        }
        // The controller goes first, while its view is still in use; only then does the view
        // return to the pool, where the next Copy may hand it out again.
        shelf->Dispose();
        PoolOf(templates.furniture(kind)).Release(view);
    }
    // A product whose StorageType matches no furniture row is never inserted, so the set comes out
    // smaller than the catalogue.
    EXPECT_EQ(stocked.size(), Catalogue().size()) << "some product has no furniture to stand on";
}

// Builds one box for each product plus one furniture carton, checks the contents and the lid of
// each right away, then lets all of them settle together on one floor. The controllers are kept in
// a list because the physics check and the clean-up come after the loop.
TEST_F(Templates, BoxesHoldTheirProductsInsideTheirWallsAndRestOnTheirBottoms) {
    Floor();
    float x = -20;
    std::vector<std::shared_ptr<Entity::ProductBoxController>> boxes;
    for (ProductType type : Catalogue()) {
        const std::string name = EnumUtils::GetName(type);
        auto& view = Copy<Entity::ProductBoxView>(templates.productBox(type));
        // x grows before it is used, so the boxes stand at -19.2, -18.4 and so on. The 0.8 step
        // keeps them from touching, since a push from a neighbour would spoil the resting check,
        // and each starts a centimetre above the floor.
        view.GetNode().SetPosition({x += 0.8f, 0.01f, 0});
        auto model = std::make_shared<Game::Domain::ProductBoxModel>();
        model->ProductType = type;
        // A full carton closed, a tray (always open), and one box with a few taken out.
        model->ProductMax = Row(type).CountItem;
        // Salt is the box that is not full: a count of 12 would leave 9. Its row must list at
        // least 3 for the remainder not to go negative.
        model->ProductRemain = type == ProductType::Salt ? Row(type).CountItem - 3 : Row(type).CountItem;
        // Every other record says closed, trays included. For a tray the flag is not compared with
        // anything below, because only a box with an animation has flaps to check.
        model->IsOpen = type == ProductType::Milk_brick;
        auto box = Entity::ProductBoxController::Create(view, model, *context);
        boxes.push_back(box);
        Frame();  // the lid takes its pose at the next animation step
        // The test puts no products in itself, so the right count shows that the controller filled
        // the slots from the record.
        EXPECT_EQ(box->ProductSlotController().ProductCount(), model->ProductRemain) << name;

        // Every piece inside the walls, and under the lid of a carton.
        const Vec3 inner = content::models::ProductBoxLayoutFor(type, Row(type).CountItem).size;
        const Vec3 size = content::models::ProductLook(type).size;
        for (const auto& product : box->ProductSlotController().Products()) {
            ASSERT_TRUE(Inside(product->Node(), view.GetNode())) << name;
            // Produce stands up out of its low tray; a carton's lid closes over its pieces.
            const Vec3 room = view.animation ? inner : Vec3(inner.x, 1, inner.z);
            // For a tray only the ceiling is raised, to 1; the sides and the bottom still bind. In
            // a tray 0.1 high, a product 0.2 high standing on the bottom passes, but one that
            // leans out past the side wall does not.
            ExpectWithin(view.GetNode().InverseTransformPoint(product->Node()->Position()), size, room, name);
        }
        if (view.animation) {
            const engine::Quat front = view.GetNode().Find("Flap_Front")->LocalRotation();
            const engine::Quat wanted =
                model->IsOpen ? content::models::CartonFlapOpenTurn("Flap_Front") : engine::Quat(1, 0, 0, 0);
            // The dot product of two unit quaternions is the cosine of half the angle between
            // them, so 0.999 allows about 5 degrees. The absolute value is needed because q and -q
            // are the same turn. The closed lid is the identity, written with w first.
            EXPECT_GT(std::abs(glm::dot(front, wanted)), 0.999f) << name << ": the lid shows the record";
        }
    }
    // A piece's box: no products, closed.
    auto& pieceView = Copy<Entity::ProductBoxView>(templates.furnitureBox(FurnitureType::Fridge));
    pieceView.GetNode().SetPosition({0, 0.01f, 3});
    auto pieceModel = std::make_shared<Game::Domain::ProductBoxModel>();
    pieceModel->FurnitureType = FurnitureType::Fridge;
    // The one item counted here is the piece itself, so the product count below still has to be 0.
    pieceModel->ProductMax = pieceModel->ProductRemain = 1;
    boxes.push_back(Entity::ProductBoxController::Create(pieceView, pieceModel, *context));
    EXPECT_EQ(boxes.back()->ProductSlotController().ProductCount(), 0);

    // Let them fall the centimetre: each rests on its bottom, upright, its origin on the floor.
    Seconds(2);
    for (const auto& box : boxes) {
        engine::Node& node = box->View()->GetNode();
        // The origin is the bottom of the box, so a height near 0 shows that the collider's
        // underside lies level with it; a collider set too low would hold the box up above the
        // floor.
        EXPECT_NEAR(node.Position().y, 0, 0.01f) << node.Name();
        // The y of the up vector is the cosine of the tilt, so 0.999 allows about 2.6 degrees.
        EXPECT_GT(node.Up().y, 0.999f) << node.Name();
    }
    // Each box is emptied from its last product until none is left, so the products go back before
    // the controller that holds them is disposed of.
    for (const auto& box : boxes) {
        while (auto product = box->ProductSlotController().TakeLastProduct(false)) Return(product);
        box->Dispose();
    }
}

}  // namespace
}  // namespace templates_test
