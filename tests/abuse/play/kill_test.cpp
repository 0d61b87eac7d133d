// Killed with SIGKILL at any moment of busy play, and just after each stage of a save's write, the game leaves a
// save that loads and holds whole transactions: the money paid for each order is there as its boxes (or as its
// line still on the way), or neither is. The game plays in a child process, this program again running the child
// test below: it orders boxes by both of the shop's paths (delivered later, and at once) and saves after each,
// while shoppers take goods from the racks and pay a hired cashier or the self-checkout. The books are checked from
// the file after every kill, and the next child boots on it; at the end the folder boots once more here.
//
// QV_ABUSE_KILLS (or QV_ABUSE_LONG=1: 200) sets the kills at random moments, every other one after the child's
// first sale so that kills land among sales; QV_ABUSE_KILL_PARTS (1, or 8 in the long run) splits them into that
// many tests, each on its own folder, for the shards of a long run. Each of the six stages of a write has its own
// kills on top (1, or 5 in the long run).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

#include "abuse/abuse_run.h"
#include "abuse/play/game_host.h"
#include "abuse/saves.h"
#include "engine/storage/files.h"
#include "foundation/core/utilities/game_stattics.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/save_file.h"
#include "world/deliver/deliver_module.h"
#include "world/hub/game_manager.h"

namespace abuse {
namespace {

using Game::Domain::GameData;
using Game::Domain::ItemBuyInStore;
using Game::Domain::Money;
using Game::Level::Entity::ProductType;

constexpr float kStartCash = 5000;
constexpr float kBoxPrice = 10;  // a box of apples; no rack sells apples, so their boxes only come and stay
constexpr const char* kChildDir = "QV_KILL_CHILD_DIR";
constexpr const char* kChildSeed = "QV_KILL_CHILD_SEED";
constexpr const char* kPlaying = "quorvel-kill: playing";
constexpr const char* kSold = "quorvel-kill: sold";  // printed by the child after each sale it sees booked

// Level 7, the tutorial done, the sign open, racks of bread and pasta priced, the self-checkout on for good.
std::string KillSave() {
    using namespace detail;
    GameData data;
    data.Cash = kStartCash;
    data.Level = 7;
    data.Ticket = 100000;  // a cashier is hired for one at every start
    data.IsSignOpen = true;
    data.TuTFinishs = TutorialDone();
    data.LicenseKeysActive = std::vector<std::string>{"License_0"};
    data.GrowthKeysActive = std::vector<int>{0};
    data.HiringKeysActive = std::vector<std::string>{"Hire_0"};
    data.StyleSan = "Floor_DD1";
    data.StyleTuong = "Wall_DD1";
    data.StyleTran = "Ceiling_DD1";
    data.UnLockMechineCheckOut = true;
    data.UnLockEmployee = data.UnLockEmployeeCashier = true;
    data.CheckoutMachineModel = std::make_shared<Game::Domain::CheckoutMachineModel>();
    data.CheckoutMachineModel->RemainCheckoutCount = 1000000;
    data.InstantDelivery = 1000000;
    data.ShelfModels.emplace();
    AddShelf(
        data, FurnitureType::Shelf, "(0.55, 0.00, 5.00)", kTurned,
        {{ProductType::Pasta_1, 8}, {ProductType::Pasta_1, 8}, {ProductType::Bread_1, 8}, {ProductType::Bread_1, 8}});
    AddShelf(
        data, FurnitureType::Shelf, "(0.55, 0.00, 7.40)", kTurned,
        {{ProductType::Bread_1, 8}, {ProductType::Pasta_1, 8}, {ProductType::Bread_1, 8}, {ProductType::Pasta_1, 8}});
    data.ProductPrices.emplace();
    for (auto [product, price] : {std::pair(ProductType::Bread_1, 2.75f), std::pair(ProductType::Pasta_1, 1.5f)})
        data.ProductPrices->push_back(std::make_shared<Game::Domain::ProductPriceModel>(product, price));
    data.DailyModel = std::make_shared<Game::Domain::DailyModel>();
    return Game::Domain::WriteGameData(data);
}

// The books of a save: what the cash should be from the sales and the apples ordered.
struct Books {
    bool read = false;
    std::string error;
    float cash = 0;
    double sales = 0;
    int sold = 0;
    int boxes = 0;   // boxes of apples at the store
    int queued = 0;  // boxes of apples still on their way
    double Expected() const { return kStartCash + sales - double(kBoxPrice) * (boxes + queued); }
    bool Balance() const { return read && std::abs(double(cash) - Expected()) < 0.05 + 0.001 * sold; }
    std::string Text() const {
        return "cash " + std::to_string(cash) + ", expected " + std::to_string(Expected()) + " (" +
               std::to_string(sold) + " sold for " + std::to_string(sales) + ", " + std::to_string(boxes) +
               " boxes of apples, " + std::to_string(queued) + " on the way)";
    }
};
Books BooksOf(const GameData& data) {
    Books books;
    books.read = true;
    books.cash = data.Cash;
    if (data.DailyModel && data.DailyModel->ProductCheckoutModel)
        for (const auto& sale : *data.DailyModel->ProductCheckoutModel)
            if (sale) {
                books.sales += sale->CurrentPriceModel.Price;
                ++books.sold;
            }
    if (data.ProductBoxModels)
        for (const auto& box : *data.ProductBoxModels) books.boxes += box && box->ProductType == ProductType::Apple;
    if (data.ItemBuyInStoresPackage)
        for (const auto& line : *data.ItemBuyInStoresPackage)
            if (line && line->KeyCodeItem == "Apple") books.queued += line->AmountItem;
    return books;
}
Books BooksOf(const std::filesystem::path& dir) {
    Books books;
    auto text = engine::ReadFile(dir / Game::Domain::GameModel::kSaveFileName, &books.error);
    if (!text) return books.error = "no save: " + books.error, books;
    auto read = Game::Domain::ReadGameData(*text);
    if (!read.data) return books.error = "the save does not read: " + read.error, books;
    if (read.mended) return books.error = "the save needed mending: " + read.firstMend, books;
    return BooksOf(*read.data);
}

std::shared_ptr<ItemBuyInStore> Apples(int boxes) {
    auto line = std::make_shared<ItemBuyInStore>();
    line->TypeItemBuy = Game::Domain::TypeItemBuy::Product;
    line->NameProduct = "Red Apples";
    line->AmountItem = boxes;
    line->Price = Money::ConvertToMoney(kBoxPrice * float(boxes));
    line->KeyCodeItem = "Apple";
    return line;
}

// The child: plays until it is killed (or, should no kill come, for ten game minutes).
TEST(KillChild, PlaysBusily) {
    const char* dir = std::getenv(kChildDir);
    if (!dir) GTEST_SKIP() << "runs only as the child of the kill test";
    const char* seedText = std::getenv(kChildSeed);
    std::mt19937 random(seedText ? unsigned(std::atoi(seedText)) : 1u);
    GameHost host;
    host.Start(dir, random());
    std::string error;
    ASSERT_TRUE(host.Boot(error)) << error;
    auto* hub = Game::Managers::GameManager::Instance();
    auto* deliver = Game::Level::Modules::DeliverModule::Instance();
    ASSERT_TRUE(hub && deliver);
    Game::Domain::GameModel& model = *hub->Model;
    const Books booted = BooksOf(model.GameData());
    ASSERT_TRUE(booted.Balance()) << "as booted: " << booted.Text();
    std::printf("%s\n", kPlaying);
    std::fflush(stdout);
    auto checkedOut = [&] {
        return model.GameData().DailyModel ? model.GameData().DailyModel->CustomersCheckoutFinishedCount : 0;
    };
    int sold = checkedOut();
    bool hired = false;
    for (int i = 0; host.Seconds() < 600; ++i) {
        if (!hired && Game::Core::GameStattics::CashierBannerIsShowing()) {
            // A cashier for a ticket, once he is offered, who serves the shoppers at the desk (a line that is full
            // sends them to the machine).
            hired = true;
            for (const char* line :
                 {"tap \"Shop\"", "wait 1", "tap \"TabManager\"", "wait 0.8", "tap \"TagHiring\"", "wait 1",
                  "tap \"1 TICKET?\"", "wait 0.5", "tap \"BtnClose\"", "wait 0.5", "tap \"BtnClose\""})
                host.Run(line, error);  // a step that finds nothing to tap is no fault here
        }
        if (i % 3 == 2) {  // bought for a rewarded ad: paid, and every box at once (the cart's path)
            std::vector<ItemBuyInStore> lines{*Apples(1), *Apples(2)};
            model.AddCash(-kBoxPrice * 3);
            deliver->InstantDeliverStore(std::move(lines));
        } else {  // ordered: paid to the cent, delivered after a while (the shop's path)
            auto line = Apples(1 + int(random() % 2));
            const float cash = model.GameData().Cash;
            const Money after = Money::ConvertToMoney(cash).SubMoney(line->Price);
            model.AddCash(float(double(after.GetMoneyFloatValue()) - double(cash)));
            deliver->DeliverBuyStore({line});
            model.SaveGameData();
        }
        ASSERT_TRUE(host.Run("wait " + std::to_string(0.1 + 0.1 * double(random() % 5)), error)) << error;
        if (checkedOut() > sold) {
            sold = checkedOut();
            std::printf("%s %d at %.1f s\n", kSold, sold, host.Seconds());
            std::fflush(stdout);
        }
    }
}

struct Child {
    pid_t pid = -1;
    int out = -1;
    std::string output;
};

// This program again, running the child test on `dir`; its output comes through a pipe.
Child Spawn(const std::filesystem::path& dir, unsigned seed, const std::string& killWrite) {
    // The environment is made before the fork: between fork and exec only async-signal-safe calls are sound.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != kChildDir && name != kChildSeed && name != "QV_TEST_KILL_WRITE" && name.rfind("GTEST_", 0) != 0)
            env.push_back(entry);
    }
    env.push_back(std::string(kChildDir) + "=" + dir.string());
    env.push_back(std::string(kChildSeed) + "=" + std::to_string(seed));
    if (!killWrite.empty()) env.push_back("QV_TEST_KILL_WRITE=" + killWrite);
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char filter[] = "--gtest_filter=KillChild.PlaysBusily";
    char* argv[] = {program, filter, nullptr};

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    Child child;
    child.pid = ::fork();
    if (child.pid == 0) {
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execve(program, argv, envp.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    child.out = pipeEnds[0];
    return child;
}

// Reads what the child prints until `marker` shows, it ends, or `seconds` pass; true when the marker showed.
bool ReadUntil(Child& child, const char* marker, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buffer[4096];
    while (true) {
        if (marker && child.output.find(marker) != std::string::npos) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{child.out, POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) <= 0) continue;
        const ssize_t n = ::read(child.out, buffer, sizeof buffer);
        if (n <= 0) return false;  // the child ended
        child.output.append(buffer, std::size_t(n));
        if (child.output.size() > (1u << 20)) child.output.erase(0, child.output.size() - (1u << 19));
    }
}

// Kills the child (if it still runs) and says how it ended.
std::string End(Child& child) {
    ::kill(child.pid, SIGKILL);
    ReadUntil(child, nullptr, 5);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ::close(child.out);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return "killed";
    if (WIFEXITED(status)) return "exited " + std::to_string(WEXITSTATUS(status));
    return "ended by signal " + std::to_string(WTERMSIG(status));
}

struct KillCase {
    std::string name;
    int stage;      // of the write the kill comes after; 0: from outside, at random moments of play
    int part = 0;   // of the kills at random moments
    int kills = 0;  // at random moments, in this part
};
std::vector<KillCase> KillCases() {
    std::vector<KillCase> cases;
    const int parts = KillParts();
    for (int part = 0; part < parts; ++part)
        cases.push_back({parts == 1 ? "AtRandomMoments" : "AtRandomMoments_" + std::to_string(part), 0, part,
                         Kills() / parts + (part < Kills() % parts ? 1 : 0)});
    const char* stages[] = {
        "AfterTheTemporaryFileIsMade", "AfterItIsWritten", "AfterItIsSynced", "AfterItIsClosed", "AfterTheRename",
        "AfterTheFolderIsSynced"};
    for (int stage = 1; stage <= 6; ++stage) cases.push_back({stages[stage - 1], stage});
    return cases;
}
void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

class KillSaves : public ::testing::TestWithParam<KillCase> {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("quorvel-abuse-kill-" + std::to_string(::getpid()) + "-" + GetParam().name);
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        std::ofstream(_dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        // The staff group is taken only whole (both offers' intervals above 0): a cashier offered soon after the
        // boot, who walks and takes payments briskly, so that sales come within seconds of play.
        std::ofstream(_dir / "remote-config.json")
            << R"({"RemoteInGameConfig": {"DayInRealTime": 600}, "RemoteEmployeeConfig": {"CashierAdsInterval": 1,
                  "CashierAdsShowTime": 60, "CashierWorkingDuration": 3600, "CashierWalkSpeed": 3,
                  "CashierPaymentDuration": 1, "RestockerAdsInterval": 3600, "RestockerAdsShowTime": 20,
                  "RestockerWorkingDuration": 300, "RestockerWalkSpeed": 1.5}})";
        NewStore();
    }
    void TearDown() override {
        if (!HasFailure()) std::filesystem::remove_all(_dir);
    }
    void NewStore() { std::ofstream(_dir / Game::Domain::GameModel::kSaveFileName) << KillSave(); }

    std::filesystem::path _dir;
};

TEST_P(KillSaves, TheSaveAlwaysLoadsAndHoldsWholeTransactions) {
    const KillCase c = GetParam();
    std::mt19937 random(20270104u + unsigned(c.stage) + 1000u * unsigned(c.part));
    const int rounds = c.stage ? (LongRun() ? 5 : 1) : c.kills;
    const auto started = std::chrono::steady_clock::now();
    int sales = 0, bought = 0, fresh = 0, afterSales = 0;
    for (int r = 0; r < rounds; ++r) {
        // After stage N of one of the first writes of the child, the boot's own among them.
        const std::string killWrite = c.stage ? std::to_string(c.stage) + ":" + std::to_string(2 + random() % 24) : "";
        const std::string context = c.name + ", round " + std::to_string(r) +
                                    (killWrite.empty() ? "" : " (QV_TEST_KILL_WRITE=" + killWrite + ")");
        Child child = Spawn(_dir, unsigned(r + 1) * 7919u + unsigned(c.stage) + 104729u * unsigned(c.part), killWrite);
        ASSERT_GT(child.pid, 0) << context << ": no child";
        const bool playing = ReadUntil(child, kPlaying, 300);
        if (!c.stage) {
            ASSERT_TRUE(playing) << context << ": the child did not come to play:\n" << child.output;
            // Every other kill waits for the child's first sale: the rest of the play is sales and orders.
            if (r % 2 == 1) {
                ASSERT_TRUE(ReadUntil(child, kSold, 300)) << context << ": the child sold nothing:\n" << child.output;
                ++afterSales;
            }
            ReadUntil(child, nullptr, 0.05 + 15.0 * double(random() % 1000) / 1000);
        } else if (playing) {
            ReadUntil(child, nullptr, 120);  // until the write kills it
        }
        const std::string ended = End(child);
        // Ended on its own, it failed (or the write never came).
        ASSERT_EQ(ended, "killed") << context << ": before the kill:\n" << child.output;
        const Books books = BooksOf(_dir);
        ASSERT_TRUE(books.read) << context << ": " << books.error;
        ASSERT_TRUE(books.Balance()) << context << ": the books do not balance: " << books.Text() << "\nthe child:\n"
                                     << child.output;
        sales += books.sold;
        bought += books.boxes + books.queued;
        if (books.boxes + books.queued >= 40) {  // a store piled with boxes boots slower and slower: start again
            NewStore();
            ++fresh;
        }
    }

    if (afterSales > 0) {
        EXPECT_GT(sales, 0) << "no kill found a sale in the save";
    }

    // A last boot here: the save loads into the game, whole, and the writes cut short left nothing behind.
    {
        GameHost host;
        host.Start(_dir, 99);
        std::string error;
        ASSERT_TRUE(host.Boot(error)) << "after the kills: " << error;
        const Books booted = BooksOf(Game::Managers::GameManager::Instance()->Model->GameData());
        EXPECT_TRUE(booted.Balance()) << "as booted: " << booted.Text();
        EXPECT_TRUE(host.Walks(error)) << error;
        for (const auto& entry : std::filesystem::directory_iterator(_dir))
            EXPECT_NE(entry.path().filename().string().rfind(".quorvel-save.json.", 0), 0u)
                << "left behind: " << entry.path();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "kills: %s: %d (%d after a sale), the books balanced after each (sales and boxes of apples seen in the "
        "saves: %d and %d; %d fresh stores); %.0f s\n",
        c.name.c_str(), rounds, afterSales, sales, bought, fresh, seconds);
}

// Found by the kills: an order delivered at once saved the payment with the first line's boxes only, the other
// lines a few seconds later, so a game ended in between had paid for boxes it never got.
TEST(KillFound, AnOrderDeliveredAtOnceIsSavedWholeBeforeItsFirstBoxShows) {
    const auto dir = std::filesystem::temp_directory_path() / ("quorvel-abuse-instant-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
    std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << KillSave();
    {
        GameHost host;
        host.Start(dir);
        std::string error;
        ASSERT_TRUE(host.Boot(error)) << error;
        Game::Domain::GameModel& model = *Game::Managers::GameManager::Instance()->Model;
        model.AddCash(-kBoxPrice * 6);
        Game::Level::Modules::DeliverModule::Instance()->InstantDeliverStore({*Apples(1), *Apples(2), *Apples(3)});
        const Books now = BooksOf(dir);  // what a kill at this moment would leave
        EXPECT_TRUE(now.Balance()) << now.Text();
        EXPECT_EQ(now.boxes, 6);
        ASSERT_TRUE(host.Run("wait 4", error)) << error;
        EXPECT_EQ(BooksOf(model.GameData()).boxes, 6);
        EXPECT_TRUE(BooksOf(dir).Balance()) << BooksOf(dir).Text();
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Kills, KillSaves, ::testing::ValuesIn(KillCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace abuse
