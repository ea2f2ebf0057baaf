// User settings on real files: set, flush and read back in another process;
// damaged files; flushes cut short by killing the writer; a lock held by
// another program; temporary files left by killed games.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>

#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "LogCapture.h"
#include "TempDir.h"
#include "services/SettingsFile.h"
#include "services/UserSettings.h"

using eng::SettingsFile;
using eng::UserSettings;

namespace {

// Runs the probe and returns its standard output and exit status.
std::pair<std::string, int> runProbe(const std::vector<std::string>& args) {
    std::string command = BW_SETTINGS_PROBE;
    for (const std::string& a : args) command += " '" + a + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    int status = ::pclose(pipe);
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

class UserSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { UserSettings::instance().setFile(""); }
    TempDir dir;
    LogCapture log;
};

}  // namespace

TEST_F(UserSettingsTest, FlushedValueSurvivesIntoAnotherProcess) {
    const std::string file = dir.file("settings.txt");
    auto& settings = UserSettings::instance();
    settings.setFile(file);
    EXPECT_FALSE(settings.getBool("isAdColonyAdAvailable"));
    settings.setBool("isAdColonyAdAvailable", true);
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(runProbe({file, "get", "isAdColonyAdAvailable"}), std::make_pair(std::string("1\n"), 0));

    // And back: another process writes, this one reads it at the next load.
    EXPECT_EQ(runProbe({file, "set", "isAdColonyAdAvailable", "0"}).second, 0);
    settings.setFile(file);
    EXPECT_FALSE(settings.getBool("isAdColonyAdAvailable", true));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(UserSettingsTest, SetChangesMemoryOnlyUntilFlush) {
    const std::string file = dir.file("settings.txt");
    auto& settings = UserSettings::instance();
    settings.setFile(file);
    settings.setBool("a", true);
    EXPECT_TRUE(settings.getBool("a"));
    EXPECT_FALSE(TempDir::exists(file));
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(TempDir::read(file), "brindlewup-settings 1\na=1\nend\n");
    EXPECT_FALSE(TempDir::exists(file + ".tmp"));
    EXPECT_EQ(log.events, (std::vector<std::string>{"settings set a=1", "settings flush"}));
}

TEST_F(UserSettingsTest, MissingFileGivesDefaultsQuietly) {
    UserSettings::instance().setFile(dir.file("none.txt"));
    EXPECT_TRUE(UserSettings::instance().getBool("x", true));
    EXPECT_FALSE(UserSettings::instance().getBool("x"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(UserSettingsTest, DamagedFileGivesDefaultsOneLogLineAndIsKeptAside) {
    const std::string file = dir.file("settings.txt");
    const std::string damaged = "brindlewup-settings 1\nisAdColonyAdAvailable=1\n";  // no end line
    TempDir::write(file, damaged);

    auto& settings = UserSettings::instance();
    settings.setFile(file);
    EXPECT_FALSE(settings.getBool("isAdColonyAdAvailable"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("settings.txt.corrupt-1"), std::string::npos) << log.lines[0];
    EXPECT_EQ(TempDir::read(file + ".corrupt-1"), damaged);
    EXPECT_FALSE(TempDir::exists(file));

    // A new file is written next to the kept one; the next bad file gets the next name.
    settings.setBool("k", true);
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(TempDir::read(file + ".corrupt-1"), damaged);
    TempDir::write(file, "\x89PNG\r\n");
    settings.setFile(file);
    EXPECT_FALSE(settings.getBool("k"));
    EXPECT_EQ(TempDir::read(file + ".corrupt-2"), "\x89PNG\r\n");
    EXPECT_EQ(log.lines.size(), 2u);
}

// Whatever stands at the path that is not a regular file is left exactly as
// it is: not opened for blocking, not moved, not written; one log line.
TEST_F(UserSettingsTest, NonRegularPathIsNeverOpenedMovedOrWritten) {
    struct Case {
        const char* name;
        std::function<bool(const std::string& path)> make;  // false: cannot be made here
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0755) == 0; }},
        {"FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
        {"link to a device", [](const std::string& p) { return ::symlink("/dev/null", p.c_str()) == 0; }},
        // Needs root; the link above covers the device case otherwise.
        {"device node", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const std::string file = folder.file("settings");
        if (!c.make(file)) continue;
        struct stat before;
        ASSERT_EQ(::lstat(file.c_str(), &before), 0);
        log.lines.clear();

        // A blocking open of the FIFO would hang the load: it runs on a
        // thread, and a writer is opened to free it should it hang.
        std::atomic<bool> loaded{false};
        std::thread loader([&] {
            UserSettings::instance().setFile(file);
            loaded = true;
        });
        for (int ms = 0; ms < 5000 && !loaded; ms += 10) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(loaded) << "the load hung";
        if (!loaded) ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
        loader.join();

        auto& settings = UserSettings::instance();
        EXPECT_FALSE(settings.getBool("isAdColonyAdAvailable"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
        settings.setBool("isAdColonyAdAvailable", true);
        EXPECT_FALSE(settings.flush());

        struct stat after;
        ASSERT_EQ(::lstat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{"settings"});
        settings.setFile("");
    }
}

// Two games flushing one file while a third reads it: no reader ever sees an
// empty or damaged file, no start moves a good file aside, every save
// succeeds and neither game's key is lost.
TEST_F(UserSettingsTest, TwoWritersAndReadersNeverLoseOrEmptyTheFile) {
    const std::string file = dir.file("settings");
    constexpr int kRounds = 100;
    std::vector<pid_t> writers;
    for (const char* key : {"a", "b"}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::execl(BW_SETTINGS_PROBE, BW_SETTINGS_PROBE, file.c_str(), "hammer", key,
                    std::to_string(kRounds).c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        writers.push_back(child);
    }
    int reads = 0, bad = 0;
    std::string firstBad;
    std::vector<int> statuses;
    while (statuses.size() < writers.size()) {
        for (pid_t& w : writers) {
            int status = 0;
            if (w > 0 && ::waitpid(w, &status, WNOHANG) == w) {
                statuses.push_back(status);
                w = 0;
            }
        }
        if (TempDir::exists(file)) {
            SettingsFile::Result r = SettingsFile::parse(TempDir::read(file));
            ++reads;
            if (!r.ok && bad++ == 0) firstBad = r.error;
        }
        UserSettings::instance().setFile(file);  // a game starting up
    }
    for (int status : statuses) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    EXPECT_EQ(bad, 0) << "of " << reads << " reads; first: " << firstBad;
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    SettingsFile::Result last = SettingsFile::parse(TempDir::read(file));
    ASSERT_TRUE(last.ok) << last.error;
    const bool lastValue = ((kRounds - 1) & 1) != 0;
    EXPECT_EQ(last.values, (std::map<std::string, bool>{{"a", lastValue}, {"b", lastValue}}));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename();
        EXPECT_TRUE(name == "settings" || name == "settings.lock") << name;
    }
}

TEST_F(UserSettingsTest, RefusesUnsafeKeys) {
    auto& settings = UserSettings::instance();
    settings.setFile(dir.file("settings.txt"));
    settings.setBool("a\nb=1", true);
    EXPECT_FALSE(settings.getBool("a\nb=1"));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(UserSettingsTest, FlushWithoutFileOrIntoMissingFolderFails) {
    auto& settings = UserSettings::instance();
    settings.setFile("");
    EXPECT_FALSE(settings.flush());
    settings.setFile(dir.file("no/such/folder/settings.txt"));
    settings.setBool("a", true);
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.events, std::vector<std::string>{"settings set a=1"});
}

// A writer flushing two alternating states is killed at random moments; the
// file is always one complete state, never a mixture or a torn file.
TEST_F(UserSettingsTest, KilledFlushLeavesOldOrNewFile) {
    const std::string file = dir.file("settings.txt");
    {
        auto& settings = UserSettings::instance();
        settings.setFile(file);
        for (int k = 0; k < 200; ++k) settings.setBool("key" + std::to_string(k), false);
        ASSERT_TRUE(settings.flush());
        settings.setFile("");
    }
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int round = 0; round < 50; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::execl(BW_SETTINGS_PROBE, BW_SETTINGS_PROBE, file.c_str(), "churn", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::usleep(std::uniform_int_distribution<unsigned>(0, 30000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        SettingsFile::Result r = SettingsFile::parse(TempDir::read(file));
        ASSERT_TRUE(r.ok) << "round " << round << ": " << r.error;
        ASSERT_EQ(r.values.size(), 200u) << "round " << round;
        const bool first = r.values.begin()->second;
        for (const auto& [key, value] : r.values) ASSERT_EQ(value, first) << "round " << round << " " << key;
    }
}

// Another program holds the lock for a second. A flush does not wait for it:
// it fails at once, says so in one log line however often it is tried, and
// keeps the change, which the first flush after the release saves.
TEST_F(UserSettingsTest, FlushNeverWaitsForAHeldLockAndKeepsTheChanges) {
    const std::string file = dir.file("settings");
    auto& settings = UserSettings::instance();
    settings.setFile(file);
    std::atomic<bool> held{false};
    std::thread holder([&] {
        int fd = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return;
        held = true;
        std::this_thread::sleep_for(std::chrono::seconds(1));  // a waiting flush would outlast this
        ::close(fd);
    });
    while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    settings.setBool("a", true);
    EXPECT_FALSE(settings.flush());
    settings.setBool("b", true);
    EXPECT_FALSE(settings.flush());
    holder.join();
    EXPECT_FALSE(TempDir::exists(file));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("held by another program"), std::string::npos) << log.lines[0];

    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(TempDir::read(file), "brindlewup-settings 1\na=1\nb=1\nend\n");
    EXPECT_EQ(log.lines.size(), 1u);
}

// A game killed in the middle of a flush leaves its temporary file; the next
// start removes it, and nothing else. (Each churning game's own start already
// removes what the one before it left.)
TEST_F(UserSettingsTest, StartRemovesTemporaryFilesOfKilledGames) {
    const std::string file = dir.file("settings");
    // The folder's names, the temporary files apart.
    auto listing = [&](int& temporaries) {
        std::vector<std::string> names;
        temporaries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename();
            if (name.rfind("settings.tmp-", 0) == 0)
                ++temporaries;
            else
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    int leftBehind = 0;
    std::vector<std::string> before;
    for (int round = 0; round < 200 && leftBehind == 0; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execl(BW_SETTINGS_PROBE, BW_SETTINGS_PROBE, file.c_str(), "churn", fd.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // The kill falls a little after the writes begin, wherever the start
        // took (an emulated start is slow): each flush is a few milliseconds.
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (started) ::usleep(static_cast<useconds_t>(round * 397 % 5000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        before = listing(leftBehind);
    }
    ASSERT_GT(leftBehind, 0) << "no kill landed inside a write";

    UserSettings::instance().setFile(file);
    int remaining = 0;
    EXPECT_EQ(listing(remaining), before);
    EXPECT_EQ(remaining, 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("removed " + std::to_string(leftBehind) + " temporary file"), std::string::npos)
        << log.lines[0];
}

// Which names count as a stopped game's temporary file: only this file's,
// only of the exact pattern, only of a process that is gone (or this one).
TEST_F(UserSettingsTest, OnlyTemporaryFilesOfGoneProcessesAreRemoved) {
    pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    pid_t alive = ::fork();
    ASSERT_GE(alive, 0);
    if (alive == 0) {
        ::pause();
        ::_exit(0);
    }
    const std::string g = std::to_string(gone), a = std::to_string(alive), me = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"settings.tmp-" + g + "-0", true},
        {"settings.tmp-" + g + "-4294967295", true},
        {"settings.tmp-" + me + "-7", true},  // this process is not flushing
        {"settings.tmp-" + a + "-0", false},  // a live game may be writing it
        {"settings.tmp-" + g, false},
        {"settings.tmp-" + g + "-", false},
        {"settings.tmp-" + g + "-1.bak", false},
        {"settings.tmp--" + g + "-1", false},
        {"settings.tmp-0-1", false},
        {"settings.tmp-99999999999-1", false},
        {"settings.tmp-x-1", false},
        {"other.tmp-" + g + "-0", false},
        {"settings.corrupt-1", false},
    };
    const std::string file = dir.file("settings");
    for (const Case& c : cases) TempDir::write(dir.file(c.name), "x");
    ASSERT_EQ(::mkdir(dir.file("settings.tmp-" + g + "-9").c_str(), 0755), 0);  // not a file: kept

    UserSettings::instance().setFile(file);
    for (const Case& c : cases) EXPECT_EQ(TempDir::exists(dir.file(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(TempDir::exists(dir.file("settings.tmp-" + g + "-9")));
    EXPECT_EQ(log.lines.size(), 1u);
    ::kill(alive, SIGKILL);
    ::waitpid(alive, nullptr, 0);
}

// While another program holds the lock a start removes nothing (it may be
// that program's file) and does not wait; the first flush that gets the
// lock removes them.
TEST_F(UserSettingsTest, HeldLockPutsTheCleanUpOffToTheFirstFlush) {
    pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string file = dir.file("settings");
    const std::string stale = dir.file("settings.tmp-" + std::to_string(gone) + "-0");
    TempDir::write(stale, "x");
    int fd = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    auto& settings = UserSettings::instance();
    settings.setFile(file);
    EXPECT_TRUE(TempDir::exists(stale));
    settings.setBool("a", true);
    EXPECT_FALSE(settings.flush());
    EXPECT_TRUE(TempDir::exists(stale));
    ::close(fd);
    ASSERT_TRUE(settings.flush());
    EXPECT_FALSE(TempDir::exists(stale));
}
