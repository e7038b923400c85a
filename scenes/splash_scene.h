#pragma once
// The splash scene (build index 0): a UI root with a soft background, the app's title and a
// spinning loading indicator, and the SplashScreen behaviour that runs the start-up.
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/image.h"
#include "shell/startup_slice.h"

namespace engine {
class Scene;
}

// `preload` runs a slice a frame while the splash shows; `handOver` as the main scene shows.
void BuildSplashScene(engine::Scene& scene, std::vector<StartupSlice> preload = {},
                      std::function<void()> handOver = {});

// The sprites of the splash's first frame that have a texture of their own (Home's background),
// for the platform to load before the window opens.
std::vector<std::string> SplashFirstFramePictures();

// The loading indicator's picture when no artwork is packaged: eight dots on a ring, fading
// round the circle so that the spin shows. Square, size × size pixels.
engine::Image MakeSpinnerImage(int size);
// The background when no artwork is packaged: a vertical gradient, bottom color to top
// color (RGBA bytes), 1 pixel wide.
engine::Image MakeGradientImage(int height, engine::Rgba bottom, engine::Rgba top);
