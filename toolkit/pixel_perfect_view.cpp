/*
 * Sets the camera's orthographic size once, on creation; a later change of screen height does not
 * update it here.
 */
#include "toolkit/pixel_perfect_view.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"

float PixelPerfectView::OrthographicSizeFor(int screenHeightPixels, float pixelsToUnits) {
    if (pixelsToUnits <= 0) return 0;
    // The size is half the view's height in world units: 1080 pixels at 100 per unit give 5.4.
    return static_cast<float>(screenHeightPixels) / pixelsToUnits * 0.5f;
}

void PixelPerfectView::OnCreate() {
    engine::Camera* view = camera ? camera : runtime().app().Find<engine::Camera>();
    if (!view) return;
    if (pixelsToUnits <= 0) {
        // A zero size would collapse the view; keep the one it has.
        engine::LogWarning("PixelPerfectView: pixelsToUnits must be above 0.");
        return;
    }
    view->orthographicSize = OrthographicSizeFor(view->screenHeight(), pixelsToUnits);
}
