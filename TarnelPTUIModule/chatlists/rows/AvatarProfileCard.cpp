/*
 * Opens and closes a contact's profile card as the pointer crosses a row's avatar. A check
 * compares the pointer with the remembered state and acts only on a change: entering starts a
 * delayed open, leaving asks a visible card to close. When the delay ends, the conditions are
 * tested again before the card is shown.
 */
#include "chatlists/rows/AvatarProfileCard.h"

#include "VCommonUI/VMViewLocation.h"
#include "chatlists/VMUserProfileMgr.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<VMUserProfileMgr> avatarProfileCards()
{
    auto chat = ptmanagers::chatMgr();
    return chat ? chat->userProfileMgr() : nullptr;
}

} // namespace

AvatarProfileCard::AvatarProfileCard(ui::View& row, std::function<ui::ViewRef()> avatar,
                                     std::function<ui::Rect()> avatarRect, std::function<std::optional<std::string>()> jid)
    : m_row(row)
    , m_avatar(std::move(avatar))
    , m_avatarRect(std::move(avatarRect))
    , m_jid(std::move(jid))
{
}

// The avatar is fetched anew on each check and may be null. Its frame is compared with a point in
// the row's coordinates, so it must be a direct subview of the row.
bool AvatarProfileCard::isMouseOnAvatar() const
{
    ui::ViewRef avatar = m_avatar();
    return avatar && ui::rectContainsPoint(avatar->frame(), VMViewLocation::locationInView(m_row));
}

void AvatarProfileCard::checkIfMouseOnAvatar()
{
    const bool onAvatar = isMouseOnAvatar();
    if (onAvatar && !m_isEnterInAvatar) {
        m_isEnterInAvatar = true;
        schedule2OpenProfileWnd();
    } else if (!onAvatar && m_isEnterInAvatar) {
        // Leaving does not cancel a pending open; try2OpenProfileWnd finds the pointer gone and
        // does nothing.
        m_isEnterInAvatar = false;
        auto cards = avatarProfileCards();
        if (cards && cards->isProfileWndVisible())
            cards->try2CloseProfileWnd(m_jid());
    }
}

void AvatarProfileCard::schedule2OpenProfileWnd()
{
    // The delay restarts on each entry: entering at 0, leaving at 0.2 and entering again at 0.3
    // seconds opens the card at 0.8, not 0.5.
    m_pendingOpen.cancelAll();
    m_pendingOpen.afterDelay(kOpenDelay, [this] { try2OpenProfileWnd(); });
}

void AvatarProfileCard::try2OpenProfileWnd()
{
    ui::WindowRef window = m_row.window();
    auto cards = avatarProfileCards();
    if (!window || !window->isVisible() || !isMouseOnAvatar() || !ptmanagers::chatMgr())
        return;
    // The rectangle goes from row to window coordinates here and to screen coordinates below,
    // since the card is a window of its own.
    const ui::Rect inWindow = m_row.convertRectToView(m_avatarRect(), nullptr);
    if (cards)
        cards->showProfileWindowOnAvatarRect(window->convertRectToScreen(inWindow), m_jid(), window->screen());
}
