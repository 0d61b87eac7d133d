// The one game model of a run: owns the saved GameData, reads it from the save file at the start of play (or starts a
// new game), repairs and migrates old saves, writes the file, and offers the typed operations through which the game
// reads and changes its data. Operations marked "notifies" call SetChanged, which redraws the model's observers (the
// gameplay HUD's cash and tickets). No operation saves: callers call SaveGameData. Amounts are not checked (a negative
// one spends); whole numbers saturate rather than wrap.
//
// The save file is written through a temporary file and a rename, so a crash leaves the old file or the new one. The
// record is turned into text on the calling thread and written on a thread of its own, so a slow disk never holds up a
// frame: writes go out in order, a newer record replaces one still waiting, and quitting waits for the last. A save
// that cannot be read is kept aside as quorvel-save.json.damaged (numbered when that exists) before a new game starts;
// while it cannot be moved aside it is never overwritten.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/config/game_config.h"
#include "foundation/core/observable.h"
#include "foundation/core/utilities/utilities_helper.h"
#include "foundation/domain/game_data.h"
#include "foundation/domain/quest_keys.h"

namespace Game::Domain {

class SaveWorker;

class GameModel final : public Core::Observable {
public:
    static constexpr std::string_view kSaveFileName = "quorvel-save.json";
    // Base tutorial steps; all are finished once more than this many less one are.
    static constexpr int kBaseTutorialSteps = 14;
    static constexpr int kInstantDeliveryShowPerDay = 3;

    // Reads the save file, or starts a new game when there is none or it cannot be read, runs the repairs and
    // migrations, and writes the file. Needs the running game's data folder (and its stored settings).
    static std::shared_ptr<GameModel> Load(const Config::GameConfig& config);
    // The save file in the running game's data folder; throws std::logic_error when there is none.
    static std::filesystem::path GetGameSavePath();

    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    Domain::GameData& GameData() { return *_gameData; }
    const Domain::GameData& GameData() const { return *_gameData; }

    // Takes the whole record as it is now and hands it to the writer. False, logged and raised on SaveFailed, when
    // it cannot be saved at all; a write that fails on the disk is logged and raised on SaveFailed on the frame loop
    // (or by FlushSaves when there is none). The old file stays as it was. Never throws.
    bool SaveGameData();
    // Waits until every record handed to the writer is on disk, or failed; true when the last one was written.
    bool FlushSaves();
    // A save could not be written; the gameplay screen tells the player.
    engine::Signal<> SaveFailed;
    // The store went up a level (LevelUp); the quest tracker counts it.
    engine::Signal<> LeveledUp;
    // A base or extra tutorial step was finished, by its key; start-up hands it to the analytics journal.
    engine::Signal<std::string_view> TutorialStepFinished;
    // When the floor style is empty: the three styles from the configuration.
    void InitDefaultStyle(const Config::GameConfig& config);

    // ---- cash, level, experience, currencies (all notify)
    void AddCash(float value);
    std::string GetCashToString() const;
    // The cash left after paying `value`, as the cash text.
    std::string GetBalanceToString(float value) const;
    float GetBalance(float value) const { return _gameData->Cash - value; }
    void AddExperience(int amount);
    void LevelUp();
    void AddEnegy(int amout);
    void AddTicket(int amount);
    std::string GetEnegyToString() const { return std::to_string(_gameData->Enegy); }
    std::string GetTicketToString() const { return std::to_string(_gameData->Ticket); }
    void AddClient(int amount);

    // ---- daily ad limits and mystery-box counters
    // True with no saved reset, or when the saved reset was on another UTC day than today.
    bool IsNewDateAd() const;
    // The daily reset: both limits, the two mystery-box counters, and today's stamp. Notifies.
    void RefreshDataLimitAd(int limitCashAd, int limitEnegyAd);
    bool IsHasCashAd() const { return _gameData->LimitAdCash > 0; }
    bool IsHasEnegyAd() const { return _gameData->LimitAdEnegy > 0; }
    void AddLimitAdCash(int amount);
    void AddLimitAdEnegy(int amount);
    void AddGachaCount();
    void ResetGachaCount();
    void SubFreeGachaCount();
    // To the remote mystery-box settings' free rolls (unchanged, logged, while they are not fetched).
    void ResetFreeGachaCount();
    // The saved time of the next free roll; now when none is saved or it does not read.
    Core::DateTime GetNextTimeGachaFreeAds() const;
    // Now plus `time` seconds. Does not notify.
    void SetNextTimeGachaFreeAds(int time);
    bool IsFirstGacha() const { return _gameData->IsFirstGacha; }
    void SetFirstGacha(bool isFirstGacha);

    // ---- decoration stock, by key code
    // One more piece in storage and owned; a new entry (key, 1, 1) notifies.
    void AddCountDecorationItem(std::string_view Key);
    // A placed piece back in storage; notifies only when the key has no entry (and then adds none).
    void PuttoStorageDecorationItem(std::string_view Key);

    // ---- surface styles
    bool IsNullStyleDecor() const;
    void SaveStyleSan(std::string styleCodeName);
    void SaveStyleTuong(std::string styleCodeName);
    void SaveStyleTran(std::string styleCodeName);
    const std::string& GetStyleSan() const { return _gameData->StyleSan; }
    const std::string& GetStyleTuong() const { return _gameData->StyleTuong; }
    const std::string& GetStyleTran() const { return _gameData->StyleTran; }

    // ---- tutorial steps
    bool IsFinishTut(std::string_view keyTut) const;
    // Appends the step (the tutorial finishes only its current, unfinished one). Notifies.
    void FinishTut(std::string_view keyTut);
    bool IsFinishAllTutorialBase() const;
    bool IsFinishTutExtra(std::string_view keyTut) const;
    // Appends the step once; notifies when new.
    void FinishTutExtra(std::string_view keyTut);
    void AddTutExtra(std::string_view tutKey);
    void RemoveTutExtra(std::string_view tutKey);
    // Only the first code is kept; notifies when stored.
    void SetDecorTutKeycode(std::string_view decorTutKeycode);
    // Repairs run at load: a base tutorial left before its third step starts again; the extra steps around the
    // decoration tutorial are made consistent. Neither notifies.
    void CheckTutCompelete();
    void CheckTutExtraCompelete();

    // ---- quests
    bool IsFinishQuest(std::string_view keyQuest) const;
    void SaveQuestFinish(std::string_view keyQuest);  // once; notifies when added
    bool IsFinishQuestDaily(std::string_view keyQuest) const;
    void SaveDailyQuestFinish(std::string_view keyQuest);  // once; notifies when added
    // A new day of daily quests. Does not notify.
    void ResetDataDailyQuest();
    // Adds each report to its counter in order, then notifies once.
    void UpdateValueKeyQuest(const std::vector<Quest::ParamUpdateQuest>& paramUpdateQuests);
    // Adds one report; does not notify. LevelStore always counts in the main table.
    void UpdateValueKeyQuest(Quest::KeyQuestTracking key, double value, Quest::QuestStageData typeData);
    // Sets a counter: the daily table for Daily, else the main one. Does not notify.
    void SetValueKeyQuest(Quest::KeyQuestTracking key, double value, Quest::QuestStageData typeData);
    // None (not 0) for a counter never reported.
    std::optional<double> GetValueKeyQuest(Quest::KeyQuestTracking key, Quest::QuestStageData typeData) const;
    // LevelStore = Level. Notifies.
    void UpdateKeyQuestLevelStore();

    // ---- store, staff, machine, delivery, panels
    bool IsOpenStore() const { return _gameData->IsSignOpen; }
    void SetOpenStore(bool isOpen);
    void UnLockEmployeeCashier();
    void UnLockEmployeeRestocker();
    // Both employees unlocked: the shared flag too.
    void UnLockEmployeeFunc();
    // Both single flags when only the shared one is set. Does not notify.
    void CheckAndSetUnlookEmployee();
    void UnLockMechineCheckOutFunc();
    bool IsHasInstanceDeliver() const;
    void SetInstanceDeliver(int value);
    void AddInstanceDeliver(int value);
    void CheckFirstShowLevelUp();
    bool IsFirstShowLevelUp() const { return _gameData->IsFirstShowLevelUp; }

    // ---- market prices
    // Today's market price; a product without one gets the middle of its price band, kept as a new entry (saved with
    // the next save). 0, and no entry, for a product the catalogue lacks. Does not notify.
    float GetMarketPrice(::Game::Level::Entity::ProductType productType);
    // The saved list itself, or null.
    RecordList<MarketPriceModel>& GetProductMarketPriceChanged() { return _gameData->marketPriceModels; }

private:
    GameModel() = default;

    Domain::GameData& LoadGameData(const Config::GameConfig& config);
    std::unique_ptr<Domain::GameData> ReadSaveFile();
    std::unique_ptr<Domain::GameData> NewGame(const Config::GameConfig& config) const;
    void ConvertEnergyToTicketOldData();
    void CheckNewDataIsNull(const Config::GameConfig& config);
    void RebuildQuestCounters();
    bool SaveGame();
    // Moves the save that could not be taken as it stood out of the way; false while it cannot be.
    bool KeepAside(const std::filesystem::path& file);

    std::unique_ptr<Domain::GameData> _gameData;
    // The save that could not be read is still in place: it must not be overwritten.
    bool _keepPending = false;
    std::shared_ptr<SaveWorker> _writer;
    // Logs a failed write and raises SaveFailed on the frame loop, called from the writer's thread; empty when the
    // game has no frame loop (FlushSaves tells then).
    std::function<void(std::string)> _reportFailure;
};

}  // namespace Game::Domain
