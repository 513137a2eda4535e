#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "base/Value.h"
#include "ui/BitmapImageRep.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// Turns windows and views into pixels, as a person would see them: the window
// system itself only records what views draw, so this is where a window can
// be looked at. A window is drawn at its frame's size (title bar included)
// times its screen's backing scale; each view of its tree replays what its
// drawRect draws, text is set with the font files the text-measuring service
// measures with, and images without pixels show as named placeholders.
class WindowRenderer {
public:
    // Null for a window or view of no size, or one too large for a bitmap.
    static BitmapImageRepRef renderWindow(const Window& window);
    // The window as renderWindow draws it, drawn again only when its look
    // changed since the last picture (Window::lookGeneration) or it moved to
    // a screen of another scale: else the same bitmap as the last time.
    static BitmapImageRepRef pictureOfWindow(const Window& window);
    // That picture as a PNG file, encoded once per picture.
    static std::optional<base::Bytes> pngOfWindow(const Window& window);
    // A view and its subviews alone, at its frame's size times `scale`, on a
    // transparent background.
    static BitmapImageRepRef renderView(View& view, double scale = 1);
    // Drawing into an image: what `drawing` draws into the current graphics
    // context (points, origin at the lower left, y up) on a transparent
    // canvas of that size times `scale`, text set as in windows. Null for an
    // empty size or one too large for a bitmap.
    static BitmapImageRepRef renderDrawing(Size size, const std::function<void()>& drawing, double scale = 1);
    // False (and logged) when the file cannot be written.
    static bool writePNG(const BitmapImageRep& image, const std::filesystem::path& path);
};

} // namespace ui
