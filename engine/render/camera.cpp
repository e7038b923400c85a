#include "engine/render/camera.h"

namespace engine {

void Camera::SetScreenSize(int widthPixels, int heightPixels) {
    screenWidth_ = widthPixels > 0 ? widthPixels : 1;
    screenHeight_ = heightPixels > 0 ? heightPixels : 1;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return {position.x + (screen.x / screenWidth_ - 0.5f) * viewWidth(),
            position.y + (screen.y / screenHeight_ - 0.5f) * viewHeight(), 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return {((world.x - position.x) / viewWidth() + 0.5f) * screenWidth_,
            ((world.y - position.y) / viewHeight() + 0.5f) * screenHeight_};
}

Mat4 Camera::viewProjection() const {
    // The camera looks along +z; depth is the distance in front of it, nearClip..farClip
    // mapped to -1..1. Written out so it does not depend on a view matrix convention.
    const float sx = 2 / viewWidth(), sy = 2 / viewHeight();
    const float depth = farClip - nearClip;
    const float sz = depth != 0 ? 2 / depth : 0;
    Mat4 m;
    m.m[0] = sx;
    m.m[5] = sy;
    m.m[10] = sz;
    m.m[12] = -position.x * sx;
    m.m[13] = -position.y * sy;
    m.m[14] = -(position.z * sz) - (farClip + nearClip) / (depth != 0 ? depth : 1);
    return m;
}

}  // namespace engine
