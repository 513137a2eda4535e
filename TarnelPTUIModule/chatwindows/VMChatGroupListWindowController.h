#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

class VMChatGroupListWindowController;

// What the mention popup tells the controller it serves.
class VMChatGroupListWindowControllerDelegate {
public:
    virtual ~VMChatGroupListWindowControllerDelegate() = default;
    // A clicked row's entry.
    virtual void selectUserInGroupList(const base::Dictionary& /*entry*/) { }
};

// The mention popup: one per process, a small window under the caret listing
// everybody and the members that match the text typed after "@".
//
// Not built yet: nothing creates it, so defaultWindowController() answers
// nil; a test may put its own in place (setDefaultWindowControllerForTesting).
class VMChatGroupListWindowController : public ui::WindowController {
public:
    static VMChatGroupListWindowController* defaultWindowController();
    static void setDefaultWindowControllerForTesting(std::shared_ptr<VMChatGroupListWindowController> popup);

    // Reloads the entries, sizes the window to their count and selects the first.
    virtual void setData(const base::Array& /*entries*/) { }
    virtual std::shared_ptr<VMChatGroupListWindowControllerDelegate> delegate() { return m_delegate.lock(); }
    virtual void setDelegate(const std::shared_ptr<VMChatGroupListWindowControllerDelegate>& delegate)
    {
        m_delegate = delegate;
    }
    virtual bool isInEditView() { return false; }
    virtual void setIsInEditView(bool /*flag*/) { }
    // The selected entry; nil when none is.
    virtual std::optional<base::Dictionary> getSelectedUserInfo() { return std::nullopt; }
    // One row down or up, scrolled into view; never past either end.
    virtual void selectNextUser() { }
    virtual void selectPreviousUser() { }
    // Detaches the popup from that parent window (its own parent with nil) and closes it.
    virtual void removeFromPrarentWindow(const ui::WindowRef& /*parent*/) { }

protected:
    VMChatGroupListWindowController() = default;

private:
    std::weak_ptr<VMChatGroupListWindowControllerDelegate> m_delegate;
};
