// AssetPaths: /proc/self/exe, the XDG config folder and mkdir -p.
#include "AssetPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

std::string AssetPaths::packBesideBinary() {
    char path[4096];
    // readlink does not terminate the string, so its returned length bounds the copy below.
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    // The fallback is relative, so it is looked up from the current working directory.
    if (n <= 0) return "assets";
    std::string exe(path, static_cast<std::size_t>(n));
    std::size_t slash = exe.rfind('/');
    // A binary at /opt/game/play gives /opt/game/assets.
    return slash == std::string::npos ? "assets" : exe.substr(0, slash) + "/assets";
}

std::vector<std::string> AssetPaths::searchPaths(const std::vector<std::string>& assetDirs,
                                                 const std::string& packDir) {
    std::vector<std::string> paths = assetDirs;
    paths.push_back(packDir.empty() ? packBesideBinary() : packDir);
    return paths;
}

bool AssetPaths::makeFolders(const std::string& path) {
    if (path.empty()) return false;
    // Cuts the path at each slash and at its end, parents first: "/a/b" makes "/a", then "/a/b".
    // Starting at 1 keeps a leading slash from producing an empty part.
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        // An existing entry is accepted here even if it is a plain file; the stat after the loop
        // settles whether the full path is a folder.
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string AssetPaths::defaultSettingsFile() {
    std::string folder;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Only absolute values count. A relative XDG_CONFIG_HOME is passed over and HOME is tried
    // next.
    if (xdg && xdg[0] == '/') folder = std::string(xdg) + "/brindlewup";
    else if (home && home[0] == '/') folder = std::string(home) + "/.config/brindlewup";
    else return "";
    // The result is not checked, so the path is returned even when the folder could not be made.
    makeFolders(folder);
    return folder + "/settings";
}

std::string AssetPaths::folderProblem(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? "no such folder" : std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "not a folder";
    // Reading permits listing the folder; the execute bit is what permits opening files inside it.
    if (::access(path.c_str(), R_OK | X_OK) != 0) return std::string("cannot be read: ") + std::strerror(errno);
    return "";
}

std::string AssetPaths::writableFolderProblem(const std::string& path) {
    if (!makeFolders(path)) {
        struct stat st;
        if (::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return "not a folder";
        return std::string("cannot be made: ") + std::strerror(errno);
    }
    // Permission bits do not tell (root, read-only mounts): a real file does.
    std::string probe = path + "/.brindlewup-probe-XXXXXX";
    // mkstemp writes the unique name back into probe, so the unlink below removes exactly the file
    // created here.
    int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::string("cannot be written: ") + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    // Reached only after a file was really created, and that file is closed and unlinked first.
    return "";
}
