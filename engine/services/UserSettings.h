// UserSettings: booleans by key, kept in one small file. Set changes memory
// only; flush writes the file atomically (a unique temporary file in the same
// folder, fsync, rename, fsync of the folder) while holding an advisory lock
// on "<file>.lock", and merges what another game saved meanwhile, so two
// games on one file never lose or empty it.
// Only a regular file is ever read, moved aside or replaced. An unreadable or
// damaged regular file yields defaults and one log line, and is moved aside,
// never silently overwritten. Anything else at the path (a folder, a device,
// a FIFO, a socket) is never opened for blocking, moved or written: one log
// line, defaults, and every flush refuses.
// A flush tries the lock once and never waits: while another program holds
// it, flush returns false and keeps the changes for the next flush (one log
// line until a flush gets through). Temporary files of games killed during a
// flush are removed at the next setFile, or at the first flush that gets the
// lock.
// Main thread only.
// Trace: `settings set KEY=0|1`, `settings flush`.
#pragma once
#include <map>
#include <string>

namespace eng {

class UserSettings {
public:
    static UserSettings& instance();
    // Chooses the file and loads it (main thread, before the game starts).
    void setFile(const std::string& path);
    const std::string& file() const { return path_; }
    bool getBool(const std::string& key, bool defaultValue = false) const;
    void setBool(const std::string& key, bool value);
    // True when the file was written and renamed into place.
    bool flush();

    // Milliseconds a start-up waits for the lock before it moves a damaged
    // file aside (it runs before the first frame); a flush never waits.
    static constexpr int kLockWaitMs = 5000;

private:
    void load();
    // Reads the file as it stands now, with the lock held: a bad file is
    // moved aside and a missing one stands for what this game knows. False
    // (and one log line) when the path is not a regular file or a bad file
    // cannot be moved aside.
    bool readCurrent(std::map<std::string, bool>& values);
    // The path is not a regular file: one log line, and no flush writes there.
    void refuse(const std::string& kind);
    // Removes "<file>.tmp-<pid>-<n>" files whose process has gone. Lock held.
    void removeStaleTemporaries();
    std::string path_;
    std::map<std::string, bool> values_;
    // Keys set since the last load or flush: what flush lays over the file.
    std::map<std::string, bool> changes_;
    // Set when the path is not a regular file, or a bad file could not be
    // moved aside: flush then refuses to write there.
    bool protectFile_ = false;
    bool cleanedUp_ = false;       // stale temporary files looked for since setFile
    bool lockBusyLogged_ = false;  // a flush found the lock held and said so
};

}  // namespace eng
