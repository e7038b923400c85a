// What is on screen against the next frame's draw list: only a frame that draws exactly the
// same is skipped, and ambient items are told apart from the rest.
#include "engine/render/presented_frame.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// A white square of 10 units with its lower left corner at (x, 0). Only the vertex positions
// depend on x, so moving an item changes nothing else about it.
UIMesh Quad(float x) {
    UIMesh mesh;
    const Vec3 c[4] = {{x, 0, 0}, {x, 10, 0}, {x + 10, 10, 0}, {x + 10, 0, 0}};
    AppendQuad(mesh, c, {255, 255, 255, 255}, {0, 0, 1, 1});
    return mesh;
}

// A button as ordinary content and snow as the ambient item. Cases edit these fields and have the
// list built again, as a new frame would.
struct Scene {
    TexturePtr texture = Texture::Create(4, 4);
    MaterialPtr material = std::make_shared<Material>();
    float buttonX = 0, snowX = 100;
    std::optional<ClipRect> clip;

    DrawList List() const {
        DrawList list;
        const UIMesh button = Quad(buttonX), snow = Quad(snowX);
        list.Add(nullptr, texture, button.data(), button.size(), clip);
        // The item count before the snow is added is the snow's own index, 1, so the mark starts
        // there and leaves the button out.
        const std::size_t first = list.items().size();
        list.Add(material, nullptr, snow.data(), snow.size());
        list.MarkAmbientFrom(first);
        return list;
    }
};

TEST(PresentedFrameTest, TellsWhatChanged) {
    struct Case {
        const char* name;
        // Changes to the scene reach the compared list through List(). The clear colour and camera
        // are no part of Scene, so those cases write them to the list instead.
        std::function<void(Scene&, DrawList&)> change;
        FrameChange expected;
    };
    const Case cases[] = {
        {"the same", [](Scene&, DrawList&) {}, FrameChange::None},
        {"a button moved", [](Scene& s, DrawList&) { s.buttonX = 1; }, FrameChange::Content},
        {"a clip",
         [](Scene& s, DrawList&) {
             s.clip = ClipRect{0, 0, 5, 5};
         },
         FrameChange::Content},
        {"painted pixels",
         [](Scene& s, DrawList&) {
             // The texture object and the vertices stay the same here; only the pixels inside the
             // texture tell the frames apart.
             s.texture->SetPixel(1, 1, {1, 2, 3, 4});
         },
         FrameChange::Content},
        {"another texture", [](Scene& s, DrawList&) { s.texture = Texture::Create(4, 4); },
         FrameChange::Content},
        {"the clear colour", [](Scene&, DrawList& l) { l.clearColor = Color::Black(); },
         FrameChange::Content},
        {"the camera", [](Scene&, DrawList& l) { l.viewProjection.m[12] = 0.5f; },
         FrameChange::Content},
        {"snow moved", [](Scene& s, DrawList&) { s.snowX = 101; }, FrameChange::AmbientOnly},
        {"snow colour", [](Scene& s, DrawList&) { s.material->SetColor("_Color", Color::Black()); },
         FrameChange::AmbientOnly},
        {"snow colour set again unchanged",
         [](Scene& s, DrawList&) { s.material->SetColor("_Color", Color::White()); },
         FrameChange::None},
    };
    for (const Case& c : cases) {
        Scene scene;
        // White is set before the frame is remembered, so that the last case really sets an equal
        // value again instead of adding a new property.
        scene.material->SetColor("_Color", Color::White());
        PresentedFrame screen;
        scene.texture->ClearDirty();
        screen.Remember(scene.List(), 800, 600);
        DrawList next;
        c.change(scene, next);
        DrawList list = scene.List();
        // List() starts a new list each time, so what a case wrote to next has to be carried over
        // by hand.
        list.clearColor = next.clearColor;
        list.viewProjection = next.viewProjection;
        EXPECT_EQ(screen.Compare(list, 800, 600), c.expected) << c.name;
    }
}

TEST(PresentedFrameTest, ANewSizeOrALostScreenDrawsAgain) {
    Scene scene;
    scene.texture->ClearDirty();
    PresentedFrame screen;
    EXPECT_EQ(screen.Compare(scene.List(), 800, 600), FrameChange::Content);  // nothing shown yet
    screen.Remember(scene.List(), 800, 600);
    EXPECT_EQ(screen.Compare(scene.List(), 800, 600), FrameChange::None);
    // The swapped size has the same number of pixels, yet the frame must be drawn again.
    EXPECT_EQ(screen.Compare(scene.List(), 600, 800), FrameChange::Content);
    screen.Forget();
    EXPECT_EQ(screen.Compare(scene.List(), 800, 600), FrameChange::Content);
}

TEST(PresentedFrameTest, AnItemGoneOrAddedIsAChange) {
    Scene scene;
    scene.texture->ClearDirty();
    PresentedFrame screen;
    screen.Remember(scene.List(), 800, 600);
    // Without a clip and with x = 0, this button equals the scene's own, so the missing snow is
    // the only difference.
    DrawList fewer;
    const UIMesh button = Quad(0);
    fewer.Add(nullptr, scene.texture, button.data(), button.size());
    EXPECT_EQ(screen.Compare(fewer, 800, 600), FrameChange::AmbientOnly);  // the snow is gone
    DrawList more = scene.List();
    // Added after the ambient mark was made, this button is ordinary content, although it follows
    // the snow in the list.
    more.Add(nullptr, scene.texture, button.data(), button.size());
    EXPECT_EQ(screen.Compare(more, 800, 600), FrameChange::Content);
    // Remembering a shorter list leaves nothing of the longer one behind.
    screen.Remember(more, 800, 600);
    screen.Remember(fewer, 800, 600);
    EXPECT_EQ(screen.Compare(fewer, 800, 600), FrameChange::None);
    EXPECT_EQ(screen.Compare(more, 800, 600), FrameChange::Content);
    // Against the short list the scene adds only snow, while the longer list above also adds a
    // button, which makes it a content change.
    EXPECT_EQ(screen.Compare(scene.List(), 800, 600), FrameChange::AmbientOnly);
}

}  // namespace
}  // namespace engine
