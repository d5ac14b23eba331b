#pragma once
// The text module: texts in the user interface and in the scene, drawn from FreeType glyphs in one atlas.
//
// Main types:
//   Font            faces with fallback (DejaVu Sans, then WenQuanYi Micro Hei for Chinese) and the glyph atlas
//   TextSettings    what a text shows and how it is laid out (alignment, wrapping, overflow, best fit, colour)
//   TextGenerator   the layout: glyph quads in a rectangle, and the preferred size
//   Text            the UI's text (quads for the canvas)
//   TextMesh        a text standing in the scene, drawn by its own renderer
//   Outline         an outline around the text on the same object
//
// Thread: the main thread only, for everything here.

#include "engine/text/Font.h"
#include "engine/text/Outline.h"
#include "engine/text/Text.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSettings.h"
