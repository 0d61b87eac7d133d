// The model's typed operations. Each changes GameData and, where its comment says so, notifies the observers.
#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/log.h"
#include "foundation/config/product_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/domain/game_model.h"

namespace Game::Domain {

namespace {

using Quest::KeyQuestTracking;
using Quest::QuestStageData;

// Saturating: a counter at its limit stays there instead of wrapping round.
void Add(int& value, long long amount) {
    // The sum is taken in 64 bits so that the clamp sees the true result: 2147483640 plus 10 is
    // 2147483650 there, and is stored as 2147483647.
    long long sum = (long long)value + amount;
    value = int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// An absent list answers like an empty one, so callers need no check of their own. The match is
// exact, including case.
bool Has(const TextList& list, std::string_view key) {
    return list && std::find(list->begin(), list->end(), key) != list->end();
}

}  // namespace

// ---- cash, level, experience, currencies

void GameModel::AddCash(float value) {
    // A negative value takes money away. Nothing here holds the balance at zero, so a caller that
    // must not overspend has to compare first.
    _gameData->Cash += value;
    SetChanged();
}

std::string GameModel::GetCashToString() const { return Core::UtilitiesHelper::FormatCashMoney(_gameData->Cash); }

// Shows what would remain after paying `value`, without deducting it: with 50 in cash and a value
// of 20, the text is that of 30.
std::string GameModel::GetBalanceToString(float value) const {
    return Core::UtilitiesHelper::FormatCashMoney(_gameData->Cash - value);
}

void GameModel::AddExperience(int amount) {
    Add(_gameData->Experience, amount);
    SetChanged();
}

void GameModel::LevelUp() {
    Add(_gameData->Level, 1);
    // Runs after the level is raised, so whatever it calls already reads the new level. Experience
    // is left as it was.
    LeveledUp();
    SetChanged();
}

void GameModel::AddEnegy(int amout) {
    Add(_gameData->Enegy, amout);
    SetChanged();
}

void GameModel::AddTicket(int amount) {
    Add(_gameData->Ticket, amount);
    SetChanged();
}

void GameModel::AddClient(int amount) {
    Add(_gameData->TotalClient, amount);
    SetChanged();
}

// ---- daily ad limits and mystery-box counters

bool GameModel::IsNewDateAd() const {
    // With no saved date there has been no refresh yet, which counts as a new day.
    if (!_gameData->DateWatchAd) return true;
    using std::chrono::days;
    // Both times are cut to whole days, so the calendar day decides and not the hours between:
    // 23:59 and 00:01 two minutes later are different days. The test is for inequality, so a saved
    // date that lies ahead of the clock counts as a new day too.
    auto saved = std::chrono::floor<days>(Core::UtilitiesHelper::ConverStringToDateTime(*_gameData->DateWatchAd));
    return saved != std::chrono::floor<days>(Core::UtilitiesHelper::GetDateTimeNow());
}

// Starts a new day's allowance: both ad limits are set to the given values and both mystery-box
// counters are reset.
void GameModel::RefreshDataLimitAd(int limitCashAd, int limitEnegyAd) {
    _gameData->LimitAdCash = limitCashAd;
    _gameData->LimitAdEnegy = limitEnegyAd;
    ResetGachaCount();
    ResetFreeGachaCount();
    // This stamp is what IsNewDateAd compares with. Without it that method would go on answering
    // true, and the limits would be filled again at the next check.
    _gameData->DateWatchAd = Core::UtilitiesHelper::GetDateTimeNowString();
    SetChanged();
}

void GameModel::AddLimitAdCash(int amount) {
    Add(_gameData->LimitAdCash, amount);
    SetChanged();
}

void GameModel::AddLimitAdEnegy(int amount) {
    Add(_gameData->LimitAdEnegy, amount);
    SetChanged();
}

void GameModel::AddGachaCount() {
    Add(_gameData->GachaCount, 1);
    SetChanged();
}

void GameModel::ResetGachaCount() {
    _gameData->GachaCount = 0;
    SetChanged();
}

// Zero becomes -1 here, so whether a free roll is left has to be checked before the call.
void GameModel::SubFreeGachaCount() {
    Add(_gameData->FreeGachaCount, -1);
    SetChanged();
}

void GameModel::ResetFreeGachaCount() {
    // Either the service or its mystery-box settings may be absent. Both cases end in the warning
    // and keep the present count, rather than granting a made-up number of rolls.
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    if (auto gacha = remote ? remote->RemoteGachaConfig() : nullptr)
        _gameData->FreeGachaCount = gacha->GachaRewardFree;
    else
        engine::CurrentLog().Warning(
            "[GameModel] the mystery-box settings are not "
            "fetched; free rolls unchanged");
    SetChanged();
}

Core::DateTime GameModel::GetNextTimeGachaFreeAds() const {
    // With no saved time the answer is the current moment, which leaves nothing to wait for.
    if (!_gameData->NextTimeGacha) return Core::UtilitiesHelper::GetDateTimeNow();
    return Core::UtilitiesHelper::ConverStringToDateTime(*_gameData->NextTimeGacha);
}

void GameModel::SetNextTimeGachaFreeAds(int time) {
    // `time` is in seconds from now: 300 gives a moment five minutes ahead. The moment itself is
    // stored, not the time remaining, so the wait goes on while the game is closed.
    auto next = Core::UtilitiesHelper::GetDateTimeNow() + std::chrono::seconds(time);
    _gameData->NextTimeGacha = Core::UtilitiesHelper::ConvertDateTimeToString(next);
}

void GameModel::SetFirstGacha(bool isFirstGacha) {
    _gameData->IsFirstGacha = isFirstGacha;
    SetChanged();
}

// ---- decoration stock

void GameModel::AddCountDecorationItem(std::string_view Key) {
    // A key already listed gets one more in both counts; a new key gets a record that starts at 1
    // and 1. The search comes first so that a key keeps a single record.
    auto& counts = _gameData->DecorationsItemCount;
    if (!counts) counts.emplace();
    for (auto& count : *counts)
        if (count->Key == Key) {
            Add(count->CountCurrent, 1);
            Add(count->CountOwned, 1);
            return;
        }
    counts->push_back(std::make_shared<DecorationItemCount>(std::string(Key), 1, 1));
    SetChanged();
}

void GameModel::PuttoStorageDecorationItem(std::string_view Key) {
    auto& counts = _gameData->DecorationsItemCount;
    if (!counts) counts.emplace();
    for (auto& count : *counts)
        if (count->Key == Key) {
            // Only CountCurrent rises, because a piece put back was already counted as owned when
            // it was added: 2 current of 3 owned becomes 3 of 3. A key without a record gets none.
            Add(count->CountCurrent, 1);
            return;
        }
    SetChanged();
}

// ---- surface styles

bool GameModel::IsNullStyleDecor() const {
    // True as soon as one of the three styles is unset, not only when all are.
    return _gameData->StyleSan.empty() || _gameData->StyleTuong.empty() || _gameData->StyleTran.empty();
}

void GameModel::SaveStyleSan(std::string styleCodeName) {
    _gameData->StyleSan = std::move(styleCodeName);
    SetChanged();
}

void GameModel::SaveStyleTuong(std::string styleCodeName) {
    _gameData->StyleTuong = std::move(styleCodeName);
    SetChanged();
}

void GameModel::SaveStyleTran(std::string styleCodeName) {
    _gameData->StyleTran = std::move(styleCodeName);
    SetChanged();
}

// ---- tutorial steps

bool GameModel::IsFinishTut(std::string_view keyTut) const { return Has(_gameData->TuTFinishs, keyTut); }

void GameModel::FinishTut(std::string_view keyTut) {
    // Called before the key is recorded, so during this call IsFinishTut still gives its earlier
    // answer. FinishTutExtra uses the opposite order.
    TutorialStepFinished(keyTut);
    if (!_gameData->TuTFinishs) _gameData->TuTFinishs.emplace();
    _gameData->TuTFinishs->emplace_back(keyTut);
    SetChanged();
}

bool GameModel::IsFinishAllTutorialBase() const {
    // Goes by how many steps are recorded and not by which ones; an absent list means unfinished.
    return _gameData->TuTFinishs && int(_gameData->TuTFinishs->size()) >= kBaseTutorialSteps;
}

bool GameModel::IsFinishTutExtra(std::string_view keyTut) const { return Has(_gameData->TutExtra, keyTut); }

void GameModel::FinishTutExtra(std::string_view keyTut) {
    if (!_gameData->TutExtra) _gameData->TutExtra.emplace();
    // A repeated key leaves here, before SetChanged and TutorialStepFinished, so finishing an
    // extra step twice announces it once.
    if (Has(_gameData->TutExtra, keyTut)) return;
    _gameData->TutExtra->emplace_back(keyTut);
    SetChanged();
    // Comes after the key is stored, so IsFinishTutExtra is already true for whatever this call
    // reaches.
    TutorialStepFinished(keyTut);
}

// Records the step quietly, with neither SetChanged nor TutorialStepFinished. A later
// FinishTutExtra with the same key then finds it present and does nothing.
void GameModel::AddTutExtra(std::string_view tutKey) {
    if (!_gameData->TutExtra) _gameData->TutExtra.emplace();
    if (!Has(_gameData->TutExtra, tutKey)) _gameData->TutExtra->emplace_back(tutKey);
}

void GameModel::RemoveTutExtra(std::string_view tutKey) {
    if (!_gameData->TutExtra) return;
    auto& steps = *_gameData->TutExtra;
    // Erasing the first match is enough, since FinishTutExtra and AddTutExtra both refuse
    // duplicates. A key that is not listed is ignored.
    if (auto it = std::find(steps.begin(), steps.end(), tutKey); it != steps.end()) steps.erase(it);
}

void GameModel::SetDecorTutKeycode(std::string_view decorTutKeycode) {
    // The first non-empty key stays and later calls are ignored. A stored empty text counts as
    // unset and may be replaced.
    if (_gameData->TutDecorKeyCode && !_gameData->TutDecorKeyCode->empty()) return;
    _gameData->TutDecorKeyCode = std::string(decorTutKeycode);
    SetChanged();
}

// ---- quests

bool GameModel::IsFinishQuest(std::string_view keyQuest) const { return Has(_gameData->QuestFinishClaim, keyQuest); }

void GameModel::SaveQuestFinish(std::string_view keyQuest) {
    if (!_gameData->QuestFinishClaim) _gameData->QuestFinishClaim.emplace();
    // A claim is kept once; a second one changes nothing and does not call SetChanged.
    if (Has(_gameData->QuestFinishClaim, keyQuest)) return;
    _gameData->QuestFinishClaim->emplace_back(keyQuest);
    SetChanged();
}

bool GameModel::IsFinishQuestDaily(std::string_view keyQuest) const {
    return Has(_gameData->QuestDailyFinishClaim, keyQuest);
}

void GameModel::SaveDailyQuestFinish(std::string_view keyQuest) {
    if (!_gameData->QuestDailyFinishClaim) _gameData->QuestDailyFinishClaim.emplace();
    if (Has(_gameData->QuestDailyFinishClaim, keyQuest)) return;
    _gameData->QuestDailyFinishClaim->emplace_back(keyQuest);
    SetChanged();
}

void GameModel::ResetDataDailyQuest() {
    // Replaces both daily containers with empty ones, whether or not they existed. The main
    // counters and QuestFinishClaim are kept, so only daily progress starts over.
    _gameData->QuestDailyFinishClaim.emplace();
    _gameData->LstKeyQuestTrackingDaily.emplace();
}

// Each report goes to the table its own TypeData picks. The overload for a single report does not
// call SetChanged, so a batch of several causes one call at the end.
void GameModel::UpdateValueKeyQuest(const std::vector<Quest::ParamUpdateQuest>& paramUpdateQuests) {
    for (const auto& report : paramUpdateQuests)
        UpdateValueKeyQuest(report.KeyQuestTracking, report.Value, report.TypeData);
    SetChanged();
}

namespace {
// LevelStore, when `levelStoreInMain`, and every stage but Daily count in the main table.
CounterTable& TableOf(GameData& data, KeyQuestTracking key, QuestStageData stage, bool levelStoreInMain) {
    // For example, LevelStore reported with Daily goes to the main table when the flag is true,
    // while Daily_CheckOut with Daily goes to the daily one.
    bool daily = stage == QuestStageData::Daily && !(levelStoreInMain && key == KeyQuestTracking::LevelStore);
    auto& table = daily ? data.LstKeyQuestTrackingDaily : data.LstKeyQuestTracking;
    // Writers may meet a save without this table, so it is created on first use and the returned
    // reference is valid.
    if (!table) table.emplace();
    return *table;
}
}  // namespace

void GameModel::UpdateValueKeyQuest(KeyQuestTracking key, double value, QuestStageData typeData) {
    TableOf(*_gameData, key, typeData, true).Add(Quest::KeyQuestTrackingName(key), value);
}

void GameModel::SetValueKeyQuest(KeyQuestTracking key, double value, QuestStageData typeData) {
    TableOf(*_gameData, key, typeData, false).Set(Quest::KeyQuestTrackingName(key), value);
}

std::optional<double> GameModel::GetValueKeyQuest(KeyQuestTracking key, QuestStageData typeData) const {
    // The same choice as TableOf makes with its flag true. It is repeated here because TableOf
    // creates a missing table, and a read must leave the data alone.
    bool daily = typeData == QuestStageData::Daily && key != KeyQuestTracking::LevelStore;
    const auto& table = daily ? _gameData->LstKeyQuestTrackingDaily : _gameData->LstKeyQuestTracking;
    if (!table) return std::nullopt;
    const double* value = table->Find(Quest::KeyQuestTrackingName(key));
    // No value means the key was never counted, which a caller can tell apart from a stored 0.
    return value ? std::optional<double>(*value) : std::nullopt;
}

void GameModel::UpdateKeyQuestLevelStore() {
    // The level is set and not added, so repeated calls at level 7 still leave 7. Discovery sends
    // it to the main table, where GetValueKeyQuest looks for LevelStore.
    SetValueKeyQuest(KeyQuestTracking::LevelStore, _gameData->Level, QuestStageData::Discovery);
    SetChanged();
}

// ---- store, staff, machine, delivery, panels

void GameModel::SetOpenStore(bool isOpen) {
    _gameData->IsSignOpen = isOpen;
    SetChanged();
}

void GameModel::UnLockEmployeeCashier() {
    _gameData->UnLockEmployeeCashier = true;
    SetChanged();
    UnLockEmployeeFunc();
}

void GameModel::UnLockEmployeeRestocker() {
    _gameData->UnLockEmployeeRestocker = true;
    SetChanged();
    UnLockEmployeeFunc();
}

void GameModel::UnLockEmployeeFunc() {
    // The combined flag needs both employees. Each unlock method calls this after setting its own
    // flag, so the order of the two unlocks does not matter.
    if (!_gameData->UnLockEmployeeCashier || !_gameData->UnLockEmployeeRestocker) return;
    _gameData->UnLockEmployee = true;
    SetChanged();
}

void GameModel::CheckAndSetUnlookEmployee() {
    Domain::GameData& data = *_gameData;
    // Works the other way from UnLockEmployeeFunc: data with the combined flag but not both single
    // ones gets both, so the combined flag wins and nobody already unlocked is lost.
    if (data.UnLockEmployee && !(data.UnLockEmployeeCashier && data.UnLockEmployeeRestocker))
        data.UnLockEmployeeCashier = data.UnLockEmployeeRestocker = true;
}

void GameModel::UnLockMechineCheckOutFunc() {
    _gameData->UnLockMechineCheckOut = true;
    SetChanged();
}

bool GameModel::IsHasInstanceDeliver() const {
    // Both counters must be above zero; the two methods below change InstantDeliveryShow alone.
    return _gameData->InstantDeliveryShow > 0 && _gameData->InstantDelivery > 0;
}

void GameModel::SetInstanceDeliver(int value) {
    _gameData->InstantDeliveryShow = value;
    SetChanged();
}

void GameModel::AddInstanceDeliver(int value) {
    Add(_gameData->InstantDeliveryShow, value);
    SetChanged();
}

void GameModel::CheckFirstShowLevelUp() {
    // The flag goes from false to true once, and later calls end here without SetChanged.
    if (_gameData->IsFirstShowLevelUp) return;
    _gameData->IsFirstShowLevelUp = true;
    SetChanged();
}

// ---- market prices

float GameModel::GetMarketPrice(::Game::Level::Entity::ProductType productType) {
    // The first request for a product fixes its price in the save, and later requests return that
    // entry even if the catalogue's range has changed since.
    auto& prices = _gameData->marketPriceModels;
    if (prices)
        for (const auto& entry : *prices)
            if (entry->ProductType == productType) return entry->Price;
    auto catalogue = Config::ProductConfig::Load();
    const Config::ProductData* product = catalogue->GetProductData(productType);
    // Nothing is stored for an unknown product, so the catalogue is asked again next time instead
    // of a price of 0 being remembered.
    if (!product) {
        engine::CurrentLog().Warning("[GameModel] no product {} in the catalogue for a market price", int(productType));
        return 0;
    }
    // The middle of the catalogue's range: 2.00 to 3.00 gives 2.50.
    float standard = (product->MinPrice + product->MaxPrice) * 0.5f;
    if (!prices) prices.emplace();
    prices->push_back(std::make_shared<MarketPriceModel>(productType, standard, 0.f));
    return standard;
}

}  // namespace Game::Domain
