// Inside the people models: the part builders shared between the body (people_body.cpp) and the head
// (people_head.cpp).
#pragma once

#include "content/models/people.h"
#include "content/models/people_sculpt.h"

namespace content::models::detail {

// The head with its face and hair, in the head node's space (its origin at the top of the neck, facing +Z).
void Head(sculpt::Sculpt& s, const PersonLook& look);

}  // namespace content::models::detail
