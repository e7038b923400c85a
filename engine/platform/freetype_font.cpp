/*
 * Turns text into placed glyph images, with FreeType drawing them into a shared atlas and
 * HarfBuzz, when built in, choosing and positioning them. The app's font files form an ordered
 * fallback list that follows the text language; each character takes the first face that has it,
 * unless it stays with its word's font. Shape cuts a line into runs of one face and one bidi level
 * and appends them left to right, while GetGlyph and kerning serve single characters. Both paths
 * end in GlyphOf, which caches metrics by face position, glyph id and size. A FreeType face has
 * one current size, so Sized must come before anything that measures or loads.
 */
#include "engine/platform/freetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#ifdef PLAYPACKS_HAS_HARFBUZZ
#include <hb-ft.h>
#include <hb.h>
#endif

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/render/bidi_rules.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasStartHeight = 512;
// Until the renderer tells the GPU's largest texture: the side every GL ES 2 device takes.
constexpr int kAtlasLargestSide = 2048;
// The largest size_t is past the end of any face list, so Sized answers null for it without a
// check of its own.
constexpr std::size_t kNoFace = static_cast<std::size_t>(-1);

std::uint64_t GlyphKey(std::size_t face, std::uint32_t glyphId, int pixelSize) {
    // Face in the top 8 bits, size in bits 32 to 47, glyph id in the low 32: face 1 at 32 pixels
    // with glyph 5 gives 0x0100002000000005.
    return (std::uint64_t(face) << 56) | (std::uint64_t(std::uint16_t(pixelSize)) << 32) | glyphId;
}

// Characters that draw nothing of their own and stay with the font of their word.
bool Invisible(char32_t c) {
    return c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF;
}

int Ceil26_6(FT_Long v) {
    // FreeType's 26.6 numbers count 64ths of a pixel, and a part of a pixel rounds up: 64 gives 1,
    // 65 gives 2.
    return int((v + 63) >> 6);
}

}  // namespace

// Owns the FreeType instance that the faces are opened from, so it has to outlive them.
struct FreeTypeFont::Library {
    FT_Library ft = nullptr;
    ~Library() {
        if (ft) FT_Done_FreeType(ft);
    }
};

// One font file of the app, open or still waiting for its file. FreeType reads from `bytes`
// without copying, so the buffer must stay unchanged while `ft` is set.
struct FreeTypeFont::Face {
    std::string file;
    // The file's bytes, read once: a font file replaced while the app runs cannot pull a
    // mapped page away from under FreeType.
    std::vector<unsigned char> bytes;
    FT_Face ft = nullptr;
#ifdef PLAYPACKS_HAS_HARFBUZZ
    hb_font_t* hb = nullptr;
#endif
    // Zero means no size set yet; Sized never asks for less than 1, so its first call sets one.
    int pixelSize = 0;
    bool open() const {
        return ft != nullptr;
    }
    bool Has(char32_t c) const {
        return ft && FT_Get_Char_Index(ft, FT_ULong(c)) != 0;
    }
    // Runs before the members go, so `bytes` is still there for FreeType. HarfBuzz holds its own
    // reference to the face, and each side releases its own.
    ~Face() {
#ifdef PLAYPACKS_HAS_HARFBUZZ
        if (hb) hb_font_destroy(hb);
#endif
        if (ft) FT_Done_Face(ft);
    }
};

FreeTypeFont::FreeTypeFont(FontChoice choice, Locate locate)
    : choice_(std::move(choice)),
      locate_(std::move(locate)),
      library_(std::make_unique<Library>()),
      atlas_(kAtlasWidth, kAtlasStartHeight, kAtlasLargestSide) {}

FreeTypeFont::~FreeTypeFont() {
    // FT_Done_FreeType frees the faces still open, so a Face destroyed after the library would
    // release its handle a second time.
    faces_.clear();
}

std::unique_ptr<FreeTypeFont> FreeTypeFont::Open(FontChoice choice, Locate locate) {
    std::unique_ptr<FreeTypeFont> font(new FreeTypeFont(std::move(choice), std::move(locate)));
    if (FT_Init_FreeType(&font->library_->ft) != 0) {
        LogError("FreeTypeFont: FreeType cannot start");
        return nullptr;
    }
    for (const std::string& file : font->choice_.files) {
        auto face = std::make_unique<Face>();
        face->file = file;
        // A face is listed even before its file is found, so that a later OrderFaces can still
        // open it.
        font->faces_.push_back(std::move(face));
    }
    font->OrderFaces();
    if (font->openFonts().empty()) {
        LogError("FreeTypeFont: none of the app's fonts opens");
        return nullptr;
    }
    return font;
}

// Opens the faces that are not open yet, then sorts them into the fallback order of the current
// language. Faces already open keep their handle and size. A face whose file FontsFor does not
// name is dropped with the old list.
void FreeTypeFont::OrderFaces() {
    for (const std::unique_ptr<Face>& face : faces_) {
        if (face->open()) continue;
        const std::optional<std::filesystem::path> path = locate_(face->file);
        if (!path) continue;  // not here (yet)
        std::ifstream in(*path, std::ios::binary);
        face->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (face->bytes.empty() ||
            FT_New_Memory_Face(library_->ft, face->bytes.data(), FT_Long(face->bytes.size()), 0,
                               &face->ft) != 0) {
            LogError("FreeTypeFont: cannot open " + path->string());
            // Leaves the face closed, so the next OrderFaces tries the file again.
            face->ft = nullptr;
            face->bytes.clear();
            continue;
        }
        face->pixelSize = 0;
#ifdef PLAYPACKS_HAS_HARFBUZZ
        face->hb = hb_ft_font_create_referenced(face->ft);
        // The same load flags as GlyphOf uses, so shaped advances fit the hinted glyphs that are
        // drawn; HarfBuzz's own default leaves hinting out.
        hb_ft_font_set_load_flags(face->hb, FT_LOAD_DEFAULT);
#endif
    }
    std::vector<std::unique_ptr<Face>> ordered;
    for (const std::string& file : FontsFor(choice_, language_))
        for (std::unique_ptr<Face>& face : faces_)
            if (face && face->file == file) ordered.push_back(std::move(face));
    // The glyph cache names faces by position: a new order starts it afresh.
    glyphs_.clear();
    faces_ = std::move(ordered);
}

std::vector<std::string> FreeTypeFont::openFonts() const {
    std::vector<std::string> out;
    for (const auto& face : faces_)
        if (face->open()) out.push_back(face->file);
    return out;
}

// Each call, even with the same language, empties the glyph cache and looks again for files that
// were not there before. The direction takes effect in the next Shape.
void FreeTypeFont::SetTextLanguage(std::string_view language, TextDirection direction) {
    direction_ = direction;
    language_ = std::string(language);
    OrderFaces();
}

FreeTypeFont::Face* FreeTypeFont::Sized(std::size_t index, int pixelSize) {
    if (index >= faces_.size() || !faces_[index]->open()) return nullptr;
    Face& face = *faces_[index];
    pixelSize = std::clamp(pixelSize, 1, 1024);
    if (face.pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face.ft, 0, FT_UInt(pixelSize));
#ifdef PLAYPACKS_HAS_HARFBUZZ
        // HarfBuzz keeps its own copy of the scale and must be told after the size changes, or it
        // would go on positioning at the old one.
        hb_ft_font_changed(face.hb);
#endif
        face.pixelSize = pixelSize;
    }
    return &face;
}

// Picks the face for `c`, given the face of the character before it (kNoFace at a line's start). A
// space between two words in face 1 stays in face 1 if that has a space, even when face 0 has one
// too, so the run is not split. When no face has the character, it stays with the previous face or
// takes the first open one, and shows there as missing.
std::size_t FreeTypeFont::FaceFor(char32_t c, std::size_t previous) const {
    const bool followsWord =
        previous != kNoFace &&
        (Invisible(c) || StrengthOf(c) == Strength::Mark || StrengthOf(c) == Strength::Neutral);
    if (followsWord && (Invisible(c) || faces_[previous]->Has(c))) return previous;
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->Has(c)) return i;
    return previous != kNoFace ? previous : PrimaryFace();
}

bool FreeTypeFont::HasGlyph(char32_t codepoint) const {
    return std::any_of(faces_.begin(), faces_.end(),
                       [codepoint](const auto& f) { return f->Has(codepoint); });
}

std::size_t FreeTypeFont::PrimaryFace() const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->open()) return i;
    return kNoFace;
}

float FreeTypeFont::lineHeight(int pixelSize) {
    const Face* f = Sized(PrimaryFace(), pixelSize);
    // Font units times y_scale give 26.6 pixels: a height of 1210 in a 1000-unit em at 20 pixels
    // is 24.2, returned as 25. Only the primary face counts, so a fallback glyph does not change
    // the line's height.
    return f ? float(Ceil26_6(FT_MulFix(f->ft->height, f->ft->size->metrics.y_scale))) : 0;
}

float FreeTypeFont::ascent(int pixelSize) {
    const Face* f = Sized(PrimaryFace(), pixelSize);
    return f ? float(Ceil26_6(FT_MulFix(f->ft->ascender, f->ft->size->metrics.y_scale))) : 0;
}

float FreeTypeFont::kerning(char32_t a, char32_t b, int pixelSize) {
    const std::size_t face = FaceFor(a, kNoFace);
    // A kerning pair exists only within one font, so characters from two faces get none.
    if (face == kNoFace || FaceFor(b, face) != face) return 0;
    Face* f = Sized(face, pixelSize);
    if (!f || !FT_HAS_KERNING(f->ft)) return 0;
    FT_Vector delta{};
    FT_Get_Kerning(f->ft, FT_Get_Char_Index(f->ft, a), FT_Get_Char_Index(f->ft, b),
                   FT_KERNING_DEFAULT, &delta);
    return float(delta.x) / 64.0f;
}

Glyph FreeTypeFont::GetGlyph(char32_t codepoint, int pixelSize) {
    const std::size_t face = FaceFor(codepoint, kNoFace);
    if (face == kNoFace) return Glyph{codepoint, 0, {}, {}, {}, true};
    const FT_UInt id = FT_Get_Char_Index(faces_[face]->ft, FT_ULong(codepoint));
    Glyph g = GlyphOf(face, id, pixelSize);
    // Set on the returned copy, not in the cache, which goes by glyph id: several characters may
    // share one glyph.
    g.codepoint = codepoint;
    g.missing = id == 0;
    return g;
}

Glyph FreeTypeFont::GlyphOf(std::size_t face, std::uint32_t glyphId, int pixelSize) {
    const std::uint64_t key = GlyphKey(face, glyphId, pixelSize);
    auto it = glyphs_.find(key);
    // Draws again when the atlas no longer holds the image. Blank glyphs such as a space have size
    // 0 and never had a slot, so their cached entry is enough.
    if (it == glyphs_.end() || (it->second.size.x > 0 && !atlas_.Find(key))) {
        Face* f = Sized(face, pixelSize);
        Glyph g;
        g.id = glyphId;
        if (f && FT_Load_Glyph(f->ft, glyphId, FT_LOAD_DEFAULT) == 0 &&
            FT_Render_Glyph(f->ft->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_GlyphSlot slot = f->ft->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            g.advance = float(slot->advance.x) / 64.0f;
            const int w = int(bitmap.width), h = int(bitmap.rows);
            if (w > 0 && h > 0) {
                std::vector<std::uint8_t> alpha(std::size_t(w) * h);
                for (int row = 0; row < h; ++row)
                    for (int col = 0; col < w; ++col) {
                        // Rows are `pitch` bytes apart, which may be more than the width. In a
                        // mono bitmap each byte holds eight pixels, highest bit first: column 10
                        // is bit 5 of byte 1.
                        const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
                        alpha[std::size_t(row) * w + col] =
                            bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                ? ((line[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0)
                                : line[col];
                    }
                if (atlas_.Add(key, w, h, alpha.data())) {
                    g.size = {float(w), float(h)};
                    g.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
                } else {
                    LogError("FreeTypeFont: a glyph of " + std::to_string(w) + "x" +
                             std::to_string(h) + " is larger than the largest texture");
                }
            }
        }
        // Failures are cached too, with size 0, so a glyph too large for the atlas is not drawn
        // and logged again on each use.
        it = glyphs_.insert_or_assign(key, g).first;
    }
    Glyph out = it->second;
    // Looked up on every call and not cached, so the rectangle matches the atlas as it is now.
    if (const GlyphAtlas::Slot* slot = atlas_.Find(key)) out.uvRect = atlas_.UvOf(*slot);
    return out;
}

ShapedLine FreeTypeFont::Shape(std::u32string_view line, int pixelSize) {
    ShapedLine out;
    if (line.empty() || faces_.empty()) return out;
    const std::vector<int> levels = ResolveLevels(line, ParagraphDirection(line, direction_));
    std::vector<std::size_t> faceOf(line.size());
    // Each choice feeds the next, so this has to go from left to right through the text as stored.
    for (std::size_t i = 0; i < line.size(); ++i)
        faceOf[i] = FaceFor(line[i], i > 0 ? faceOf[i - 1] : kNoFace);
    struct Run {
        std::size_t start, end, face;
        int level;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A run ends where the face or the bidi level changes, since a shaping call takes one font
        // and one direction. An odd level reads right to left.
        if (runs.empty() || runs.back().face != faceOf[i] || runs.back().level != levels[i])
            runs.push_back({i, i + 1, faceOf[i], levels[i]});
        else
            runs.back().end = i + 1;
    }
    std::vector<int> runLevels;
    for (const Run& r : runs) runLevels.push_back(r.level);
    for (std::size_t r : VisualOrder(runLevels))
        if (runs[r].face != kNoFace)
            ShapeRun(line, runs[r].start, runs[r].end, runs[r].face, runs[r].level % 2 == 1,
                     pixelSize, out);
    return out;
}

// Appends one run to `out`, whose width so far serves as the pen position; runs must therefore
// arrive in visual order.
void FreeTypeFont::ShapeRun(std::u32string_view line, std::size_t start, std::size_t end,
                            std::size_t face, bool rightToLeft, int pixelSize, ShapedLine& out) {
    Face* f = Sized(face, pixelSize);
    if (!f) return;
    auto place = [&](std::uint32_t glyphId, std::size_t first, float advance, float dx, float dy) {
        PlacedGlyph g{GlyphOf(face, glyphId, pixelSize), out.width + dx, dy, first};
        // `first` is an index into the whole line. A ligature of characters 4 and 5 is one glyph
        // that carries character 4.
        g.glyph.codepoint = line[first];
        g.glyph.missing = glyphId == 0 && !Invisible(line[first]);
        // The shaped advance replaces the glyph's own, as it may include kerning.
        g.glyph.advance = advance;
        out.glyphs.push_back(g);
        out.width += advance;
    };
#ifdef PLAYPACKS_HAS_HARFBUZZ
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole line goes in with the run marked inside it, so HarfBuzz sees the neighbouring
    // letters (Arabic forms depend on them) and its clusters index the line, not the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(line.data()),
                        int(line.size()), unsigned(start), int(end - start));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    std::string tag = language_;
    // HarfBuzz expects language tags with hyphens: "pt_BR" becomes "pt-BR".
    std::replace(tag.begin(), tag.end(), '_', '-');
    hb_buffer_set_language(buffer, hb_language_from_string(tag.c_str(), -1));
    // Fills in only what is still unset, here the script; direction and language stay as given
    // above.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(f->hb, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i)
        place(info[i].codepoint, std::min<std::size_t>(info[i].cluster, line.size() - 1),
              float(pos[i].x_advance) / 64.0f, float(pos[i].x_offset) / 64.0f,
              float(pos[i].y_offset) / 64.0f);
    // `info` and `pos` point into the buffer, so it goes only after the glyphs are placed.
    hb_buffer_destroy(buffer);
#else
    // Without a shaper: one glyph per character, a right-to-left run read backwards.
    for (std::size_t k = 0; k < end - start; ++k) {
        // A right-to-left run from 3 up to 6 is read as 5, 4, 3.
        const std::size_t i = rightToLeft ? end - 1 - k : start + k;
        if (Invisible(line[i])) continue;
        const FT_UInt id = FT_Get_Char_Index(f->ft, FT_ULong(line[i]));
        FT_Fixed advance = 0;
        FT_Get_Advance(f->ft, id, FT_LOAD_DEFAULT, &advance);
        // FT_Get_Advance answers in 16.16, unlike the 26.6 of a glyph slot: 655360 is 10 pixels.
        place(id, i, float(advance) / 65536.0f, 0, 0);
    }
#endif
}

std::unique_ptr<FreeTypeFont> OpenContentFonts(const Resources& resources) {
    std::optional<std::string> list = resources.LoadText("fonts/fonts");
    if (!list) {
        LogWarning("FreeTypeFont: fonts/fonts.txt is missing; every text is drawn in latin.ttf.");
        list = "en latin.ttf";
    }
    // A copy: it names only the content folder, and the font may outlive the caller's.
    return FreeTypeFont::Open(
        ParseFontChoice(*list),
        [resources](const std::string& file) -> std::optional<std::filesystem::path> {
            const std::size_t dot = file.rfind('.');
            if (dot == std::string::npos || file.find('/') != std::string::npos)
                return std::nullopt;
            // The name is split at its last dot: "latin.ttf" asks for "fonts/latin" with the
            // extension ".ttf". A name without a dot or with a slash counts as not found.
            return resources.Resolve("fonts/" + file.substr(0, dot), file.substr(dot));
        });
}

}  // namespace engine
