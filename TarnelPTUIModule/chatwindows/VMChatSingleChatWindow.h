#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"
#include "chatwindows/VMChatAddonResponder.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "ui/WindowController.h"

namespace ui {
class Event;
}
class VMChatViewController;
class VMPTBaseTextAttachmentCell;
class VMPTGiphyHeaderCell;

// A chat session popped out of the chat window into a window of its own.
//
// Not built yet: it holds its view controller and passes it the mention
// popup's clicks and the keys it is given; nothing else (no window is made;
// a test gives its stand-in one).
class VMChatSingleChatWindow : public ui::WindowController,
                               public VMChatAddonResponder,
                               public VMChatGroupListWindowControllerDelegate {
public:
    const std::shared_ptr<VMChatViewController>& viewController() const { return m_viewController; }

    virtual void cleanUp() { }
    // The fold control of a GIF's header was clicked: the window's pane folds or unfolds it.
    void expandOrCollapsedGiphyImg(const std::shared_ptr<VMPTGiphyHeaderCell>& cell);
    // Whether closing the window also cleans its view controller up.
    virtual void setShouldCleanUpViewController(bool /*shouldCleanUp*/) { }
    // A jump into the history of the window's chat: its pane opens the jump view.
    virtual void jumpToHistoryWithRequestID(const std::string& requestID, const base::Value& date);
    virtual void changeGroupChatName(const std::string& /*newName*/) { }
    virtual void onQueryFilesResponse(const std::string& /*requestID*/, int32_t /*result*/,
                                      const std::vector<std::string>& /*fileIDs*/, int64_t /*timeStamp*/) { }
    // The mention popup's delegate and the keys, passed to its pane.
    void selectUserInGroupList(const base::Dictionary& entry) override;
    virtual void retainFocuse(const ui::Event& event);
    // An app card's overflow menu and its actions, for its pane.
    void showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell) override;
    void sendAddonActionWithInfo(const base::Dictionary& info) override;

protected:
    // initWithViewController:
    explicit VMChatSingleChatWindow(std::shared_ptr<VMChatViewController> viewController)
        : m_viewController(std::move(viewController))
    {
    }

private:
    std::shared_ptr<VMChatViewController> m_viewController;
};
