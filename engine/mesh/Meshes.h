#pragma once
// The mesh module: cutting meshes and what is made of them: plane slicing with caps, the collision shapes cut with
// the mesh, volumes, fracture into pieces, and decals. The meshes themselves are engine/assets/Mesh.h.
//
// Main types:
//   PlaneSplitter         divides a mesh's arrays by a plane into two closed parts, capped, with welded cut points
//   CapTriangulator       triangulates the caps' outlines, holes included
//   MeshVolume            the volume a closed mesh encloses
//   ConvexHull            hulls of points (ConvexPolyhedron: with their faces) and their parts on one side of a plane
//   ColliderCutter        cuts an object's collision shapes with the slicing plane
//   Sliceable             the component base that slices its object (ISliceListener, SliceResult, SliceData)
//   MeshFracturer         breaks a mesh into pieces by seeded random cuts
//   FractureGeometry      breaks its object into pieces with bodies, on demand (PreFracturedGeometry: made ahead)
//   DecalProjector        lays a decal template (Decal) onto an object's surface
//
// Everything runs synchronously: a slice, its listeners and its callback, a fracture or a projection have finished
// when the call returns.
//
// Thread: the scene-side types (Sliceable, ColliderCutter, FractureGeometry, Decal, DecalProjector) on the main
// thread only; PlaneSplitter, CapTriangulator and MeshFracturer on any one thread at a time per instance;
// MeshVolume and ConvexHull on any thread.

#include "engine/core/math/CapTriangulator.h"
#include "engine/mesh/ColliderCutter.h"
#include "engine/mesh/ConvexHull.h"
#include "engine/mesh/Decal.h"
#include "engine/mesh/DecalProjector.h"
#include "engine/mesh/FractureGeometry.h"
#include "engine/mesh/FractureResult.h"
#include "engine/mesh/ISliceListener.h"
#include "engine/mesh/MeshFracturer.h"
#include "engine/mesh/MeshVolume.h"
#include "engine/mesh/PlaneSplitter.h"
#include "engine/mesh/PreFracturedGeometry.h"
#include "engine/mesh/SliceResult.h"
#include "engine/mesh/Sliceable.h"
