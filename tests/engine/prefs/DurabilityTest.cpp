/*
 * Kills a process while it saves preferences and checks that the SQLite file always holds one
 * complete save. A forked child writes rounds of related values and reports each finished round
 * through a pipe. The parent kills it at varied moments, then reopens the file and compares every
 * value with the stored round number. The same file serves all passes, so each child carries on
 * where the last one was stopped.
 */
#include "IntegrityCheck.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace engine;
namespace fs = std::filesystem;

constexpr int kKeys = 8;

// The child: each round of sets is one Save; after each completed Save it reports the round's number.
[[noreturn]] void SaveInALoop(const std::string& path, int reportFd)
{
    PrefsStore store(std::make_shared<SqlitePrefsBackend>(path));
    for (int round = store.GetInt("round") + 1;; ++round)
    {
        store.SetInt("round", round);
        for (int k = 0; k < kKeys; ++k)
            store.SetInt("key" + std::to_string(k), round);
        // Both values follow from the round, so the parent can work them out again: round 100
        // gives 50 and "round 100" with three dots, as 100 % 97 is 3.
        store.SetFloat("half", static_cast<float>(round) * 0.5f);
        store.SetString("text",
                        "round " + std::to_string(round) + std::string(static_cast<std::size_t>(round % 97), '.'));
        // _exit skips the exit handlers inherited from the parent, and the differing codes tell a
        // failed save from a failed report.
        if (!store.Save())
            _exit(3);
        if (write(reportFd, &round, sizeof round) != static_cast<ssize_t>(sizeof round))
            _exit(4);
    }
}

// Reads one report, or fails after a few seconds.
bool ReadReport(int fd, int& round)
{
    pollfd p{fd, POLLIN, 0};
    // Also fails when the child has died: poll then reports the hang-up and the read returns 0
    // bytes.
    if (poll(&p, 1, 5000) <= 0)
        return false;
    return read(fd, &round, sizeof round) == static_cast<ssize_t>(sizeof round);
}

TEST(PrefsDurability, AKilledWriterLeavesItsLastCompletedSaveWhole)
{
    const fs::path folder = fs::temp_directory_path() / ("quorvane-durability-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "prefs.sqlite").string();

    // Kill after this many reported saves, then after this many more microseconds (mid-transaction too).
    const struct
    {
        int saves;
        int delayMicros;
    } points[] = {{1, 0}, {3, 300}, {8, 0}, {2, 1500}, {15, 50}, {5, 700}, {1, 100}, {20, 2000}, {4, 10}, {9, 400}};

    int lastSeen = 0;
    for (const auto& point : points)
    {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(fds[0]);
            SaveInALoop(path, fds[1]);
        }
        // The parent must drop its copy of the write end, or the draining loop below would never
        // reach end of file and would hang.
        close(fds[1]);
        int reported = 0;
        for (int i = 0; i < point.saves; ++i)
            if (!ReadReport(fds[0], reported))
            {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                FAIL() << "the writer stopped reporting";
            }
        if (point.delayMicros)
            usleep(static_cast<useconds_t>(point.delayMicros));
        // SIGKILL can't be caught, so the child gets no chance to finish or roll back its
        // transaction.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with " << status;
        // Reports written before the kill still count as completed saves.
        for (int round; read(fds[0], &round, sizeof round) == static_cast<ssize_t>(sizeof round);)
            reported = round;
        close(fds[0]);
        ASSERT_GT(reported, lastSeen);

        ASSERT_EQ(IntegrityCheck(path), "ok");
        // Closed at the end of each pass, so no SQLite connection is carried across the next fork.
        SqlitePrefsBackend reopened(path);
        ASSERT_TRUE(reopened.IsOpen());
        ASSERT_TRUE(reopened.MovedAsidePath().empty());
        auto entries = reopened.LoadAll();
        // The save after the last report may have completed too, but nothing is half-written.
        const int round = std::get<int>(entries.at("round"));
        // The kill may fall between a save and its report: after report 3, the file may hold round
        // 3 or 4.
        EXPECT_TRUE(round == reported || round == reported + 1) << round << " after report " << reported;
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(std::get<int>(entries.at("key" + std::to_string(k))), round);
        EXPECT_EQ(std::get<float>(entries.at("half")), static_cast<float>(round) * 0.5f);
        EXPECT_EQ(std::get<std::string>(entries.at("text")),
                  "round " + std::to_string(round) + std::string(static_cast<std::size_t>(round % 97), '.'));
        lastSeen = round;
    }
    fs::remove_all(folder);
}

} // namespace
