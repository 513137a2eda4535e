#pragma once

#include <memory>
#include <string>

#include "base/Subscriptions.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// A plain information window: the logo, one text and an OK button; it grows
// with its text and may close itself after 5 seconds.
class VMNormalInfoWindowController : public ui::WindowController {
public:
    static constexpr double kAutoCloseSeconds = 5.0;
    static constexpr double kMinimumTextHeight = 50;
    static constexpr double kMinimumWidth = 400;

    static std::shared_ptr<VMNormalInfoWindowController> create();

    // An empty text shows nothing.
    void showInfoDialogWithString(const std::string& text);
    void showInfoDialogWithAutoCloseWithString(const std::string& text);
    void onClose();
    // Cancels the pending close and closes the window.
    void cleanup();
    // Fits the window to its text (at least 150 high and 400 wide), centred
    // on the main screen.
    void adjustWindowRect();

    ui::TextFieldRef infoText() const { return m_infoText; }
    ui::ButtonRef okButton() const { return m_okButton; }

protected:
    VMNormalInfoWindowController() = default;
    void loadWindow() override;

private:
    ui::TextFieldRef m_infoText;
    ui::ButtonRef m_okButton;
    ui::ImageViewRef m_logoImageView;
    base::Subscriptions m_pendingClose;
};
