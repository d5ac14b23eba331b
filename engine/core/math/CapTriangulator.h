#pragma once
// CapTriangulator: triangulates flat outlines with holes, the caps of a cut (PlaneSplitter.h).
//
// The outlines are closed polygons over shared 2D points. Counter-clockwise ones (positive area) are outer
// outlines, clockwise ones holes; each hole belongs to the smallest outer outline that holds it, and is joined to
// it by a bridge before the polygon is cut into triangles ear by ear. An outline without holes whose every corner
// is convex, or within `straightness` of the line through its neighbours (the zigzag that welding leaves along a
// straight cut), is a fan from its first corner: linear, and its triangles' signed areas still add up to the
// outline's exactly. The triangles turn counter-clockwise. Outlines with no area are skipped; a polygon that numerical
// noise leaves without a clean ear still finishes (its least bad corner is cut), so every call ends with as many
// triangles as the polygon has corners minus two.
//
// Thread: an instance is used by one thread at a time; its scratch memory is reused from call to call.

#include "engine/core/math/Vector2.h"

#include <vector>

namespace Engine {

class CapTriangulator {
public:
    // Appends index triples into points to triangles.
    void Triangulate(const std::vector<Vector2>& points, const std::vector<std::vector<int>>& outlines,
                     std::vector<int>& triangles, float straightness = 0.0F);

    // Twice the signed area of an outline (positive counter-clockwise).
    static double SignedArea(const std::vector<Vector2>& points, const std::vector<int>& outline);

private:
    void MergeHoles(const std::vector<Vector2>& points, std::vector<int>& polygon,
                    std::vector<const std::vector<int>*>& holes);
    void ClipEars(const std::vector<Vector2>& points, const std::vector<int>& polygon, std::vector<int>& triangles,
                  float straightness);

    std::vector<int> polygon_;
    std::vector<int> next_;
    std::vector<int> previous_;
    std::vector<char> reflex_;
    std::vector<int> reflexCorners_;
};

} // namespace Engine
