/*
 * Builds the check boxes, radio buttons, push buttons and labels of the notifications tab from
 * localization keys. Each builder sets frame and font, adds the control to its parent and returns
 * it, so that the caller can place the next control from its edges with top and right. showDefault
 * and storeDefault are a pair: one turns a stored boolean into a button state, the other writes
 * the state back, both through isOn and setOn.
 */
#include "settings/notifications/NotificationControls.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "ui/Color.h"
#include "ui/ControlState.h"
#include "ui/Font.h"

namespace notification_controls {

namespace {

ui::ButtonRef added(const ui::ViewRef& parent, ui::ButtonRef button, const ui::Rect& frame, double fontSize)
{
    button->setFrame(frame);
    button->setFont(ui::Font::systemFontOfSize(fontSize));
    parent->addSubview(button);
    return button;
}

} // namespace

ui::ButtonRef addCheckBox(const ui::ViewRef& parent, std::string_view key, const ui::Rect& frame)
{
    return added(parent, ui::Button::checkboxWithTitle(VPBundleHelper::localizedString(key)), frame, kCheckBoxFontSize);
}

ui::ButtonRef addRadioButton(const ui::ViewRef& parent, std::string_view key, const ui::Rect& frame, long tag)
{
    ui::ButtonRef radio = added(parent, ui::Button::radioButtonWithTitle(VPBundleHelper::localizedString(key)), frame,
                                kCheckBoxFontSize);
    // Radio buttons that share one click handler are told apart by this tag, so it must differ
    // within a group.
    radio->setTag(tag);
    return radio;
}

ui::ButtonRef addPushButton(const ui::ViewRef& parent, std::string_view key, const ui::Rect& frame)
{
    ui::ButtonRef button = ui::Button::buttonWithTitle(VPBundleHelper::localizedString(key));
    button->setBezelStyle(ui::BezelStyle::Rounded);
    button->setBordered(true);
    return added(parent, button, frame, kPushButtonFontSize);
}

ui::TextFieldRef addLabel(const ui::ViewRef& parent, std::string_view key, const ui::Rect& frame, double fontSize)
{
    ui::TextFieldRef label = ui::TextField::labelWithString(VPBundleHelper::localizedString(key));
    label->setFrame(frame);
    label->setBordered(false);
    label->setEditable(false);
    label->setDrawsBackground(false);
    label->setFont(ui::Font::systemFontOfSize(fontSize));
    parent->addSubview(label);
    return label;
}

// The edge with the larger y: a frame at y 15 with height 18 gives 33, to which callers add their
// spacing.
double top(const ui::View& view) { return view.frame().origin.y + view.frame().size.height; }

double right(const ui::View& view) { return view.frame().origin.x + view.frame().size.width; }

// A state other than On reads as false, and storeDefault then stores false for it.
bool isOn(const ui::Button& button) { return button.state() == ui::ControlState::On; }

void setOn(ui::Button& button, bool on) { button.setState(on ? ui::ControlState::On : ui::ControlState::Off); }

void showDefault(ui::Button& button, std::string_view key)
{
    setOn(button, base::UserDefaults::standardUserDefaults()->boolForKey(key));
}

void storeDefault(const ui::Button& button, std::string_view key)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setBool(isOn(button), key);
    defaults->synchronize();
}

} // namespace notification_controls
