/*
 * Keeps the list of enabled cameras and converts between world and screen. HalfExtent alone
 * settles how much is visible; the projection matrix, WorldToScreen and ScreenToWorld all build on
 * it, so what is drawn and what is pointed at agree.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"

namespace engine {

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : Running()) {
        // Strictly lower, so among equal orders the camera enabled first wins.
        if (!main || camera->order < main->order) main = camera;
    }
    return main;
}

Refs<Camera>& Camera::Running() {
    static Refs<Camera> running;
    return running;
}

void Camera::OnEnable() {
    Running().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Running(), this);
}

Vec2 Camera::HalfExtent(float distance) const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float wanted = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // With orthographicSize 5, minAspect 1 and an aspect of 0.5, the half height doubles to 10 and
    // the half width stays 5.
    const float halfHeight = wanted * std::max(1.0f, minAspect / aspect);
    return {halfHeight * aspect, halfHeight};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent(nearPlane);
    // The angle comes from the extent rather than from fieldOfView, as minAspect may have enlarged
    // it.
    const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                         : glm::perspective(2 * std::atan(half.y / nearPlane),
                                                            half.x / half.y, nearPlane, farPlane);
    return projection *
           glm::translate(glm::mat4_cast(glm::inverse(GetObject().Rotation())), -GetObject().Position());
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 seen = glm::inverse(GetObject().Rotation()) * (world - GetObject().Position());
    constexpr float kSmallestDistance = 1e-6f;
    // In perspective the extent is zero at distance zero, and would divide by zero below.
    const Vec2 half = HalfExtent(std::abs(seen.z) < kSmallestDistance ? kSmallestDistance : seen.z);
    return {(Vec2(seen) / half + 1.0f) / 2.0f * Screen::Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float distance) const {
    const Vec2 sideways = (screen / Screen::Size() * 2.0f - 1.0f) * HalfExtent(distance);
    return GetObject().Position() + GetObject().Rotation() * Vec3(sideways, distance);
}

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld(screen, nearPlane);
    return {origin, glm::normalize(ScreenToWorld(screen, farPlane) - origin)};
}

}  // namespace engine
