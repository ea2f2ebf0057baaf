// AssetPaths: where the binary finds its files. The generated pack sits in
// "assets" beside the binary; folders given with --assets are searched first.
#pragma once
#include <string>
#include <vector>

class AssetPaths {
public:
    // <folder of the running binary>/assets, or "assets" if the binary's path is unknown.
    static std::string packBesideBinary();
    // The asset folders in order, then the pack ("" = beside the binary).
    static std::vector<std::string> searchPaths(const std::vector<std::string>& assetDirs, const std::string& packDir);
    // $XDG_CONFIG_HOME/brindlewup/settings, else ~/.config/brindlewup/settings;
    // the folder is made if missing. "" when there is no home.
    static std::string defaultSettingsFile();
    // Makes a folder and its parents; true if it exists afterwards.
    static bool makeFolders(const std::string& path);
    // Why `path` cannot be searched as a folder ("no such folder", "not a
    // folder", ...), or "" when it can.
    static std::string folderProblem(const std::string& path);
    // Makes the folder if missing and writes and removes a probe file in it:
    // why a file cannot be written there, or "" when one can.
    static std::string writableFolderProblem(const std::string& path);
};
