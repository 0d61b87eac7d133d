// Pictures of pooled copies for a person to judge: each furniture kind stocked full through its racks with product
// copies and priced tags, and the boxes (cartons closed, open and half open, trays, pieces' cartons) with their
// icons. With QV_LOOK_DIR set they are written there; each must show something besides the sky.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/models/furniture.h"
#include "content/models/products.h"
#include "engine/anim/animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "foundation/core/utilities/enum_utils.h"
#include "look_checks.h"
#include "templates_fixture.h"
#include "world/box/product_box_view.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_view.h"

namespace templates_test {
namespace {

using engine::Vec3;

// SetUp builds the lit room, Stocked and Box place live copies in it, and Shoot photographs them.
// Shelves and boxes are kept in lists so that TearDown can take them apart while the fixture's
// pools and hub still exist.
class TemplateLooks : public TemplatesFixture {
protected:
    void SetUp() override {
        screen.size = {960, 540};
        engine::Node& sun = level.AddChild("Sun");
        sun.SetLocalEulerAngles({50, 30, 0});
        sun.AddComponent<engine::Light>(engine::Light::Type::Directional, engine::Color::Hex(0xfff0d8), 0.9f);
        engine::Node& lamp = level.AddChild("Lamp");
        lamp.SetLocalPosition({0, 3, -2});
        lamp.AddComponent<engine::Light>(engine::Light::Type::Point, engine::Color::Hex(0xffe6c4), 0.6f).range = 12;
        camera->clear = engine::Camera::Clear::Sky;
        engine::Node& room = level.AddChild("Room");
        room.AddComponent<engine::MeshRenderer>(
            engine::Mesh::Create(engine::kit::RoundedBox({60, 0.1f, 30}, 0), "floor"),
            engine::Material::Create("LookFloor", engine::Color::Hex(0xe8dccb)));
        // The slab is 0.1 thick and centred at -0.05, so its top lies at height 0, where the
        // copies stand. The wall below likewise rises from 0 to 4, with its front at z 1.5, behind
        // the furniture.
        room.SetLocalPosition({10, -0.05f, 5});
        engine::Node& wall = level.AddChild("Wall");
        wall.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(engine::kit::RoundedBox({60, 4, 0.2f}, 0), "wall"),
                                                engine::Material::Create("LookWall", engine::Color::Hex(0xf2e3c9)));
        wall.SetLocalPosition({10, 2, 1.6f});
    }
    // Each box is emptied from its last product until none comes, and Return gives the copies to
    // their pools before the box goes. Products on the racks are not returned here; they stay in
    // `made` for the fixture's destructor to dispose.
    void TearDown() override {
        for (auto& shelf : shelves) shelf->Dispose();
        for (auto& box : boxes) {
            while (auto product = box->ProductSlotController().TakeLastProduct(false)) Return(product);
            box->Dispose();
        }
    }

    void Shoot(const std::string& file, Vec3 from, Vec3 at) {
        camera->GetNode().SetLocalPosition(from);
        camera->GetNode().LookAt(at);
        screen.drawThisFrame = true;
        Frame(2);
        engine::Bitmap picture = world.System<engine::Renderer>().ReadScreen();
        screen.drawThisFrame = false;
        // Written before the colour check below, so a picture that fails it is still there to look
        // at.
        if (const char* dir = std::getenv("QV_LOOK_DIR")) {
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(engine::WritePng(picture, std::filesystem::path(dir) / file)) << file;
        }
        EXPECT_GT(looks::MiddleColours(picture, 3, 7), 12u) << file;
    }

    // A copy of the kind at `at`, every rack filled with a box's worth of one product of its storage.
    void Stocked(FurnitureType kind, Vec3 at) {
        auto& view = Copy<Entity::ShelfView>(templates.furniture(kind));
        view.GetNode().SetPosition(at);
        Frame();
        const auto storage = furniture->GetFurnitureData(kind)->StorageType;
        auto shelf = Entity::ShelfController::Create(view, nullptr, storage, *context);
        std::vector<ProductType> stock;
        for (ProductType type : Catalogue())
            if (Row(type).StorageType == storage) stock.push_back(type);
        for (std::size_t r = 0; r < shelf->ShelfRackControllers().size(); ++r) {
            // Steps by three through the products from the kind's own number, so neighbouring
            // racks differ where there is enough choice. With 8 products and a kind numbered 2,
            // racks 0, 1 and 2 get products 2, 5 and 8 % 8 = 0; with 3 products all racks get the
            // same one. `stock` must not be empty, or the remainder divides by zero.
            const ProductType type = stock[(r * 3 + std::size_t(kind)) % stock.size()];
            for (int i = 0; i < Row(type).CountItem; ++i)
                shelf->ShelfRackControllers()[r]->PlaceProductOnRack(NewProduct(type), true);
        }
        shelves.push_back(shelf);
    }

    // A box copy of `type` at `at`, holding `remain`, its lid as `open`, its icon printed.
    Entity::ProductBoxView& Box(engine::Node* templateNode, Vec3 at, float yaw, ProductType type, int remain,
                                bool open) {
        auto& view = Copy<Entity::ProductBoxView>(templateNode);
        view.GetNode().SetPositionAndRotation(at, engine::FromEuler({0, yaw, 0}));
        view.rigidbody->SetKinematic(true);
        auto model = std::make_shared<Game::Domain::ProductBoxModel>();
        model->ProductType = type;
        // None marks the carton of a furniture or decoration piece: there is no product row to
        // read a count from, so its maximum is fixed at 1.
        model->ProductMax = type == ProductType::None ? 1 : Row(type).CountItem;
        model->ProductRemain = remain;
        model->IsOpen = open;
        if (type == ProductType::None) model->FurnitureType = FurnitureType::Shelf;
        boxes.push_back(Entity::ProductBoxController::Create(view, model, *context));
        // Set again after Create, so the box ends up kinematic whatever the controller did to the
        // body, and stays where it was put.
        view.rigidbody->SetKinematic(true);
        if (type != ProductType::None) view.ActiveAvt(true, content::models::ProductIcon(type));
        return view;
    }

    std::vector<std::shared_ptr<Entity::ShelfController>> shelves;
    std::vector<std::shared_ptr<Entity::ProductBoxController>> boxes;
};

TEST_F(TemplateLooks, FurnitureStockedThroughItsRacks) {
    std::vector<FurnitureType> kinds;
    for (const auto& entry : furniture->GetFurnitureDict()) kinds.push_back(entry.Key);
    float x = 0;
    for (FurnitureType kind : kinds) {
        Stocked(kind, {x, 0, 0});
        x += 4;
    }
    // Starts over at the first kind. Both loops walk `kinds` in the same order in steps of 4, so
    // the third kind stands at x 8 and is shot there.
    x = 0;
    for (FurnitureType kind : kinds) {
        const std::string name = Game::Core::EnumUtils::GetName(kind);
        // The height the camera aims at. The freezer is seen from above, from 1.9 down to 0.5.
        // Except for the freezer, the near shot's eye follows `h` too: for the fridge it is at 1.6
        // and aims at 1.0.
        float h = kind == FurnitureType::Freezer ? 0.5f : kind == FurnitureType::Fridge ? 1.1f : 0.8f;
        Vec3 from = kind == FurnitureType::Freezer ? Vec3(x - 0.7f, 1.9f, -1.6f) : Vec3(x - 0.9f, 1.6f, -2.7f);
        Shoot("stocked-" + name + ".png", from, {x, h, 0});
        // Close to a tag and its products, as the player stands to set a price.
        const Vec3 near =
            kind == FurnitureType::Freezer ? Vec3(x + 0.3f, 1.6f, -1.0f) : Vec3(x + 0.3f, h + 0.5f, -1.1f);
        Shoot("stocked-" + name + "-near.png", near, {x, h - 0.1f, 0});
        x += 4;
    }
}

TEST_F(TemplateLooks, BoxesClosedOpenAndTrays) {
    // The order sets the place in the row, 0.7 apart from x 0: Bread_1 stands at 0, Watermelon at
    // 4.2 and Chips_1 at 5.6. The fixed camera positions below rely on it, so a box added or moved
    // here changes what they frame.
    struct Shown {
        ProductType type;
        int remain;
        bool open;
    } shown[] = {
        {ProductType::Bread_1, 8, false},   {ProductType::Cereal_1, 8, true}, {ProductType::Milk_brick, 10, true},
        {ProductType::Fries, 5, true},      {ProductType::Beer_1, 12, true},  {ProductType::Apple, 12, true},
        {ProductType::Watermelon, 4, true}, {ProductType::Tomato, 7, true},   {ProductType::Chips_1, 12, false},
    };
    float x = 0;
    for (const Shown& s : shown) {
        Box(templates.productBox(s.type), {x, 0, 0}, -20, s.type, s.remain, s.open);
        x += 0.7f;
    }
    // After the loop x is 6.3, so the pieces' cartons stand at 6.5, 7.4, 8.2 and 8.9, and the
    // boxes-pieces shot, aimed at x + 1.3 = 7.6, falls near their middle.
    Box(templates.furnitureBox(FurnitureType::Shelf), {x + 0.2f, 0, 0.2f}, 10, ProductType::None, 1, false);
    Box(templates.furnitureBox(FurnitureType::Small_Shelf), {x + 1.1f, 0, 0.2f}, -10, ProductType::None, 1, false);
    Box(templates.decorationBox(DecorationItemType::Wall_Sign), {x + 1.9f, 0, 0}, 0, ProductType::None, 1, false);
    Box(templates.decorationBox(DecorationItemType::Ceiling_Light1), {x + 2.6f, 0, 0}, 15, ProductType::None, 1, false);
    Frame();
    Shoot("boxes-left.png", {1.4f, 1.5f, -2.0f}, {1.4f, 0.1f, 0});
    Shoot("boxes-right.png", {4.6f, 1.5f, -2.0f}, {4.6f, 0.1f, 0});
    Shoot("boxes-closed-near.png", {0.3f, 1.0f, -0.9f}, {0.3f, 0.2f, 0});
    Shoot("boxes-sticker.png", {0.05f, 0.7f, -0.3f}, {0, 0.25f, 0});
    Shoot("boxes-trays-near.png", {4.2f, 1.1f, -1.0f}, {4.2f, 0.05f, 0});
    Shoot("boxes-pieces.png", {x + 1.3f, 1.4f, -2.2f}, {x + 1.3f, 0.25f, 0});

    // A carton's lid half way: the major flaps out, the side flaps rising.
    auto& lid = Box(templates.productBox(ProductType::Pasta_1), {-2, 0, 0}, 0, ProductType::Pasta_1, 10, false);
    // Started on the view itself, not through the controller. The picture falls a little after the
    // 0.2 seconds, as Shoot runs two more frames before it reads the screen.
    lid.PlayAnimation(true, false);
    Seconds(0.2f);
    Shoot("boxes-lid-opening.png", {-2.4f, 0.9f, -0.9f}, {-2, 0.15f, 0});
}

}  // namespace
}  // namespace templates_test
