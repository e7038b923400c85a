#include "games/puzzle/puzzle_shader.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"

namespace puzzle {

const std::string& PieceVertexShader() {
    static const std::string source = R"(
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec4 a_uv0;
attribute vec4 a_uv1;
attribute vec4 a_uv2;
uniform mat4 u_viewProjection;
varying vec4 v_color;
varying vec2 v_side;
varying vec2 v_turn;
varying vec2 v_picture;
void main() {
    v_color = a_color;
    v_side = a_uv0.xy;
    // The sprite's rectangle of its texture (uv2), corner to corner, for a half turn within it.
    v_turn = a_uv2.xy + a_uv2.zw;
    v_picture = a_uv1.xy;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";
    return source;
}

// Sprite channels: red covers the tab side (inner half and bulge), green is the outline band
// inside that boundary, blue the band outside it. The socket side reads the sprite turned by a
// half turn, as its neighbour's tab is mapped, so both coverages add up to one. A finished side
// (no outline) is cut hard, so placed neighbours meet without a blended seam; the cut sits a
// little outside the shared line on both sides, so where the two sides read the sprite a hair
// apart (cells wider than tall) they overlap on the same picture rather than leave a pinhole.
const std::string& PieceFragmentShader() {
    static const std::string source = R"(
precision mediump float;
uniform sampler2D u_mainTex;
uniform sampler2D _PuzzleTex;
uniform vec4 _PuzzleTexRect;
varying vec4 v_color;
varying vec2 v_side;
varying vec2 v_turn;
varying vec2 v_picture;
void main() {
    bool tab = v_color.r > 0.5;
    vec4 side = texture2D(u_mainTex, tab ? v_side : v_turn - v_side);
    float cover = tab ? side.r : 1.0 - side.r;
    float outlined = step(0.001, v_color.g);
    cover = mix(step(0.4, cover), cover, outlined);
    float band = (tab ? side.g : side.b) * outlined;
    vec2 p = _PuzzleTexRect.xy + clamp(v_picture, 0.0, 1.0) * _PuzzleTexRect.zw;
    vec3 picture = texture2D(_PuzzleTex, p).rgb;
    vec3 ink = vec3(0.18, 0.16, 0.24);
    gl_FragColor = vec4(mix(picture, ink, band), cover * v_color.a);
}
)";
    return source;
}

bool RegisterPieceShader(engine::Runtime& runtime) {
    auto* renderer = runtime.app().Find<engine::Renderer>();
    if (!renderer) {
        engine::LogWarning("GamePuzzle: no renderer to register the piece shader with.");
        return false;
    }
    return renderer->RegisterShader(kPieceShader, PieceVertexShader(), PieceFragmentShader());
}

}  // namespace puzzle
