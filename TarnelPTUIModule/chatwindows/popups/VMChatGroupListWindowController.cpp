// The mention popup's entries, selection, height and parent window.
#include "chatwindows/VMChatGroupListWindowController.h"

#include <algorithm>

#include "ui/WindowConstants.h"

std::shared_ptr<VMChatGroupListWindowController> VMChatGroupListWindowController::create()
{
    return std::shared_ptr<VMChatGroupListWindowController>(new VMChatGroupListWindowController());
}

// Borderless, see-through around its rounded list, one level above the
// chat windows; kept for the next showing when it closes.
void VMChatGroupListWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kWidth, kBottomMargin), ui::WindowStyle::Borderless);
    window->setOpaque(false);
    window->setLevel(ui::WindowLevel::Normal + 1);
    window->setReleasedWhenClosed(false);
    setWindow(window);
}

void VMChatGroupListWindowController::setData(const base::Array& entries)
{
    m_dataArray = entries;
    adjustWindow();
    m_selectedIndex = 0;
}

// As high as its rows, up to the most it shows; the origin and width stay.
void VMChatGroupListWindowController::adjustWindow()
{
    auto popup = window();
    if (!popup)
        return;
    const size_t rows = std::min(m_dataArray.size(), kMostRowsShown);
    ui::Rect frame = popup->frame();
    frame.size.height = static_cast<double>(rows) * (kRowHeight + kRowSpacing) + kBottomMargin;
    popup->setFrame(frame, true);
}

std::optional<base::Dictionary> VMChatGroupListWindowController::getSelectedUserInfo()
{
    if (m_selectedIndex < 0 || static_cast<size_t>(m_selectedIndex) >= m_dataArray.size())
        return std::nullopt;
    const base::Dictionary* entry = m_dataArray[static_cast<size_t>(m_selectedIndex)].dictionary();
    return entry ? std::optional<base::Dictionary>(*entry) : std::nullopt;
}

void VMChatGroupListWindowController::selectNextUser()
{
    const auto count = static_cast<int64_t>(m_dataArray.size());
    if (count == 0 || m_selectedIndex >= count - 1)
        return;
    ++m_selectedIndex;
}

// From no selection the last row is selected.
void VMChatGroupListWindowController::selectPreviousUser()
{
    const auto count = static_cast<int64_t>(m_dataArray.size());
    if (count == 0 || m_selectedIndex == 0)
        return;
    m_selectedIndex = m_selectedIndex < 0 ? count - 1 : m_selectedIndex - 1;
}

void VMChatGroupListWindowController::removeFromPrarentWindow(const ui::WindowRef& parent)
{
    auto popup = isWindowLoaded() ? window() : nullptr;
    auto current = popup ? popup->parentWindow() : nullptr;
    if (!current || (parent && parent != current))
        return;
    current->removeChildWindow(popup.get());
    popup->close();
}

void VMChatGroupListWindowController::cellCliecked(long row)
{
    auto target = delegate();
    if (row < 0 || static_cast<size_t>(row) >= m_dataArray.size() || !target)
        return;
    if (const base::Dictionary* entry = m_dataArray[static_cast<size_t>(row)].dictionary())
        target->selectUserInGroupList(*entry);
}
