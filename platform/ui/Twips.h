#pragma once

#include <QRect>

namespace platform {

// Layouts are given in twips: 15 twips make one (device-independent) pixel at 96 dpi;
// Qt scales device-independent pixels on high-dpi screens.
constexpr int twipsToPixels(int twips) {
    return twips / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

}  // namespace platform
