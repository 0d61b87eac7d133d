// What a licence row and a store-section row share: a picture, a name, a price, a required store level, a purchase
// button, and three looks. Owned: the button is off for good and reads "Owned". Locked by level: a lock lies over
// the button, whose face is switched off, but a tap still reaches it so that the tab can say why. For sale: the
// button reads its purchase caption. Each row also keeps its red dot and its entry in a saved list of new items:
// the item's name while new, the name + "_See" once the player has looked at it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/domain/save_records.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine
namespace Game::Domain {
class GameModel;
class GameData;
}  // namespace Game::Domain
namespace Game::UI {
class IndicatorView;
class ItemIPointBtn;
}  // namespace Game::UI

namespace Game::UI::Shop {

class ManagerContent;

// A configured picture name to its picture; set by whoever builds the rows.
using AvatarSource = std::function<std::shared_ptr<engine::Sprite>(const std::string& name)>;

class ItemUnlockUI : public engine::Component {
public:
    // ---- set in the scene
    engine::Weak<IndicatorView> _indicatorIcon;
    engine::Weak<ItemIPointBtn> _btnPurchase;
    engine::Weak<engine::Label> _textTitle, _textCost, _textRequiredStoreLevel, _textPurchase, _textOwned;
    engine::Weak<engine::Node> _backOnActive, _backLooked;
    engine::Weak<engine::Image> _avatar;
    AvatarSource avatarOf;

    IndicatorView* GetIndicatorView() const { return _indicatorIcon.Get(); }
    bool IsOwned() const { return _isOwned; }
    // Owned: the button off for good.
    void OffButtonPurchase();
    // The lock while the store level is short; otherwise the new-item rule (once base step 3 is done and the
    // item is not owned) and the for-sale look.
    void RefreshRequimentLevelStore(int storeLevel);
    // The player looked at this row: its new flag becomes seen and its dot goes out.
    void SeeIndicator();
    // Base step 3 is done and the store level reaches the row's: the new-item rule applies.
    bool IsNewFlagDue() const;
    // Lights the row's dot while the item is new and records it as new the first time.
    void NewFlagRule();

    // Which look shows, for tests and the drive tool.
    enum class Look { ForSale, Locked, Owned };
    Look CurrentLook() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Bind(ManagerContent& managerContent);
    void ShowInfo(const std::string& title, float cost, int requiredLevel, const std::string& avatar);
    virtual void OnClickPurchase() = 0;
    // The saved new-item list and flag of this kind of row, and the row's name in that list.
    virtual Domain::TextList& NewList(Domain::GameData& data) const = 0;
    virtual bool Domain::NotificationModel::*NewFlag() const = 0;
    virtual std::string FlagName() const = 0;
    virtual int RequiredStoreLevel() const = 0;

    ManagerContent* _managerContent = nullptr;  // the tab, which outlives its rows

private:
    void LockedLook();
    void ForSaleLook();
    bool IsButtonEnabled() const;
    void SetButtonFace(bool on);
    bool _isOwned = false;
};

}  // namespace Game::UI::Shop
