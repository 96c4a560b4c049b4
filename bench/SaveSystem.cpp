// Saving a scope of 10,000 int keys and 1,000 string keys through the save system and the preferences store, in
// one store transaction, against a raw SQLite write of the same entries. Prints the ratio (goal: at most 1.5).

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvane::Core;
using namespace Quorvane::Core::SaveLoad;

namespace
{

constexpr int IntKeys = 10'000;
constexpr int StringKeys = 1'000;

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
        Check(sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr), _db, "prepare");
    }
    ~Database()
    {
        sqlite3_finalize(_upsert);
        sqlite3_finalize(_delete);
        sqlite3_close(_db);
    }

    void Begin() { Check(sqlite3_exec(_db, "BEGIN", nullptr, nullptr, nullptr), _db, "begin"); }
    void Commit() { Check(sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr), _db, "commit"); }
    void UpsertText(const std::string& key, const std::string& text)
    {
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(_upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        Check(sqlite3_step(_upsert), _db, "upsert");
        sqlite3_reset(_upsert);
    }
    void Upsert(const std::string& key, const engine::PrefsValue& value)
    {
        if (const auto* text = std::get_if<std::string>(&value))
            return UpsertText(key, *text);
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<int>(&value))
            sqlite3_bind_int(_upsert, 2, *i);
        else
            sqlite3_bind_double(_upsert, 2, std::get<float>(value));
        Check(sqlite3_step(_upsert), _db, "upsert");
        sqlite3_reset(_upsert);
    }
    void Delete(const std::string& key)
    {
        sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        Check(sqlite3_step(_delete), _db, "delete");
        sqlite3_reset(_delete);
    }
    sqlite3* Handle() { return _db; }

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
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

void FillScope(IScopeData& scope)
{
    for (int i = 0; i < IntKeys; ++i)
        scope.SaveInt("resource_" + std::to_string(i) + "_spzone_wood", i * 7 - 5000);
    for (int i = 0; i < StringKeys; ++i)
        scope.SaveString("raid_" + std::to_string(i),
                         R"([{"raidKey":"fjord_)" + std::to_string(i) + R"(","phase":2,"soldiers":[1,2,3]}])");
}

void BM_SaveSystem(benchmark::State& state)
{
    auto backend = std::make_shared<engine::SqlitePrefsBackend>((WorkFolder() / "save.db").string());
    engine::testing::TestEngine engine(engine::EngineSettings{}, backend);
    BenchScene bench;
    auto& system =
        engine->Scenes().PersistentScene().CreateGameObject("SaveLoad").AddComponent<DefaultSaveLoadSystem>();
    system.Construct(bench.changer);
    system.Initialize();
    FillScope(system.GlobalScope());
    system.ForceSave();
    int round = 0;
    for (auto _ : state)
    {
        // One changed value makes the scope dirty; the save writes its whole entries, as the game does.
        system.GlobalScope().SaveInt("resource_0_spzone_wood", ++round);
        system.ForceSave();
    }
}
BENCHMARK(BM_SaveSystem)->Unit(benchmark::kMillisecond);

void BM_RawSqlite(benchmark::State& state)
{
    // The entry texts the save writes, made once; the baseline only writes them.
    std::string ints;
    std::string strings;
    {
        auto memory = std::make_shared<engine::MemoryPrefsBackend>();
        engine::testing::TestEngine engine(engine::EngineSettings{}, memory);
        BenchScene bench;
        auto& system =
            engine->Scenes().PersistentScene().CreateGameObject("SaveLoad").AddComponent<DefaultSaveLoadSystem>();
        system.Construct(bench.changer);
        system.Initialize();
        FillScope(system.GlobalScope());
        system.ForceSave();
        ints = std::get<std::string>(memory->Entries().at("GLOBAL_INT_DATA"));
        strings = std::get<std::string>(memory->Entries().at("GLOBAL_STRING_DATA"));
    }
    Database db(WorkFolder() / "raw.db");
    const std::string intsKey = "GLOBAL_INT_DATA";
    const std::string stringsKey = "GLOBAL_STRING_DATA";
    for (auto _ : state)
    {
        db.Begin();
        db.UpsertText(intsKey, ints);
        db.UpsertText(stringsKey, strings);
        db.Commit();
    }
    state.counters["entry_bytes"] = static_cast<double>(ints.size() + strings.size());
}
BENCHMARK(BM_RawSqlite)->Unit(benchmark::kMillisecond);

class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(reports);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(WorkFolder());
    const auto save = reporter.times.find("BM_SaveSystem");
    const auto raw = reporter.times.find("BM_RawSqlite");
    if (save != reporter.times.end() && raw != reporter.times.end() && raw->second > 0)
        std::printf("SaveSystem: save / raw SQLite write = %.2f (goal <= 1.5)\n", save->second / raw->second);
    return 0;
}
