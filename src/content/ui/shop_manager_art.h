// The pictures of the manager tab's rows: a licence shows a few of the products it unlocks, rendered from their
// models; a store section shows a small floor plan of the store with that section picked out. Made once per run on
// first ask (the licence pictures need a GL context).
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace content::ui::shop {

// "icon/license/License_3": the licence's products; "icon/growth/1": the plan with section 1; none otherwise.
std::shared_ptr<engine::Sprite> ManagerPicture(const std::string& name);

}  // namespace content::ui::shop
