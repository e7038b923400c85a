#pragma once
// The splash scene (build index 0): a UI root with a soft background, the app's title and a
// spinning loading indicator, and the SplashScreen behaviour that runs the start-up.
#include "engine/storage/image.h"

namespace engine {
class Scene;
}

void BuildSplashScene(engine::Scene& scene);

// The loading indicator's picture when no artwork is packaged: eight dots on a ring, fading
// round the circle so that the spin shows. Square, size × size pixels.
engine::Image MakeSpinnerImage(int size);
// The background when no artwork is packaged: a vertical gradient, bottom color to top
// color (RGBA bytes), 1 pixel wide.
engine::Image MakeGradientImage(int height, engine::Rgba bottom, engine::Rgba top);
