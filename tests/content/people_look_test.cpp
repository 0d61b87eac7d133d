// The customers as the pool copies them: the template's view fields, the animator's states and what each clip does to
// the body (planted feet that keep pace with the walk, a hand held out to pay, a crouch), the looks, and the level's
// points on the navigation mesh. With QV_LOOK_DIR set, pictures of people are written there for a person to judge.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "characters/customer/customer_module.h"
#include "characters/customer/customer_view.h"
#include "characters/customer/line_controller.h"
#include "characters/unit/unit_view.h"
#include "content/models/people.h"
#include "content/models/people_anim.h"
#include "content/models/people_outfit.h"
#include "content/templates/templates_people.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "level_fixture.h"
#include "look_checks.h"
#include "look_studio.h"
#include "support/play_fixture.h"
#include "world/checkout/checkout_view.h"
#include "world/entity/item_view.h"
#include "world/level/level_view.h"
#include "world/slots/product_slot_view.h"

namespace {

using engine::Vec3;
using Game::Level::Unit::AnimationType;
using Game::Level::Unit::CustomerView;
namespace models = content::models;

// Takes copies of a customer out of a pool, plays animation states on them and measures joints,
// meshes and paths. PeopleLooks holds the pool and the helpers for the checks on the template, the
// states, the clips and the looks; PeoplePictures puts the same setup in the studio to photograph
// posed copies. PeopleOnTheLevel works on a level fixture instead, first checking routes and then
// taking a picture indoors. A copy can come out in any of several looks, so tests that measure a
// pose dress it in a fixed look first and then step time. This speed goes into the template and
// into the stride arithmetic, so the two have to agree.
constexpr float kWalkSpeed = 3;

const char* const kStates[] = {"Walk",    "Idle",       "PickingItemMid", "PickingItemHigh", "PickingItemLow",
                               "Payment", "LookAround", "Carry",          "WalkBag",         "EndPay"};
// Ten names mean EndPay must have the value 9 and stay the last enumerator. This compares the
// count; the spelling is compared with the controller's states in EveryAnimationTypeHasAState.
static_assert(std::size(kStates) == int(AnimationType::EndPay) + 1);

class PeopleLooks : public play::PlayFixture {
protected:
    // Builds everything before Wake: the template under its storage node, then the pool with its
    // template and the parent for its copies, so all of it is in place when the level wakes.
    PeopleLooks() {
        ui->LoadStandardFonts();
        // Switched off before the template is built under it, so the template itself does not
        // stand in the scene as one more customer.
        storage.SetActive(false);
        customer = &content::templates::CustomerTemplate(storage, kWalkSpeed);
        pool = &level.AddChild("Pool").AddComponent<Game::Core::ComponentPoolFactory>();
        pool->SetTemplate(customer);
        pool->SetContent(&crowd);
        Wake();
    }

    // A copy out of the pool, standing at `at` facing +Z, with its agent off (nothing to walk on here).
    CustomerView& Person(Vec3 at = Vec3(0), float yaw = 0) {
        CustomerView* view = pool->Get<CustomerView>();
        // Thrown rather than asserted: gtest's ASSERT macros return nothing, which does not
        // compile in a function that must return a reference.
        if (!view) throw std::logic_error("the copy lacks its view");
        view->NavMeshAgent()->SetEnabled(false);
        // The yaw is in degrees about the vertical: 0 faces +Z, 90 faces +X and 180 faces -Z, the
        // side the studio pictures are taken from.
        view->GetNode().SetPositionAndRotation(at, engine::FromEuler({0, yaw, 0}));
        return *view;
    }
    // A missing joint throws with its name, so a renamed node shows up as a clear failure and not
    // as a null dereference in the middle of a measurement.
    static engine::Node& Joint(CustomerView& view, const char* name) {
        engine::Node* node = view.GetNode().FindDescendant(name);
        if (!node) throw std::logic_error(std::string("no joint ") + name);
        return *node;
    }
    // A joint's position in the person's own frame (so that where the person stands does not matter).
    static Vec3 Local(CustomerView& view, const char* name) {
        // This undoes the person's own position and yaw but not the look's height, which is a
        // scale on the Model node further down. Heights measured here therefore grow with the
        // look, and tests either multiply by that height or dress a fixed look.
        return view.GetNode().InverseTransformPoint(Joint(view, name).Position());
    }
    static engine::Animator& AnimatorOf(CustomerView& view) { return *view.GetNode().GetComponent<engine::Animator>(); }
    void Play(CustomerView& view, const char* state) {
        // Starts the state on the base layer from its beginning, so the seconds stepped afterwards
        // are seconds into the state.
        AnimatorOf(view).Play(engine::Animator::StringToHash(state), 0, 0);
    }

    // These two initialisers run after the base fixture is built and before the constructor's
    // body, so the body can already use both nodes.
    engine::Node& storage = level.AddChild("Templates");
    engine::Node& crowd = level.AddChild("Crowd");
    // Borrowed pointers, like the pool below: the nodes and components belong to the level's tree.
    engine::Node* customer = nullptr;
    Game::Core::ComponentPoolFactory* pool = nullptr;
};

// True when the reference is set and its node is the root or lies somewhere below it. A reference
// to a component is judged by the node that carries it. An empty reference gives false, so one
// call covers both an unset field and a field that points outside.
template <class T>
bool Inside(const engine::Weak<T>& ref, const engine::Node& root) {
    if (!ref) return false;
    const engine::Node* node;
    if constexpr (std::is_same_v<T, engine::Node>)
        node = ref.Get();
    else
        node = &ref->GetNode();
    return node == &root || node->IsChildOf(root);
}

TEST_F(PeopleLooks, TemplateSetsEveryViewFieldInsideItself) {
    auto* view = customer->GetComponent<CustomerView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Inside(view->_animator, *customer));
    EXPECT_TRUE(Inside(view->_navMeshAgent, *customer));
    EXPECT_TRUE(Inside(view->_holdingProductTransform, *customer));
    EXPECT_TRUE(Inside(view->_basket, *customer));
    EXPECT_TRUE(Inside(view->_productSlotView, *customer));
    EXPECT_TRUE(Inside(view->_itemCashView, *customer));
    EXPECT_TRUE(Inside(view->_itemCardView, *customer));
    EXPECT_TRUE(Inside(view->_messageDecline, *customer));
    EXPECT_TRUE(Inside(view->_txtContent, *customer));
    EXPECT_EQ(view->_productSlotView->Slots().size(), 9u);
    EXPECT_TRUE(view->_productSlotView->GetNode().IsChildOf(*view->_basket.Get()));
    // The exact comparison holds because the same constant was handed to the template and nothing
    // is calculated from it on the way.
    EXPECT_EQ(view->_navMeshAgent->Speed(), kWalkSpeed);

    // The note and the card are tap targets; the copy hides them, the basket and the bubble, and tags the two.
    for (auto* item : {view->_itemCashView.Get(), view->_itemCardView.Get()}) {
        EXPECT_EQ(item->GetNode().Layer(), Game::Level::Entity::kItemLayer);
        EXPECT_EQ(item->Type(), Game::Level::Entity::ItemType::Touchable);
        EXPECT_NE(item->GetNode().GetComponent<engine::BoxCollider>(), nullptr);
    }
    CustomerView& copy = Person();
    EXPECT_NE(&copy, view);
    // The copy's fields have to be rebound to its own nodes. A basket still pointing into the
    // template would fail here, because the template does not lie under the copy.
    EXPECT_TRUE(Inside(copy._basket, copy.GetNode()));
    EXPECT_FALSE(copy.Basket()->ActiveSelf());
    EXPECT_FALSE(copy.MessageDecline()->ActiveSelf());
    EXPECT_FALSE(copy.ItemCashView()->GetNode().ActiveSelf());
    EXPECT_EQ(copy.ItemCardView()->GetNode().Tag(), "CashPayment");
}

TEST_F(PeopleLooks, EveryAnimationTypeHasAState) {
    const auto& controller = *AnimatorOf(Person()).Controller();
    // An assertion that stops the test, since layers 1 to 3 are indexed below without another
    // check.
    ASSERT_EQ(controller.layers.size(), 4u);
    std::set<std::string> base;
    for (const auto& state : controller.layers[0].states) {
        base.insert(state.name);
        EXPECT_NE(state.clip, nullptr) << state.name;
    }
    // Looks for missing names; further states on the base layer are allowed.
    for (const char* name : kStates) EXPECT_TRUE(base.count(name)) << name;
    // The default is stored as an index into the layer's states, so reordering the states without
    // updating it would change the name found here.
    EXPECT_EQ(controller.layers[0].states[std::size_t(controller.layers[0].defaultState)].name, "Idle");
    // The cashier's picking and payment and the restocker's carrying on layers 1 to 3, as the unit view plays them.
    EXPECT_EQ(controller.layers[1].states.at(0).name, "PickingItemMid");
    EXPECT_EQ(controller.layers[2].states.at(0).name, "Payment");
    EXPECT_EQ(controller.layers[3].states.at(0).name, "Carry");
    // The layers above the base have to name the joints they cover, so that a payment or a carry
    // can play while the base layer moves the rest of the body.
    for (int layer = 1; layer < 4; ++layer) EXPECT_FALSE(controller.layers[std::size_t(layer)].mask.empty());
}

// During each stretch a foot is planted its ground position does not move: the body walks over it.
TEST_F(PeopleLooks, WalkingFeetStayPlantedAndAlternate) {
    for (const char* walk : {"Walk", "WalkBag"}) {
        CustomerView& view = Person();
        models::PersonOutfit& outfit = *view.GetNode().GetComponent<models::PersonOutfit>();
        // A fixed look gives a known height; the cycle length and the ankle height below are both
        // scaled by it.
        outfit.Dress(0);
        const float height = models::CustomerLooks()[0].height;
        Play(view, walk);
        // One frame gets the state going before the samples are counted.
        Frame();
        // A taller person takes longer strides at the same speed, so a cycle lasts longer in
        // proportion: a height of 1.1 makes it a tenth longer.
        const float cycle = models::WalkCycleSeconds(kWalkSpeed) * height;
        // Two full cycles at 60 frames a second; a cycle of 1 second would give 120 samples. Two
        // are needed because sampling may begin in the middle of a stance or a swing.
        const int frames = int(cycle * 60 * 2);
        float lowest = 1e9f;
        std::vector<Vec3> ground[2];  // where each ankle is over the ground, frame by frame
        for (int i = 0; i < frames; ++i) {
            Frame();
            // The copy walks on the spot, as its agent is off. Adding the distance it would have
            // covered turns body positions into ground positions: an ankle that slides back at 3
            // units a second under the body comes out standing still.
            const float travelled = kWalkSpeed * float(i) * kFrame;
            for (int side = 0; side < 2; ++side) {
                Vec3 ankle = Local(view, side ? "FootR" : "FootL");
                ground[side].push_back(ankle + Vec3(0, 0, travelled));
                lowest = std::min(lowest, ankle.y);
            }
        }
        // The lowest ankle of the whole walk must match the rig's ankle height scaled to this
        // look, so the soles neither float above the floor nor sink into it.
        EXPECT_NEAR(lowest, models::rig::kAnkle * height, 0.01f) << walk;
        bool leftAhead = false, rightAhead = false;
        for (int side = 0; side < 2; ++side) {
            float first = 0, spread = 0;
            int planted = 0;
            for (std::size_t i = 0; i < ground[side].size(); ++i) {
                // An ankle more than 0.004 above the lowest one counts as lifted.
                if (ground[side][i].y > lowest + 0.004f) {
                    if (planted > 3) break;  // the first whole stance is over
                    // Three low frames or fewer are too short for a stance, so the count starts
                    // again at the next touch. The spread is kept, so drift in those frames still
                    // counts.
                    planted = 0;
                    continue;
                }
                // The first low frame fixes the reference, and the spread is the furthest
                // departure from it. Ground positions 0.50, 0.51 and 0.49 give a spread of 0.01,
                // within the 0.03 allowed below.
                if (planted++ == 0) first = ground[side][i].z;
                spread = std::max(spread, std::abs(ground[side][i].z - first));
            }
            // Guards the slide check after it: a foot that never came down would leave the spread
            // at 0 and pass.
            EXPECT_GT(planted, 3) << walk << " side " << side;
            EXPECT_LT(spread, 0.03f) << walk << " side " << side << ": a planted foot slides";
        }
        for (std::size_t i = 0; i < ground[0].size(); ++i) {
            // Both ankles carry the same travelled distance, so it cancels and the gap is the
            // stride itself. Each foot must lead by more than 0.3 at some frame; a shuffle with
            // one foot in front sets just one of the flags.
            const float gap = ground[0][i].z - ground[1][i].z;
            leftAhead |= gap > 0.3f;
            rightAhead |= gap < -0.3f;
        }
        EXPECT_TRUE(leftAhead && rightAhead) << walk << ": the legs do not take turns";
        pool->Release(view);
    }
}

// What each state does to the body, part way into it (the person's own frame: +Z ahead, +X right).
TEST_F(PeopleLooks, ClipsMoveTheLimbsTheirStateNames) {
    // One row of the table: the state to play, the moment to look, and a check that receives the
    // state's name for its failure messages. The bounds hold for that moment of the clip, so
    // retiming a clip can mean moving `at` as well.
    struct Case {
        const char* state;
        float at;  // seconds into the state
        std::function<void(CustomerView&, const char*)> check;
    };
    const float restHips = models::rig::kHipsHeight;
    const Case cases[] = {
        {"Idle", 1.6f, [](CustomerView& v, const char* s) { EXPECT_LT(Local(v, "HandR").y, 1.0f) << s; }},
        {"PickingItemMid", 0.5f,
         [](CustomerView& v, const char* s) {
             EXPECT_GT(Local(v, "HandR").z, 0.45f) << s;
             EXPECT_GT(Local(v, "HandR").y, 1.0f) << s;
         }},
        {"PickingItemHigh", 0.5f,
         [](CustomerView& v, const char* s) { EXPECT_GT(Local(v, "HandR").y, Local(v, "Head").y + 0.2f) << s; }},
        {"PickingItemLow", 0.7f,
         [restHips](CustomerView& v, const char* s) {
             // A crouch and not a lean: the hips sink below three quarters of their rest height
             // and the hand goes under 0.6, while the foot keeps its place on the floor.
             EXPECT_LT(Local(v, "Hips").y, restHips * 0.75f) << s;
             EXPECT_LT(Local(v, "HandR").y, 0.6f) << s;
             EXPECT_NEAR(Local(v, "FootL").y, models::rig::kAnkle, 0.01f) << s << ": the feet leave the floor";
             EXPECT_NEAR(Local(v, "FootL").z, 0, 0.02f) << s << ": the feet slide";
         }},
        {"Payment", 0.8f,
         [](CustomerView& v, const char* s) {
             EXPECT_GT(Local(v, "HandR").z, 0.4f) << s;
             EXPECT_GT(Local(v, "HandR").y, 1.0f) << s;
             // The note is held out beyond the hand, towards whoever serves.
             v.ItemCashView()->GetNode().SetActive(true);
             // A point 0.075 along the note's own +Z, taken out to the world and back into the
             // person's frame, where it can be compared with the hand.
             const Vec3 note =
                 v.GetNode().InverseTransformPoint(v.ItemCashView()->GetNode().TransformPoint(Vec3(0, 0, 0.075f)));
             EXPECT_GT(note.z, Local(v, "HandR").z) << s;
         }},
        {"EndPay", 1.0f, [](CustomerView& v, const char* s) { EXPECT_LT(Local(v, "HandR").z, 0.2f) << s; }},
        {"LookAround", 1.3f,
         [](CustomerView& v, const char* s) {
             // This direction is in world space. It can be read as the person's left and right
             // because the copy stands at yaw 0. With a level gaze, x below -0.4 means a turn of
             // at least about 24 degrees to the left.
             const Vec3 ahead = Joint(v, "Head").Rotation() * engine::kForward;
             EXPECT_LT(ahead.x, -0.4f) << s << ": the head turns to look";
         }},
        {"Carry", 0.5f,
         [](CustomerView& v, const char* s) {
             EXPECT_GT(Local(v, "HandL").z, 0.3f) << s;
             EXPECT_GT(Local(v, "HandR").z, 0.3f) << s;
         }},
    };
    for (const Case& c : cases) {
        CustomerView& view = Person();
        view.GetNode().GetComponent<models::PersonOutfit>()->Dress(0);
        // Held: the basket hand stays by the side, clear of the leg, in every state but Carry.
        Play(view, c.state);
        Seconds(c.at);
        c.check(view, c.state);
        // Carry is left out because it brings both hands to the front, as its own row checks.
        // Elsewhere the left hand must be further out than 0.28 on the -X side.
        if (std::string(c.state) != "Carry") {
            const Vec3 hand = Local(view, "HandL");
            EXPECT_LT(hand.x, -0.28f) << c.state << ": the basket would rub the leg";
        }
        pool->Release(view);
    }
}

TEST_F(PeopleLooks, LooksAreManyAndDifferentAndDrawnPerSpawn) {
    const auto looks = models::CustomerLooks();
    ASSERT_GE(looks.size(), 8u);
    std::set<std::string> names, outfits;
    std::set<int> hairStyles;
    for (const auto& look : looks) {
        names.insert(look.name);
        hairStyles.insert(int(look.hairStyle));
        // Two decimals make nearly equal colours count as equal: reds of 0.801 and 0.804 both
        // print as 0.80. Looks sharing a top style and a hair style must therefore differ visibly
        // in the top or the skin.
        outfits.insert(fmt::format("{}/{}/{:.2f}{:.2f}{:.2f}", int(look.topStyle), int(look.hairStyle), look.top.r,
                                   look.top.g, look.skin.r));
    }
    EXPECT_EQ(names.size(), looks.size());
    EXPECT_EQ(outfits.size(), looks.size()) << "two looks are alike";
    EXPECT_GE(hairStyles.size(), 7u);

    // Copies come out of the pool in different looks, each with its own meshes and build.
    std::set<int> worn;
    std::set<const engine::Mesh*> heads;
    std::vector<CustomerView*> out;
    // All sixteen stay out together, so the pool cannot hand over the same copy twice, and they
    // stand one unit apart.
    for (int i = 0; i < 16; ++i) {
        CustomerView& view = Person(Vec3(float(i), 0, 0));
        const int look = view.GetNode().GetComponent<models::PersonOutfit>()->Current();
        worn.insert(look);
        heads.insert(Joint(view, "Head").GetComponent<engine::MeshRenderer>()->GetMesh().get());
        // The look's height is applied as a scale on the Model node, leaving the person's root
        // unscaled.
        EXPECT_FLOAT_EQ(Joint(view, "Model").LocalScale().y, looks[std::size_t(look)].height);
        out.push_back(&view);
    }
    EXPECT_GE(worn.size(), 5u);
    // Meshes are counted by address, so there must be exactly one head per look worn. If sixteen
    // copies wear six looks, seven heads would mean that copies of one look do not share their
    // mesh, and five that two looks share a head.
    EXPECT_EQ(heads.size(), worn.size());
    // Back in the pool and out again: dressed afresh.
    for (CustomerView* view : out) pool->Release(*view);
    std::set<int> again;
    for (int i = 0; i < 16; ++i) again.insert(Person().GetNode().GetComponent<models::PersonOutfit>()->Current());
    EXPECT_GE(again.size(), 5u);

    // Every part seen from afar is the worn look's own stand-in, lighter, also after changing looks.
    CustomerView& view = Person();
    auto* outfit = view.GetNode().GetComponent<models::PersonOutfit>();
    // The list is made before the first Dress, so it holds the worn look and the one after it.
    // When the last look is worn, the second number is one past the table, and Dress has to accept
    // that.
    for (int look : {outfit->Current(), outfit->Current() + 1}) {
        outfit->Dress(look);
        for (const char* part : models::kPersonParts) {
            const auto* renderer = Joint(view, part).GetComponent<engine::MeshRenderer>();
            // Stops the test when the count is wrong, as the entry is indexed on the next line.
            ASSERT_EQ(renderer->lods.size(), 1u) << part;
            const engine::Mesh& far = *renderer->lods[0].mesh;
            EXPECT_EQ(far.Name(), renderer->GetMesh()->Name() + " (far)");
            EXPECT_LT(far.TriangleCount(), renderer->GetMesh()->TriangleCount() * 3 / 4) << far.Name();
            EXPECT_EQ(renderer->MeshAt(models::kPersonFarDistance + 0.5f), &far);
        }
    }
}

// ---- pictures

class PeoplePictures : public looks::LookStudio<PeopleLooks> {
protected:
    // Runs after the constructors of PeopleLooks and the studio, so the wall joins a level that is
    // already awake and has its floor.
    PeoplePictures() {
        engine::Node& wall = level.AddChild("Wall");
        wall.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(engine::kit::RoundedBox({40, 4, 0.2f}, 0), "wall"),
                                                engine::Material::Create("LookWall", engine::Color::Hex(0xf2e3c9)));
        // Centred at half its height of 4, the wall rises from the floor, and at z = 2.5 it closes
        // the view behind the people.
        wall.SetLocalPosition({0, 2, 2.5f});
    }

    // Faces the camera from where the pictures are taken (-Z), as the customer view does while it shows.
    void Bubble(CustomerView& view, const std::string& text) {
        view.MessageDecline()->SetActive(true);
        view._txtContent->SetText(text);
        engine::Node& bubble = *view.MessageDecline();
        // A rotation in the world and not relative to the parent, so the yaw of 200 the
        // complaining customer stands at does not turn the text away from the camera.
        bubble.SetRotation(engine::FromEuler({0, 0, 0}));
    }
};

TEST_F(PeoplePictures, EveryoneStanding) {
    const auto looks = models::CustomerLooks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // One unit apart from x = -4.5, so ten looks would reach x = 4.5 and be centred before the
        // camera.
        CustomerView& view = Person({-4.5f + float(i), 0, 0}, 180);
        view.GetNode().GetComponent<models::PersonOutfit>()->Dress(int(i));
        Play(view, "Idle");
    }
    Seconds(0.5f);
    Shoot("people-lineup.png", {0, 1.3f, -6.5f}, {0, 0.95f, 0});
    // Past the distance where their stand-ins take over.
    Shoot("people-lineup-afar.png", {0, 1.5f, -1.5f - models::kPersonFarDistance}, {0, 0.95f, 0});
    Shoot("people-faces-left.png", {-3.0f, 1.55f, -1.6f}, {-3.0f, 1.45f, 0});
    Shoot("people-faces-right.png", {2.5f, 1.55f, -1.6f}, {2.5f, 1.45f, 0});
}

TEST_F(PeoplePictures, WalkingWithABasketPayingAndComplaining) {
    // Yaws of -90 and 90 show the walker and the shopper from the side, where the stride is
    // visible. The others stand 20 degrees off facing the camera.
    CustomerView& walker = Person({-1.6f, 0, 0}, -90);
    walker.GetNode().GetComponent<models::PersonOutfit>()->Dress(1);
    Play(walker, "Walk");
    CustomerView& shopper = Person({-0.5f, 0, 0}, 90);
    shopper.GetNode().GetComponent<models::PersonOutfit>()->Dress(2);
    shopper.ShowHideBasket(true);
    Play(shopper, "WalkBag");
    CustomerView& cash = Person({0.6f, 0, 0}, 200);
    cash.GetNode().GetComponent<models::PersonOutfit>()->Dress(5);
    cash.ShowHideBasket(true);
    // Copies come out with the note and the card hidden, and Play moves just the body, so what is
    // held has to be switched on separately.
    cash.ItemCashView()->GetNode().SetActive(true);
    Play(cash, "Payment");
    CustomerView& card = Person({1.6f, 0, 0}, 160);
    card.GetNode().GetComponent<models::PersonOutfit>()->Dress(8);
    card.ShowHideBasket(true);
    card.ItemCardView()->GetNode().SetActive(true);
    Play(card, "Payment");
    CustomerView& cross = Person({2.8f, 0, 0.5f}, 200);
    cross.GetNode().GetComponent<models::PersonOutfit>()->Dress(6);
    cross.ShowHideBasket(true);
    Play(cross, "Idle");
    Seconds(0.3f);
    Bubble(cross, "Strawberry Jam is too expensive!");
    // The payment clips are now 0.7 seconds in, close to the 0.8 at which the clip test finds the
    // hand held out. Each Shoot below steps one more frame.
    Seconds(0.4f);
    Shoot("people-doing.png", {0.4f, 1.5f, -3.6f}, {0.4f, 1.0f, 0});
    Shoot("people-walk-stride.png", {-1.0f, 1.1f, -2.2f}, {-1.0f, 0.8f, 0});
    Shoot("people-paying.png", {1.1f, 1.5f, -1.5f}, {1.1f, 1.1f, 0});
    Shoot("people-bubble.png", {2.8f, 1.7f, -1.6f}, {2.8f, 1.6f, 0.5f});

    CustomerView& low = Person({-1.0f, 0, 1.0f}, 200);
    low.ShowHideBasket(true);
    Play(low, "PickingItemLow");
    CustomerView& high = Person({0.4f, 0, 1.0f}, 160);
    high.ShowHideBasket(true);
    Play(high, "PickingItemHigh");
    CustomerView& mid = Person({1.8f, 0, 1.0f}, 180);
    mid.ShowHideBasket(true);
    Play(mid, "PickingItemMid");
    // Lies between the moments the clip test uses: 0.5 for the middle and high shelves and 0.7 for
    // the low one.
    Seconds(0.55f);
    Shoot("people-picking.png", {0.4f, 1.4f, -2.6f}, {0.4f, 0.9f, 1.0f});
}

// ---- on the level

struct PeopleOnTheLevel : level_test::LevelFixture {};

TEST_F(PeopleOnTheLevel, PointsSitOnTheWalkFromStreetToStoreAndOut) {
    auto* view = Root().GetComponent<Game::Level::Modules::CustomerModuleView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->CustomerSpawmPoint(), nullptr);
    ASSERT_NE(view->CustomerRemovePoint(), nullptr);
    ASSERT_NE(view->CustomerPool.Get(), nullptr);
    auto* levelView = Root().GetComponent<Game::Level::LevelView>();
    ASSERT_NE(levelView, nullptr);
    ASSERT_NE(levelView->BasketTakingPosition(), nullptr);
    // Warmed up with copies of the customer.
    EXPECT_GT(view->CustomerPool->FreeCount(), 0);
    CustomerView* person = view->CustomerPool->Get<CustomerView>();
    ASSERT_NE(person, nullptr);
    // Handed back, so the level's pool keeps the copy it lent for this check.
    view->CustomerPool->Release(*person);

    auto& nav = *world.GetSystem<engine::Navigation>();
    const Vec3 spawn = view->CustomerSpawmPoint()->Position(), exit = view->CustomerRemovePoint()->Position();
    const Vec3 basket = levelView->BasketTakingPosition()->Position();
    // The street, the basket spot, the back of the open room, the front right where the desk's line stands.
    const Vec3 route[] = {spawn, basket, {5, 0, 11}, {8.5f, 0, 2.5f}, exit};
    for (const Vec3& point : route) {
        // Each point must have walkable ground within 0.2 before a path is asked for, so a
        // misplaced point is reported by its position and not as a failed leg.
        auto on = nav.SamplePosition(point, 0.2f);
        ASSERT_TRUE(on) << point.x << "," << point.z << " is off the walk";
    }
    for (std::size_t i = 0; i + 1 < std::size(route); ++i) {
        const auto path = nav.FindPath(route[i], route[i + 1]);
        ASSERT_FALSE(path.empty());
        // A path that is not empty may still stop short of its goal, so its last point is measured
        // against the target. Five points make four legs; leg 0 runs from the spawn point to the
        // basket.
        EXPECT_LT(glm::distance(path.back(), route[i + 1]), 0.3f) << "leg " << i << " does not get there";
    }
    // Every place of the desk's line, from the basket spot and on to the exit.
    if (auto* desk = levelView->CheckoutView(); desk && desk->CheckoutLineView()) {
        for (const auto& place : desk->CheckoutLineView()->Points()) {
            ASSERT_NE(place.Get(), nullptr);
            const Vec3 at = place->Position();
            // Both directions of use are tried: a customer comes to the place from the baskets and
            // leaves it for the exit.
            for (const auto& [from, to] : {std::pair{basket, at}, std::pair{at, exit}}) {
                const auto path = nav.FindPath(from, to);
                ASSERT_FALSE(path.empty());
                EXPECT_LT(glm::distance(path.back(), to), 0.3f) << "line place " << at.x << "," << at.z;
            }
        }
    }
    // Passers-by walk the pavement, past the shop front.
    EXPECT_LT(spawn.z, 0);
    EXPECT_LT(exit.z, 0);
    // Starting left of 0 and ending beyond x = 24, with z negative at both ends, takes them along
    // the whole front.
    EXPECT_LT(spawn.x, 0);
    EXPECT_GT(exit.x, 24);
}

}  // namespace

// In the store: a shopper at the basket spot, one paying at the head of the desk's line, one on the pavement.
TEST_F(PeopleOnTheLevel, PictureInTheStore) {
    auto* view = Root().GetComponent<Game::Level::Modules::CustomerModuleView>();
    auto* levelView = Root().GetComponent<Game::Level::LevelView>();
    ASSERT_TRUE(view && levelView && levelView->BasketTakingPosition());
    auto place = [&](Vec3 at, float yaw) -> CustomerView& {
        CustomerView* person = view->CustomerPool->Get<CustomerView>();
        if (!person) throw std::logic_error("no copy");
        // With the agent off the copy stays where it is put, and a walking clip plays on the spot.
        person->NavMeshAgent()->SetEnabled(false);
        person->GetNode().SetPositionAndRotation(at, engine::FromEuler({0, yaw, 0}));
        person->ShowHideBasket(true);
        return *person;
    };
    CustomerView& taking = place(levelView->BasketTakingPosition()->Position(), 180);
    taking.GetNode().GetComponent<engine::Animator>()->Play(engine::Animator::StringToHash("LookAround"));
    // Used when the level has no desk or its line has no places; it is the same spot as the
    // route's point at the front right.
    Vec3 head{8.5f, 0, 2.5f};
    float yaw = 0;
    if (auto* desk = levelView->CheckoutView();
        desk && desk->CheckoutLineView() && !desk->CheckoutLineView()->Points().empty()) {
        engine::Node& first = *desk->CheckoutLineView()->Points().front().Get();
        head = first.Position();
        // The customer takes over the heading of the line's first place and so faces the way that
        // place points.
        yaw = first.EulerAngles().y;
    }
    CustomerView& paying = place(head, yaw);
    paying.ItemCashView()->GetNode().SetActive(true);
    paying.GetNode().GetComponent<engine::Animator>()->Play(engine::Animator::StringToHash("Payment"));
    CustomerView& passing = place({2, 0, -3.6f}, 90);
    // The helper shows a basket on whoever it places, so the passer-by's is hidden again. A yaw of
    // 90 has him walk towards +X, the way from the spawn point to the exit.
    passing.ShowHideBasket(false);
    passing.GetNode().GetComponent<engine::Animator>()->Play(engine::Animator::StringToHash("Walk"));
    Frame(40);

    engine::Node& eye = Root().AddChild("PictureEye");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.depth = 50;
    eye.SetPosition({5.2f, 1.65f, 6.5f});
    eye.LookAt({4.5f, 1.0f, 1.0f});
    // The same steps as the studio's Shoot, written out because this fixture is not built on the
    // studio.
    screen.drawThisFrame = true;
    Frame();
    engine::Bitmap picture = world.System<engine::Renderer>().ReadScreen();
    screen.drawThisFrame = false;
    if (const char* dir = std::getenv("QV_LOOK_DIR")) {
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(engine::WritePng(picture, std::filesystem::path(dir) / "people-in-store.png"));
    }
    // Something was drawn round the middle: the room and its people, not a blank screen.
    std::set<std::uint32_t> colours;
    // Samples the middle half in both directions at every fifth pixel: 128 by 72 samples in a 1280
    // x 720 picture.
    for (int y = picture.height / 4; y < 3 * picture.height / 4; y += 5)
        for (int x = picture.width / 4; x < 3 * picture.width / 4; x += 5) {
            engine::Color c = picture.Get(x, y);
            // Packs five bits per channel into one number, so close shades merge: 0.50 and 0.51
            // both become 15. A faint gradient in one colour therefore adds few entries to the
            // set.
            colours.insert(std::uint32_t(c.r * 31) << 10 | std::uint32_t(c.g * 31) << 5 | std::uint32_t(c.b * 31));
        }
    EXPECT_GT(colours.size(), 20u);
}
