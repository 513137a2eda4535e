/*
 * Builds the side panel's root view with a split view inside it, and keeps the participants and
 * chat sections fitted as the panel changes size. Sections are looked up by tag among the split
 * view's subviews, so a section that is absent simply yields null, zero or false. Whether a
 * section is collapsed is not stored: it is read from its content view being hidden. As the split
 * view's delegate, the controller uses that state to pin the divider and to decide which section
 * takes up a change of height.
 */
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VPHCWindowController.h"
#include "ui/Window.h"

namespace {

// Only a starting value; relayoutSplitView gives the root the full height of its superview.
constexpr double kSidePanelStartHeight = 100;

} // namespace

std::shared_ptr<VMSidePanelViewController> VMSidePanelViewController::create()
{
    std::shared_ptr<VMSidePanelViewController> controller(new VMSidePanelViewController());
    // Runs after construction because setting the delegate calls self(), which needs an owning
    // shared pointer.
    controller->createView();
    return controller;
}

VMSidePanelViewController::~VMSidePanelViewController() = default;

void VMSidePanelViewController::createView()
{
    auto side = managers::sidePanelMgr();
    const double width = side ? side->getDefaultSidePanelWidth() : VMSidePanelMgr::kDefaultWidth;
    auto root = VMSidePanelView::create(ui::Rect(0, 0, width, kSidePanelStartHeight));
    // A flexible left margin and a flexible height keep the panel at its width against the right
    // edge while the window grows.
    root->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::HeightSizable);
    const ui::Rect b = root->bounds();
    // The split view starts one point in, leaving a one point strip of the root free on the left:
    // a 300 wide root holds a split view 299 wide.
    m_splitView = ui::SplitView::create(ui::Rect(b.origin.x + 1, b.origin.y, b.size.width - 1, b.size.height));
    m_splitView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // Not vertical means the divider lies flat and the sections are stacked one above the other.
    m_splitView->setVertical(false);
    m_splitView->setDividerStyle(ui::SplitViewDividerStyle::Thin);
    m_splitView->setDelegate(self<VMSidePanelViewController>());
    root->addSubview(m_splitView);
    setView(root);
}

void VMSidePanelViewController::cleanUp()
{
    // The delegate is detached first so that taking the views down cannot call back into this
    // controller.
    if (m_splitView)
        m_splitView->setDelegate(nullptr);
    if (m_isShowingManageMenu && m_managePanelMenu)
        m_managePanelMenu->cancelTracking();
    // The field is cleared before the view is removed, so a query made during the removal already
    // finds no split view.
    if (auto split = std::exchange(m_splitView, nullptr))
        split->removeFromSuperview();
    if (view())
        view()->removeFromSuperview();
    // Comes last because the lines above still need view().
    VPViewController::cleanUp();
}

// ---- Queries ----

std::shared_ptr<VMSidePanelSessionView> VMSidePanelViewController::sessionViewWithTag(long tag) const
{
    // Searches direct subviews only. A view with the right tag but another type is passed over.
    if (!m_splitView)
        return nullptr;
    for (const auto& subview : m_splitView->subviews())
        if (subview->tag() == tag)
            if (auto section = std::dynamic_pointer_cast<VMSidePanelSessionView>(subview))
                return section;
    return nullptr;
}

bool VMSidePanelViewController::isSectionCollapsed(long tag) const
{
    // A section that does not exist counts as not collapsed, so callers need no separate check.
    auto section = sessionViewWithTag(tag);
    return section && section->getContentView() && section->getContentView()->isHidden();
}

float VMSidePanelViewController::titleHeight(long tag) const
{
    auto section = sessionViewWithTag(tag);
    auto title = section ? section->getTitleView() : nullptr;
    return title ? static_cast<float>(title->bounds().size.height) : 0.0f;
}

bool VMSidePanelViewController::isParticipantViewInSidePanel() const
{
    auto plist = managers::plistMgr();
    auto container = plist ? plist->containerViewAsView() : nullptr;
    // The list's container can exist without being here, so the test is whether it descends from
    // this split view, not whether it exists.
    return container && m_splitView && container->isDescendantOf(m_splitView.get());
}

bool VMSidePanelViewController::isChatViewInSidePanel() const
{
    auto chat = managers::chatMgr();
    auto chatView = chat ? chat->getChatView() : nullptr;
    return chatView && m_splitView && chatView->isDescendantOf(m_splitView.get());
}

bool VMSidePanelViewController::isParticipantViewCollapsed() const { return isSectionCollapsed(kParticipantsTag); }
bool VMSidePanelViewController::isChatViewCollapsed() const { return isSectionCollapsed(kChatTag); }

int32_t VMSidePanelViewController::getSessionViewsCount() const
{
    return m_splitView ? static_cast<int32_t>(m_splitView->subviews().size()) : 0;
}

// In a webinar the panelists and view-only attendees; otherwise everyone for
// a host or co-host, and everyone outside the waiting room for the others.
void VMSidePanelViewController::updateParticipantTitle()
{
    auto section = sessionViewWithTag(kParticipantsTag);
    auto* helper = VPConfHelper::sharedConfHelper();
    auto* users = VMUserHelper::sharedHelper();
    if (!section || !helper || !users)
        return;
    int32_t count = 0;
    if (helper->isWebinar())
        count = helper->getPanelistUserCount() + helper->getViewOnlyUserCount();
    else if (helper->amIHost() || helper->amICoHost())
        count = users->getAllUserCount();
    else
        count = users->getUserCountWithoutWaiting();
    section->setTitle(base::stringWithFormat("%@ (%@)", { VPBundleHelper::localizedString("Participants"), std::to_string(count) }));
}

// ---- Layout ----

void VMSidePanelViewController::relayoutUI()
{
    // Needs exactly two sections, as one alone has no divider. A split view 600 high gets its
    // divider at 300.
    if (getSessionViewsCount() == 2)
        m_splitView->setPosition(m_splitView->frame().size.height / 2, 0);
}

void VMSidePanelViewController::relayoutSplitView()
{
    auto root = view();
    auto superview = root ? root->superview() : nullptr;
    if (!superview)
        return;
    // Keeps the panel's width and moves it to the right edge: in a superview 1000 wide, a 300 wide
    // panel starts at 700.
    const ui::Rect outer = superview->bounds();
    const double width = root->frame().size.width;
    root->setFrame(ui::Rect(outer.origin.x + outer.size.width - width, 0, width, outer.size.height));
}

void VMSidePanelViewController::relayoutContentViewWithTag(long tag)
{
    auto section = sessionViewWithTag(tag);
    if (!section)
        return;
    const auto& content = section->getContentView();
    const double title = section->getTitleView() ? section->getTitleView()->frame().size.height : 0;
    ui::Rect area = section->bounds();
    // The content gets what the title leaves: a section 300 high with a 24 high title has 276 for
    // its content.
    area.size.height -= title;
    content->setFrame(area);
    if (tag == kChatTag) {
        auto chat = managers::chatMgr();
        // The content view must have its new frame by now, since the chat view and the
        // participants' container fill its bounds.
        if (auto chatView = chat ? chat->getChatView() : nullptr)
            chatView->setFrame(content->bounds());
    } else if (tag == kParticipantsTag) {
        if (auto plist = managers::plistMgr()) {
            if (auto container = plist->containerViewAsView())
                container->setFrame(content->bounds());
            // Called after the container has been resized, so the list lays itself out in the new
            // space.
            plist->relayout();
        }
    }
}

void VMSidePanelViewController::resetSessionViewStatus()
{
    // Applies when a single section is left: it should not stay collapsed with nothing else to
    // fill the panel. A section whose content is showing is left alone.
    if (getSessionViewsCount() != 1)
        return;
    if (isParticipantViewCollapsed())
        expandCollapseSessionViewWithTag(kParticipantsTag);
    else if (isChatViewCollapsed())
        expandCollapseSessionViewWithTag(kChatTag);
}

// ---- The split view's delegate ----

// A collapsed section pins the divider: both limits are the same place.
double VMSidePanelViewController::pinnedDividerPosition(bool& pinned) const
{
    // The flag, not the number, tells the caller whether to use the result, because 0 can also be
    // returned as a position.
    pinned = true;
    // Participants are the upper section, so the divider rests just under their title. For a
    // collapsed chat it rests one title height above the bottom, such as 576 with a height of 600
    // and a title of 24. If both are collapsed, the participants decide.
    if (isParticipantViewCollapsed())
        return getParticipantViewTitleHeight();
    if (isChatViewCollapsed())
        return static_cast<float>(m_splitView->frame().size.height) - getChatViewTitleHeight();
    pinned = false;
    return 0;
}

double VMSidePanelViewController::constrainMaxCoordinate(ui::SplitView&, double proposedMaximum, long)
{
    bool pinned = false;
    // Holds back kChatRoom below the divider for the chat; constrainMinCoordinate does the same
    // above it with kParticipantsRoom.
    float limit = static_cast<float>(proposedMaximum - kChatRoom);
    if (getSessionViewsCount() < 2)
        return limit;
    if (const double position = pinnedDividerPosition(pinned); pinned)
        limit = static_cast<float>(position);
    // A limit at or below zero, as a very low panel can produce, is replaced by kPinnedLimitFloor.
    // The return for fewer than two sections skips this step.
    return limit <= 0 ? kPinnedLimitFloor : limit;
}

double VMSidePanelViewController::constrainMinCoordinate(ui::SplitView&, double proposedMinimum, long)
{
    bool pinned = false;
    float limit = static_cast<float>(proposedMinimum + kParticipantsRoom);
    if (getSessionViewsCount() < 2)
        return limit;
    // The pinned position replaces the minimum just as it does the maximum, so both limits meet
    // and the divider cannot be dragged.
    if (const double position = pinnedDividerPosition(pinned); pinned)
        limit = static_cast<float>(position);
    return limit <= 0 ? kPinnedLimitFloor : limit;
}

bool VMSidePanelViewController::shouldAdjustSizeOfSubview(ui::SplitView&, ui::View& subview)
{
    // A collapsed section keeps its height and the other one takes up the change. If both are
    // collapsed the chat still adjusts, so that one of them can absorb it.
    if (subview.tag() == kParticipantsTag)
        return !isParticipantViewCollapsed();
    if (subview.tag() == kChatTag)
        return !isChatViewCollapsed() || isParticipantViewCollapsed();
    return true;
}

void VMSidePanelViewController::splitViewDidResizeSubviews(ui::SplitView&)
{
    // The content views are sized by hand, so they must be refitted after each resize; a missing
    // section is skipped.
    relayoutContentViewWithTag(kParticipantsTag);
    relayoutContentViewWithTag(kChatTag);
}
