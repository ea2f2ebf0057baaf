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
};
