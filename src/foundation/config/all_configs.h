// Every configuration asset, for the code that loads and registers them all.
#pragma once

#include "foundation/config/ads_config.h"
#include "foundation/config/asset_loader.h"
#include "foundation/config/decor_tex_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/player_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/remote_configs.h"
#include "foundation/config/remote_defaults.h"
#include "foundation/config/staff_config.h"
#include "foundation/config/tutorial_config.h"
