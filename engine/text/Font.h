#pragma once
// Font: glyphs rasterised by FreeType into one shared atlas texture, with fallback faces for the scripts the
// primary face lacks.
//
// Default() is the game's font: DejaVu Sans (Latin, Cyrillic and more) with WenQuanYi Micro Hei (Chinese) as its
// fallback, loaded from where Debian's fonts-dejavu-core and fonts-wqy-microhei put them. A character is drawn
// from the first face that has it; one that no face has is drawn as the primary face's missing-glyph box. Missing
// font files leave the font without those faces (with one warning each); a font without faces draws nothing.
//
// Glyphs are rasterised per pixel size on first use into the atlas (coverage in every channel, white), packed in
// rows; when the atlas is full it is cleared and refilled with what the frame asks for, so texts rebuilt each frame
// always find their glyphs. atlasVersion() changes whenever glyphs move, so layouts made earlier must be rebuilt.
//
// Thread: the main thread only.

#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "engine/core/math/Rect.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// One glyph at one pixel size: where it sits in the atlas and how it stands on the baseline, in pixels.
struct GlyphInfo {
    // Atlas rectangle in texture coordinates (0 .. 1, y up); zero size for blanks.
    Rect uv;
    // Offset of the bitmap's top-left corner from the pen position (x right, y up), and its size.
    float left = 0.0F;
    float top = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
    float advance = 0.0F;
};

class Font final : public Object {
public:
    BRINDLE_OBJECT(Font)

    static constexpr int kAtlasSize = 1024;

    // A font over the given files (a .ttf or .ttc; the first face of each), in fallback order.
    explicit Font(const std::vector<std::string>& files, std::string name = "");
    ~Font() override;

    static std::shared_ptr<Font> Default();

    // The glyph of a Unicode code point at a pixel size (1 .. 256); nullptr when the font has no faces.
    const GlyphInfo* Glyph(char32_t codePoint, int pixelSize);
    // Whether some face has the character.
    bool HasCharacter(char32_t codePoint);
    // The distance between baselines and the height above the baseline at a pixel size.
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);
    int faceCount() const noexcept;

    // The atlas texture; Flush() copies glyphs rasterised since the last flush into it.
    const std::shared_ptr<Texture2D>& atlas() const noexcept { return atlas_; }
    void Flush();
    std::uint32_t atlasVersion() const noexcept { return atlasVersion_; }

private:
    struct Faces;
    void ClearAtlas();
    bool Place(int width, int height, int& x, int& y);

    std::unique_ptr<Faces> faces_;
    std::shared_ptr<Texture2D> atlas_;
    std::vector<Color32> pixels_;
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs_;
    int penX_ = 1;
    int penY_ = 1;
    int rowHeight_ = 0;
    std::uint32_t atlasVersion_ = 0;
    bool atlasDirty_ = false;
};
BRINDLE_TYPE(Font, "Engine", "Font");

} // namespace Engine
