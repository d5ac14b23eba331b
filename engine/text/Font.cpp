/*
 * Rasterises glyphs on demand and packs them into one texture. Glyph looks in the cache first; on
 * a miss it picks a face, renders with FreeType, asks Place for a free spot and writes the
 * coverage into pixels_, a CPU copy of the atlas. Flush must run before drawing, since only it
 * moves that copy into the texture. ClearAtlas resets cache, packing position and pixels together
 * and raises the version, which tells callers that texture coordinates they hold are stale.
 */
#include "engine/text/Font.h"

#include "engine/core/Debug.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace Engine {

// Keeps the FreeType handles out of the header. Entry i of sizes belongs to entry i of faces, so
// the two grow together.
struct Font::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    // The face and the pixel size last set on it, so sizes are switched only when they change.
    std::vector<int> sizes;
};

namespace {

constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Packs both values into one cache key, the size in the upper 32 bits and the code point in the
// lower: size 16 and U+0041 give 0x1000000041.
std::uint64_t Key(char32_t codePoint, int pixelSize) {
    return (static_cast<std::uint64_t>(pixelSize) << 32U) | static_cast<std::uint64_t>(codePoint);
}

} // namespace

Font::Font(const std::vector<std::string>& files, std::string name)
    : Object(std::move(name)), faces_(std::make_unique<Faces>()),
      atlas_(std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, "Font Atlas")) {
    atlas_->SetWrapMode(TextureWrapMode::Clamp);
    // The texture is blanked before FreeType starts, so the early return below still leaves a
    // valid empty atlas.
    ClearAtlas();
    Flush();
    if (FT_Init_FreeType(&faces_->library) != 0) {
        Debug::LogError("FreeType cannot start: texts draw nothing.");
        faces_->library = nullptr;
        return;
    }
    for (const std::string& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(faces_->library, file.c_str(), 0, &face) != 0) {
            Debug::LogWarning("Font file '" + file + "' cannot be read; its characters are missing.");
            continue;
        }
        faces_->faces.push_back(face);
        // Size 0 matches no size that Glyph asks for (1 or more), so the first glyph of a face
        // sets its size.
        faces_->sizes.push_back(0);
    }
}

// Faces go before the library, because FT_Done_FreeType destroys the faces still open in it and
// their handles would then dangle.
Font::~Font() {
    if (faces_->library != nullptr) {
        for (FT_Face face : faces_->faces) {
            FT_Done_Face(face);
        }
        FT_Done_FreeType(faces_->library);
    }
}

std::shared_ptr<Font> Font::Default() {
    static const std::shared_ptr<Font> font =
        std::make_shared<Font>(std::vector<std::string>{kDejaVuSans, kMicroHei}, "DejaVu Sans");
    return font;
}

int Font::faceCount() const noexcept {
    return static_cast<int>(faces_->faces.size());
}

// Empties the glyph cache, so pointers returned by Glyph before this call no longer point at
// anything. The pen starts at 1 to leave an empty texel along the atlas edge.
void Font::ClearAtlas() {
    pixels_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, Color32(0, 0, 0, 0));
    atlasDirty_ = true;
    glyphs_.clear();
    penX_ = 1;
    penY_ = 1;
    rowHeight_ = 0;
    ++atlasVersion_;
}

void Font::Flush() {
    if (atlasDirty_) {
        atlas_->SetPixels32(pixels_);
        atlas_->Apply();
        atlasDirty_ = false;
    }
}

// Finds room for a bitmap by filling rows from left to right, each as tall as its tallest glyph.
// One empty texel separates neighbours, so filtering does not bleed one into the next. False means
// that the bitmap is too large for any atlas or that the rows are used up.
bool Font::Place(int width, int height, int& x, int& y) {
    if (width + 2 > kAtlasSize || height + 2 > kAtlasSize) {
        return false;
    }
    // A 30 wide glyph at pen 1000 would need 1031 of 1024 texels, so it opens a new row; after a
    // row 20 high at y 1, that row starts at y 22.
    if (penX_ + width + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + height + 1 > kAtlasSize) {
        return false;
    }
    x = penX_;
    y = penY_;
    penX_ += width + 1;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

bool Font::HasCharacter(char32_t codePoint) {
    return std::any_of(faces_->faces.begin(), faces_->faces.end(),
                       [codePoint](FT_Face face) { return FT_Get_Char_Index(face, codePoint) != 0; });
}

float Font::LineHeight(int pixelSize) {
    if (faces_->faces.empty()) {
        return static_cast<float>(pixelSize);
    }
    FT_Face face = faces_->faces.front();
    // The metrics read below belong to the face's current size, so it is set first. Width 0 means
    // the same as the height. FreeType gives these metrics in 1/64 pixel, hence the division.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::clamp(pixelSize, 1, 256)));
    faces_->sizes.front() = pixelSize;
    return static_cast<float>(face->size->metrics.height) / 64.0F;
}

float Font::Ascender(int pixelSize) {
    if (faces_->faces.empty()) {
        return static_cast<float>(pixelSize);
    }
    FT_Face face = faces_->faces.front();
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::clamp(pixelSize, 1, 256)));
    faces_->sizes.front() = pixelSize;
    return static_cast<float>(face->size->metrics.ascender) / 64.0F;
}

// The pointer stays valid while other glyphs are added, since an unordered_map does not move its
// elements, but not past a restart of the atlas.
const GlyphInfo* Font::Glyph(char32_t codePoint, int pixelSize) {
    if (faces_->faces.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 256);
    const std::uint64_t key = Key(codePoint, pixelSize);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return &found->second;
    }
    // When no face has the character, both values stay 0: glyph 0 of the first face, its
    // missing-glyph box.
    std::size_t faceIndex = 0;
    FT_UInt glyphIndex = 0;
    for (std::size_t index = 0; index < faces_->faces.size(); ++index) {
        glyphIndex = FT_Get_Char_Index(faces_->faces[index], codePoint);
        if (glyphIndex != 0) {
            faceIndex = index;
            break;
        }
    }
    FT_Face face = faces_->faces[faceIndex];
    if (faces_->sizes[faceIndex] != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        faces_->sizes[faceIndex] = pixelSize;
    }
    GlyphInfo info;
    // A glyph that fails to load is still cached, with zero size and advance, so it is not tried
    // again until the atlas restarts.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        info.advance = static_cast<float>(slot->advance.x) / 64.0F;
        info.left = static_cast<float>(slot->bitmap_left);
        info.top = static_cast<float>(slot->bitmap_top);
        const auto width = static_cast<int>(bitmap.width);
        const auto height = static_cast<int>(bitmap.rows);
        int x = 0;
        int y = 0;
        if (width > 0 && height > 0) {
            if (!Place(width, height, x, y)) {
                // The atlas is full: start it again; glyphs placed before are gone, and texts rebuild theirs.
                ClearAtlas();
                if (!Place(width, height, x, y)) {
                    return nullptr;
                }
            }
            // Bitmap rows run downwards; the atlas's rows run upwards, so the glyph's top row is its highest.
            // Coverage goes into every channel: the text shader reads it from red.
            for (int row = 0; row < height; ++row) {
                // Rows are stepped by pitch, since a bitmap row in memory may be longer than its
                // visible width.
                const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                for (int column = 0; column < width; ++column) {
                    const std::uint8_t coverage = line[column];
                    pixels_[static_cast<std::size_t>(y + height - 1 - row) * kAtlasSize +
                            static_cast<std::size_t>(x + column)] = Color32(coverage, coverage, coverage, coverage);
                }
            }
            atlasDirty_ = true;
            const float size = kAtlasSize;
            info.uv = Rect(static_cast<float>(x) / size, static_cast<float>(y) / size, static_cast<float>(width) / size,
                           static_cast<float>(height) / size);
            info.width = static_cast<float>(width);
            info.height = static_cast<float>(height);
        }
    }
    // Inserted only now, after a possible ClearAtlas above, which would have wiped the entry.
    return &glyphs_.emplace(key, info).first->second;
}

} // namespace Engine
