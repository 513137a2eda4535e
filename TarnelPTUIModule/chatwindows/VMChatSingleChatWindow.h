#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "base/Value.h"
#include "chatwindows/VMChatAddonResponder.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "ui/Window.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

namespace ui {
class Event;
}
class VMChatViewController;
class VMPTBaseTextAttachmentCell;
class VMPTGiphyHeaderCell;

// The window of a single-chat window: Tab and Space move the focus as in any
// window; every other key (the arrows too) goes to its controller's pane.
class VMSingleChatWindow : public ui::Window {
public:
    static std::shared_ptr<VMSingleChatWindow> create(const ui::Rect& contentRect, uint32_t styleMask);

    // The marker the meeting's remote control looks for: not shown to the far side.
    void invisibleInSharing() { }
    void keyDown(const ui::Event& event) override;

protected:
    VMSingleChatWindow(const ui::Rect& contentRect, uint32_t styleMask)
        : ui::Window(contentRect, styleMask)
    {
    }
};

// A chat session popped out of the chat window into a window of its own:
// its pane fills the window, and the window's events and a few calls pass to
// the pane. Made by the chat manager (create) at pop-out; the chat manager
// removes it 0.3 s after the user closes it, or when the session goes back
// into the chat window (then its pane is left alive).
class VMChatSingleChatWindow : public ui::WindowController,
                               public ui::WindowDelegate,
                               public VMChatAddonResponder,
                               public VMChatGroupListWindowControllerDelegate {
public:
    static constexpr ui::Size kWindowSize { 700, 500 };
    static constexpr double kRemoveDelay = 0.3;

    // initWithViewController:
    static std::shared_ptr<VMChatSingleChatWindow> create(std::shared_ptr<VMChatViewController> viewController);
    ~VMChatSingleChatWindow() override;

    const std::shared_ptr<VMChatViewController>& viewController() const { return m_viewController; }
    void setViewController(std::shared_ptr<VMChatViewController> viewController) { m_viewController = std::move(viewController); }
    // An emoji picked in the emoji picker, for the window's pane.
    virtual void addEmoji(const base::Dictionary& emoji);
    bool shouldCleanUpViewController() const { return m_shouldCleanUpViewController; }
    // Whether clean-up also cleans the pane up.
    virtual void setShouldCleanUpViewController(bool shouldCleanUp) { m_shouldCleanUpViewController = shouldCleanUp; }

    void loadWindow() override;
    void windowDidLoad() override;
    void initChatInfo();
    virtual void cleanUp();
    // The fold control of a GIF's header was clicked: the window's pane folds or unfolds it.
    void expandOrCollapsedGiphyImg(const std::shared_ptr<VMPTGiphyHeaderCell>& cell);
    // A jump into the history of the window's chat: its pane opens the jump view.
    virtual void jumpToHistoryWithRequestID(const std::string& requestID, const base::Value& date);
    // The group's new name: the pane redraws and the title follows.
    virtual void changeGroupChatName(const std::string& newName);
    virtual void onQueryFilesResponse(const std::string& requestID, int32_t result, const std::vector<std::string>& fileIDs,
                                      int64_t timeStamp);
    void onTimedChatQuestionMarkClickedWithScreenX(double x, double y);
    // The mention popup's delegate and the keys, passed to its pane.
    void selectUserInGroupList(const base::Dictionary& entry) override;
    virtual void retainFocuse(const ui::Event& event);
    // An app card's overflow menu and its actions, for its pane.
    void showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell) override;
    void sendAddonActionWithInfo(const base::Dictionary& info) override;

    // Window delegate.
    void windowDidBecomeMain(ui::Window&) override;
    void windowDidResignMain(ui::Window&) override { }
    void windowDidResize(ui::Window&) override;
    ui::Size windowWillResize(ui::Window&, ui::Size proposedFrameSize) override;
    void windowWillClose(ui::Window&) override;

protected:
    explicit VMChatSingleChatWindow(std::shared_ptr<VMChatViewController> viewController)
        : m_viewController(std::move(viewController))
    {
    }
    // The steps of initWithViewController: once the object is owned.
    void initWithViewController();

private:
    std::shared_ptr<VMChatViewController> m_viewController;
    bool m_shouldCleanUpViewController { true };
    base::Subscriptions m_subscriptions;
};
