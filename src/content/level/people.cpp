#include "content/level/people.h"

#include "characters/customer/customer_module.h"
#include "content/level/layout.h"
#include "content/models/people.h"
#include "content/templates/templates_people.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "foundation/core/pool/component_pool_factory.h"

namespace content::level {

namespace {

using engine::Vec3;

// Along the pavement, between the trees and the shop front, clear of the boxes that land by the door.
constexpr float kPavementWalk = -3.6f;
constexpr Vec3 kSpawnPoint{layout::kStreetLeft + 1.5f, 0, kPavementWalk};
constexpr Vec3 kRemovePoint{layout::kStreetRight - 1.5f, 0, kPavementWalk};
// Inside the door on the left, against the front wall between the laptop's desk and the doorway.
constexpr Vec3 kBasketStack{2.75f, 0, layout::kWall + 0.3f};
constexpr Vec3 kBasketTaking{2.75f, 0, layout::kWall + 1.05f};
// Copies made while the level loads, so the first shoppers of the day cost no hitch.
constexpr int kWarmCustomers = 6;

}  // namespace

void BuildPeople(engine::Node& root) {
    engine::Node& people = root.AddChild("People");
    engine::Node& spawn = people.AddChild("CustomerSpawmPoint");
    spawn.SetLocalPosition(kSpawnPoint);
    spawn.SetLocalEulerAngles({0, 90, 0});  // facing up the street
    engine::Node& exit = people.AddChild("CustomerRemovePoint");
    exit.SetLocalPosition(kRemovePoint);

    engine::Node& stack = models::BuildBasketStack(people);
    stack.SetLocalPosition(kBasketStack);
    stack.SetLocalEulerAngles({0, 180, 0});  // its front to the room
    engine::Node& taking = people.AddChild("BasketTakingPosition");
    taking.SetLocalPosition(kBasketTaking);
    taking.SetLocalEulerAngles({0, 180, 0});  // facing the stack

    engine::Node& storage = people.AddChild("PeopleTemplates");
    storage.SetActive(false);
    const float walkSpeed = Game::Config::GameConfig::Load()->CustomerWalkSpeed;
    engine::Node& customer = templates::CustomerTemplate(storage, walkSpeed);

    engine::Node& crowd = people.AddChild("Customers");
    // Set up asleep, so that it warms up with its template once woken.
    engine::Node& poolNode = people.AddChild("CustomerPool");
    poolNode.SetActive(false);
    auto& pool = poolNode.AddComponent<Game::Core::ComponentPoolFactory>();
    pool.SetTemplate(&customer);
    pool.SetCount(kWarmCustomers);
    pool.SetContent(&crowd);
    pool.SetPoolStorage(&poolNode);
    poolNode.SetActive(true);

    auto& view = root.AddComponent<Game::Level::Modules::CustomerModuleView>();
    view.CustomerPool = &pool;
    view._customerSpawmPoint = &spawn;
    view._customerRemovePoint = &exit;
}

}  // namespace content::level
