// The developer HUD: adds a box of any decoration to the store for free, chosen from a drop-down of every
// decoration in the catalogue's order. Opened from the gameplay HUD's developer button, which only a developer
// device shows; on any other device it shows nothing and adds nothing.
#pragma once

#include <string>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/developer/developer_hud_view.h"

namespace Game::Config {
class DecorationItemConfig;
}
namespace Game::Level::Modules {
class GOPoolModule;
}

namespace Game::UI::Hud {

class HudManager;

class DeveloperHudMediator final : public Core::UI::MediatorOf<DeveloperHudView> {
public:
    void InjectFields(Injection::Injector& inject) override;

    // Option `index` of the drop-down: the decoration in that row of the catalogue.
    void OnDecorationSelected(int index);
    // One box of the chosen decoration at the drop point: free, and reported nowhere.
    void OnAddProductBox();
    void OnClose();

    Config::DecorationItemType SelectedDecorationItemType() const { return _selectedDecorationItemType; }
    const std::string& SelectedDecorationItemName() const { return _selectedDecorationItemName; }
    const std::vector<std::string>& DecorationOptions() const { return decorationOptions; }

protected:
    void Show() override;
    void Hide() override;

private:
    void BindButtons(bool bind);

    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Config::DecorationItemConfig> _decorationItemConfig;
    Injection::Inject<Level::Modules::GOPoolModule> _goPoolModule;

    bool _isDeveloperDevice = false;
    Config::DecorationItemType _selectedDecorationItemType = Config::DecorationItemType::None;
    std::string _selectedDecorationItemName;
    std::string _selectedDecorationItemKeyCode;
    std::vector<std::string> decorationOptions;
    int _dropdownConnection = 0;
};

}  // namespace Game::UI::Hud
