#pragma once
// Laying out text: line breaking within a width (at spaces, between Chinese or Japanese
// characters, else inside a word) and shaped glyphs placed in a rectangle by one of nine
// alignments, mirrored in a right-to-left language. Metrics come from the font
// in pixels at the rasterised size and are scaled to layout units.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

class Camera;
class SceneObject;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float fontSize = 64;  // layout units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    int pixelSize = 64;  // the size glyphs are rasterised at
    Color32 color;
    // In a right-to-left language the text starts at the right: left and right swap.
    bool mirrorInRightToLeft = true;
};

// Texts longer than this many characters are cut: no screen shows more, and a runaway text
// (a damaged dictionary cell) would otherwise build a mesh of unbounded size.
inline constexpr std::size_t kMaxTextCharacters = 4096;

// Cuts UTF-8 text after kMaxTextCharacters code points; true when something was cut.
bool CutLongText(std::string& text);
// The one log line for a text of `bytes` bytes that was cut, naming its element.
void LogCutText(std::size_t bytes, std::string_view owner);

// Lines of the text, breaking at '\n' and, when maxWidthPixels > 0, wherever a line would
// grow wider (at the last space, after a hyphen or a path's separator inside a word or between
// two characters of a script without spaces, else before the glyph that does not fit).
std::vector<std::u32string> BreakLines(Font& font, std::u32string_view text, int pixelSize,
                                       float maxWidthPixels);

// Appends one quad per visible glyph placed in rect (of at most kMaxTextCharacters characters);
// returns the number of lines.
int BuildTextMesh(UIMesh& mesh, Font& font, std::u32string_view text, const TextStyle& style,
                  const RectF& rect);

// The pixel size a font size has on screen for this object: crisp glyphs at any window size.
int OnScreenPixelSize(float fontSize, const SceneObject& object, const Camera* camera);

}  // namespace engine
