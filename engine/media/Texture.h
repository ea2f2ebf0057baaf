// Texture: a picture known by file name, with its size in pixels. The engine
// never decodes: it reads the size from the file's header. The renderer back
// end decodes and uploads on first use and keys its GPU copy on id().
// A missing or unreadable picture is a placeholder texture (64 x 64, magenta).
// Label textures carry the text, font and size instead of a file.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "services/Ref.h"

namespace eng {

class Texture : public Ref {
public:
    enum class Kind { Image, Placeholder, Text };

    static Texture* createImage(const std::string& name, const std::string& path, int width, int height);
    // A picture held in memory (e.g. embedded in a particle file); path() is "".
    static Texture* createImageData(const std::string& name, std::vector<uint8_t> bytes, int width, int height);
    static Texture* createPlaceholder(const std::string& name);
    static Texture* createText(const std::string& text, const std::string& fontPath, float fontSize,
                               int width, int height);

    static constexpr int kPlaceholderSize = 64;  // pixels

    Kind kind() const { return kind_; }
    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }      // file name as asked for
    const std::string& path() const { return path_; }      // resolved path ("" for placeholder/text)
    const std::string& text() const { return text_; }      // Text only
    const std::string& fontPath() const { return path_; }  // Text only
    float fontSize() const { return fontSize_; }
    const std::vector<uint8_t>& data() const { return data_; }  // createImageData only
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

    // The renderer frees its GPU copy when a texture goes away.
    using DestroyHook = std::function<void(uint64_t id)>;
    static void setDestroyHook(DestroyHook hook);

private:
    Texture() = default;
    ~Texture() override;
    Kind kind_ = Kind::Image;
    uint64_t id_ = 0;
    std::string name_, path_, text_;
    std::vector<uint8_t> data_;
    float fontSize_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace eng
