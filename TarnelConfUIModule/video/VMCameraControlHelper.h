#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "annotation/VMRemoteCameraControlActionProtocol.h"
#include "base/Object.h"
#include "ui/Forward.h"

namespace ui {
class Event;
}
class VMCameraControlInfoWindow;
class VMCameraControllerView;

// Far-end camera control: turns the local user's requests and answers into
// camera-control commands of the video interface, turns the business layer's
// camera-control events into notices and toolbar changes, and decides when
// the pad shows over the active-speaker video. It keeps no conversation state:
// who controls which camera is always read from the video interface.
class VMCameraControlHelper : public base::Object, public VMRemoteCameraControlActionProtocol {
public:
    // Camera-control command codes of the video interface.
    enum Command : int32_t { RequestControl = 11, DeclineRequest = 12, ApproveRequest = 13, GiveUpControl = 14, SwitchCamera = 20 };
    // A refusal for this reason is silent.
    static constexpr uint32_t kSilentDeclineReason = 3;
    // Capability bits that offer the magnification buttons.
    static constexpr uint32_t kZoomCapabilityMask = 12;

    // One pad (hidden until shown over a video) and one notice window for the
    // object's life, made here unless given.
    static std::shared_ptr<VMCameraControlHelper> create(std::shared_ptr<VMCameraControllerView> pad = nullptr,
                                                         std::shared_ptr<VMCameraControlInfoWindow> notices = nullptr);
    void cleanup();

    const std::shared_ptr<VMCameraControllerView>& controllerView() const { return m_controllerView; }
    const std::shared_ptr<VMCameraControlInfoWindow>& interactiveUI() const { return m_interactiveUI; }

    // Requests of the local user.
    void requestControlCameraOfUser(uint32_t userId);
    void giveUpControlCameraOfUser(uint32_t userId);
    void onRequestSwitchCamera(uint32_t userId);
    bool canRequestRemoteCameraControl(uint32_t userId) const;
    bool canGiveUpRemoteCameraControl(uint32_t userId) const;

    // The notice window's actions.
    void onActionRequestControl(uint32_t userId) override;
    void onActionGiveUpControl(uint32_t userId) override;
    void onActionApproveControl(uint32_t userId) override;
    void onActionDeclineControl(uint32_t userId) override;
    void showCameraControlTip(const std::string& text) override;

    // Events of the business layer.
    virtual void onUserRequestedCameraControl(uint32_t userId);
    virtual void onUserDeclinedCameraControl(uint32_t userId, uint32_t reason);
    virtual void onUserApprovedCameraControl(uint32_t userId);
    virtual void onUserGaveupCameraControl(uint32_t userId);
    // Switches the local camera to the next one, closing the pre-meeting
    // module's video settings first. The local user's own choices (menu,
    // shortcut) call it directly.
    virtual void onRespondSwitchCamera();
    // A participant asks to switch the local camera: only one whose control
    // of the local camera was approved may, so the request is refused (and
    // logged) unless the video interface says the local camera is under control.
    virtual void onPeerRequestedSwitchCamera();

    // The pad.
    void updateRemoteCameraController(const ui::ViewRef& parent, uint32_t userId);
    void hideController();
    void superViewDidHidden();
    bool isMouseInControllerView() const;
    void receiveEvent(const ui::Event& event);

    // Queries; NO without the business objects they read.
    bool canControlCameraOfID(uint32_t userId) const;
    bool isCameraInControlWithUserId(uint32_t userId) const;
    bool isKubiConnectedWithUserId(uint32_t userId) const;
    bool isMeetingSupportCameraControl() const;
    bool isControllingCamera() const;

protected:
    VMCameraControlHelper() = default;

private:
    void sendCommand(Command command, uint32_t userId) const;
    bool mayShowPadFor(uint32_t userId, uint32_t capability) const;

    std::shared_ptr<VMCameraControllerView> m_controllerView;
    std::shared_ptr<VMCameraControlInfoWindow> m_interactiveUI;
};
