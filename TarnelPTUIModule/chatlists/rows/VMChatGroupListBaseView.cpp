#include "chatlists/VMChatGroupListBaseView.h"

#include <cstdio>

#include "base/NotificationCenter.h"
#include "base/Singleton.h"
#include "ui/Menu.h"

namespace {

// The process's entered and selected rows: plain references, main thread
// only; a row that goes clears the reference to itself.
struct RowFocus {
    VMChatGroupListBaseView* entered { nullptr };
    VMChatGroupListBaseView* selected { nullptr };
};

base::Singleton<RowFocus> s_focus([] { return std::make_shared<RowFocus>(); });

RowFocus* rowFocus()
{
    return s_focus.get();
}

using RowSlot = VMChatGroupListBaseView* RowFocus::*;

// Makes the row the process's one row of the slot's kind, after telling the
// previous one to leave; NO when it already was.
bool becomeOnlyRow(VMChatGroupListBaseView* row, RowSlot slot, void (VMChatGroupListBaseView::*leave)())
{
    auto* state = rowFocus();
    if (!state || state->*slot == row)
        return false;
    if (auto* previous = state->*slot)
        (previous->*leave)();
    state->*slot = row;
    return true;
}

void releaseRow(const VMChatGroupListBaseView* row, RowSlot slot)
{
    if (auto* state = rowFocus(); state && state->*slot == row)
        state->*slot = nullptr;
}

} // namespace

std::shared_ptr<VMChatGroupListBaseView> VMChatGroupListBaseView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatGroupListBaseView>(new VMChatGroupListBaseView(frame));
}

VMChatGroupListBaseView::~VMChatGroupListBaseView()
{
    m_delegate.reset();
    releaseRow(this, &RowFocus::entered);
    releaseRow(this, &RowFocus::selected);
    if (const auto& rowMenu = menu()) {
        rowMenu->cancelTracking();
        setMenu(nullptr);
    }
    base::NotificationCenter::defaultCenter()->removeObserver(this);
}

VMChatGroupListBaseView* VMChatGroupListBaseView::lastEnteredView()
{
    auto* state = rowFocus();
    return state ? state->entered : nullptr;
}

VMChatGroupListBaseView* VMChatGroupListBaseView::lastSelectedView()
{
    auto* state = rowFocus();
    return state ? state->selected : nullptr;
}

void VMChatGroupListBaseView::enteredView()
{
    if (becomeOnlyRow(this, &RowFocus::entered, &VMChatGroupListBaseView::existedView))
        m_entered = true;
}

void VMChatGroupListBaseView::existedView()
{
    releaseRow(this, &RowFocus::entered);
    m_entered = false;
    m_isMouseHover = false;
}

void VMChatGroupListBaseView::selectView()
{
    if (becomeOnlyRow(this, &RowFocus::selected, &VMChatGroupListBaseView::unselectView))
        m_selected = true;
}

void VMChatGroupListBaseView::unselectView()
{
    releaseRow(this, &RowFocus::selected);
    m_selected = false;
}

void VMChatGroupListBaseView::unselectLastSelectedView()
{
    if (auto* row = lastSelectedView())
        row->unselectView();
}

void VMChatGroupListBaseView::existedLastEnteredView()
{
    if (auto* row = lastEnteredView())
        row->existedView();
}

std::string VMChatGroupListBaseView::formattedSizeString(double size)
{
    constexpr double kMegabyte = 1048576;
    constexpr double kKilobyte = 1024;
    char text[64];
    if (size >= kMegabyte) {
        std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(static_cast<float>(size / kMegabyte)));
        return text;
    }
    if (size > kKilobyte) {
        std::snprintf(text, sizeof text, "%ld KB", static_cast<long>(static_cast<float>(size / kKilobyte)));
        return text;
    }
    return size == 0 ? "0 KB" : "1 KB";
}
