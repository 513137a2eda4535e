#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/TableCellView.h"

// The row base of every chat list: a cell view that knows whether the pointer
// is over it (entered) and whether it is selected. At most one row of the
// whole process is entered and at most one selected: entering or selecting a
// row first ends the previous one. Owners make the rows, set their model,
// call updateUI, and tell the row under the pointer enteredView (or the class
// existedLastEnteredView when none is).
class VMChatGroupListBaseView : public ui::TableCellView {
public:
    static std::shared_ptr<VMChatGroupListBaseView> create(const ui::Rect& frame = {});
    ~VMChatGroupListBaseView() override;

    virtual void enteredView();
    virtual void existedView();
    virtual void selectView();
    virtual void unselectView();
    // Fills the row from its model; nothing in the base.
    virtual void updateUI() { }
    // The row's context menu; nil in the base.
    virtual std::shared_ptr<ui::Menu> getMenu() { return nullptr; }
    virtual bool chatable() { return false; }
    virtual bool meetable() { return false; }
    virtual bool callable() { return false; }

    bool entered() const { return m_entered; }
    bool selected() const { return m_selected; }
    bool isMouseHover() const { return m_isMouseHover; }
    void setIsMouseHover(bool hover) { m_isMouseHover = hover; }
    // The list's owner; not retained.
    std::shared_ptr<base::Object> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<base::Object>& delegate) { m_delegate = delegate; }

    static void unselectLastSelectedView();
    static void existedLastEnteredView();
    // The process's entered and selected rows (not retained); null when none.
    static VMChatGroupListBaseView* lastEnteredView();
    static VMChatGroupListBaseView* lastSelectedView();
    // A byte count as the lists show it: "0 KB", "1 KB" up to 1024 bytes (and
    // for negative counts), whole KB below 1 MB, "%.2f MB" above.
    static std::string formattedSizeString(double size);

protected:
    explicit VMChatGroupListBaseView(const ui::Rect& frame)
        : ui::TableCellView(frame)
    {
    }
    bool isLastEnteredView() const { return lastEnteredView() == this; }

private:
    bool m_entered { false };
    bool m_selected { false };
    bool m_isMouseHover { false };
    std::weak_ptr<base::Object> m_delegate;
};
