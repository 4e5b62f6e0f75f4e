/*
 * Paints a string at its object's pose, laying it out again when the text or style differs from
 * the last layout's.
 */
#include "engine/render/world_text.h"

#include "engine/render/internal/facing.h"
#include "engine/render/painter.h"

namespace engine {

void WorldText::Paint(Painter& painter) const {
    if (text != laidOutText_ || style != laidOutStyle_) {
        layout_ = TextLayout(text, Markup::Literal, style, {});
        laidOutText_ = text;
        laidOutStyle_ = style;
    }
    const Object& object = GetObject();
    const Mat4 pose =
        facesCamera ? render::FacingViewer(object, painter.ViewRotation()) : object.WorldMatrix();
    // At 100 pixels per unit, a layout 250 pixels wide spans 2.5 units.
    painter.SetTransform(glm::scale(pose, Vec3{1 / pixelsPerUnit}));
    painter.Text(layout_, {}, color);
}

}  // namespace engine
