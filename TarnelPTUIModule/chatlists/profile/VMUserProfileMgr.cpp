/*
 * Shows one reusable profile card beside an avatar, keeps it up while the pointer is on the avatar
 * or the card, and refills it when a downloaded profile arrives. showProfileWindowOnAvatarRect
 * fills the view, places the window and starts a delayed check that either schedules itself again
 * or closes the card. Downloaded profiles go into a cache keyed by JID, from which updateUI fills
 * the card at once. Closing only hides the window; cleanUp takes it apart.
 */
#include "chatlists/VMUserProfileMgr.h"

#include "base/NotificationCenter.h"
#include "base/Value.h"
#include "chatlists/VMUserProfileInfo.h"
#include "chatlists/profile/VMUserProfileView.h"
#include "chatlists/profile/VMUserProfileWindow.h"
#include "core/PTManagers.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Event.h"
#include "ui/Screen.h"

std::shared_ptr<VMUserProfileMgr> VMUserProfileMgr::create()
{
    std::shared_ptr<VMUserProfileMgr> manager(new VMUserProfileMgr());
    // Separate from the constructor because init takes a weak reference to the manager, which
    // needs an owning shared pointer.
    manager->init();
    return manager;
}

VMUserProfileMgr::~VMUserProfileMgr() { cleanUp(); }

void VMUserProfileMgr::init()
{
    m_profileWindow = VMUserProfileWindow::create();
    m_profileView = VMUserProfileView::create(ui::Rect(0, 0, VMUserProfileWindow::kWidth, VMUserProfileWindow::kInitialHeight));
    m_profileWindow->setContentView(m_profileView);
    // The manager owns the view and the subscriptions that hold these callbacks. A strong capture
    // would form a cycle, and the destructor would not run.
    std::weak_ptr<VMUserProfileMgr> weak = self<VMUserProfileMgr>();
    m_profileView->setCloseHandler([weak] {
        if (auto manager = weak.lock())
            manager->closeProfileWindow();
    });
    m_subscriptions.observe(kUserProfileDownloaded, nullptr, [weak](const base::Notification& notification) {
        if (auto manager = weak.lock())
            manager->onUserProfileDownloaded(notification);
    });
}

void VMUserProfileMgr::showProfileWindowOnAvatarRect(const ui::Rect& avatarRect, const std::optional<std::string>& profileJid,
                                                     const std::shared_ptr<ui::Screen>& screen)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!profileJid || profileJid->empty() || !messenger || !m_profileWindow)
        return;
    // The checks come before any change, so a JID without a buddy leaves a card already on screen
    // as it was.
    auto contact = VPFriend::initWithBuddy(messenger->getBuddyByJID(profileJid));
    if (!contact)
        return;
    // Filling comes first because it resizes the window to the text, and the placement below needs
    // the final height as well as the new avatar rectangle.
    updateUI(contact);
    m_avatarRect = avatarRect;
    updateProfileWindowTopLeftPoint(screen);
    m_profileWindow->makeKeyAndOrderFront();
    schedule2CloseProfileWindow();
}

// Contacts and people of the company directory are known: their card shows
// everything, and their profile is asked for.
void VMUserProfileMgr::updateUI(const std::shared_ptr<VPFriend>& contact)
{
    if (!contact || contact->JID().value_or("").empty() || !m_profileView)
        return;
    auto messenger = ptmanagers::messengerAdapter();
    const auto& jid = contact->JID();
    // Without a messenger nobody can be looked up, so the contact counts as known and gets the
    // full card, but no profile is requested.
    const bool known = !messenger || messenger->isMyContact(jid) || messenger->isCompanyContact(jid);
    // Uses whatever is cached, possibly nothing. The request below goes out even on a cache hit,
    // so that a changed profile can still replace the cached one.
    m_profileView->updateUI(contact, cachedProfile(*jid), false, known);
    if (known && messenger)
        messenger->getUserProfile(jid);
}

std::shared_ptr<VMUserProfileInfo> VMUserProfileMgr::cachedProfile(const std::string& jid) const
{
    const auto found = m_userProfileDict.find(jid);
    return found == m_userProfileDict.end() ? nullptr : found->second;
}

// The card hangs from the avatar's bottom-right corner; past the screen's
// right edge it ends at the avatar's middle, and without 60 points to spare
// below the avatar it rises until its bottom is level with the avatar's.
void VMUserProfileMgr::updateProfileWindowTopLeftPoint(const std::shared_ptr<ui::Screen>& screen)
{
    const ui::Rect& a = m_avatarRect;
    // Moved before the screen is read, so that without a given screen the window's own screen is
    // the one at the new position. The y axis points up, so origin.y is the avatar's bottom.
    m_profileWindow->setFrameTopLeftPoint({ a.maxX(), a.origin.y });
    const auto onScreen = screen ? screen : m_profileWindow->screen();
    if (!onScreen)
        return;
    const ui::Rect s = onScreen->frame();
    const ui::Rect w = m_profileWindow->frame();
    ui::Point topLeft { w.origin.x, w.maxY() };
    // With an avatar at x 1400, 40 wide, on a screen ending at 1440, a card of 300 would reach
    // 1740. Its left edge becomes 1400 + 20 - 300 = 1120 and its right edge 1420.
    if (w.maxX() > s.maxX())
        topLeft.x = a.origin.x + a.size.width / 2 - w.size.width;
    // With the avatar's bottom 150 above the screen's, a card 120 high needs 180, so its top goes
    // to 150 + 120 = 270 and its bottom to 150.
    if (w.size.height + kBottomRoom > a.origin.y - s.origin.y)
        topLeft.y = a.origin.y + w.size.height;
    // If the shift to the left went past the screen's left edge, the card returns to the avatar's
    // right side.
    if (topLeft.x < s.origin.x)
        topLeft.x = a.maxX();
    m_profileWindow->setFrameTopLeftPoint(topLeft);
}

bool VMUserProfileMgr::isPointerOnCard() const
{
    auto content = m_profileWindow ? m_profileWindow->contentView() : nullptr;
    if (!content)
        return false;
    // Reads the current pointer position rather than an event's, since the delayed checks run
    // without a mouse event. The position is in window coordinates and is converted to the content
    // view's.
    const ui::Point inCard = content->convertPointFromView(m_profileWindow->mouseLocationOutsideOfEventStream(), nullptr);
    return ui::rectContainsPoint(content->bounds(), inCard);
}

void VMUserProfileMgr::schedule2CloseProfileWindow()
{
    // Both kinds of delayed close share m_closeCheck, so cancelling first leaves at most one
    // pending.
    m_closeCheck.cancelAll();
    std::weak_ptr<VMUserProfileMgr> weak = self<VMUserProfileMgr>();
    m_closeCheck.afterDelay(kCloseCheckInterval, [weak] {
        if (auto manager = weak.lock())
            manager->try2CloseProfileWindow();
    });
}

void VMUserProfileMgr::try2CloseProfileWindow()
{
    // A hidden card ends the chain of checks here, because nothing is scheduled again.
    if (!isProfileWndVisible())
        return;
    if (isPointerOnCard() || ui::rectContainsPoint(m_avatarRect, ui::Event::mouseLocation()))
        schedule2CloseProfileWindow();
    else
        closeProfileWindow();
}

void VMUserProfileMgr::try2CloseProfileWnd(const std::optional<std::string>& jid)
{
    // No jid means whichever card is up. A jid other than the shown one is ignored, so leaving one
    // avatar does not close another contact's card.
    if (!isProfileWndVisible() || (jid && *jid != currentProfileWndJid()))
        return;
    m_closeCheck.cancelAll();
    std::weak_ptr<VMUserProfileMgr> weak = self<VMUserProfileMgr>();
    // The delay gives the pointer time to cross from the avatar to the card.
    m_closeCheck.afterDelay(kLeaveAvatarDelay, [weak, jid] {
        if (auto manager = weak.lock())
            manager->try2CloseProfileWndNotCheckAvatarArea(jid);
    });
}

void VMUserProfileMgr::try2CloseProfileWndNotCheckAvatarArea(const std::optional<std::string>& jid)
{
    // Compared again after the delay: if the card has been hidden meanwhile, the current jid is
    // nullopt and matches no given one.
    if (jid && *jid != currentProfileWndJid())
        return;
    // The pointer on the card keeps it, and the regular check takes over:
    // the pending one was cancelled, and without it the card would stay
    // after the pointer leaves.
    if (isPointerOnCard())
        schedule2CloseProfileWindow();
    else
        closeProfileWindow();
}

void VMUserProfileMgr::try2UpdateProfileInfo(const std::shared_ptr<VPFriend>& user)
{
    if (user && isProfileWndVisible() && user->JID() == currentProfileWndJid())
        updateUI(user);
}

void VMUserProfileMgr::closeProfileWindow()
{
    // An empty rectangle keeps later checks from counting the old avatar as hovered. A check still
    // pending needs no cancelling, as it stops once it finds the window hidden.
    m_avatarRect = {};
    if (m_profileWindow)
        m_profileWindow->orderOut();
}

bool VMUserProfileMgr::isProfileWndVisible() { return m_profileWindow && m_profileWindow->isVisible(); }

std::optional<std::string> VMUserProfileMgr::currentProfileWndJid()
{
    // The view keeps its last contact after the window is hidden, so visibility is tested too; a
    // hidden card shows nobody.
    if (!isProfileWndVisible() || !m_profileView->friendInfo())
        return std::nullopt;
    return m_profileView->friendInfo()->JID();
}

// A new or changed profile is kept, and refills the card that shows it.
void VMUserProfileMgr::onUserProfileDownloaded(const base::Notification& notification)
{
    const base::Value* value = notification.userInfo() ? notification.userInfo()->find("VMUserProfileInfo") : nullptr;
    auto record = value ? value->objectAs<VMUserProfileInfo>() : nullptr;
    if (!record || !record->peerJid())
        return;
    const std::string& jid = *record->peerJid();
    // A record that matches the cached one stops here, which spares the card a needless refill
    // when a repeated request brings the same profile.
    if (auto cached = cachedProfile(jid); cached && cached->isCompareTo(record))
        return;
    m_userProfileDict[jid] = record;
    if (!isProfileWndVisible() || currentProfileWndJid() != jid)
        return;
    m_profileView->updateUI(m_profileView->friendInfo(), record, true, true);
    // The refill may change the height while the window keeps its origin, which moves its top
    // edge, so the card is placed again on the screen it is on.
    updateProfileWindowTopLeftPoint(nullptr);
}

void VMUserProfileMgr::cleanUp()
{
    // Also run by the destructor, possibly after an earlier call, so each step copes with a window
    // or view already gone. Hiding comes first, while the window still exists.
    closeProfileWindow();
    m_subscriptions.cancelAll();
    m_closeCheck.cancelAll();
    m_userProfileDict.clear();
    if (m_profileView)
        m_profileView->cleanUp();
    m_profileView.reset();
    if (m_profileWindow)
        m_profileWindow->setContentView(nullptr);
    m_profileWindow.reset();
}
