// Saving a scope of 10,000 int keys and 1,000 string keys through the save system and the preferences store
// against a raw SQLite write of the same changed entry texts, with the store's schema and settings. The two
// sides take turns within one run, each save writing its own changed text, so that neither side rewrites
// identical bytes. Each side's write starts from a settled disk (the file system's pending writes flushed,
// untimed): its durable commit then waits for its own pages only, not for whatever the machine's other writers
// left behind while the changes were made, which would always fall on the side that goes first. Goal: at most
// 1.5 times the raw write in wall time, with one int changed per save and with every value changed.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Quorvane::Core;
using namespace Quorvane::Core::SaveLoad;

namespace
{

constexpr int IntKeys = 10'000;
constexpr int StringKeys = 1'000;
const std::string IntsEntry = "GLOBAL_INT_DATA";
const std::string StringsEntry = "GLOBAL_STRING_DATA";

void Check(int result, sqlite3* db, const char* what)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// One table of entries with the store's schema and settings, written directly: the raw baseline.
class Database
{
public:
    explicit Database(const std::filesystem::path& path)
    {
        std::filesystem::remove(path);
        Check(sqlite3_open(path.c_str(), &_db), _db, "open");
        // The store's own settings, so that the baseline pays the same durability.
        Check(sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), _db, "wal");
        Check(sqlite3_exec(_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), _db, "synchronous");
        Check(sqlite3_exec(_db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr,
                           nullptr, nullptr),
              _db, "create");
        Check(
            sqlite3_prepare_v2(
                _db,
                "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                -1, &_upsert, nullptr),
            _db, "prepare");
    }
    ~Database()
    {
        sqlite3_finalize(_upsert);
        sqlite3_close(_db);
    }

    // One transaction writing each entry's text, as the store commits a batch.
    void Write(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        Check(sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), _db, "begin");
        for (const auto& [key, text] : entries)
        {
            sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(_upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            Check(sqlite3_step(_upsert), _db, "upsert");
            sqlite3_reset(_upsert);
        }
        Check(sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr), _db, "commit");
    }

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
};

// The save system's scene changer: one current scene, "Bench", that never changes.
struct BenchScene
{
    SceneData scene;
    QuorvaneTests::StubSceneChanger changer;
    BenchScene()
    {
        QuorvaneTests::DescribeScene(scene, "Bench", "");
        changer.current = engine::Ref<SceneData>(scene);
    }
};

std::filesystem::path WorkFolder()
{
    static const std::filesystem::path folder = []
    {
        char pattern[] = "/tmp/quorvane_bench_XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("mkdtemp failed");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Flushes the pending writes of the file system the work folder is on.
class DiskSettler
{
public:
    explicit DiskSettler(const std::string& folder) : _fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {}
    ~DiskSettler()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    void Settle() const
    {
        if (_fd >= 0)
            ::syncfs(_fd);
    }

private:
    int _fd;
};

std::string IntKey(int i)
{
    return "resource_" + std::to_string(i) + "_spzone_wood";
}
std::string StringKey(int i)
{
    return "raid_" + std::to_string(i);
}
std::string StringValue(int i, int round)
{
    return R"([{"raidKey":"fjord_)" + std::to_string(i) + R"(","phase":)" + std::to_string(round) +
           R"(,"soldiers":[1,2,3]}])";
}

void FillScope(IScopeData& scope, int round)
{
    for (int i = 0; i < IntKeys; ++i)
        scope.SaveInt(IntKey(i), i * 7 - 5000 + round);
    for (int i = 0; i < StringKeys; ++i)
        scope.SaveString(StringKey(i), StringValue(i, round));
}

// Arg 0: one int changes between saves; arg 1: every value does. The changes themselves are made between the
// timed parts (they are play, not saving); each side's time is the save of what changed.
void BM_Save(benchmark::State& state)
{
    const bool everyValue = state.range(0) != 0;
    const std::string folder = (WorkFolder() / (everyValue ? "every" : "one")).string();
    std::filesystem::create_directories(folder);
    auto backend = std::make_shared<engine::SqlitePrefsBackend>(folder + "/save.db");
    engine::testing::TestEngine engine(engine::EngineSettings{}, backend);
    BenchScene bench;
    auto& system =
        engine->Scenes().PersistentScene().CreateGameObject("SaveLoad").AddComponent<DefaultSaveLoadSystem>();
    system.Construct(bench.changer);
    system.Initialize();
    IScopeData& scope = system.GlobalScope();
    FillScope(scope, 0);
    system.ForceSave();

    Database raw(folder + "/raw.db");
    std::vector<std::pair<std::string, std::string>> changed;
    changed.emplace_back(IntsEntry, std::string());
    if (everyValue)
        changed.emplace_back(StringsEntry, std::string());
    raw.Write(changed);

    const DiskSettler disk(folder);
    bench::SplitTimer timer;
    long steps = 0;
    int round = 0;
    for (auto _ : state)
    {
        ++round;
        if (everyValue)
            FillScope(scope, round);
        else
            scope.SaveInt(IntKey(IntKeys / 2), round);
        disk.Settle();
        timer.Ours([&] { system.ForceSave(); });
        // The raw side writes the very texts that save wrote.
        for (auto& [key, text] : changed)
            text = *engine::PlayerPrefs::Store().FindString(key);
        disk.Settle();
        timer.Raw([&] { raw.Write(changed); });
        ++steps;
    }
    timer.Report(state, steps);
    state.counters["entry_bytes"] =
        static_cast<double>(changed[0].second.size() + (everyValue ? changed[1].second.size() : 0u));
}
BENCHMARK(BM_Save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("SaveSystem (one int changed)", "BM_Save/0", 1.5);
    reporter.PrintRatio("SaveSystem (every value changed)", "BM_Save/1", 1.5);
    benchmark::Shutdown();
    std::filesystem::remove_all(WorkFolder());
    return 0;
}
