// FreeTypeFace: HarfBuzz places the glyphs in 26.6 fixed point; each glyph's
// ink box is its hinted bitmap at the floor of its pen position; the line's
// box covers every ink box, the pen's start and end, and the face's height.
// A glyph's advance and ink box are taken from its first load and kept: a
// damaged font's hinting program can change what later loads give, and a
// line must draw into exactly the box it measured.
#include "media/FreeTypeFace.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <hb-ft.h>
#include <hb.h>

namespace eng {

namespace {

int floorPixels(FT_Pos fixed) { return static_cast<int>((fixed & -64) / 64); }  // 26.6 to whole pixels, down
int ceilPixels(FT_Pos fixed) { return floorPixels(fixed + 63); }               // 26.6 to whole pixels, up

// HarfBuzz asks the face for advances through here, so they come from the
// face's kept metrics.
hb_position_t keptAdvance(hb_font_t*, void* face, hb_codepoint_t glyph, void*) {
    return static_cast<FreeTypeFace*>(face)->advance(glyph);
}

hb_font_funcs_t* keptAdvanceFuncs() {
    static hb_font_funcs_t* funcs = [] {
        hb_font_funcs_t* made = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(made, keptAdvance, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return made;
    }();
    return funcs;
}

}  // namespace

struct FreeTypeFace::Line {
    struct Glyph {
        FT_UInt index;
        FT_Pos x, y;  // pen position, 26.6, y down from the top of the line
    };
    std::vector<Glyph> glyphs;
    int width = 0, height = 0;    // pixels
    int originX = 0, originY = 0;  // pixels added to every glyph, so no ink falls left of or above the box
};

std::unique_ptr<FreeTypeFace> FreeTypeFace::open(FT_LibraryRec_* library, std::vector<uint8_t> bytes, int pixelSize,
                                                 std::string& error) {
    if (pixelSize < 1 || pixelSize > kMaxPixelSize) {
        error = "font size " + std::to_string(pixelSize) + " is out of range (1.." + std::to_string(kMaxPixelSize) + ")";
        return nullptr;
    }
    std::unique_ptr<FreeTypeFace> face(new FreeTypeFace());
    face->bytes_ = std::move(bytes);
    // FreeType reads the bytes in place for the life of the face.
    FT_Error failed = FT_New_Memory_Face(library, face->bytes_.data(), static_cast<FT_Long>(face->bytes_.size()), 0,
                                         &face->face_);
    if (failed) {
        face->face_ = nullptr;
        const char* reason = FT_Error_String(failed);  // null unless FreeType was built with its messages
        error = "not a font FreeType can read (" + (reason ? std::string(reason) : "error " + std::to_string(failed)) + ")";
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face->face_)) {
        error = "not a scalable font";
        return nullptr;
    }
    if (FT_Set_Char_Size(face->face_, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0)) {
        error = "font cannot be set to " + std::to_string(pixelSize) + " pixels";
        return nullptr;
    }
    FT_Fixed scale = face->face_->size->metrics.y_scale;
    face->ascent_ = ceilPixels(FT_MulFix(face->face_->ascender, scale));
    face->height_ = ceilPixels(FT_MulFix(face->face_->ascender - face->face_->descender, scale));
    // Everything but the advances from hb-ft; the advances from the kept metrics.
    hb_font_t* parent = hb_ft_font_create_referenced(face->face_);
    hb_ft_font_set_load_flags(parent, FT_LOAD_DEFAULT);
    face->shaper_ = hb_font_create_sub_font(parent);
    hb_font_destroy(parent);  // the sub-font holds it
    hb_font_set_funcs(face->shaper_, keptAdvanceFuncs(), face.get(), nullptr);
    return face;
}

FreeTypeFace::~FreeTypeFace() {
    if (shaper_) hb_font_destroy(shaper_);  // drops its reference to the face
    if (face_) FT_Done_Face(face_);
}

const FreeTypeFace::GlyphMetrics& FreeTypeFace::metrics(unsigned glyph) {
    auto it = metrics_.find(glyph);
    if (it != metrics_.end()) return it->second;
    GlyphMetrics m;
    FT_Fixed advance = 0;  // 16.16 pixels
    if (FT_Get_Advance(face_, glyph, FT_LOAD_DEFAULT, &advance) == 0) m.advance = static_cast<int>((advance + (1 << 9)) >> 10);
    // FreeType presets the bitmap's box on loading an outline, before anything
    // is rendered; a glyph of another kind would leave the last glyph's box.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT) == 0 &&
        (face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE || face_->glyph->format == FT_GLYPH_FORMAT_BITMAP)) {
        const FT_GlyphSlot slot = face_->glyph;
        m.loads = true;
        m.left = slot->bitmap_left;
        m.top = slot->bitmap_top;
        m.width = static_cast<int>(slot->bitmap.width);
        m.rows = static_cast<int>(slot->bitmap.rows);
    }
    return metrics_.emplace(glyph, m).first->second;
}

int FreeTypeFace::advance(unsigned glyph) { return metrics(glyph).advance; }

void FreeTypeFace::layOut(const std::string& text, Line& line) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper_, buffer, &kerning, 1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

    int minX = 0, maxX = 0, minY = 0, maxY = height_;
    FT_Pos penX = 0, penY = 0;
    for (unsigned i = 0; i < count; ++i) {
        Line::Glyph glyph{infos[i].codepoint, penX + positions[i].x_offset,
                          penY + static_cast<FT_Pos>(ascent_) * 64 - positions[i].y_offset};
        penX += positions[i].x_advance;
        penY += positions[i].y_advance;
        const GlyphMetrics& m = metrics(glyph.index);
        if (!m.loads) continue;
        int left = floorPixels(glyph.x) + m.left;
        int top = floorPixels(glyph.y) - m.top;
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + m.width);
        minY = std::min(minY, top);
        maxY = std::max(maxY, top + m.rows);
        line.glyphs.push_back(glyph);
    }
    hb_buffer_destroy(buffer);
    maxX = std::max(maxX, floorPixels(penX));  // a line of spaces is as wide as its advance
    line.width = maxX - minX;
    line.height = maxY - minY;
    line.originX = -minX;
    line.originY = -minY;
}

Size FreeTypeFace::measure(const std::string& text) {
    Line line;
    layOut(text, line);
    return Size(static_cast<float>(line.width), static_cast<float>(line.height));
}

bool FreeTypeFace::draw(const std::string& text, DecodedImage& image) {
    image = DecodedImage{};
    Line line;
    layOut(text, line);
    if (line.width <= 0 || line.height <= 0 || long{line.width} * line.height > ImageDecoder::kMaxPixels) return false;
    image.width = line.width;
    image.height = line.height;
    image.rgba.assign(static_cast<std::size_t>(line.width) * line.height * 4, 0);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    for (const Line::Glyph& glyph : line.glyphs) {
        if (FT_Load_Glyph(face_, glyph.index, FT_LOAD_DEFAULT) || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL)) {
            continue;
        }
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
        if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) continue;  // colour or LCD strikes: no coverage to take
        // Placed by the kept box; a bitmap that came out otherwise is cut to it.
        const GlyphMetrics& m = metrics(glyph.index);
        int left = line.originX + floorPixels(glyph.x) + m.left;
        int top = line.originY + floorPixels(glyph.y) - m.top;
        const int rows = std::min(static_cast<int>(bitmap.rows), m.rows);
        const int columns = std::min(static_cast<int>(bitmap.width), m.width);
        for (int row = 0; row < rows; ++row) {
            int y = top + row;
            if (y < 0 || y >= line.height) continue;
            const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            for (int column = 0; column < columns; ++column) {
                int x = left + column;
                if (x < 0 || x >= line.width) continue;
                uint8_t coverage = mono ? ((source[column / 8] >> (7 - column % 8)) & 1 ? 255 : 0) : source[column];
                uint8_t& alpha = image.rgba[(static_cast<std::size_t>(y) * line.width + x) * 4 + 3];
                alpha = std::max(alpha, coverage);  // overlapping glyphs keep the stronger edge
            }
        }
    }
    return true;
}

}  // namespace eng
