#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "audio/VMClosedCaptionWindowController.h"
#include "base/Object.h"
#include "ui/Geometry.h"

// The meeting's closed captions, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMClosedCaptionMgr : public base::Object {
public:
    // A caption line; the message id is nil when the sink got none.
    // The caption options window shows.
    virtual bool getCCOptionWindowVisible() const { return false; }
    virtual void ccMessageReceivedWithString(const std::string& caption, const std::optional<std::string>& messageId) { (void)caption, (void)messageId; }
    virtual void ccRealtimeMessageReceived(const std::string& caption) { (void)caption; }
    virtual void closeCCOptionWindow() { }
    // The caption window follows the meeting window's place and its parent.
    virtual void try2UpdateCCRecvWndPosAndParentWnd() { }
    virtual void updateCCRecvWndPosition() { }
    // Assigns or withdraws the caption typist.
    virtual void onChangeCCEditor(int32_t /*userId*/) { }
    // Asks the host before the typist changes from one user to another.
    virtual void onShowChangeCCEditorAlertWithId(uint32_t /*userId*/) { }
    virtual void ccEditorDidChangedWithUserId(uint32_t /*userId*/) { }
    virtual void updateUIWithFontSize(bool /*flag*/) { }
    // For the toolbar's tips manager: whether the caption button is needed,
    // and the typing window (or the viewer).
    virtual bool isNeedShowCCButton() const { return false; }
    virtual void openCCWindow() { }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }
    // Asked by the toolbar's caption button.
    virtual bool isCCRecvTurnOn() const { return false; }
    virtual void setIsCCRecvTurnOn(bool /*on*/) { }
    virtual bool getCCWindowVisible() const { return false; }
    virtual bool isCCRecvWndVisible() const { return false; }
    // The options popup beside the button (a rectangle on the screen).
    virtual void showCCOptionWindow(const ui::Rect& /*buttonFrame*/) { }
    virtual void closeCCWindow() { }
    virtual std::shared_ptr<VMClosedCaptionWindowController> closedCaptionWindowController() const { return nullptr; }
    // Asked by the status-bar menu: the local user becomes the caption typist.
    virtual void grabCCEditorRole() { }
    // Told by the UI manager when the meeting is ready: the captions so far
    // are loaded (with the caption manager; until then nothing).
    virtual void loadHistoryMsg() { }

protected:
    VMClosedCaptionMgr() = default;
};
