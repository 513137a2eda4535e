/*
 * Runs one showing of the room chooser, from building the list to giving a single answer.
 * setSessionData builds and fills a new list, then sizes and places the window around it. A row's
 * click, Escape and the loss of key status all end in finish, which reports to the main dialog,
 * drops the list and hides. m_reported ties both ends together: setSessionData clears it and
 * finish sets it.
 */
#include "breakout/popups/VMBOMoveToDlg.h"

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/list/VMListView.h"
#include "breakout/popups/BOArrowPopup.h"
#include "breakout/popups/VMBOPopupRows.h"
#include "breakout/rooms/VMBOSessionListItem.h"

namespace {

constexpr double kMoveToListX = 0.5;
constexpr double kMoveToListY = 6;
constexpr double kMoveToListWidth = 189;

} // namespace

VMBOMoveToDlg::VMBOMoveToDlg()
    : VMBOPopupDlg(ui::Rect(0, 0, kWidth, kHeight))
{
    setLevel(VMUtil::getFloatingWindowLevel());
}

std::shared_ptr<VMBOMoveToDlg> VMBOMoveToDlg::create()
{
    std::shared_ptr<VMBOMoveToDlg> dialog(new VMBOMoveToDlg());
    dialog->installBackgroundView();
    return dialog;
}

VMBOMoveToDlg::~VMBOMoveToDlg()
{
    removeNSScrollViewMirrorViewFromNSWindow(*this);
    dropListView();
}

void VMBOMoveToDlg::dropListView()
{
    if (!m_listView)
        return;
    m_listView->removeFromSuperview();
    m_listView.reset();
}

void VMBOMoveToDlg::reCreateListView()
{
    dropListView();
    m_listView = VMListView::create(ui::Rect(kMoveToListX, kMoveToListY, kMoveToListWidth, frame().size.height - kMargins));
    m_listView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    backgroundView()->addSubviewBelowBorder(m_listView);
}

void VMBOMoveToDlg::addSessionArrayToListView(const Rooms& rooms)
{
    // Rows can only be added after reCreateListView; without a list the rooms are silently
    // ignored.
    if (!m_listView)
        return;
    auto me = self<VMBOMoveToDlg>();
    for (const auto& room : rooms) {
        if (!room)
            continue;
        auto row = VMBOMoveToSessionItem::create(ui::Rect(0, 0, kRowWidth, kRowHeight));
        row->setSessionItem(room);
        row->setDelegate(me);
        row->sizeToFit();
        m_listView->addItem(row, false);
    }
    m_listView->reLayout();
}

void VMBOMoveToDlg::setSessionData(const ui::Point& tip, float buttonLength, const ui::Rect& parentRect, const Rooms& rooms)
{
    m_reported = false;
    reCreateListView();
    addSessionArrayToListView(rooms);
    // An entry takes 24 points and the margins 12 in total, so 5 rooms ask for 5 * 24 + 12 = 132.
    const double content = static_cast<double>(rooms.size()) * kRowHeight + kMargins;
    bopopup::placeArrowPopup(*this, tip, buttonLength, parentRect, content);
    m_listView->setFrame(ui::Rect(bopopup::boxLeft(*this) + kMoveToListX, kMoveToListY, kMoveToListWidth,
                                  frame().size.height - kMargins));
}

void VMBOMoveToDlg::finish(const std::shared_ptr<VMBOSessionListItem>& room)
{
    if (m_reported)
        return;
    // Set before the calls below, so that a loss of key status during them finds the showing
    // already reported.
    m_reported = true;
    // The report comes before the list is dropped, since `room` can refer to a member of the
    // clicked row.
    if (auto parent = parentDlg())
        parent->onAttendeeMoved(room);
    dropListView();
    orderOut();
}

void VMBOMoveToDlg::onSessionSelected(const std::shared_ptr<VMBOSessionListItem>& room) { finish(room); }

void VMBOMoveToDlg::windowDidResignKey()
{
    // Without this test a dialog not yet shown could report an empty choice, as m_reported starts
    // out false.
    if (isVisible())
        finish(nullptr);
}

void VMBOMoveToDlg::cancelOperation() { finish(nullptr); }
