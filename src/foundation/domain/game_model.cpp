// The model's life: load or new game, the repairs and migrations of every load, and writing the save file.
#include "foundation/domain/game_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/online/main_thread.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "foundation/core/application.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/save_file.h"
#include "foundation/domain/save_worker.h"

namespace Game::Domain {

namespace {

using Quest::KeyQuestTracking;
using Quest::QuestStageData;

// Keys in the stored settings, not in the save file, so starting a new game does not reset them.
// The presence of Day_Id and Check_Quest, not their value, marks their one-time steps in
// CheckNewDataIsNull as done.
constexpr const char* kDayKey = "Day";
constexpr const char* kDayIdKey = "Day_Id";
constexpr const char* kCheckQuestKey = "Check_Quest";

// Null when no engine runs or it has no world. Callers test for it: settings steps are then
// skipped, while GetGameSavePath throws.
engine::World* RunningWorld() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->WorldOrNone() : nullptr;
}

engine::Settings* StoredSettings() {
    engine::World* world = RunningWorld();
    return world ? world->GetSystem<engine::Settings>() : nullptr;
}

// The save holds enum values by name. The order of the configured list is kept.
template <class E>
std::vector<std::string> Names(const std::vector<E>& values) {
    std::vector<std::string> names;
    names.reserve(values.size());
    for (E value : values) names.push_back(Core::EnumUtils::GetName(value));
    return names;
}

// "1.2.3" is 123: each part weighted by a power of ten from the right.
int VersionCode(std::string_view version) {
    // Starts with one part of 0, so an empty version gives 0 and the first digit has a part to go
    // into.
    std::vector<long long> parts(1, 0);
    for (char c : version) {
        // Other characters are skipped. A part takes no more digits once it reaches 1000000, so it
        // stays below ten million and the weighted sum cannot overflow a long long.
        if (c == '.')
            parts.push_back(0);
        else if (c >= '0' && c <= '9' && parts.back() < 1000000)
            parts.back() = parts.back() * 10 + (c - '0');
    }
    long long code = 0, weight = 1;
    // Parts are not limited to one digit: "1.4.12" gives 12 + 4 * 10 + 1 * 100 = 152. At most the
    // ten rightmost parts count, as the weight stops at 1000000000.
    for (auto it = parts.rbegin(); it != parts.rend() && weight <= 1000000000; ++it, weight *= 10) code += *it * weight;
    return code > 2147483647 ? 2147483647 : int(code);
}

// A save with a floor style keeps its other two, empty or not.
void DefaultStyles(GameData& data, const Config::GameConfig& config) {
    if (!data.StyleSan.empty()) return;
    data.StyleSan = config.StyleSanDefault;
    data.StyleTuong = config.StyleTuongDefault;
    data.StyleTran = config.StyleTranDefault;
}

// A null list reads as one without the key.
bool Contains(const TextList& list, std::string_view key) {
    return list && std::find(list->begin(), list->end(), key) != list->end();
}
// The list must not be null: Contains would answer false and the append would then have no list to
// go to. Callers check first.
void AddOnce(TextList& list, std::string_view key) {
    if (!Contains(list, key)) list->emplace_back(key);
}
// Takes out the first match only and keeps the order of the rest; a null list or a missing key
// changes nothing.
void RemoveOnce(TextList& list, std::string_view key) {
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), key);
    if (it != list->end()) list->erase(it);
}

// Temporary files of writes that a crash cut short (".quorvel-save.json.XXXXXX" beside the save) go: nothing reads
// them, and each would stay for ever.
void RemoveCutShortWrites(const std::filesystem::path& file) {
    std::string prefix = ".";  // appended, not concatenated: g++ 12 warns falsely on the temporary's insert
    prefix += file.filename().string();
    prefix += '.';
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception that would stop the start of the game.
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), code)) {
        const std::string name = entry.path().filename().string();
        // The leading dot matters as much as the length: quorvel-save.json.damaged also has 25
        // characters, but it does not start with the prefix and so is kept.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            entry.is_regular_file(code)) {
            std::filesystem::remove(entry.path(), code);
            engine::CurrentLog().Warning("[GameModel] removed {}, left by a save cut short", name);
        }
    }
}

}  // namespace

// The record is loaded, repaired and written once before the writer exists, so that first write
// happens on this thread through SaveGame. Failures of it are only logged, as nobody can be
// connected to SaveFailed yet.
std::shared_ptr<GameModel> GameModel::Load(const Config::GameConfig& config) {
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<GameModel> model(new GameModel());
    model->LoadGameData(config);
    // The failure callback may run after the model is gone. A weak pointer lets it log the error
    // still and skip the signal, without keeping the model alive.
    std::weak_ptr<GameModel> weak = model;
    if (engine::World* world = RunningWorld())
        if (auto* loop = world->GetSystem<engine::online::MainThread>())
            model->_reportFailure = loop->Bind(std::function<void(std::string)>([weak](std::string error) {
                engine::CurrentLog().Error("[GameModel] the game was not saved: {}", error);
                if (auto alive = weak.lock()) alive->SaveFailed();
            }));
    // The writer's callback captures a copy of the function, not the model, so the writer's thread
    // never touches the model's fields. Without a frame loop the copy is empty and FlushSaves
    // reports instead.
    std::function<void(std::string)> report = model->_reportFailure;
    model->_writer = std::make_shared<SaveWorker>([report](bool ok, const std::string& error) {
        if (!ok && report) report(error);
    });
    return model;
}

// During Load the exception reaches the caller; SaveGameData and SaveGame catch it and return
// false.
std::filesystem::path GameModel::GetGameSavePath() {
    engine::World* world = RunningWorld();
    auto* folder = world ? world->GetSystem<engine::DataFolder>() : nullptr;
    if (!folder) throw std::logic_error("the game has no data folder");
    return folder->File(kSaveFileName);
}

// Repairs run on a new game as well as on a read one. The energy conversion therefore also applies
// to the configured starting energy, and the final save puts the migrated record on disk.
GameData& GameModel::LoadGameData(const Config::GameConfig& config) {
    if (!_gameData) {
        _gameData = ReadSaveFile();
        RemoveCutShortWrites(GetGameSavePath());  // after the read, which waits for this process's own writes
        if (!_gameData) _gameData = NewGame(config);
    }
    ConvertEnergyToTicketOldData();
    CheckNewDataIsNull(config);
    CheckTutCompelete();
    CheckTutExtraCompelete();
    SaveGame();
    return *_gameData;
}

// Null means that LoadGameData must start a new game. Apart from the case of no save at all, the
// old file is first moved aside, because the save at the end of loading would replace it.
std::unique_ptr<GameData> GameModel::ReadSaveFile() {
    std::filesystem::path file = GetGameSavePath();
    auto& log = engine::CurrentLog();
    // Looked at before reading: a huge file would stall the start, and a pipe would never end.
    std::error_code code;
    auto status = std::filesystem::status(file, code);
    // When the size cannot be read, file_size returns the largest possible number and sets the
    // code. The test of the code after the comparison keeps that from being taken for a huge save;
    // the read below then decides.
    const char* wrong = nullptr;
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        wrong = "not a file";
    else if (std::filesystem::exists(status) && std::filesystem::file_size(file, code) > kMaxSaveBytes && !code)
        wrong = "larger than any save";
    if (wrong) {
        log.Error("[GameModel] the save {} is damaged ({}); starting a new game", file.string(), wrong);
        KeepAside(file);
        return nullptr;
    }
    std::string error;
    std::optional<std::string> text = engine::ReadFile(file, &error);
    // No text with an empty error means there is no file, which is a normal first start. With an
    // error text the file may hold a game, so it is kept.
    if (!text) {
        if (error.empty()) return nullptr;  // no save yet
        log.Error("[GameModel] cannot read the save: {}; starting a new game", error);
        KeepAside(file);
        return nullptr;
    }
    SaveReadResult read = ReadGameData(*text);
    if (!read.data) {
        log.Error("[GameModel] the save {} is damaged ({}); starting a new game", file.string(), read.error);
        KeepAside(file);
        return nullptr;
    }
    // The mended record is used, yet the file as it stood is kept too, since the save at the end
    // of loading writes the mended values under the same name.
    if (read.mended > 0) {
        log.Warning("[GameModel] put right {} impossible values in the save (first: {})", read.mended, read.firstMend);
        KeepAside(file);
    }
    return std::move(read.data);
}

// Sets _keepPending to tell the save methods whether the old file still blocks the path. They call
// this again before each write while it is set, so saving resumes once a move succeeds.
bool GameModel::KeepAside(const std::filesystem::path& file) {
    std::error_code code;
    // Looks at the path itself without following a link, so a link whose target is missing still
    // counts as present.
    auto status = std::filesystem::symlink_status(file, code);
    if (!code && !std::filesystem::exists(status)) {  // gone meanwhile: nothing left to keep
        _keepPending = false;
        return true;
    }
    if (auto moved = engine::MoveAside(file)) {
        engine::CurrentLog().Warning("[GameModel] kept the previous save as {}", moved->string());
        _keepPending = false;
        return true;
    }
    engine::CurrentLog().Error("[GameModel] {} could not be kept aside; it will not be overwritten", file.string());
    _keepPending = true;
    return false;
}

// Fields not set here keep the defaults of GameData, such as 8 instant deliveries. Lists left null
// are filled by CheckNewDataIsNull, which runs next.
std::unique_ptr<GameData> GameModel::NewGame(const Config::GameConfig& config) const {
    auto data = std::make_unique<Domain::GameData>();
    data->Cash = float(config.DefaultCash);
    data->Level = config.DefaultLevel;
    data->Experience = config.DefaultExperience;
    data->Enegy = config.DefaultEnegy;
    data->Ticket = config.DefaultTicket;
    data->LicenseKeysActive = Names(config.DefaultLicenseKeysActive);
    data->GrowthKeysActive = config.DefaultGrowthKeysActive;
    data->DecorationsTextureActive = Names(config.DefaultDecorationsTextureActive);
    data->DecorationsItemCount.emplace();
    // The starting surface styles are entered twice: above as owned styles, here among all
    // decorations ever obtained.
    data->DecorationsActived = Names(config.DefaultDecorationsTextureActive);
    data->DecorationItemKeysActive = config.DefaultDecorationItemKeysActive;
    data->HiringKeysActive = config.DefaultHiringKeysActive;
    data->DailyModel = std::make_shared<Domain::DailyModel>();
    data->InstantDeliveryShow = kInstantDeliveryShowPerDay;
    DefaultStyles(*data, config);
    data->VersionPreviousGame = VersionCode(Core::ApplicationVersion());
    data->VersionPreviousGameStr = Core::ApplicationVersion();
    return data;
}

// Needs a loaded record; shares its rule with NewGame.
void GameModel::InitDefaultStyle(const Config::GameConfig& config) { DefaultStyles(*_gameData, config); }

// Saves from before skip tickets: 20 energy make a ticket, rounded half to even, added to the tickets held.
void GameModel::ConvertEnergyToTicketOldData() {
    Domain::GameData& data = *_gameData;
    if (data.Enegy <= 0) return;
    // 50 energy is 2.5 and gives 2 tickets, while 70 is 3.5 and gives 4. The sum is made in long
    // long so that it can be capped before it is narrowed to int.
    float tickets = float(data.Enegy) / 20.f;
    long long sum = (long long)data.Ticket + (long long)std::nearbyint(double(tickets));
    data.Ticket = sum > 2147483647 ? 2147483647 : int(sum);
    // Without this, each load would turn the same energy into tickets again.
    data.Enegy = 0;
}

// Brings older records up to what the rest of the game expects. The quest lists and tables come
// first because the steps after them write counters, and one looks straight into the main table.
void GameModel::CheckNewDataIsNull(const Config::GameConfig& config) {
    Domain::GameData& data = *_gameData;
    // Copies the older Day value to Day_Id once, or 0 when there was none. Later loads find the
    // key and leave its value alone.
    if (engine::Settings* settings = StoredSettings(); settings && !settings->HasKey(kDayIdKey)) {
        settings->SetInt(kDayIdKey, settings->GetInt(kDayKey, 0));
        settings->Save();
    }
    if (!data.QuestFinishClaim) data.QuestFinishClaim.emplace();
    if (!data.QuestDailyFinishClaim) data.QuestDailyFinishClaim.emplace();
    if (!data.LstKeyQuestTracking) data.LstKeyQuestTracking.emplace();
    if (!data.LstKeyQuestTrackingDaily) data.LstKeyQuestTrackingDaily.emplace();
    if (!data.KeyTypeProductCaches) data.KeyTypeProductCaches.emplace();
    UpdateKeyQuestLevelStore();
    // UpdateValueKeyQuest adds to a counter, so the rebuild must not run again on the next load.
    // With no stored settings it is skipped, as nothing could record that it ran.
    if (engine::Settings* settings = StoredSettings(); settings && !settings->HasKey(kCheckQuestKey)) {
        settings->SetInt(kCheckQuestKey, 1);
        settings->Save();  // at once: a second rebuild would count everything twice
        RebuildQuestCounters();
    }
    // Covers saves whose base tutorial was finished but which have no such counter yet. An
    // existing entry is left as it is, whatever its value.
    if (!data.LstKeyQuestTracking->Contains("Unique_CompleteTutorial") && IsFinishAllTutorialBase())
        SetValueKeyQuest(KeyQuestTracking::Unique_CompleteTutorial, 1, QuestStageData::Discovery);
    if (data.VersionPreviousGameStr.empty()) data.VersionPreviousGameStr = Core::ApplicationVersion();
    if (!data.DailyModel) data.DailyModel = std::make_shared<Domain::DailyModel>();
    // Only a null list gets the defaults; a list that is present but empty is kept, as it is a
    // valid state of the save.
    if (!data.DecorationsTextureActive) data.DecorationsTextureActive = Names(config.DefaultDecorationsTextureActive);
    if (!data.DecorationsActived) data.DecorationsActived = Names(config.DefaultDecorationsTextureActive);
    if (!data.DecorationsItemCount) data.DecorationsItemCount.emplace();
    // A saved 7 becomes 3 and a saved -1 becomes 0.
    data.InstantDeliveryShow = std::clamp(data.InstantDeliveryShow, 0, kInstantDeliveryShowPerDay);
    SetChanged();
}

// Once per installation: the achievement counters from what the save already holds.
void GameModel::RebuildQuestCounters() {
    Domain::GameData& data = *_gameData;
    // Adds 1 to the achievement counter of that name. False when the name is no quest key, so
    // items without a counter of their own are passed over.
    auto add = [this](const std::string& name) {
        if (auto key = Quest::ParseKeyQuestTracking(name)) {
            UpdateValueKeyQuest(*key, 1, QuestStageData::Achievement);
            return true;
        }
        return false;
    };
    if (IsFinishAllTutorialBase())
        SetValueKeyQuest(KeyQuestTracking::Unique_CompleteTutorial, 1, QuestStageData::Discovery);
    // Placed shelves all count, with or without a counter of their own. Boxes below count only
    // when they hold furniture with a known counter: 4 shelves, 1 such box and 3 product boxes
    // give 5.
    double furniture = data.ShelfModels ? double(data.ShelfModels->size()) : 0;
    if (data.ShelfModels)
        for (const auto& shelf : *data.ShelfModels)
            add("I_Furniture_" + Core::EnumUtils::GetName(shelf->FurnitureType));
    if (data.ProductBoxModels)
        for (const auto& box : *data.ProductBoxModels)
            if (box->FurnitureType != Config::FurnitureType::None &&
                add("I_Furniture_" + Core::EnumUtils::GetName(box->FurnitureType)))
                furniture += 1;
    // The totals are set, not added, so they replace what the counters held, unlike the counters
    // per item.
    SetValueKeyQuest(KeyQuestTracking::Unique_BuyFurniture, furniture, QuestStageData::Discovery);
    // A null list leaves its total untouched, whereas an empty one sets it to 0.
    if (data.LicenseKeysActive) {
        for (const std::string& key : *data.LicenseKeysActive) add("I_Buy" + key);
        SetValueKeyQuest(KeyQuestTracking::Unique_BuyLicense, double(data.LicenseKeysActive->size()),
                         QuestStageData::Discovery);
    }
    if (data.GrowthKeysActive) {
        for (int key : *data.GrowthKeysActive) add("I_BuyGrowth_" + std::to_string(key));
        SetValueKeyQuest(KeyQuestTracking::Unique_BuyGrowth, double(data.GrowthKeysActive->size()),
                         QuestStageData::Discovery);
    }
}

// Each step that depends on a screen left open is taken back, so that the tutorial resumes where
// the player can act.
void GameModel::CheckTutCompelete() {
    TextList& steps = _gameData->TuTFinishs;
    if (!steps) return;
    // The price card closes with the game: its step would ask for a card that is not there, so the price tag's
    // step, with its arrow, comes again.
    if (!Contains(steps, "08_SetPrice")) RemoveOnce(steps, "07_ClickTablePrice");
    // Once the third step is done the first two stay finished. Otherwise a list of only
    // "01_ClickLaptop" becomes empty and the tutorial begins at the laptop again.
    if (Contains(steps, "03_ClickBuy")) return;
    RemoveOnce(steps, "01_ClickLaptop");
    RemoveOnce(steps, "02_AddToCard");
}

// Goes by two milestones, 17_RewardGacha and 23_ConfirmUseDecor. The steps that lead to a
// milestone not yet reached are taken back, and those before the last one are filled in.
void GameModel::CheckTutExtraCompelete() {
    TextList& steps = _gameData->TutExtra;
    if (!steps) return;
    if (!Contains(steps, "17_RewardGacha")) {
        RemoveOnce(steps, "15_ClickStore");
        RemoveOnce(steps, "16_ClickGacha");
    }
    // The reward was received but the decoration not yet confirmed: step 18 counts as done and 19
    // to 22 are to be done again. The third case below excludes this one, so its additions are not
    // undone.
    if (Contains(steps, "17_RewardGacha") && !Contains(steps, "23_ConfirmUseDecor")) {
        AddOnce(steps, "18_GotoDecor");
        for (const char* key : {"19_ClickStoreDecor", "20_ClickTabManager", "21_ClickTabDecor", "22_ClickUseDecor"})
            RemoveOnce(steps, key);
    }
    // The last step is done, so 17 to 22 are marked finished too; those already there are not
    // entered twice.
    if (Contains(steps, "23_ConfirmUseDecor"))
        for (const char* key : {"17_RewardGacha", "18_GotoDecor", "19_ClickStoreDecor", "20_ClickTabManager",
                                "21_ClickTabDecor", "22_ClickUseDecor"})
            AddOnce(steps, key);
}

// True means that the record was handed to the writer, not that it is on disk; FlushSaves tells
// that. Every failure before the hand-over raises SaveFailed here.
bool GameModel::SaveGameData() {
    try {
        std::filesystem::path file = GetGameSavePath();
        // While an unreadable save still occupies the path, each call first tries again to move it
        // away and gives up if it cannot, so the player's old file survives.
        if (!_writer || (_keepPending && !KeepAside(file))) {
            SaveFailed();
            return false;
        }
        // Snapshot now, on the frame loop: the record is whole as of this moment, whatever happens next.
        _writer->Write(std::move(file), WriteGameData(*_gameData));
        return true;
    } catch (const std::exception& e) {
        engine::CurrentLog().Error("[GameModel] the game was not saved: {}", e.what());
        SaveFailed();
        return false;
    }
}

// With no writer nothing can be waiting, so there is nothing to fail.
bool GameModel::FlushSaves() {
    if (!_writer) return true;
    std::string error;
    if (_writer->Flush(&error)) return true;
    // With a frame loop the writer's callback already reports the failure; raising it here too
    // would tell the player twice.
    if (!_reportFailure) {
        engine::CurrentLog().Error("[GameModel] the game was not saved: {}", error);
        SaveFailed();
    }
    return false;
}

// Writes on the calling thread and returns when the write has ended. Loading uses it because the
// writer is created only afterwards. It does not raise SaveFailed, and LoadGameData goes on
// whatever it returns.
bool GameModel::SaveGame() {
    try {
        std::filesystem::path file = GetGameSavePath();
        // Obeys the same rule as SaveGameData: no write while the old save could not be moved
        // away. KeepAside has logged the reason.
        if (_keepPending && !KeepAside(file)) return false;
        std::string error;
        if (!engine::WriteFileAtomic(file, WriteGameData(*_gameData), &error)) {
            engine::CurrentLog().Error("[GameModel] the game was not saved: {}", error);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        engine::CurrentLog().Error("[GameModel] the game was not saved: {}", e.what());
        return false;
    }
}

}  // namespace Game::Domain
