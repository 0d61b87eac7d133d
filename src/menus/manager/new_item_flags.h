// The new-item flags of the manager tab's rows: one saved list per kind holds an item's name while it is new and
// the name + "_See" once the player has looked at it; the kind's flag in the notification model stays up while any
// entry is unseen. Licence, section and decoration rows keep their flags through these two.
#pragma once

#include <string>

#include "foundation/domain/game_data.h"

namespace Game::UI {
class IndicatorView;
}

namespace Game::UI::Shop::NewItemFlags {

using FlagOf = bool Domain::NotificationModel::*;

// Lights the row's dot `dot` (with its parents) while `name` is unseen, and lists it as new the first time.
void Raise(Domain::GameData& data, Domain::TextList& list, FlagOf flag, const std::string& name, IndicatorView* dot);
// The player looked at `name`: it is marked seen and its dot goes; the kind's flag goes once every entry is seen.
void See(Domain::GameData& data, Domain::TextList& list, FlagOf flag, const std::string& name, IndicatorView* dot);

}  // namespace Game::UI::Shop::NewItemFlags
