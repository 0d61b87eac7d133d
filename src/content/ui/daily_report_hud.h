// The daily report: a modal card with the day's figures in rows, the tax and the balance after it, and the three
// ways on (waive the tax for an ad or a skip ticket, or pay it), with the "next day at once" toggle under them.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class DailyReportHudView;
}

namespace content::ui {

class Theme;

// The report's view under `screens`, hidden until the HUD shows.
Game::UI::Hud::DailyReportHudView& BuildDailyReportHudView(const Theme& theme, const engine::UiSystem& ui,
                                                           engine::Node& screens);

}  // namespace content::ui
