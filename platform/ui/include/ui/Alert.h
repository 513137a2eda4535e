#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/Panel.h"

namespace ui {

enum class AlertStyle { Warning = 0, Informational = 1, Critical = 2 };

// The answers of an alert's buttons: the first added button answers 1000,
// the second 1001, and so on.
inline constexpr ModalResponse kAlertFirstButtonReturn = 1000;
inline constexpr ModalResponse kAlertSecondButtonReturn = 1001;
inline constexpr ModalResponse kAlertThirdButtonReturn = 1002;

// A standard alert: a message, informative text, an icon, buttons, an
// optional accessory view and an optional "do not show again" checkbox, in a
// panel of its own. It runs modally (runModal answers the pressed button's
// code) or as a sheet on a window (the completion runs once with the code).
// The first button is the default one (Return); a button titled "Cancel"
// answers Escape. An alert without buttons gets an "OK" button when it runs.
//
// Tests set a script that answers for every alert instead of a click, so
// nothing waits: runModal returns the script's answer, and a sheet ends with
// it on the next pass of the run loop.
class Alert : public base::Object {
public:
    using Script = std::function<ModalResponse(Alert&)>;
    using Completion = std::function<void(ModalResponse)>;

    static std::shared_ptr<Alert> create();
    // Answers every alert that runs from now on; an empty script removes it.
    // Each test starts without one.
    static void setScript(Script script);

    const std::string& messageText() const { return m_messageText; }
    void setMessageText(std::string text) { m_messageText = std::move(text); }
    const std::string& informativeText() const { return m_informativeText; }
    void setInformativeText(std::string text) { m_informativeText = std::move(text); }
    AlertStyle alertStyle() const { return m_style; }
    void setAlertStyle(AlertStyle style) { m_style = style; }
    // The colour of the message and informative texts; the label colour unless set.
    ColorRef textColor() const { return m_textColor; }
    void setTextColor(ColorRef color) { m_textColor = std::move(color); }
    ImageRef icon() const { return m_icon; }
    void setIcon(ImageRef icon) { m_icon = std::move(icon); }

    ButtonRef addButtonWithTitle(std::string title);
    const std::vector<ButtonRef>& buttons() const { return m_buttons; }
    ViewRef accessoryView() const { return m_accessoryView; }
    void setAccessoryView(ViewRef view) { m_accessoryView = std::move(view); }
    bool showsSuppressionButton() const { return m_showsSuppressionButton; }
    void setShowsSuppressionButton(bool shows) { m_showsSuppressionButton = shows; }
    // The checkbox ("Do not show this message again"), made on first use.
    ButtonRef suppressionButton();

    // The alert's panel; its content is laid out when the alert runs (or by layout()).
    std::shared_ptr<Panel> window() const { return m_window; }
    void layout();

    ModalResponse runModal();
    // Without a window the alert runs modally and then calls the completion.
    void beginSheetModalForWindow(const WindowRef& window, Completion completion);

private:
    Alert() = default;
    void ensureButton();
    void placeButtons(View& content) const;
    void buttonPressed(ModalResponse code);

    std::string m_messageText;
    std::string m_informativeText;
    AlertStyle m_style { AlertStyle::Warning };
    ImageRef m_icon;
    ColorRef m_textColor;
    std::vector<ButtonRef> m_buttons;
    ViewRef m_accessoryView;
    bool m_showsSuppressionButton { false };
    ButtonRef m_suppressionButton;
    std::shared_ptr<Panel> m_window;
};

using AlertRef = std::shared_ptr<Alert>;

} // namespace ui
