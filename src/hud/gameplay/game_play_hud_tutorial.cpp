// The gameplay HUD's side of the tutorial: the step text, the set-price guide and the timed tip go into the
// side-panel queue, the shop button becomes the tutorial's anchor, and the first unfinished step starts at show.
#include <memory>

#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/price/set_price_product_mediator.h"
#include "hud/tutorial/tut_system_container.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/hub/game_manager.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_controller.h"

namespace Game::UI::Hud {

using Level::Modules::TutSystemModule;

namespace {

// The rank each kind of entry carries into the side-panel queue. The three kinds hold different
// values, so no two of them tie.
constexpr int kTierTutorial = 10, kTierMarketPrice = 5, kTierGuidePrice = 4;

// Gives null for a missing queue as well as a missing panel, so callers can fetch both first and
// test them together.
TutSystemContainer* PanelOf(ProjectionContainer* queue) { return queue ? queue->tutSystemContainer.Get() : nullptr; }

}  // namespace

// Binding also starts the tutorial, so it does more than attach handlers. The shop anchor is set
// even when there is no tutorial module, and unbinding removes the three handlers but leaves that
// anchor in place.
void GamePlayHudMediator::BindTutorial(bool bind) {
    TutSystemModule* tutorial = TutSystemModule::Instance();
    if (!bind) {
        if (!tutorial) return;
        tutorial->EventShowContentTut.Remove(this, &GamePlayHudMediator::OnShowContentTut);
        tutorial->EventShowContentCustom.Remove(this, &GamePlayHudMediator::OnShowContentCustom);
        tutorial->EventShowContentMessageNoti.Remove(this, &GamePlayHudMediator::OnShowContentMessageNoti);
        return;
    }
    if (ItemIPointBtn* shop = View()._shopContainerButton.Get())
        Managers::TutorialAnchors::SetFirst(Managers::GameManager::TutAnchors().Tut_BtnStore, &shop->GetNode());
    if (!tutorial) return;
    // The handlers go on before StartNextTut, so that content raised while the first step starts
    // already reaches this HUD. Added later, they would miss that text.
    tutorial->EventShowContentTut.Add(this, &GamePlayHudMediator::OnShowContentTut);
    tutorial->EventShowContentCustom.Add(this, &GamePlayHudMediator::OnShowContentCustom);
    tutorial->EventShowContentMessageNoti.Add(this, &GamePlayHudMediator::OnShowContentMessageNoti);
    tutorial->UpdateStateFinishAll();
    tutorial->StartNextTut();
    if (!tutorial->IsFinishedAllTut()) return;
    Domain::GameModel& model = *_gameManager->Model;
    // All three styles must still equal their configured defaults. Changing just one, say the
    // floor of three untouched values, is enough to take the other branch.
    const bool defaultStyles = model.GetStyleSan() == _gameConfig->StyleSanDefault &&
                               model.GetStyleTuong() == _gameConfig->StyleTuongDefault &&
                               model.GetStyleTran() == _gameConfig->StyleTranDefault;
    if (defaultStyles) {
        tutorial->StartNextTutExtraAtEndOfFrame();
    } else {
        // A style was chosen outside the tutorial: its decoration steps have nothing left to show.
        model.FinishTutExtra("23_ConfirmUseDecor");
        // Comes after the step is marked finished, so that the completion check counts it.
        model.CheckTutExtraCompelete();
    }
}

// Showing is indirect: an active call only queues an entry, and the panel lights up when the queue
// runs that entry's ActiveEvent. Hiding is direct: the panel is switched off here and its entry is
// then taken out of the queue.
void GamePlayHudMediator::OnShowContentTut(bool active, const std::string& content) {
    ProjectionContainer* queue = View()._projectionContainer.Get();
    TutSystemContainer* panel = PanelOf(queue);
    if (!queue || !panel) return;
    if (!active) {
        panel->OnActiveTutorial(false, content);
        queue->UnregisterProjection(ProjectionType::Tutorial);
        return;
    }
    // A step started over a running one brings its own text.
    queue->UnregisterProjection(ProjectionType::Tutorial);
    auto entry = std::make_shared<ProjectionData>();
    entry->Obj = panel->ParentTut();
    entry->Tier = kTierTutorial;
    entry->projectionType = ProjectionType::Tutorial;
    // The callbacks stay in the queue after this call returns, so they hold the panel weakly and
    // the text as a copy. A raw pointer could dangle once the panel is destroyed, and the
    // reference to the text need not outlive the call.
    engine::Weak<TutSystemContainer> weak = panel;
    entry->ActiveEvent = [weak, content](float) {
        if (TutSystemContainer* p = weak.Get()) p->OnActiveTutorial(true, content);
    };
    entry->UnShowEvent = [weak, content] {
        if (TutSystemContainer* p = weak.Get()) p->OnActiveTutorial(false, content);
    };
    queue->RegisterProjection(entry);
}

// Decides whether the set-price guide should be up, from the queue, the set-price popup and the
// racks, in that order. The first two can only rule it out; a rack still at its default price is
// what makes it due.
bool GamePlayHudMediator::IsGuidePriceDue() const {
    const ProjectionContainer* queue = View()._projectionContainer.Get();
    if (queue) {
        // A guide entry in third place or later blocks the guide. With three entries, one at index
        // 2 returns false, while one at index 1 lets the remaining checks decide.
        const auto& entries = queue->projectionDatas();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->projectionType == ProjectionType::GuidePrice && entries.size() >= 3 && i >= 2) return false;
    }
    TutSystemModule* tutorial = TutSystemModule::Instance();
    if (HudManager* huds = tutorial ? tutorial->HudManager() : nullptr)
        if (auto setPrice = huds->GetHUD<SetPriceProductMediator>(); setPrice && setPrice->IsOkClick()) return false;
    // One such rack is enough. With no shelves, or with no rack selling at the default price, the
    // guide is not due.
    for (const auto& shelf : _gameManager->Shelves())
        for (const auto& rack : shelf->ShelfRackControllers())
            if (rack->IsSellingAtDefaultPrice()) return true;
    return false;
}

// The active flag is ignored: IsGuidePriceDue alone chooses between queueing the guide and taking
// it down, so an event sent to show it can just as well hide it.
void GamePlayHudMediator::OnShowContentCustom(bool, const std::string& content) {
    ProjectionContainer* queue = View()._projectionContainer.Get();
    TutSystemContainer* panel = PanelOf(queue);
    if (!queue || !panel) return;
    if (!IsGuidePriceDue()) {
        panel->OnActiveGuideSetPrice(false, content);
        queue->UnregisterProjection(ProjectionType::GuidePrice);
        return;
    }
    auto entry = std::make_shared<ProjectionData>();
    entry->Obj = panel->ParentGuideSetPrice();
    entry->Tier = kTierGuidePrice;
    entry->projectionType = ProjectionType::GuidePrice;
    // Held weakly for the same reason as in OnShowContentTut: the entry can outlive the panel.
    engine::Weak<TutSystemContainer> weak = panel;
    entry->ActiveEvent = [weak, content](float) {
        if (TutSystemContainer* p = weak.Get()) p->OnActiveGuideSetPrice(true, content);
    };
    entry->UnShowEvent = [weak, content] {
        if (TutSystemContainer* p = weak.Get()) p->OnActiveGuideSetPrice(false, content);
    };
    queue->RegisterProjection(entry);
}

// Queues the timed tip under the MarketPrice type. The panel receives a callback for the end of
// the tip, which takes the entry out of the queue, so a tip that runs out needs no second event to
// clear it.
void GamePlayHudMediator::OnShowContentMessageNoti(bool active, float seconds, const std::string& content,
                                                   bool slider) {
    ProjectionContainer* queue = View()._projectionContainer.Get();
    TutSystemContainer* panel = PanelOf(queue);
    if (!queue || !panel) return;
    // The panel may call back long after this method has returned, so the queue is held weakly and
    // a queue that is gone is skipped.
    engine::Weak<ProjectionContainer> weakQueue = queue;
    auto ended = [weakQueue] {
        if (ProjectionContainer* q = weakQueue.Get()) q->UnregisterProjection(ProjectionType::MarketPrice);
    };
    if (!active) {
        panel->OnShowMessageCustom(false, seconds, content, slider, ended);
        queue->UnregisterProjection(ProjectionType::MarketPrice);
        return;
    }
    auto entry = std::make_shared<ProjectionData>();
    entry->Obj = panel->ParentMarketPrice();
    entry->Tier = kTierMarketPrice;
    entry->projectionType = ProjectionType::MarketPrice;
    entry->ParamFloat = seconds;
    engine::Weak<TutSystemContainer> weak = panel;
    // The time shown is the one the queue passes in, not the captured seconds. The hide callback
    // below has no such argument and hands back the original length.
    entry->ActiveEvent = [weak, content, slider, ended](float left) {
        if (TutSystemContainer* p = weak.Get()) p->OnShowMessageCustom(true, left, content, slider, ended);
    };
    entry->UnShowEvent = [weak, seconds, content, slider, ended] {
        if (TutSystemContainer* p = weak.Get()) p->OnShowMessageCustom(false, seconds, content, slider, ended);
    };
    queue->RegisterProjection(entry);
}

}  // namespace Game::UI::Hud
