// 2-D drawing onto a numbered image or onto a window's own drawing surface.
//
// Colours are the program's colours of colour.h: red + green * 256 +
// blue * 65536 (+ alpha * 16777216). `mode` combines the DrawMode flags:
// DrawDefault draws opaque, DrawAlphaBlend lays every pixel over the old one
// by the colour's alpha (SourceOver), DrawTransparent leaves out the back box
// of a text. Coordinates are pixels from the top left corner; drawing is
// clipped to the target. A target that does not exist is left alone.
#pragma once

#include "ui/colour.h"

#include <string>

namespace ui {

struct DrawTarget {
    bool window = false;  // false: a numbered image; true: a numbered window
    int number = -1;
};

inline DrawTarget ImageTarget(int image) { return {false, image}; }

inline DrawTarget WindowTarget(int window) { return {true, window}; }

// Draws a line of text with its top left corner at (x, y) in a numbered font
// (DefaultFont for the default one): glyphs in `front` over a box of `back`
// as wide as the text and one line high (no box with DrawTransparent; with
// DrawAlphaBlend the box is laid over by its alpha, so alpha 0 leaves none).
// Returns x plus the text's width.
int DrawText(DrawTarget target, int x, int y, const std::string& text, int font, uint32_t front, uint32_t back,
             int mode = DrawDefault);

// A one-pixel line from (x1, y1) to (x2, y2), both ends included.
void DrawLine(DrawTarget target, int x1, int y1, int x2, int y2, uint32_t colour, int mode = DrawDefault);

// A box of width x height pixels: filled, or only its one-pixel outline.
void DrawBox(DrawTarget target, int x, int y, int width, int height, uint32_t colour, bool filled = true,
             int mode = DrawDefault);

// Numbered image `image` at (x, y), scaled (smoothly) to width x height when
// these are above 0, at its own size otherwise. A 32-bit picture is laid over
// the target by its own alpha, so its transparent parts leave the target as it
// was; a 24-bit picture covers it.
void DrawPicture(DrawTarget target, int image, int x, int y, int width = 0, int height = 0);

}  // namespace ui
