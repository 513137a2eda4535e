#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "annotation/VMRemoteCameraControlActionProtocol.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// The user's side of far-end camera control: a small window with Approve and
// Decline when another participant asks to control the user's camera, and
// tips (handed to the delegate) for the user's own request, an approval, a
// refusal and the end of control. The delegate sends the answers.
class VMCameraControlInfoWindow : public ui::WindowController {
public:
    // The kind of notice the window shows.
    static constexpr int32_t kReceivedRequest = 1;
    // Names in the tips are shortened to these many characters.
    static constexpr uint64_t kNameLength = 20;
    static constexpr uint64_t kApprovedNameLength = 15;

    static std::shared_ptr<VMCameraControlInfoWindow> initWithActionDelegate(
        std::weak_ptr<VMRemoteCameraControlActionProtocol> delegate);

    void setActionDelegate(std::weak_ptr<VMRemoteCameraControlActionProtocol> delegate) { m_actionDelegate = std::move(delegate); }
    std::shared_ptr<VMRemoteCameraControlActionProtocol> actionDelegate() const { return m_actionDelegate.lock(); }
    int32_t infoType() const { return m_infoType; }
    int32_t userID() const { return m_userID; }
    const ui::TextFieldRef& infoContent() const { return m_infoContent; }
    const ui::ButtonRef& confirmButton() const { return m_confirmButton; }
    const ui::ButtonRef& cancelButton() const { return m_cancelButton; }

    void loadWindow() override;
    void windowDidLoad() override;

    void showRequestControlUI(uint32_t userId);
    void showReceivedControlUI(uint32_t userId);
    void showRequestApprovedUI(uint32_t userId);
    void showRequestDeclinedUI(uint32_t userId);
    void showControlGaveupUI(uint32_t userId);

    void onConfirmedButtonClicked(ui::Button& sender);
    void onCanceledButtonClicked(ui::Button& sender);
    void onApproveRequest();
    void onDeclineRequest();
    void onCloseInfoWindow();
    void cleanup();

protected:
    VMCameraControlInfoWindow() = default;

private:
    void showTip(const char* format, uint32_t userId, uint64_t nameLength);

    std::weak_ptr<VMRemoteCameraControlActionProtocol> m_actionDelegate;
    ui::TextFieldRef m_infoContent;
    ui::ButtonRef m_confirmButton;
    ui::ButtonRef m_cancelButton;
    int32_t m_infoType { 0 };
    int32_t m_userID { 0 };
};
