/*
 * Derives the list of users for the thumbnail strip, gives it to a pager and hands the strip view
 * one page of it. create() sets up the pager and the observers, createVideos() then adds the view
 * and the floating manager, and cleanUp() takes them all down. Meeting events derive the list
 * again and push it to the pager, and the panel reads the current page back through
 * getDisplayingUserIDs. The active speaker's id and the selected user's id are kept here as well;
 * selecting a user takes the active mark off the strip, and ending the selection can put it back.
 */
#include "video/VPUserListVideosMgr.h"

#include <algorithm>

#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/pagination/VPConfVideoPaginationWrapper.h"
#include "video/VPFloatVideoPanel.h"

namespace {

VPConfHelper* stripHelper() { return VPConfHelper::sharedConfHelper(); }

uint32_t stripParam(const base::Notification& notification)
{
    // The payload is read as a 64-bit number and cut to the 32 bits of a user id.
    return static_cast<uint32_t>(VPConfEventHandler::parseNotify(notification).longLongValue());
}

} // namespace

std::shared_ptr<VPUserListVideosMgr> VPUserListVideosMgr::create()
{
    // The constructor is protected, so std::make_shared cannot be used. initManager waits until a
    // shared_ptr owns the object, because it passes self() to the pager.
    std::shared_ptr<VPUserListVideosMgr> manager(new VPUserListVideosMgr());
    manager->initManager();
    return manager;
}

VPUserListVideosMgr::~VPUserListVideosMgr() = default;

void VPUserListVideosMgr::initManager()
{
    m_paginationWrapper = std::make_shared<VPConfVideoPaginationWrapper>(self<VPUserListVideosMgr>());
    // The callbacks hold a plain this and must not outlive the manager; cleanUp cancels them.
    m_subscriptions.observe("Noti_User_Left", nullptr, [this](const base::Notification&) { onConfUserLeft(); });
    m_subscriptions.observe("Noti_User_ActiveVideo_For_Deck", nullptr,
                            [this](const base::Notification& note) { onActiveVideoForUserList(static_cast<int32_t>(stripParam(note))); });
    m_subscriptions.observe("Noti_User_AudioStatus", nullptr, [this](const base::Notification& note) { updateImageOnVideo(stripParam(note)); });
    m_subscriptions.observe("Noti_Video_Quality_Changed", nullptr,
                            [this](const base::Notification& note) { updateImageOnVideo(stripParam(note)); });
}

void VPUserListVideosMgr::createVideos()
{
    auto layout = managers::layoutMgr();
    m_userList = VPFloatVideoPanel::create(layout ? layout->getFloatingUserListRect() : ui::Rect {}, self<VPUserListVideosMgr>());
    auto mainView = managers::mainViewController();
    auto speakerView = managers::activeVideoController();
    auto target = mainView ? mainView->view() : nullptr;
    auto speaker = speakerView ? speakerView->view() : nullptr;
    // Without a main view the strip is still made but has no superview, so cleanUp checks for one
    // before removing it.
    if (target)
        target->addSubview(m_userList, ui::WindowOrderingMode::Below, speaker.get());
    restoreUserList();
    // A test may have put its own floating manager in already.
    if (!m_floatingVideoMgr)
        m_floatingVideoMgr = VMFloatingVideoMgr::create(m_userList, self<VPUserListVideosMgr>());
}

void VPUserListVideosMgr::cleanUp()
{
    // Cancelled first, so that no notification arrives halfway through. Once the pager is gone the
    // page queries answer empty or false.
    m_subscriptions.cancelAll();
    m_paginationWrapper = nullptr;
    if (m_userList) {
        // The floating manager was created with the strip, so its restoreUserList runs while the
        // strip still exists, and its own cleanup follows once the strip is released.
        if (m_floatingVideoMgr)
            m_floatingVideoMgr->restoreUserList();
        m_userList->cleanUp();
        if (m_userList->superview())
            m_userList->removeFromSuperview();
        m_userList = nullptr;
    }
    if (m_floatingVideoMgr) {
        m_floatingVideoMgr->cleanup();
        m_floatingVideoMgr = nullptr;
    }
}

// ---- Pages ------------------------------------------------------------------------------------------------

std::vector<uint32_t> VPUserListVideosMgr::currentVideoUserList() const
{
    auto* helper = stripHelper();
    if (!helper)
        return {};
    // The active user's id is part of the query, so a new active speaker can change the list. A
    // query without a result counts as an empty list.
    return helper->getVideoUserListWithActiveId(static_cast<uint32_t>(m_activeVideoForUserList), helper->isShowNoVideoUser(),
                                                helper->isShowMySelfVideo())
        .value_or(std::vector<uint32_t> {});
}

void VPUserListVideosMgr::updateVideoUsers()
{
    if (m_paginationWrapper)
        m_paginationWrapper->setUserIDs(currentVideoUserList());
}

// In the two-person click-to-switch mode the strip shows the one video that
// is not the big one, unless I am spotlighted.
std::vector<uint32_t> VPUserListVideosMgr::filterDisplayingUserIDs(std::vector<uint32_t> ids) const
{
    auto* helper = stripHelper();
    auto* video = helper ? helper->getVideoApi() : nullptr;
    auto pins = managers::pinVideoMgr();
    // The page passes through unchanged if any of these conditions holds. Otherwise the result is
    // exactly one id, whatever the page contained.
    if (!video || static_cast<IQorVideoPreferenceAPI*>(video)->IsMyVideoSpotlighted() || !pins || !pins->isInClick2SwitchMode())
        return ids;
    auto videoMgr = managers::confVideoMgr();
    const uint32_t self = videoMgr ? static_cast<uint32_t>(videoMgr->selfUserID()) : 0;
    return { pins->getRealThumbnailVideoUserId(self) };
}

// The page after the two-person filter. getTotalUsersIDs skips that filter and returns the pager's
// whole list, so the two can disagree in that mode.
std::vector<uint32_t> VPUserListVideosMgr::getDisplayingUserIDs() const
{
    if (!m_paginationWrapper)
        return {};
    std::vector<uint32_t> ids;
    m_paginationWrapper->mgr()->getDisplayingUserIDs(ids);
    return filterDisplayingUserIDs(std::move(ids));
}

std::vector<uint32_t> VPUserListVideosMgr::getTotalUsersIDs() const
{
    return m_paginationWrapper ? m_paginationWrapper->mgr()->userIDs() : std::vector<uint32_t> {};
}

bool VPUserListVideosMgr::isFirstPage() const { return m_paginationWrapper && m_paginationWrapper->mgr()->isFirstPage(); }
bool VPUserListVideosMgr::isLastPage() const { return m_paginationWrapper && m_paginationWrapper->mgr()->isLastPage(); }
bool VPUserListVideosMgr::needScrollPageLeft() const { return m_paginationWrapper && m_paginationWrapper->mgr()->needScrollPageLeft(); }
bool VPUserListVideosMgr::needScrollPageRight() const { return m_paginationWrapper && m_paginationWrapper->mgr()->needScrollPageRight(); }

void VPUserListVideosMgr::scrollLeft()
{
    if (m_paginationWrapper)
        m_paginationWrapper->mgr()->setPageIndex(static_cast<int32_t>(m_paginationWrapper->mgr()->pageIndex()) - 1);
}

void VPUserListVideosMgr::scrollRight()
{
    if (m_paginationWrapper)
        m_paginationWrapper->mgr()->setPageIndex(static_cast<int32_t>(m_paginationWrapper->mgr()->pageIndex()) + 1);
}

bool VPUserListVideosMgr::setMaxCountPerPage(int32_t count)
{
    // A count of 0 or less is refused before the cast could turn it into a large page size. A true
    // result makes the panel ask for the recording layout.
    return m_paginationWrapper && count > 0 && m_paginationWrapper->mgr()->setPageSize(static_cast<uint32_t>(count));
}

void VPUserListVideosMgr::onUserUpdated()
{
    // The strip is told directly only while it is not floating; the floating manager hears of the
    // change in both cases.
    if (m_userList && !isUserListFloating())
        m_userList->onUserUpdated();
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->onUserUpdated();
}

void VPUserListVideosMgr::onPageSizeChanged()
{
    if (m_userList)
        m_userList->resetFrameForWindowMode();
}

// ---- Active speaker and selection ---------------------------------------------------------------------

bool VPUserListVideosMgr::needSetActiveOnUserList() const
{
    auto* helper = stripHelper();
    // Counting stops at 3, which is enough here: 0 or 1 gives no mark, 3 gives one, and 2 depends
    // on whether the main window shows video.
    const int32_t count = helper ? helper->countOfVideoUserListUpTo(3) : 0;
    if (count != 2)
        return count > 2;
    auto main = managers::mainUIMgr();
    return main && main->isWindowShowingVideo();
}

void VPUserListVideosMgr::resetActiveIDOnUserList()
{
    // Returns without removing a mark that is already there; onConfUserLeft clears it for that
    // case.
    if (!needSetActiveOnUserList())
        return;
    if (m_userList)
        m_userList->setActivedByID(static_cast<uint32_t>(m_activeVideoForUserList), true);
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->activeVideoChanged();
}

void VPUserListVideosMgr::clearActiveIDOnUserList()
{
    if (m_userList)
        m_userList->setActivedByID(static_cast<uint32_t>(m_activeVideoForUserList), false);
}

// Selection and active mark exclude each other. setSelectedByID(7, true) stores 7 and takes the
// mark off. An id of 0 or a false flag ends the selection whichever id is passed, so (9, false)
// also deselects 7.
void VPUserListVideosMgr::setSelectedByID(uint32_t userId, bool selected)
{
    if (userId != 0 && selected) {
        m_selectedUserID = userId;
        clearActiveIDOnUserList();
        return;
    }
    m_selectedUserID = 0;
    resetActiveIDOnUserList();
}

bool VPUserListVideosMgr::isSelectedByID(uint32_t userId) const
{
    auto* helper = stripHelper();
    return helper && helper->isSameUser(userId, m_selectedUserID);
}

void VPUserListVideosMgr::updateUserListItemSelectableStatus()
{
    auto* helper = stripHelper();
    // Tiles can be selected from three video users on, and not at all without a helper.
    if (m_userList)
        m_userList->setItemSelectable(helper && helper->countOfVideoUserListUpTo(3) >= 3);
}

// Run right after the strip's list was derived again: the pager holds it.
// Nothing selected stays nothing selected, whatever the list holds. A user is
// the same user as itself: the selected id itself in the list answers without
// asking the meeting about every entry before it.
void VPUserListVideosMgr::updateSelectedUserExistingStatus()
{
    if (m_selectedUserID == 0)
        return;
    const auto ids = getTotalUsersIDs();
    if (std::ranges::find(ids, m_selectedUserID) != ids.end())
        return;
    auto* helper = stripHelper();
    for (uint32_t id : ids)
        if (helper && helper->isSameUser(id, m_selectedUserID))
            return;
    // Reached when no entry matches, or when there is no helper to ask. Only the field is reset;
    // the active mark is not touched as it would be through setSelectedByID.
    m_selectedUserID = 0;
}

bool VPUserListVideosMgr::isVideoItemSelectable() const { return m_userList && m_userList->isVideoItemSelectable(); }

// ---- Meeting events -----------------------------------------------------------------------------------

void VPUserListVideosMgr::updateMigratingStatus()
{
    if (!m_paginationWrapper)
        return;
    updateVideoUsers();
    updateUserListItemSelectableStatus();
    updateVideoListFixedStatus();
}

void VPUserListVideosMgr::onConfUserLeft()
{
    if (!m_paginationWrapper)
        return;
    // The list comes first because updateSelectedUserExistingStatus looks the selected user up in
    // the pager. The mark goes when too few users remain, for example when two drop to one.
    updateVideoUsers();
    if (!needSetActiveOnUserList())
        clearActiveIDOnUserList();
    updateSelectedUserExistingStatus();
    updateVideoListFixedStatus();
}

void VPUserListVideosMgr::onActiveVideoForUserList(int32_t userId)
{
    m_activeVideoForUserList = userId;
    // The list is derived again only on the first of several pages. With a single page everybody
    // is already shown, and a later page is not rearranged under the reader.
    if (isFirstPage() && !isLastPage())
        updateVideoUsers();
    resetActiveIDOnUserList();
}

void VPUserListVideosMgr::updateImageOnVideo(uint32_t userId)
{
    auto* helper = stripHelper();
    // The id only decides whether to refresh: an unknown user is ignored, but a known one updates
    // the audio status of the strip as a whole, since the id is not passed on.
    if (m_userList && helper && helper->getConfAppAPI() && helper->getUserByID(userId))
        m_userList->updateAudioStatus(true);
}
