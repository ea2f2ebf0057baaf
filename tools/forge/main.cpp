// asset-forge: draws every picture of the asset manifest, copies the particle descriptions and
// synthesises the sounds into an output folder; optionally lays all pictures out on labelled
// contact sheets. Deterministic: the same manifest and forge give the same bytes.
// Depends on cairo (drawing, PNG), libjpeg (JPEG) and the manifest reader.
#include "../common/manifest.h"
#include "recipes.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#ifndef BW_ASSETS_SOURCE_DIR
#define BW_ASSETS_SOURCE_DIR "assets"
#endif

namespace fs = std::filesystem;
using bw::assets::Entry;
using bw::assets::FileType;

namespace {
// The build writes the pack next to the programs: <build>/assets.
std::string defaultOutputFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return (exe.parent_path() / "assets").string();
}
}  // namespace

namespace forge {

const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = [] {
        std::map<std::string, Recipe> m;
        registerScenes(m);
        registerAnimals(m);
        registerWard(m);
        registerDentist(m);
        registerDentistRoom(m);
        registerStomach(m);
        return m;
    }();
    return table;
}

const std::string& arg(const Args& a, size_t i) {
    static const std::string empty;
    return i < a.size() ? a[i] : empty;
}

int argi(const Args& a, size_t i, int fallback) {
    if (i >= a.size()) return fallback;
    try {
        return std::stoi(a[i]);
    } catch (...) {
        return fallback;
    }
}

}  // namespace forge

namespace {

struct Options {
    std::string manifest = std::string(BW_ASSETS_SOURCE_DIR) + "/manifest";
    std::string particles;  // default: <manifest dir>/particles
    std::string out;  // "" = assets/ next to this program (build/assets)
    std::string contactSheet;
    std::string stamp;
    bool clean = false;
    unsigned jobs = 0;
    std::vector<std::string> only;
};

void usage() {
    std::cout << "usage: asset-forge [--manifest FILE] [--particles DIR] [--out DIR] [--jobs N] [--clean]\n"
                 "                   [--stamp FILE] [--contact-sheet FILE.png] [--only NAME]...\n"
                 "Draws every picture of the manifest into DIR (default: assets/ next to this program, as\n"
                 "the build does), copies the particle descriptions and writes the sounds as WAV.\n"
                 "--contact-sheet also lays every picture out on labelled sheets FILE-1.png, FILE-2.png, ...\n"
                 "--clean removes generated-looking files in DIR that the manifest no longer names.\n";
}

bool writeJpeg(cairo_surface_t* s, const std::string& path, std::string& error) {
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 88, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint32_t* px = reinterpret_cast<const uint32_t*>(data + cinfo.next_scanline * stride);
        for (int x = 0; x < w; ++x) {
            row[x * 3 + 0] = (px[x] >> 16) & 255;
            row[x * 3 + 1] = (px[x] >> 8) & 255;
            row[x * 3 + 2] = px[x] & 255;
        }
        JSAMPROW rp = row.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
    return true;
}

bool endsWith(const std::string& s, const std::string& e) {
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// Draws one picture entry into a new surface (caller destroys it). Null on an unknown kind.
cairo_surface_t* drawPicture(const Entry& e, std::string& error) {
    auto it = forge::recipes().find(e.kind);
    if (it == forge::recipes().end()) {
        error = "line " + std::to_string(e.line) + ": no recipe for kind '" + e.kind + "' (" + e.name + ")";
        return nullptr;
    }
    bool jpg = endsWith(e.name, ".jpg");
    cairo_surface_t* s = cairo_image_surface_create(jpg ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, e.width, e.height);
    cairo_t* cr = cairo_create(s);
    if (jpg) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    forge::Pic pic{cr, e.width, e.height, std::max(2.0, std::min(e.width, e.height) / 28.0)};
    pic.lw = std::min(pic.lw, 7.0);
    it->second(pic, e.args);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

struct Thumb {
    std::string label;
    int w = 0, h = 0;
    cairo_surface_t* img = nullptr;  // at most kCell x kCell
};

constexpr int kCell = 200;  // thumbnail box, pixels
constexpr int kCols = 6, kRows = 5;

cairo_surface_t* makeThumb(cairo_surface_t* src) {
    int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    double k = std::min(1.0, std::min(double(kCell) / w, double(kCell) / h));
    int tw = std::max(1, int(std::lround(w * k))), th = std::max(1, int(std::lround(h * k)));
    cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
    cairo_t* cr = cairo_create(t);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return t;
}

bool writeContactSheets(const std::string& file, const std::vector<Thumb>& thumbs, std::string& error) {
    const int cw = kCell + 20, ch = kCell + 44;
    std::string base = endsWith(file, ".png") ? file.substr(0, file.size() - 4) : file;
    size_t per = kCols * kRows;
    size_t sheets = (thumbs.size() + per - 1) / per;
    for (size_t sIdx = 0; sIdx < sheets; ++sIdx) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCols * cw, kRows * ch + 30);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
        cairo_paint(cr);
        forge::text(cr, kCols * cw / 2.0, 15, 14,
                    "Brindlewup asset pack - sheet " + std::to_string(sIdx + 1) + " of " + std::to_string(sheets),
                    forge::kInk);
        for (size_t i = sIdx * per; i < std::min(thumbs.size(), (sIdx + 1) * per); ++i) {
            const Thumb& t = thumbs[i];
            int slot = int(i - sIdx * per);
            double x0 = (slot % kCols) * cw + 10, y0 = (slot / kCols) * ch + 30;
            // checkerboard shows what is see-through
            for (int yy = 0; yy < kCell; yy += 10)
                for (int xx = 0; xx < kCell; xx += 10) {
                    bool dark = ((xx + yy) / 10) % 2;
                    cairo_set_source_rgb(cr, dark ? 0.78 : 0.88, dark ? 0.78 : 0.88, dark ? 0.80 : 0.90);
                    cairo_rectangle(cr, x0 + xx, y0 + yy, 10, 10);
                    cairo_fill(cr);
                }
            int tw = cairo_image_surface_get_width(t.img), th = cairo_image_surface_get_height(t.img);
            cairo_set_source_surface(cr, t.img, x0 + (kCell - tw) / 2.0, y0 + (kCell - th) / 2.0);
            cairo_paint(cr);
            std::string name = t.label;
            if (name.size() > 30) name = name.substr(0, 14) + "..." + name.substr(name.size() - 13);
            forge::text(cr, x0 + kCell / 2.0, y0 + kCell + 10, 11, name, forge::kInk);
            forge::text(cr, x0 + kCell / 2.0, y0 + kCell + 25, 10, std::to_string(t.w) + " x " + std::to_string(t.h),
                        forge::rgb255(90, 90, 110));
        }
        cairo_destroy(cr);
        std::string path = base + "-" + std::to_string(sIdx + 1) + ".png";
        if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
            error = "cannot write " + path;
            cairo_surface_destroy(s);
            return false;
        }
        cairo_surface_destroy(s);
        std::cout << "contact sheet " << path << "\n";
    }
    return true;
}

bool copyFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        error = "cannot read " + from.string();
        return false;
    }
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    if (!out) {
        error = "cannot write " + to.string();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto need = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "asset-forge: " << a << " needs " << what << "\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--manifest") o.manifest = need("a file");
        else if (a == "--particles") o.particles = need("a folder");
        else if (a == "--out") o.out = need("a folder");
        else if (a == "--contact-sheet") o.contactSheet = need("a file name");
        else if (a == "--stamp") o.stamp = need("a file name");
        else if (a == "--jobs") o.jobs = unsigned(std::max(1, std::atoi(need("a number").c_str())));
        else if (a == "--only") o.only.push_back(need("a file name"));
        else if (a == "--clean") o.clean = true;
        else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else {
            std::cerr << "asset-forge: unknown option " << a << "\n";
            usage();
            return 2;
        }
    }
    if (o.particles.empty()) o.particles = (fs::path(o.manifest).parent_path() / "particles").string();
    if (o.out.empty()) o.out = defaultOutputFolder();
    // The pack is generated: writing it over the folder that holds the manifest
    // (the committed sources) would bury them, and --clean would then prune them.
    std::error_code same;
    if (fs::exists(o.out) && fs::equivalent(o.out, fs::path(o.manifest).parent_path(), same)) {
        std::cerr << "asset-forge: refusing to write the pack into " << o.out
                  << ", the folder of the manifest; give --out another folder\n";
        return 2;
    }

    auto t0 = std::chrono::steady_clock::now();
    bw::assets::Manifest m;
    std::string error;
    if (!bw::assets::loadManifest(o.manifest, m, error)) {
        std::cerr << "asset-forge: " << error << "\n";
        return 1;
    }
    // Check every entry has a way to be made before writing anything.
    for (const Entry& e : m.entries) {
        if (e.type == FileType::Picture && !forge::recipes().count(e.kind)) {
            std::cerr << "asset-forge: " << o.manifest << ": line " << e.line << ": no recipe for kind '" << e.kind
                      << "' (" << e.name << ")\n";
            return 1;
        }
        if (e.type == FileType::Sound && (e.kind != "sound" || !forge::knownSound(forge::arg(e.args, 0)))) {
            std::cerr << "asset-forge: " << o.manifest << ": line " << e.line << ": unknown sound recipe for "
                      << e.name << "\n";
            return 1;
        }
        if (e.type == FileType::Particles && !fs::exists(fs::path(o.particles) / e.name)) {
            std::cerr << "asset-forge: " << o.manifest << ": line " << e.line << ": particle description "
                      << (fs::path(o.particles) / e.name).string() << " does not exist\n";
            return 1;
        }
    }
    std::error_code ec;
    fs::create_directories(o.out, ec);
    if (ec) {
        std::cerr << "asset-forge: cannot create " << o.out << ": " << ec.message() << "\n";
        return 1;
    }

    std::vector<const Entry*> todo;
    for (const Entry& e : m.entries) {
        if (e.type == FileType::Font) continue;
        if (!o.only.empty() && std::find(o.only.begin(), o.only.end(), e.name) == o.only.end()) continue;
        todo.push_back(&e);
    }
    bool sheets = !o.contactSheet.empty();
    std::vector<Thumb> thumbs(todo.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errMutex;
    auto worker = [&] {
        for (;;) {
            size_t i = next++;
            if (i >= todo.size() || failed) return;
            const Entry& e = *todo[i];
            std::string err;
            fs::path outPath = fs::path(o.out) / bw::assets::forgeOutputName(e);
            fs::path tmp = outPath;
            tmp += ".tmp";
            bool ok = true;
            if (e.type == FileType::Picture) {
                cairo_surface_t* s = drawPicture(e, err);
                if (!s) ok = false;
                else {
                    if (endsWith(e.name, ".jpg")) ok = writeJpeg(s, tmp.string(), err);
                    else if (cairo_surface_write_to_png(s, tmp.string().c_str()) != CAIRO_STATUS_SUCCESS) {
                        ok = false;
                        err = "cannot write " + tmp.string();
                    }
                    if (sheets) thumbs[i] = {e.name, e.width, e.height, makeThumb(s)};
                    cairo_surface_destroy(s);
                }
            } else if (e.type == FileType::Sound) {
                ok = forge::writeSound(forge::arg(e.args, 0), tmp.string(), err);
            } else if (e.type == FileType::Particles) {
                ok = copyFile(fs::path(o.particles) / e.name, tmp, err);
            }
            if (ok) {
                std::error_code rec;
                fs::rename(tmp, outPath, rec);
                if (rec) {
                    ok = false;
                    err = "cannot rename " + tmp.string() + ": " + rec.message();
                }
            }
            if (!ok) {
                std::lock_guard<std::mutex> lock(errMutex);
                std::cerr << "asset-forge: " << e.name << ": " << err << "\n";
                failed = true;
            }
        }
    };
    unsigned n = o.jobs ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < n; ++k) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    if (failed) return 1;

    if (o.clean && o.only.empty()) {
        std::set<std::string> keep;
        for (const Entry& e : m.entries) keep.insert(bw::assets::forgeOutputName(e));
        for (const auto& d : fs::directory_iterator(o.out, ec)) {
            std::string name = d.path().filename().string();
            bool ours = endsWith(name, ".png") || endsWith(name, ".jpg") || endsWith(name, ".plist") ||
                        endsWith(name, ".wav") || endsWith(name, ".tmp");
            if (d.is_regular_file() && ours && !keep.count(name)) {
                fs::remove(d.path(), ec);
                std::cout << "asset-forge: removed stale " << name << "\n";
            }
        }
    }

    if (sheets) {
        std::vector<Thumb> pics;
        for (auto& t : thumbs)
            if (t.img) pics.push_back(t);
        bool ok = writeContactSheets(o.contactSheet, pics, error);
        for (auto& t : pics) cairo_surface_destroy(t.img);
        if (!ok) {
            std::cerr << "asset-forge: " << error << "\n";
            return 1;
        }
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    uintmax_t bytes = 0;
    for (const Entry* e : todo) bytes += fs::file_size(fs::path(o.out) / bw::assets::forgeOutputName(*e), ec);
    std::printf("asset-forge: %zu files into %s (%.1f MB) in %.1f s with %u threads\n", todo.size(), o.out.c_str(),
                bytes / 1e6, secs, n);
    if (!o.stamp.empty()) {
        std::ofstream st(o.stamp, std::ios::trunc);
        st << todo.size() << " files\n";
    }
    // Let cairo and fontconfig free their caches, so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();
    return 0;
}
