// UserSettings: booleans by key, kept in one small file. Set changes memory
// only; flush writes the file atomically (temporary file, fsync, rename, fsync
// of the folder). An unreadable file yields defaults and one log line, and is
// moved aside, never silently overwritten.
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

private:
    void load();
    std::string path_;
    std::map<std::string, bool> values_;
    // Set when a bad file could not be moved aside: flush then refuses to
    // write over it.
    bool protectFile_ = false;
};

}  // namespace eng
