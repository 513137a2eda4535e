#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "audio/VMClosedCaptionWindowController.h"
#include "base/Object.h"
#include "ui/Geometry.h"

class VMCCRecvWndCtrl;
class VPCCOptionWindow;

// The meeting's closed captions, held by the central UI manager: who may
// type them (the typist the host assigned, or the host while nobody is),
// the caption lines and live text the sink hands in, passed on to the
// typist's typing window and to everybody else's viewer, and the host's
// options window beside the caption button. It keeps no caption text.
class VMClosedCaptionMgr : public base::Object {
public:
    static constexpr int32_t kAssignTypistCmd = 33;
    static constexpr int32_t kWithdrawTypistCmd = 34;

    // Made by the UI manager; init makes the typing window's and the
    // viewer's controllers.
    static std::shared_ptr<VMClosedCaptionMgr> create();

    // ---- Roles ----
    virtual bool canOpenCCSendWindow() const;
    virtual bool isCCRecvTurnOn() const;
    virtual void setIsCCRecvTurnOn(bool on);
    virtual bool isNeedShowCCButton() const { return m_needShowCCButton; }
    virtual void grabCCEditorRole();
    // Assigns the user as typist, or withdraws the typist role from them.
    virtual void onChangeCCEditor(int32_t userId);
    // Asks the host before the typist changes from one user to another.
    virtual void onShowChangeCCEditorAlertWithId(uint32_t userId);
    // The typist privilege of that user changed (the event hub).
    virtual void ccEditorDidChangedWithUserId(uint32_t userId);

    // ---- Windows ----
    virtual void openCCWindow();
    void try2OpenCCSendWnd();
    void try2OpenCCRecvWnd();
    virtual void closeCCWindow();
    virtual bool getCCWindowVisible() const;
    virtual bool isCCRecvWndVisible() const;
    virtual bool getCCOptionWindowVisible() const;
    // The options window beside the caption button (a rectangle on the screen).
    virtual void showCCOptionWindow(const ui::Rect& buttonFrame);
    virtual void closeCCOptionWindow();
    virtual void updateCCRecvWndPosition();
    virtual void try2UpdateCCRecvWndPosAndParentWnd();
    // A size below 1 re-reads the stored caption font size.
    virtual void updateUIWithFontSize(int32_t size);

    // ---- Lines ----
    // A finished caption line; the message id is nil when the sink got none.
    virtual void ccMessageReceivedWithString(const std::string& caption, const std::optional<std::string>& messageId);
    virtual void ccRealtimeMessageReceived(const std::string& caption);
    // The typist's line to everybody: NO for empty text, without the
    // conference, or when the business layer refuses it.
    virtual bool onSendCCContent(const std::string& text);
    // The captions so far, into both windows (the UI manager, once the
    // meeting is ready).
    virtual void loadHistoryMsg();
    int32_t getMessageCount() const;
    bool is3rdPartCCServerAvailable() const;
    std::optional<std::string> getClosedCaptionGatewayURL() const;

    virtual std::shared_ptr<VMClosedCaptionWindowController> closedCaptionWindowController() const
    {
        return m_closedCaptionWindowController;
    }
    std::shared_ptr<VMCCRecvWndCtrl> ccRecvWndCtrl() const { return m_ccRecvWndCtrl; }
    // Made hidden on first use, so any query of it makes one.
    std::shared_ptr<VPCCOptionWindow> ccOptionWindow() const;

    // Ends what the manager shows; the UI manager calls it at teardown.
    virtual void cleanUp();

protected:
    VMClosedCaptionMgr() = default;

private:
    void init();
    bool amIHost() const;
    bool hasTypist() const;
    void typistPrivilegeGained(bool host);
    void typistPrivilegeLost(bool host);
    void showAssignedTip();
    void hideCaptionTips();
    // Steps shared by finished lines and live text; NO: the text goes no further.
    bool acceptIncoming(bool firstLine);
    void tellCaptionAvailable();
    void markCaptionButtonNeeded();
    void placeOptionWindow(const ui::Rect& buttonFrame);

    std::shared_ptr<VMClosedCaptionWindowController> m_closedCaptionWindowController;
    std::shared_ptr<VMCCRecvWndCtrl> m_ccRecvWndCtrl;
    mutable std::shared_ptr<VPCCOptionWindow> m_ccOptionWindow;
    bool m_needShowCCButton { false };
    bool m_isCCRecvTurnOn { false };
};
