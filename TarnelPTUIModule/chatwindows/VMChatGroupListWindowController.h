#pragma once

#include <cstddef>
#include <cstdint>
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

// The mention popup: one per process, a small borderless window under the
// caret listing everybody and the members that match the text typed after
// "@". The chat pane fills it, places and shows it as a child window of its
// chat window and reads its selection; the chat window, as its delegate, is
// told of a clicked row. Its rows' drawing is the chat windows' own and not
// built: the popup keeps the entries, the selection and its height.
class VMChatGroupListWindowController : public ui::WindowController {
public:
    // Each row and the space between rows; the window shows this many rows at most.
    static constexpr double kRowHeight = 22;
    static constexpr double kRowSpacing = 2;
    static constexpr size_t kMostRowsShown = 6;
    // The margin under the rows, and the window's width.
    static constexpr double kBottomMargin = 5;
    static constexpr double kWidth = 220;

    // Made on first use.
    static VMChatGroupListWindowController* defaultWindowController();
    static std::shared_ptr<VMChatGroupListWindowController> create();
    static void setDefaultWindowControllerForTesting(std::shared_ptr<VMChatGroupListWindowController> popup);

    // Its window is loaded and on screen.
    bool isVisible() { return isWindowLoaded() && window()->isVisible(); }
    // Keeps the entries, sizes the window to their count and selects the first.
    virtual void setData(const base::Array& entries);
    const base::Array& data() const { return m_dataArray; }
    virtual std::shared_ptr<VMChatGroupListWindowControllerDelegate> delegate() { return m_delegate.lock(); }
    virtual void setDelegate(const std::shared_ptr<VMChatGroupListWindowControllerDelegate>& delegate)
    {
        m_delegate = delegate;
    }
    // YES while the popup serves the in-place edit panel rather than the input box.
    virtual bool isInEditView() { return m_isInEditView; }
    virtual void setIsInEditView(bool flag) { m_isInEditView = flag; }
    // The selected entry; nil when none is.
    virtual std::optional<base::Dictionary> getSelectedUserInfo();
    // -1 before the first entries came.
    int64_t selectedIndex() const { return m_selectedIndex; }
    // One row down or up; never past either end.
    virtual void selectNextUser();
    virtual void selectPreviousUser();
    // Detaches the popup from that parent window and closes it; with nil,
    // from whichever parent it has. Another window than its parent: nothing.
    virtual void removeFromPrarentWindow(const ui::WindowRef& parent);
    // A click on a row: the delegate gets the row's entry.
    void cellCliecked(long row);

    void loadWindow() override;

protected:
    VMChatGroupListWindowController() = default;

private:
    void adjustWindow();

    std::weak_ptr<VMChatGroupListWindowControllerDelegate> m_delegate;
    base::Array m_dataArray;
    int64_t m_selectedIndex { -1 };
    bool m_isInEditView { false };
};
