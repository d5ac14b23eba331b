/*
 * Keeps a queue of timed positions, oldest at the front, and turns it into a ribbon. LateUpdate
 * drops old points and adds new ones; BuildGeometry drops again, puts the object's present
 * position before the stored points and hands the list to AppendStrip. Both rely on the queue
 * staying in time order.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/detail/Strip.h"

namespace Engine {

BRINDLE_COMPONENT(TrailRenderer);

void TrailRenderer::SetStartColor(const Color& color) {
    colorGradient = TwoColorGradient(color, endColor());
}

void TrailRenderer::SetEndColor(const Color& color) {
    colorGradient = TwoColorGradient(startColor(), color);
}

void TrailRenderer::DropOld(float now) {
    // Points are added in time order, so the search stops at the first one young enough.
    while (!points_.empty() && now - points_.front().born > time) {
        points_.pop_front();
    }
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    DropOld(now);
    if (!emitting) {
        return;
    }
    const Vector3 position = transform()->position();
    // Distance counts from the last stored point, not the last frame: with 0.1, steps of 0.06 add
    // a point every second frame.
    if (points_.empty() || (position - points_.back().position).magnitude() >= minVertexDistance) {
        points_.push_back(Point{position, now});
    }
}

bool TrailRenderer::BuildGeometry(const Camera& camera, RenderGeometry& geometry) {
    DropOld(Time::time());
    std::vector<Detail::StripPoint> strip;
    strip.reserve(points_.size() + 1);
    // The newest end follows the object itself, so the trail never lags a frame behind it.
    if (emitting && isActiveAndEnabled()) {
        Detail::StripPoint head;
        head.position = transform()->position();
        strip.push_back(head);
    }
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
        // A repeated position would give a segment without direction, as when the newest stored
        // point is where the object stands.
        if (!strip.empty() && (strip.back().position - point->position).sqrMagnitude() < 1e-10F) {
            continue;
        }
        Detail::StripPoint each;
        each.position = point->position;
        strip.push_back(each);
    }
    // Five points get t = 0, 0.25, 0.5, 0.75 and 1; a single one divides by 1, not 0.
    const float last = strip.size() > 1 ? static_cast<float>(strip.size() - 1) : 1.0F;
    for (std::size_t index = 0; index < strip.size(); ++index) {
        const float t = static_cast<float>(index) / last;
        strip[index].width = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        strip[index].color = colorGradient.Evaluate(t);
        strip[index].along = t;
    }
    Detail::AppendStrip(strip, camera.transform()->position(), false, geometry);
    return true;
}

Bounds TrailRenderer::bounds() const {
    Bounds box(transform()->position(), Vector3::zero);
    for (const Point& point : points_) {
        box.Encapsulate(point.position);
    }
    return box;
}

} // namespace Engine
