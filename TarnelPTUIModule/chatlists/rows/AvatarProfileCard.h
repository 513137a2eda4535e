#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// The profile card behind a row's avatar: resting the pointer on the avatar
// for half a second opens the contact's card beside it, leaving the avatar
// asks a shown card to close. The row tells it of every enter and exit; the
// pending open ends with the row.
class AvatarProfileCard {
public:
    static constexpr double kOpenDelay = 0.5;

    // `avatarRect` answers the rectangle, in the row's coordinates, that the
    // card is placed beside; `jid` the contact's JID.
    AvatarProfileCard(ui::View& row, std::function<ui::ViewRef()> avatar, std::function<ui::Rect()> avatarRect,
                      std::function<std::optional<std::string>()> jid);

    bool isEnterInAvatar() const { return m_isEnterInAvatar; }
    bool isMouseOnAvatar() const;
    void checkIfMouseOnAvatar();
    void schedule2OpenProfileWnd();
    void try2OpenProfileWnd();
    void cancel() { m_pendingOpen.cancelAll(); }

private:
    ui::View& m_row;
    std::function<ui::ViewRef()> m_avatar;
    std::function<ui::Rect()> m_avatarRect;
    std::function<std::optional<std::string>()> m_jid;
    bool m_isEnterInAvatar { false };
    base::Subscriptions m_pendingOpen;
};
