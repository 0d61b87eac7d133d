// The rating popup (five stars, a comment field, Submit, and a thank-you panel after it) and the queue that lets
// only one of the popups that open by themselves show at a time.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI {
class RatingView;
}

namespace content::ui {

class Theme;

// The popup under `screens` (hidden until offered) and the popup queue beside it.
Game::UI::RatingView& BuildRatingPopup(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens);

}  // namespace content::ui
