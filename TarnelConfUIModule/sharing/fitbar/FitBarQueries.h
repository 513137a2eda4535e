#pragma once

#include <string>
#include <string_view>

#include "ui/Color.h"
#include "meetingwindow/VMMenu.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

class VMTipWindow;

// Small lookups the status bar's and the floating toolbar's files share:
// fonts, colours on the 0-255 scale, images, texts, and what both bars'
// menus do alike.
namespace fitbar {

// "helvetica neue" from system minor version 10 on, else "lucida grande";
// the system font when the named one cannot be made.
ui::FontRef barFont(double size);
ui::ColorRef calibrated(double red, double green, double blue);
ui::ColorRef srgb(double red, double green, double blue);
ui::ImageRef image(std::string_view name);
std::string localized(std::string_view key);
// The look of the bars' tip bubbles: white border, dark translucent bubble,
// an arrow `arrowHeight` points long with round corners beside it.
void applyTipLook(VMTipWindow& tip, double arrowHeight);
// A user's name cut to 20 characters (17 and "..." when longer); empty for none.
std::string shortName(const std::string& name);
// What the floating toolbar's buttons and its More menu both ask.
// The shared screen also shows the meeting's own windows.
bool isOwnWindowMode();
// The user's own share can be annotated.
bool mySharesSupportAnnotation();
// The user's own share (a window, screen, mirrored or cable share, while
// not several share at once) can be optimised for a full-screen video clip.
bool canOptimizeShareForVideo();

// The meeting has a window on each of two monitors.
bool isDualMode();
// An empty popup menu for a bar, its window a non-activating panel (the
// meeting keeps the keyboard); null when none can be made.
VMMenuRef makeBarMenu();
// The client-action log line ("FIT", action, "").
void logFitAction(const char* action);
// A left, right or other mouse-down (what closes the bars' popups).
bool isMouseDown(const ui::Event& event);
// The rectangle moved `drop` points down: popups open under their button.
ui::Rect droppedBy(ui::Rect rect, double drop);
// The video panel hides (projector mode) or shows again; the recording's
// layout follows.
void toggleVideoPanel();

} // namespace fitbar
