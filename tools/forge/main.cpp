// asset-forge: draws every picture of the asset manifest, copies the particle descriptions and
// synthesises the sounds into an output folder; optionally lays all pictures out on labelled
// contact sheets. Deterministic: the same manifest and forge give the same bytes.
// Depends on cairo (drawing, PNG), libjpeg (JPEG) and the manifest reader.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <optional>
#include <set>
#include <thread>

#include "../common/manifest.h"
#include "contact_sheet.h"
#include "fonts.h"
#include "gallery_sheet.h"
#include "pack.h"
#include "recipes.h"

#ifndef BW_ASSETS_SOURCE_DIR
#define BW_ASSETS_SOURCE_DIR "assets"
#endif

namespace fs = std::filesystem;
using bw::assets::Entry;
using bw::assets::FileType;

namespace {

struct Options {
    std::string manifest = std::string(BW_ASSETS_SOURCE_DIR) + "/manifest";
    std::string particles;  // default: <manifest dir>/particles
    std::string out;        // "" = assets/ next to this program (build/assets)
    std::string contactSheet;
    std::string stamp;
    bool clean = false;
    unsigned jobs = 0;  // 0: one thread per core
    std::vector<std::string> only;
};

void usage() {
    std::cout << "usage: asset-forge [--manifest FILE] [--particles DIR] [--out DIR] [--jobs N] [--clean]\n"
                 "                   [--stamp FILE] [--contact-sheet FILE.png] [--only NAME]...\n"
                 "Draws every picture of the manifest into DIR (default: assets/ next to this program, as\n"
                 "the build does), copies the particle descriptions and the fonts (with their licences)\n"
                 "and writes the sounds as WAV.\n"
                 "--contact-sheet also lays every picture out on labelled sheets FILE-1.png, FILE-2.png, ...\n"
                 "--clean removes generated-looking files in DIR that the manifest no longer names.\n"
                 "asset-forge --sheet FILE.png --columns N [--title TEXT] PICTURE.png... lays screenshots\n"
                 "out side by side, labelled (scripts/gallery).\n";
}

// The build writes the pack next to the programs: <build>/assets.
std::string defaultOutputFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return (exe.parent_path() / "assets").string();
}

// The options that take a value: what the value is, and the text field it goes to (null for
// --jobs and --only, which are read apart).
struct ValueOption {
    const char* name;
    const char* what;
    std::string Options::*field;
};
const ValueOption kValueOptions[] = {
    {"--manifest", "a file", &Options::manifest},
    {"--particles", "a folder", &Options::particles},
    {"--out", "a folder", &Options::out},
    {"--contact-sheet", "a file name", &Options::contactSheet},
    {"--stamp", "a file name", &Options::stamp},
    {"--jobs", "a number", nullptr},
    {"--only", "a file name", nullptr},
};

// Fills options from the command line. Returns the exit status when the program is to end
// here (help, or a bad option).
std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--clean") {
            options.clean = true;
            continue;
        }
        if (option == "-h" || option == "--help") {
            usage();
            return 0;
        }
        auto known = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                  [&](const ValueOption& v) { return option == v.name; });
        if (known == std::end(kValueOptions)) {
            std::cerr << "asset-forge: unknown option " << option << "\n";
            usage();
            return 2;
        }
        if (i + 1 >= argc) {
            std::cerr << "asset-forge: " << option << " needs " << known->what << "\n";
            return 2;
        }
        std::string value = argv[++i];
        if (known->field) options.*known->field = value;
        else if (option == "--jobs") options.jobs = unsigned(std::max(1, std::atoi(value.c_str())));
        else options.only.push_back(value);
    }
    if (options.particles.empty()) options.particles = (fs::path(options.manifest).parent_path() / "particles").string();
    if (options.out.empty()) options.out = defaultOutputFolder();
    // The pack is generated: writing it over the folder that holds the manifest
    // (the committed sources) would bury them, and --clean would then prune them.
    std::error_code same;
    if (fs::exists(options.out) && fs::equivalent(options.out, fs::path(options.manifest).parent_path(), same)) {
        std::cerr << "asset-forge: refusing to write the pack into " << options.out
                  << ", the folder of the manifest; give --out another folder\n";
        return 2;
    }
    return std::nullopt;
}

// Every entry must have a way to be made before anything is written.
bool everyEntryCanBeMade(const bw::assets::Manifest& manifest, const Options& options) {
    for (const Entry& entry : manifest.entries) {
        const std::string where = "asset-forge: " + options.manifest + ": line " + std::to_string(entry.line) + ": ";
        if (entry.type == FileType::Picture && !forge::recipes().count(entry.kind)) {
            std::cerr << where << "no recipe for kind '" << entry.kind << "' (" << entry.name << ")\n";
            return false;
        }
        if (entry.type == FileType::Sound &&
            (entry.kind != "sound" || !forge::knownSound(forge::arg(entry.args, 0)))) {
            std::cerr << where << "unknown sound recipe for " << entry.name << "\n";
            return false;
        }
        if (entry.type == FileType::Particles && !fs::exists(fs::path(options.particles) / entry.name)) {
            std::cerr << where << "particle description " << (fs::path(options.particles) / entry.name).string()
                      << " does not exist\n";
            return false;
        }
    }
    return true;
}

// The entries this run makes (fonts: copies), or only those named with --only.
std::vector<const Entry*> entriesToMake(const bw::assets::Manifest& manifest, const Options& options, bool fonts) {
    std::vector<const Entry*> entries;
    for (const Entry& entry : manifest.entries) {
        if ((entry.type == FileType::Font) != fonts) continue;
        if (!options.only.empty() &&
            std::find(options.only.begin(), options.only.end(), entry.name) == options.only.end())
            continue;
        entries.push_back(&entry);
    }
    return entries;
}

// Removes the files in the output folder that look generated but that the manifest no longer names.
void removeStaleFiles(const bw::assets::Manifest& manifest, const std::string& out) {
    std::set<std::string> keep;
    for (const Entry& entry : manifest.entries) keep.insert(bw::assets::forgeOutputName(entry));
    std::error_code ec;
    for (const auto& file : fs::directory_iterator(out, ec)) {
        std::string name = file.path().filename().string();
        bool ours = forge::hasSuffix(name, ".png") || forge::hasSuffix(name, ".jpg") ||
                    forge::hasSuffix(name, ".plist") || forge::hasSuffix(name, ".wav") ||
                    forge::hasSuffix(name, ".tmp");
        if (file.is_regular_file() && ours && !keep.count(name)) {
            fs::remove(file.path(), ec);
            std::cout << "asset-forge: removed stale " << name << "\n";
        }
    }
}

bool writeSheets(const std::string& file, std::vector<forge::Thumb>& thumbs) {
    std::vector<forge::Thumb> pictures;
    for (const forge::Thumb& thumb : thumbs)
        if (thumb.img) pictures.push_back(thumb);
    std::string error;
    bool ok = forge::writeContactSheets(file, pictures, error);
    for (forge::Thumb& thumb : pictures) cairo_surface_destroy(thumb.img);
    if (!ok) std::cerr << "asset-forge: " << error << "\n";
    return ok;
}

void report(const std::vector<const Entry*>& entries, const std::string& out, double seconds, unsigned threads) {
    std::error_code ec;
    uintmax_t bytes = 0;
    for (const Entry* entry : entries) bytes += fs::file_size(fs::path(out) / bw::assets::forgeOutputName(*entry), ec);
    std::printf("asset-forge: %zu files into %s (%.1f MB) in %.1f s with %u threads\n", entries.size(), out.c_str(),
                bytes / 1e6, seconds, threads);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--sheet") return forge::runGallerySheet(argc, argv);
    Options options;
    if (std::optional<int> status = parseOptions(argc, argv, options)) return *status;
    auto start = std::chrono::steady_clock::now();

    bw::assets::Manifest manifest;
    std::string error;
    if (!bw::assets::loadManifest(options.manifest, manifest, error)) {
        std::cerr << "asset-forge: " << error << "\n";
        return 1;
    }
    if (!everyEntryCanBeMade(manifest, options)) return 1;
    std::error_code ec;
    fs::create_directories(options.out, ec);
    if (ec) {
        std::cerr << "asset-forge: cannot create " << options.out << ": " << ec.message() << "\n";
        return 1;
    }

    std::vector<const Entry*> entries = entriesToMake(manifest, options, false);
    if (!forge::copyFonts(entriesToMake(manifest, options, true), options.out, error)) {
        std::cerr << "asset-forge: " << error << "\n";
        return 1;
    }
    unsigned threads = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    bool sheets = !options.contactSheet.empty();
    std::vector<forge::Thumb> thumbs;
    if (!forge::makePack(entries, {options.particles, options.out}, threads, sheets ? &thumbs : nullptr)) return 1;
    if (options.clean && options.only.empty()) removeStaleFiles(manifest, options.out);
    if (sheets && !writeSheets(options.contactSheet, thumbs)) return 1;

    report(entries, options.out, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
           threads);
    if (!options.stamp.empty()) std::ofstream(options.stamp, std::ios::trunc) << entries.size() << " files\n";
    // Let cairo and fontconfig free their caches, so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();
    return 0;
}
