/*
 * Opens a hidden window, draws one green frame through its context and presents it, with the
 * renderer set up to suit the window's way of presenting.
 */
#include "engine/platform/gl_window.h"

#include <gtest/gtest.h>

#include "engine/render/gl/gl_renderer.h"

namespace engine {
namespace {

TEST(GlWindowTest, HiddenWindowDrawsThroughItsContext) {
    auto window = GlWindow::Create({"test", 80, 48, true, true, false});
    if (!window) GTEST_SKIP() << "no OpenGL ES window on this machine (see the log)";
    const PixelSize size = window->drawableSize();
    EXPECT_EQ(size.width, 80);
    EXPECT_EQ(size.height, 48);
    EXPECT_FALSE(window->fullscreen());
    // SDL's offscreen driver draws into an EGL pbuffer, which keeps its pixels.
    EXPECT_EQ(window->presentPath(), PresentPath::KeptSurface);
    auto renderer = GlRenderer::Create();
    ASSERT_TRUE(renderer);
    // The window's present path decides where frames are drawn, so this is set before the first
    // Draw.
    renderer->DrawIntoWindow(DrawsIntoWindow(window->presentPath()));
    DrawList list;
    list.clearColor = {0, 1, 0, 1};
    renderer->Draw(list, size.width, size.height);
    const Image frame = renderer->ReadScreen();
    window->Present(renderer->TakeUnpresentedDamage());
    ASSERT_EQ(frame.width, 80);
    ASSERT_EQ(frame.rgba.size(), 80u * 48u * 4u);
    EXPECT_EQ(frame.rgba[1], 255);  // green
    EXPECT_EQ(frame.rgba[0], 0);
    // Released before the window goes, because its GL objects need the window's context.
    renderer.reset();
}

}  // namespace
}  // namespace engine
