// One hiring row of the manager tab: a cashier or a restocker for a limited time. The row is locked until the base
// tutorial is finished and the store reaches the remote level for that role. Unlocked, it shows one of three
// marks: working (someone of that role is at work), can hire (the store offers a hire on its board and a rewarded
// ad is ready: hire by the ad or by skip tickets), or looking for staff. A hire reports its quest progress and
// asks the tab to create the employee.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/config/staff_config.h"
#include "menus/manager/item_unlock_ui.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine
namespace Game::Config {
class GameConfig;
}

namespace Game::UI::Shop {

class ItemHiringUI final : public engine::ComponentOf<ItemHiringUI> {
public:
    // ---- set in the scene
    engine::Weak<IndicatorView> _indicatorIcon;
    engine::Weak<ItemIPointBtn> _btnPurchase, _btnSkipAd;
    engine::Weak<engine::Node> _iconAds;
    engine::Weak<engine::Image> _avatarHiring;
    engine::Weak<engine::Label> _textRequireStoreLevel, _textName, _textDiscription, _textDuration, _textTicketButton;
    engine::Weak<engine::Node> _parentButtonState, _findingstaff, _staffworking;
    AvatarSource avatarOf;

    enum class State { Locked, Working, CanHire, Waiting };

    // Registers the dot, keeps what it is given, listens to its role's hiring board and shows the role.
    void InitLoad(ManagerContent& managerContent, Config::HiringType type, const Config::HiringData& data,
                  const Config::GameConfig* gameConfig);
    void LoadInfo(const Config::HiringData& data);
    void OnShowCashierAdsBoard(bool isShow, bool isWorking);
    void OnShowRestockerAdsBoard(bool isShow, bool isWorking);
    // Keeps the game model, recomputes the unlock rule and returns it.
    bool GetUnlockState(Domain::GameModel& model);
    void RefreshStates();
    void ShowTextRequireStoreLevel();
    void CheckAndSetTextButton();
    void OnClickPurchase();
    void OnClickSkipAd();
    void OnRewardCompleted();
    void OnRewardFail() { RefreshStates(); }
    void OnRewardNotReady() { RefreshStates(); }
    // The seconds as minutes, in the shortest decimal text ("2.5").
    static std::string ConvertSecondtoString(float seconds);
    void OffButtonPurchase() { _isWorking = true; }

    Config::HiringType Type() const { return _hiringType; }
    const Config::HiringData& HiringData() const { return _hiriingData; }
    int RequiredStoreLevel() const;
    State CurrentState() const { return _state; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    ManagerContent* _managerContent = nullptr;
    Config::HiringData _hiriingData;
    const Config::GameConfig* _gameConfig = nullptr;  // kept for the row's owner
    Domain::GameModel* _gameModel = nullptr;          // taken at the first unlock check
    Config::HiringType _hiringType = Config::HiringType::Cashier;
    bool isInitialized = false;
    bool isReadyShow = false;
    bool _isReadyUnlock = false;
    bool _isWorking = false;
    bool _listening = false;
    State _state = State::Locked;
};

}  // namespace Game::UI::Shop
