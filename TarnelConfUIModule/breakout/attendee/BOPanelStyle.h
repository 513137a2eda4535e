#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMBOWarningView.h"
#include "base/Object.h"
#include "VCommonUI/VMButton.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

class VMInvisibleWindow;

// The common look of the participants' breakout panels: a 150-point high
// floating panel with a 110-point message area above a 40-point button bar,
// parted by a grey line, and blue or grey 25-point buttons.
namespace bopanel {

constexpr double kHeight = 150;
constexpr double kButtonBar = 40;
constexpr double kMessageHeight = 110;
constexpr double kButtonY = 8;
constexpr double kButtonHeight = 25;
constexpr double kMinButtonWidth = 80;
constexpr double kButtonPadding = 28;

// Sets the panel up (floating, hidden, only hidden when closed), titles it
// and adds the white message area and the line above the button bar.
void setUpPanel(VMInvisibleWindow& panel, const std::string& titleKey);
// "Join Breakout Room", "Return to Main Session", "Invite Host".
std::shared_ptr<VMButton> makeBlueButton(const std::string& titleKey);
// A one-line text in dark grey on white over the given frame.
VMBOWarningViewRef makeTextView(const ui::Rect& frame, const ui::FontRef& font, const std::string& titleKey = {});
// The button's width: its title's plus 28, at least 80.
double buttonWidth(const VMButton& button);
// Centres the button horizontally in the panel's width, on the button bar.
void centreButton(VMButton& button, double panelWidth);
// Hides the panel, or places it where the meeting places its windows, makes
// it key and clears its first responder.
void showPanel(VMInvisibleWindow& panel, bool show);
// The height the view's text takes at its width.
double fittingHeight(VMBOWarningView& view);
ui::ColorRef darkText();
// The address the run loop files a panel's delayed calls under, when they
// are held weakly through the panel's root object.
inline const void* performTarget(const base::Object* panel) { return panel; }
// The format with its first "%d" replaced by the number.
std::string formatNumber(std::string format, int number);

} // namespace bopanel
