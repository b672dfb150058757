// Qt-side access to the numbered images and fonts and the windows' drawing
// surfaces, for the .cpp files of the platform layer only. Nothing outside
// src/ui/ may include this header.
#pragma once

#include <QFont>
#include <QImage>
#include <cstdint>
#include <functional>

namespace ui {

// The font under a number (nullptr when there is none); owned by the layer and
// valid until that number is freed or loaded again, so callers copy it.
// DefaultFont gives the application's default font.
QFont* FontObject(int number);

// The numbered image as a QImage sharing its pixels until either side changes
// (Format_RGB32 for 24 bits, Format_ARGB32 for 32 bits); a null QImage when missing.
QImage ImageAsQImage(int number);

// The stored image itself, for drawing on it in place (nullptr when missing).
QImage* ImageObject(int number);

// Puts a QImage under a number (converted to 24 or 32 bits by whether it has
// alpha), freeing the old one. False for a null image.
bool SetImageFromQImage(int number, const QImage& image);

// The window half gives each window a backing image that its paintEvent shows.
// Drawing aimed at a window asks gWindowCanvas for that image (nullptr: the
// window does not exist) and calls gWindowCanvasChanged afterwards so the
// window repaints. Left unset, drawing on windows does nothing. The canvas is
// best made Format_RGB32 (or Format_ARGB32); a canvas in another format is
// converted to one of these on the first pixel drawn.
extern std::function<QImage*(int window)> gWindowCanvas;
extern std::function<void(int window)> gWindowCanvasChanged;

// One pixel of a canvas in the program's colours (colour.h) and DrawMode, as
// SetImagePixel and ImagePixel do for numbered images.
void SetCanvasPixel(QImage& canvas, int x, int y, uint32_t colour, int mode);
// The same for every pixel of a box, clipped to the canvas.
void FillCanvasBox(QImage& canvas, int x, int y, int width, int height, uint32_t colour, int mode);
uint32_t CanvasPixel(const QImage& canvas, int x, int y, int mode);

// `above` laid over `below` by its alpha (both 0xAARRGGBB, straight alpha).
uint32_t BlendOver(uint32_t below, uint32_t above);

}  // namespace ui
