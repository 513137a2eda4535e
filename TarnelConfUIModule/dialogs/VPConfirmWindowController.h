#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class IQorConfMgrAPI;

// The base of the small confirmation dialogs of other subsystems (mute all,
// rename, continue without audio, leave the breakout room, webinar
// registration): an icon, a message, OK and Cancel, the floating level, and
// the generic alert's sizing. A subclass adds its controls and its OK action.
class VPConfirmWindowController : public ui::WindowController {
public:
    static std::shared_ptr<VPConfirmWindowController> create();

    void windowDidLoad() override;
    void showWindow() override;
    virtual void resetContentSizeToFit();
    // OK at the right, Cancel to its left on OK's baseline; hidden ones too.
    virtual void resetButtonSizeToFit();
    virtual void onOKButtonClicked(ui::Button& /*sender*/) { }
    virtual void onCancelButtonClicked(ui::Button& sender);
    void cleanUp();
    // The conference interface the module's sink holds, for the subclasses.
    static IQorConfMgrAPI* getConfApi();

    const ui::ImageViewRef& logoImageView() const { return m_logoImageView; }
    const ui::TextFieldRef& contentTextField() const { return m_contentTextField; }
    const ui::ButtonRef& okButton() const { return m_okButton; }
    const ui::ButtonRef& cancelButton() const { return m_cancelButton; }

protected:
    VPConfirmWindowController() = default;
    // Builds the dialog's window; subclasses then add their controls.
    void buildWindow();

private:
    ui::ImageViewRef m_logoImageView;
    ui::TextFieldRef m_contentTextField;
    ui::ButtonRef m_okButton;
    ui::ButtonRef m_cancelButton;
};
