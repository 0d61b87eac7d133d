/*
 * Fills the drop-down from the decoration catalogue and turns the chosen row into a product box.
 * Show checks the device, binds the buttons, lists the names and selects the row displayed at that
 * moment; later changes reach OnDecorationSelected, whose stored type, name and key code
 * OnAddProductBox reads. The option list and the catalogue share one order, so an index serves for
 * both.
 */
#include "hud/developer/developer_hud_mediator.h"

#include "foundation/config/decoration_item_config.h"
#include "foundation/domain/item_buy_in_store.h"
#include "hud/base/hud_manager.h"
#include "hud/developer/developer_device.h"
#include "world/pool/go_pool_module.h"

namespace Game::UI::Hud {

void DeveloperHudMediator::InjectFields(Injection::Injector& inject) {
    inject(_hudManager, _decorationItemConfig, _goPoolModule);
}

void DeveloperHudMediator::Show() {
    _isDeveloperDevice = IsDeveloperDevice();
    DeveloperHudView& view = View();
    if (!_isDeveloperDevice) {
        // Nothing of it on a player's device, whoever asked for it.
        view.SetIsActive(false);
        // Nothing is bound or listed on this path, and the false flag keeps OnAddProductBox from
        // acting as well.
        return;
    }
    BindButtons(true);
    view.ClearDecorationOptions();
    decorationOptions.clear();
    for (const auto& entry : _decorationItemConfig->GetDecorationItemDict().Entries())
        decorationOptions.push_back(entry.Value.Name);
    view.SetDecorationOptions(decorationOptions);
    // The connection number is kept so that Hide can disconnect exactly this handler.
    if (engine::Dropdown* dropdown = view._decorationDropdown.Get())
        _dropdownConnection =
            dropdown->onValueChanged.Connect(weak_from_this(), [this](int index) { OnDecorationSelected(index); });
    // The drop-down shows a choice from the start: that one is what Add adds until another is chosen.
    OnDecorationSelected(view.DecorationValue());
}

void DeveloperHudMediator::Hide() {
    BindButtons(false);
    if (DeveloperHudView* view = ViewOrNone())
        if (engine::Dropdown* dropdown = view->_decorationDropdown.Get()) {
            dropdown->onValueChanged.Disconnect(_dropdownConnection);
            dropdown->Hide();
        }
    _dropdownConnection = 0;
}

void DeveloperHudMediator::BindButtons(bool bind) {
    // Hide also comes through here, when the view may already be gone, hence ViewOrNone and not
    // View.
    DeveloperHudView* view = ViewOrNone();
    if (!view) return;
    const auto close = engine::Delegate<>::Bind(this, &DeveloperHudMediator::OnClose);
    const auto add = engine::Delegate<>::Bind(this, &DeveloperHudMediator::OnAddProductBox);
    if (ItemIPointBtn* button = view->_closeButton.Get()) {
        button->UnRegisterOnClick(close);
        if (bind) button->RegisterOnClick(close);
    }
    if (ItemIPointBtn* button = view->_addProductBoxButton.Get()) {
        // Removed even when binding, so that a repeated Show does not leave two handlers and make
        // one click add two boxes.
        button->UnRegisterOnClick(add);
        if (bind) button->RegisterOnClick(add);
    }
}

// By row, not by text: the options are display names, and a name is not a key code.
void DeveloperHudMediator::OnDecorationSelected(int index) {
    const auto& rows = _decorationItemConfig->GetDecorationItemDict().Entries();
    // With 40 rows, 0 to 39 are valid; -1 or 40 resets the choice to None, which makes
    // OnAddProductBox return at once.
    if (index < 0 || std::size_t(index) >= rows.size() || std::size_t(index) >= decorationOptions.size()) {
        _selectedDecorationItemType = Config::DecorationItemType::None;
        _selectedDecorationItemName.clear();
        _selectedDecorationItemKeyCode.clear();
        return;
    }
    const auto& row = rows[std::size_t(index)];
    _selectedDecorationItemName = decorationOptions[std::size_t(index)];
    _selectedDecorationItemType = row.Key;
    _selectedDecorationItemKeyCode = row.Value.KeyCode;
}

void DeveloperHudMediator::OnAddProductBox() {
    // The method is public, so the device flag is tested here again and not just in Show.
    if (!_isDeveloperDevice || _selectedDecorationItemType == Config::DecorationItemType::None) return;
    Domain::ItemBuyInStore line;
    line.TypeItemBuy = Domain::TypeItemBuy::Decoration;
    line.NameProduct = _selectedDecorationItemName;
    line.AmountItem = 1;
    line.KeyCodeItem = _selectedDecorationItemKeyCode;
    _goPoolModule->SpawnProductBox(std::move(line));  // runs on by itself
}

void DeveloperHudMediator::OnClose() {
    auto self = shared_from_this();  // the hide drops this mediator
    _hudManager->HideAdditional<DeveloperHudMediator>();
}

}  // namespace Game::UI::Hud
