/*
 * Registers shaders by name and checks what materials using them draw. A material carries the
 * shader's name and its uniform values; the renderer looks the name up when it draws the list. The
 * tests cover a working shader with its own texture and second texture coordinates, sources that
 * do not compile, and a name that was never registered. The last two must still leave something
 * drawn and a message in the log.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "gl_test_context.h"

namespace engine::test {
namespace {

// Samples _PuzzleTex at _PuzzleTexRect.xy + uv1 × _PuzzleTexRect.zw; color scaled by _Gain,
// then tinted by _Tint.
const char* kVertex = R"(
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec4 a_uv1;
uniform mat4 u_viewProjection;
varying vec2 v_picture;
varying vec4 v_color;
void main() {
    v_picture = a_uv1.xy;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";
// The uniform names here must match the names the tests set on the material, letter for letter.
const char* kFragment = R"(
precision mediump float;
uniform sampler2D _PuzzleTex;
uniform vec4 _PuzzleTexRect;
uniform vec4 _Tint;
uniform float _Gain;
varying vec2 v_picture;
varying vec4 v_color;
void main() {
    vec4 texel = texture2D(_PuzzleTex, _PuzzleTexRect.xy + v_picture * _PuzzleTexRect.zw);
    gl_FragColor = vec4(texel.rgb * _Gain, texel.a) * _Tint * v_color;
}
)";

TEST_F(GlTest, CustomShaderReadsMaterialPropertiesAndSecondUvSet) {
    ASSERT_TRUE(renderer->RegisterShader("test/picture", kVertex, kFragment));
    auto picture = Texture::Create(2, 1);  // left red, right green
    picture->SetFilterMode(FilterMode::Point);
    picture->SetPixel(0, 0, {255, 0, 0, 255});
    picture->SetPixel(1, 0, {0, 255, 0, 255});
    auto material = std::make_shared<Material>("test/picture");
    material->SetTexture("_PuzzleTex", picture);
    // Offset 0.5 and size 0.5 turn the coordinates 0..1 into 0.5..1, which is the green texel.
    material->SetVector("_PuzzleTexRect", {0.5f, 0, 0.5f, 1});  // the right half only
    material->SetColor("_Tint", {1, 1, 1, 1});
    material->SetFloat("_Gain", 0.5f);

    UIMesh mesh = Quad(0, 0, 64, 64, {255, 255, 255, 255});
    // The shader reads only the second set of coordinates, so the quad's usual ones are copied
    // there.
    for (UIVertex& v : mesh) v.uv1 = v.uv0;  // picture coordinates 0..1 across the quad
    list.Add(material, nullptr, mesh.data(), mesh.size());
    const Image image = DrawAndRead();
    // Green at half gain everywhere: the rect kept sampling inside the right texel.
    for (int x : {4, 32, 60}) EXPECT_TRUE(Near(PixelAt(image, x, 32), {0, 128, 0, 255})) << x;
}

TEST_F(GlTest, CompileErrorsAreLoggedAndKeepTheEarlierShader) {
    ASSERT_TRUE(renderer->RegisterShader("test/broken", kVertex, kFragment));
    LogCapture log;
    EXPECT_FALSE(renderer->RegisterShader("test/broken", kVertex, "void main() { oops; }"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test/broken"));
    EXPECT_FALSE(renderer->RegisterShader("test/other", "not glsl", kFragment));
    // One error for the bad fragment source and one for the bad vertex source.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // The first registration still draws.
    auto material = std::make_shared<Material>("test/broken");
    material->SetColor("_Tint", {1, 1, 1, 1});
    material->SetFloat("_Gain", 1);
    material->SetVector("_PuzzleTexRect", {0, 0, 1, 1});
    AddQuad(list, 0, 0, 64, 64, {255, 255, 255, 255}, nullptr, material);
    // No _PuzzleTex is set, and tint and gain are 1, so white here also means that a missing
    // texture samples as white.
    EXPECT_TRUE(Near(PixelAt(DrawAndRead(), 32, 32), {255, 255, 255, 255}));
}

TEST_F(GlTest, UnknownShaderFallsBackToTheDefaultWithOneWarning) {
    LogCapture log;
    auto material = std::make_shared<Material>("test/nowhere");
    AddQuad(list, 0, 0, 64, 64, {10, 200, 30, 255}, nullptr, material);
    EXPECT_TRUE(Near(PixelAt(DrawAndRead(), 32, 32), {10, 200, 30, 255}));
    // A second frame with the same unknown name must not warn again.
    DrawAndRead();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "test/nowhere"));
}

}  // namespace
}  // namespace engine::test
