// The guide arrow: a bold, rounded arrow in the shop's tomato red with a cream rim, pointing straight down with its
// tip on its node's origin. The tutorial hangs one over whatever a step asks for; every rack's price tag has a
// small one that asks for a price.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace content::models {

// Metres from the tip to the top of the shaft, at scale 1.
inline constexpr float kGuideArrowHeight = 0.46f;

// A child `name` of `parent`, its red face towards +Z and its rim behind.
engine::Node& BuildGuideArrow(engine::Node& parent, const std::string& name);

}  // namespace content::models
