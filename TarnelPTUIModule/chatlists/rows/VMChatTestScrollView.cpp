/*
 * Scrolls a chat list with overlay scrollers and hands pointer and wheel events on to a delegate.
 * One tracking area, held in m_area, follows the view's window and delegate: gaining either
 * creates it, losing either removes it. Pointer moves ask the delegate to update its selection,
 * and a downward wheel at the bottom edge asks it for more content.
 */
#include "chatlists/VMChatTestScrollView.h"

#include "base/NotificationCenter.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatlists/scroll/ScrollEdges.h"
#include "ui/ClipView.h"
#include "ui/Event.h"

std::shared_ptr<VMChatTestScrollView> VMChatTestScrollView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatTestScrollView> view(new VMChatTestScrollView(frame));
    view->setContentView(ui::ClipView::create());
    view->ui::ScrollView::setScrollerStyle(ui::ScrollerStyle::Overlay);
    return view;
}

VMChatTestScrollView::~VMChatTestScrollView()
{
    cleanUp();
}

void VMChatTestScrollView::setDelegate(const std::shared_ptr<base::Object>& delegate)
{
    m_delegate = delegate;
    updateTrackingAreas();
}

void VMChatTestScrollView::setScrollerStyle(ui::ScrollerStyle /*style*/)
{
    ui::ScrollView::setScrollerStyle(ui::ScrollerStyle::Overlay);
}

void VMChatTestScrollView::createTrackingArea()
{
    // Both setDelegate and a move to a window come here, so the old area goes first and the view
    // never holds two.
    destroyTrackingArea();
    m_area = ui::TrackingArea::create(ui::Rect(), kTrackingOptions, self<VMChatTestScrollView>());
    addTrackingArea(m_area);
}

void VMChatTestScrollView::destroyTrackingArea()
{
    if (!m_area)
        return;
    removeTrackingArea(m_area.get());
    m_area.reset();
}

void VMChatTestScrollView::cleanUp()
{
    base::NotificationCenter::defaultCenter()->removeObserver(this);
    destroyTrackingArea();
    m_delegate.reset();
}

void VMChatTestScrollView::updateTrackingAreas()
{
    if (delegate())
        createTrackingArea();
    else
        destroyTrackingArea();
}

void VMChatTestScrollView::viewWillMoveToWindow(ui::Window* newWindow)
{
    // Only the window counts here, so a view without a delegate is tracked too; mouseExited has a
    // branch for that case.
    if (newWindow)
        createTrackingArea();
    else
        destroyTrackingArea();
}

void VMChatTestScrollView::mouseMoved(const ui::Event& event)
{
    ui::ScrollView::mouseMoved(event);
    if (auto* told = delegateAnswering<VMChatTestScrollViewUpdateSelected>())
        told->updateSelectedView(*this);
}

void VMChatTestScrollView::mouseExited(const ui::Event& /*event*/)
{
    if (auto* told = delegateAnswering<VMChatTestScrollViewDeselected>())
        told->deselectedView(*this);
    else
        VMChatGroupListBaseView::existedLastEnteredView();
}

void VMChatTestScrollView::scrollWheel(const ui::Event& event)
{
    // When a delegate takes the request the wheel event ends here; with none, the view scrolls as
    // usual.
    if (chat_scroll::isAtBottom(*this) && chat_scroll::isWheelDown(event)) {
        if (auto* told = delegateAnswering<VMChatTestScrollViewLoadMore>()) {
            told->loadMoreFile();
            return;
        }
    }
    ui::ScrollView::scrollWheel(event);
}
