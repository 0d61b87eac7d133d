/*
 * Gates the store during ordering step 2 by comparing a product name with the tutorial module's
 * current target, and ends the step by looking up its key by index.
 */
#include "menus/store/store_gates.h"

#include "foundation/core/sound/sound_manager.h"
#include "progression/tutorial/tut_system_module.h"

namespace Game::UI::Shop {

using Level::Modules::TutSystemModule;

namespace {
constexpr int kOrderingStep = 2;
}

bool IsRefusedByTutorial(const std::string& name) {
    if (!IsTutorialBefore(kOrderingStep)) return false;
    return name != TutSystemModule::Instance()->GetCodeNameProductTarget();
}

void FinishOrderingStep() {
    if (!IsTutorialBefore(kOrderingStep)) return;
    TutSystemModule* tut = TutSystemModule::Instance();
    // No key for the index means nothing is finished.
    if (auto key = tut->GetKeyWithIndex(kOrderingStep)) tut->FinishTut(*key, true);
}

bool IsTutorialTarget(const std::string& name) {
    TutSystemModule* tut = TutSystemModule::Instance();
    // Without a tutorial module every name passes, so the first product asked about qualifies.
    return !tut || name == tut->GetCodeNameProductTarget();
}

void PlayShopSound() {
    if (auto* sound = Core::SoundManager::Instance()) sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Btn_Shop, 0.7f);
}

}  // namespace Game::UI::Shop
