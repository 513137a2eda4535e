// The viewing bar's View Options menu: opening and closing it, and building
// it afresh from the meeting at each opening. The groups follow each other
// in a fixed order; two flags decide where separators go: the view-size
// group is set off by one separator, the groups from remote control to
// remote support follow each other directly, the shared screens start after
// a separator, and pointer following and side-by-side mode share one.
#include "sharing/VMFitStatusView.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "annotation/VMAnnotationMgr.h"
#include "base/Strings.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "toolbar/ToolbarMenuItems.h"
#include "ui/BindAction.h"
#include "ui/Window.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace fit_view_options {

using V = VMFitStatusView;

// The menu opens this far under the View Options button.
constexpr double kViewOptionsDrop = 5;

bool isWebinarAttendee()
{
    // Without a Q&A manager the user counts as no attendee, so the remote control and annotation
    // groups are not ruled out on this ground.
    auto qa = managers::qaMgr();
    return qa && qa->isWebinarAttendee();
}

bool isSomebodySendingVideo()
{
    // A missing helper counts as nobody sending, which drops the video panel and side-by-side
    // items.
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && !helper->isNoOneSendingVideo();
}

// The item of the level the share is shown at (7 fit to window, 8 original
// size of a video share, 9-14 the scales up to 5.0).
long viewSizeLevel(int32_t mode, bool videoShare, float factor)
{
    // Mode 2 wins over everything else, whatever the factor or the kind of share.
    if (mode == 2)
        return V::kFitToWindowItem;
    if (videoShare)
        return V::kOriginalSizeItem;
    // Each bound lies 0.01 above its scale, so a float slightly over still counts: 1.0 gives 100%,
    // 1.2 gives 150%, 4.0 gives 500%. The first match wins, so the bounds must stay in ascending
    // order.
    const std::pair<float, long> levels[] = { { 0.51f, V::kScale50Item },  { 1.01f, V::kScale100Item }, { 1.51f, V::kScale150Item },
                                              { 2.01f, V::kScale200Item }, { 3.01f, V::kScale300Item }, { 5.01f, V::kScale500Item } };
    for (const auto& [below, level] : levels)
        if (factor < below)
            return level;
    // Reached from a factor of 5.01 upwards. addViewSizeGroup ticks "Fit to Window" by the mode
    // alone, so this result ticks no item there.
    return V::kFitToWindowItem;
}

// A sharer offered under "Shared Screens".
struct SharedScreen {
    std::string name;
    // Goes into the menu item's extra info. All sharers' items carry the same tag, so this is what
    // tells them apart, even with equal names.
    uint32_t userId { 0 };
};

// The sharers of the received sources that have a name, sorted by name
// without regard to case.
std::vector<SharedScreen> sharedScreens(IQorShareAPI& share, int32_t count)
{
    std::vector<SharedScreen> screens;
    auto* users = VMUserHelper::sharedHelper();
    for (int32_t index = 0; index < count; ++index) {
        IQorShareSource* source = share.GetShareSourceAt(index);
        const uint32_t userId = source ? source->GetUserId() : 0;
        // A missing source is looked up as user 0, and a failed lookup gives an empty name.
        // Entries without a name are dropped, so the list can be shorter than `count`.
        const std::string name = users ? users->getUserNameById(userId).value_or(std::string()) : std::string();
        if (!name.empty())
            screens.push_back({ name, userId });
    }
    // Stable, so names that differ only in case, such as "Anna" and "anna", keep the order of
    // their sources.
    std::stable_sort(screens.begin(), screens.end(),
                     [](const SharedScreen& a, const SharedScreen& b) { return base::caseInsensitiveCompare(a.name, b.name) < 0; });
    return screens;
}

// Builds the menu's groups in order into `menu`, every action item aimed at
// the view's onMenuAction.
class ViewOptionsBuilder {
public:
    // Takes the controller and the source id from the view once, so that all groups describe the
    // same share. They are read through m_view, because the parameter has already been moved from.
    // The parent must not be null; getReceiveShareMenu checks that before building.
    ViewOptionsBuilder(std::shared_ptr<V> view, VMMenuRef menu, ui::WindowRef parent)
        : m_view(std::move(view))
        , m_menu(std::move(menu))
        , m_parent(std::move(parent))
        , m_controller(m_view->getAttachedSharingController())
        , m_sourceId(m_view->getShareSourceId())
    {
        auto main = managers::mainUIMgr();
        // The sizes are left out when the share sits in the parent window while the main window
        // shows video, outside dual mode and split view.
        m_viewSizeSkipped = !fitbar::isDualMode() && m_view->isViewSharingOnParentWnd() && main && main->isWindowShowingVideo()
            && !main->isShowSharingWithSplitView();
    }

    // The order of the calls is the order in the menu, and each group reads the separator flags
    // left by those before it. Moving a call therefore also moves separators.
    void build()
    {
        addViewSizeGroup();
        addRemoteControlGroup();
        addFullScreenGroup();
        addAnnotationGroup();
        addVideoPanelGroup();
        addRemoteSupportGroup();
        addSharedScreensGroup();
        addPointerFollowingGroup();
        addSideBySideGroup();
    }

private:
    // Without a controller this is 0, which ticks no "Fit to Window" and lets the pointer
    // following group through.
    int32_t viewMode() const { return m_controller ? m_controller->getReceivedShareMode() : 0; }

    // Returns the item so that a group can still disable it or give it a tooltip after it was
    // added.
    VMMenuItemRef add(std::string title, long tag, bool checked = false)
    {
        auto item = toolbar_menu::checkedItem(std::move(title), tag, checked);
        ui::bindAction(item, m_view, &V::onMenuAction, "onMenuAction:");
        m_menu->addItem(item);
        return item;
    }
    VMMenuItemRef addLocalized(const char* key, long tag, bool checked = false) { return add(fitbar::localized(key), tag, checked); }
    void addSeparator() { m_menu->addItem(VMMenuItem::separatorItem()); }
    void separatorWhenDue()
    {
        // Leaves the flag set; groupAdded clears it. A group that returns early calls neither, so
        // the separator stays due for the next group that has items.
        if (m_separatorDue)
            addSeparator();
    }
    // A group of the middle run was added: no separator before the next.
    void groupAdded()
    {
        m_separatorDue = false;
        m_trailingOpen = false;
    }

    void addViewSizeGroup()
    {
        // With nothing above, the next group needs no line before it, whichever part of the menu
        // it belongs to.
        if (m_viewSizeSkipped) {
            m_separatorDue = false;
            m_trailingOpen = true;
            return;
        }
        const int32_t mode = viewMode();
        const bool video = m_controller && m_controller->isReceiveingVideoShare();
        // Without a controller the factor 1.0 leads to the 100% item, which is then ticked because
        // the mode is 0.
        const long level = viewSizeLevel(mode, video, m_controller ? m_controller->fZoomInZoomOutFactor() : 1.0f);
        addLocalized("Fit to Window", V::kFitToWindowItem, mode == 2);
        if (video) {
            addLocalized("Original Size", V::kOriginalSizeItem, level == V::kOriginalSizeItem);
        } else {
            const std::pair<std::string, long> scales[] = {
                { fitbar::localized("50%"), V::kScale50Item },
                { "100% (" + fitbar::localized("Original Size") + ")", V::kScale100Item },
                { fitbar::localized("150%"), V::kScale150Item },
                { fitbar::localized("200%"), V::kScale200Item },
                { fitbar::localized("300%"), V::kScale300Item },
            };
            for (const auto& [title, tag] : scales)
                add(title, tag, mode != 2 && level == tag);
        }
        // The separator is only noted here. Adding it at once would leave a stray line at the end
        // when no other group follows.
        m_separatorDue = true;
        m_trailingOpen = false;
    }

    void addRemoteControlGroup()
    {
        auto remote = managers::getRemoteControlMgr();
        if (isWebinarAttendee() || !remote || !remote->isSenderSupportRequestControlWithId(m_sourceId))
            return;
        separatorWhenDue();
        // Holding control decides the title, while the tag is the same for both. Only someone in
        // control is also offered the item for the meeting controls.
        const bool privilege = remote->amIHasPrivilegeWithShareSourceId(m_sourceId);
        addLocalized(privilege ? "Give Up Remote Control" : "Request Remote Control", V::kRemoteControlItem);
        auto* helper = VPConfHelper::sharedConfHelper();
        if (privilege && helper && !helper->isAccessibilityNotAllowAutoHidden())
            addLocalized(helper->isVelaRemoteControlAlwaysShowToolbar() ? "Hide meeting controls" : "Show meeting controls",
                         V::kMeetingControlsItem);
        groupAdded();
    }

    void addFullScreenGroup()
    {
        if (!m_parent->isFullScreen())
            return;
        separatorWhenDue();
        addLocalized("Exit Full Screen", V::kExitFullScreenItem);
        groupAdded();
    }

    void addAnnotationGroup()
    {
        auto* share = VMConfHelper::getShareApi();
        auto* helper = VPConfHelper::sharedConfHelper();
        auto hub = managers::shareMgr();
        // The source id is used as a user id here: the share API must know a source for it, and
        // the helper must be receiving from it.
        if (!share || !share->GetShareSourceByUserId(static_cast<int32_t>(m_sourceId)) || !helper
            || !helper->isReceivingSharingFromUser(m_sourceId) || isWebinarAttendee() || !hub || !hub->isSenderSupportAnnotation(m_sourceId))
            return;
        separatorWhenDue();
        auto annotation = m_view->getAnnotationMgr();
        const bool composer = annotation && annotation->isRemoteAnnotationComposerAvailable();
        auto item = addLocalized("Annotate", V::kAnnotateItem);
        // In these cases the item stays visible but greyed, whereas the conditions above leave it
        // out completely.
        if (helper->isViewOnly() || !composer || m_viewSizeSkipped)
            item->setEnable(false);
        groupAdded();
    }

    void addVideoPanelGroup()
    {
        auto main = managers::mainUIMgr();
        // Split view rules out the panel item only when the parent is the main window itself; any
        // other full screen parent ignores it.
        const bool controlWindow = std::dynamic_pointer_cast<VPConfMainWindow>(m_parent) != nullptr;
        if (!m_parent->isFullScreen() || (controlWindow && main && main->isShowSharingWithSplitView()) || !isSomebodySendingVideo())
            return;
        separatorWhenDue();
        auto thumbnails = managers::thumbnailController();
        const int32_t type = thumbnails ? thumbnails->getFloatingShowType() : 0;
        // Types 1 and 5 choose the active speaker wording. A missing controller reads as 0 and
        // gets the general video panel wording.
        const bool speaker = type == 1 || type == 5;
        auto video = managers::confVideoMgr();
        // The title names what a click will do: in project mode it offers to show the panel,
        // otherwise to hide it.
        const char* title = video && video->isProjectMode() ? (speaker ? "Show Active Speaker panel" : "Show Video Panel")
                                                            : (speaker ? "Hide Active Speaker panel" : "Hide Video Panel");
        addLocalized(title, V::kVideoPanelItem);
        groupAdded();
    }

    void addRemoteSupportGroup()
    {
        auto* users = VMUserHelper::sharedHelper();
        auto remote = managers::getRemoteControlMgr();
        if (!users || !users->amIHost() || !remote || !remote->isSupportCenterEnabled() || !users->isSendingShareUserSupportAutoShare())
            return;
        separatorWhenDue();
        addLocalized("Stop Remote Support", V::kStopRemoteSupportItem);
        groupAdded();
    }

    void addSharedScreensGroup()
    {
        auto* share = VMConfHelper::getShareApi();
        auto hub = managers::shareMgr();
        const int32_t count = hub ? hub->getShareSourceCount() : 0;
        // With fewer than two sources, or when only a single share is displayed, there is nothing
        // to switch between.
        if (!share || m_sourceId == 0 || count < 2 || share->IsSingleShareDisplay())
            return;
        // If the sizes were skipped and no group was added since, the header opens the menu
        // without a line. If, say, remote control came in between, groupAdded has cleared
        // m_trailingOpen and the separator is drawn.
        if (!m_trailingOpen && (!m_menu->itemArray().empty() || m_separatorDue))
            addSeparator();
        m_menu->addItem(toolbar_menu::headerItem("Shared Screens"));
        auto* helper = VPConfHelper::sharedConfHelper();
        for (const auto& screen : sharedScreens(*share, count)) {
            // The sharer being watched gets the tick, decided by isSameUser and not by comparing
            // the two ids here.
            const bool viewed = helper && helper->isSameUser(screen.userId, m_sourceId);
            auto item = toolbar_menu::greyTitledItem(screen.name, V::kSharedScreenItem, viewed);
            item->setExtraInfo(base::Value(static_cast<uint64_t>(screen.userId)));
            ui::bindAction(item, m_view, &V::onMenuAction, "onMenuAction:");
            m_menu->addItem(item);
            // From the first listed sharer on, the next group must be set off by a separator of
            // its own.
            m_trailingOpen = false;
        }
    }

    void addPointerFollowingGroup()
    {
        if (viewMode() != 0 || !m_view->isSupportCursorFollow())
            return;
        if (!m_trailingOpen) {
            addSeparator();
            // Tells addSideBySideGroup that the line is already there, so that both items share
            // it.
            m_trailingOpen = true;
        }
        // The view reports whether following is switched off, hence the negation for the tick.
        addLocalized("LN_VELA-21100_Follow presenter's pointer", V::kFollowPointerItem, !m_view->isMouseFollowingByAutoScrollingDisabled());
    }

    void addSideBySideGroup()
    {
        if (!isSomebodySendingVideo() || fitbar::isDualMode())
            return;
        // Draws the line itself only when pointer following was left out and something stands
        // above.
        if (!m_trailingOpen)
            addSeparator();
        auto* helper = VPConfHelper::sharedConfHelper();
        auto item = addLocalized("LN_VELA-26329_Side-by-side Mode", V::kSideBySideItem, helper && helper->shouldShowSharingWithSplitView());
        item->setToolTip(fitbar::localized("LN_VELA-26329_Enable participants to see the shared screen alongside either the Speaker View or Gallery View"));
    }

    // Must stay declared before m_controller and m_sourceId: members are initialised in
    // declaration order, and those two are read through it.
    std::shared_ptr<V> m_view;
    VMMenuRef m_menu;
    ui::WindowRef m_parent;
    std::shared_ptr<VPConfSharingMainViewController> m_controller;
    uint32_t m_sourceId { 0 };
    // Fixed in the constructor. Besides dropping the sizes it also disables "Annotate".
    bool m_viewSizeSkipped { false };
    // A separator is owed before the next group of the middle run. Set by the size group, cleared
    // by the first group that follows it.
    bool m_separatorDue { false };
    // True while a trailing group may be added without a separator, either because nothing stands
    // above or because pointer following has just made sure of one.
    bool m_trailingOpen { false };
};

} // namespace fit_view_options

void VMFitStatusView::onMoreButtonClicked()
{
    // The button works as a toggle: a click while the menu shows only closes it.
    if (m_moreMenu && m_moreMenu->isShowing()) {
        closeMoreMenu();
        closeCommonTipWindow();
        return;
    }
    // A menu that no longer shows is not reused.
    closeMoreMenu();
    setMoreMenu(getReceiveShareMenu());
    // No menu could be built, so nothing opens and the tip window is left alone.
    if (!m_moreMenu)
        return;
    auto own = window();
    m_moreMenu->popUpMenuWithFrame(fitbar::droppedBy(stopShareButtonFrame(), fit_view_options::kViewOptionsDrop), own ? own->screen() : nullptr);
    closeCommonTipWindow();
}

// Returns null without a menu, an own window or a parent window. The parent is required because
// the builder asks it about full screen without a check.
std::shared_ptr<VMMenu> VMFitStatusView::getReceiveShareMenu()
{
    auto menu = fitbar::makeBarMenu();
    if (!menu)
        return nullptr;
    auto own = window();
    auto parent = own ? own->parentWindow() : nullptr;
    if (!parent)
        return nullptr;
    // The builder is a temporary, so its strong pointer to the view is released as soon as the
    // groups are built.
    fit_view_options::ViewOptionsBuilder(self<VMFitStatusView>(), menu, parent).build();
    menu->setMenuDelegate(self<VMFitStatusView>());
    return menu;
}

void VMFitStatusView::requestCloseMenu(VMMenu& menu)
{
    // Compares identity, so a late request from an earlier menu cannot close the one now open.
    if (m_moreMenu.get() == &menu)
        closeMoreMenu();
}

void VMFitStatusView::receiveCGEvent(const ui::Event& event)
{
    if (!fitbar::isMouseDown(event) || !isMenuShowing())
        return;
    const ui::Point where = ui::Event::mouseLocation();
    // Presses on the button are left to onMoreButtonClicked. Closing here on mouse down would let
    // the click that follows find no showing menu and open it again. The button's frame must be in
    // the same coordinates as mouseLocation for this test to work.
    if (!m_moreMenu->isMouseOnMenu() && !ui::rectContainsPoint(stopShareButtonFrame(), where))
        closeMoreMenu();
}
