// The gameplay HUD's side of the quests: the quest system binds the view's quest panel once, and shows it at once
// when the base tutorial is done, else when the tutorial says it is.
#include "engine/scene/node.h"
#include "foundation/domain/game_model.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/quest/quest_container.h"
#include "progression/quest/quest_system.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

void GamePlayHudMediator::BindQuest(bool bind) {
    Quest::QuestSystem* quests = Quest::QuestSystem::Instance();
    GamePlayHudView* view = ViewOrNone();
    QuestContainer* panel = view ? view->GetNode().GetComponentInChildren<QuestContainer>(true) : nullptr;
    if (!quests || !panel) return;
    Level::Modules::TutSystemModule* tutorial = Level::Modules::TutSystemModule::Instance();
    const auto show = engine::Delegate<bool>::Bind(quests, &Quest::QuestSystem::ActiveQuestContainerUI);
    if (!bind) {
        if (tutorial) tutorial->EventCallBackFinishAllTut.Remove(show);
        if (panel->IsInit) quests->UnLoadQuestContainerUI(*panel);
        return;
    }
    if (panel->IsInit) return;
    quests->LoadQuestContainerUI(*panel);
    const bool tutorialDone = tutorial ? tutorial->IsFinishedAllTut() : _gameManager->Model->IsFinishAllTutorialBase();
    if (tutorialDone) {
        quests->ActiveQuestContainerUI(true);
        return;
    }
    quests->ActiveQuestContainerUI(false);
    if (tutorial) tutorial->EventCallBackFinishAllTut.Add(show);
}

}  // namespace Game::UI::Hud
