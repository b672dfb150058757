// Colours and drawing modes shared by images and drawing.
//
// A colour is the program's 32-bit colour: red + green * 256 + blue * 65536 +
// alpha * 16777216 (byte 0 red, byte 1 green, byte 2 blue, byte 3 alpha,
// 255 = opaque). A colour given without alpha (Rgb, or a colour requester's
// answer) has alpha 0: it draws opaque in the default mode but is invisible in
// the alpha-blending mode.
#pragma once

#include <cstdint>

namespace ui {

constexpr uint32_t Rgb(int red, int green, int blue)
{
    return static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           (static_cast<uint32_t>(blue & 0xFF) << 16);
}

constexpr uint32_t Rgba(int red, int green, int blue, int alpha)
{
    return Rgb(red, green, blue) | (static_cast<uint32_t>(alpha & 0xFF) << 24);
}

constexpr int Red(uint32_t colour) { return static_cast<int>(colour & 0xFF); }
constexpr int Green(uint32_t colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int Blue(uint32_t colour) { return static_cast<int>((colour >> 16) & 0xFF); }
constexpr int Alpha(uint32_t colour) { return static_cast<int>((colour >> 24) & 0xFF); }

// Drawing modes, combined with "|".
// DrawDefault: everything is drawn opaque (the colour's alpha is ignored, the
//   pixels drawn get alpha 255); a pixel read gives its colour with alpha 255.
// DrawTransparent: text is drawn without its back box.
// DrawAlphaBlend: every pixel drawn is laid over the old one by its alpha
//   (SourceOver); a pixel read gives its own alpha.
enum DrawMode : int {
    DrawDefault = 0,
    DrawTransparent = 1,
    DrawAlphaBlend = 2,
};

}  // namespace ui
