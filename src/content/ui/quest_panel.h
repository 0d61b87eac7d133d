// The quest panel's look: a dark top line at the right under the staff countdowns with the first quest and its
// progress, a honey list button beside it carrying the claim dot, and a drop-down of four dark rows (description,
// progress bar, reward with its icons, claim button under a lock while the quest is not done).
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class QuestContainer;
}

namespace content::ui {

class Theme;

// Builds the panel under the gameplay HUD's `root`, hidden until the quest system shows it.
Game::UI::Hud::QuestContainer& BuildQuestPanel(const Theme& theme, const engine::UiSystem& ui, engine::Node& root);

}  // namespace content::ui
