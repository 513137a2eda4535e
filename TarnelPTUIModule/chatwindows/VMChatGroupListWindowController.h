#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "chatwindows/popups/ChatPopupList.h"
#include "ui/Window.h"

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
// told of a clicked row. Rows show the member's round picture and name; the
// everyone entry's name is red, the selected row's white and bold.
class VMChatGroupListWindowController : public chatwindows::ChatPopupList {
public:
    // Each row and the space between rows; the window shows six rows at most.
    static constexpr double kRowHeight = 22;
    static constexpr double kRowSpacing = 2;
    // The margin under the rows, and the window's width.
    static constexpr double kBottomMargin = 5;
    static constexpr double kWidth = 220;
    static constexpr const char* kEveryoneJid = "##@EVERYONE##";

    // Made on first use.
    static VMChatGroupListWindowController* defaultWindowController();
    static std::shared_ptr<VMChatGroupListWindowController> create();
    static void setDefaultWindowControllerForTesting(std::shared_ptr<VMChatGroupListWindowController> popup);
    ~VMChatGroupListWindowController() override;

    // Keeps the entries, sizes the window to their count and selects the first.
    virtual void setData(const base::Array& entries);
    virtual std::shared_ptr<VMChatGroupListWindowControllerDelegate> delegate() { return m_delegate.lock(); }
    virtual void setDelegate(const std::shared_ptr<VMChatGroupListWindowControllerDelegate>& delegate)
    {
        m_delegate = delegate;
    }
    // YES while the popup serves the in-place edit panel rather than the input box.
    virtual bool isInEditView() { return m_isInEditView; }
    virtual void setIsInEditView(bool flag) { m_isInEditView = flag; }
    // Detaches the popup from that parent window and closes it; with nil,
    // from whichever parent it has. Another window than its parent: nothing.
    virtual void removeFromPrarentWindow(const ui::WindowRef& parent);
    void cleanUp();

    void loadWindow() override;
    void windowDidLoad() override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;

protected:
    VMChatGroupListWindowController() = default;
    void tellDelegate(const base::Dictionary& entry) override;

private:
    void adjustWindow();

    std::weak_ptr<VMChatGroupListWindowControllerDelegate> m_delegate;
    bool m_isInEditView { false };
};
