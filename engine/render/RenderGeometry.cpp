/*
 * Appends four corners as two triangles sharing the a-c diagonal: with 8 vertices already present,
 * the new indices are 8, 9, 10 and 8, 10, 11.
 */
#include "engine/render/RenderGeometry.h"

namespace Engine {

void RenderGeometry::AddQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                             const RenderVertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    vertices.push_back(d);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace Engine
