#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// One row of the chat's recipient list: Everyone, All panelists, the
// webinar's "All panelists and attendees", a separator, or one user. It works
// out the name the row shows and the role that follows it.
class VMChatListUserInfo : public base::Object {
public:
    using Text = std::optional<std::string>;

    static constexpr int32_t kEveryoneID = 0;
    static constexpr int32_t kAllPanelistsID = 1;
    static constexpr int32_t kSeparatorID = -999;
    // Kinds of row this list relies on.
    static constexpr int32_t kPanelistRole = 3;
    static constexpr int32_t kWebinarAttendeeRole = 4;
    static constexpr int32_t kPanelistsAndAttendeesRole = 5;
    static constexpr int32_t kPanelistsAndAttendeesRole2 = 6;

    static std::shared_ptr<VMChatListUserInfo> create(int32_t userID = 0, int32_t userChatRole = 0);

    int32_t userID() const { return m_userID; }
    void setUserID(int32_t id) { m_userID = id; }
    int32_t userChatRole() const { return m_userChatRole; }
    void setUserChatRole(int32_t role) { m_userChatRole = role; }
    bool isHost() const { return m_isHost; }
    void setIsHost(bool host) { m_isHost = host; }
    bool isCoHost() const { return m_isCoHost; }
    void setIsCoHost(bool coHost) { m_isCoHost = coHost; }
    bool isListItemChecked() const { return m_isListItemChecked; }
    void setIsListItemChecked(bool checked) { m_isListItemChecked = checked; }
    // Set by the row cell while it draws.
    bool shouldShowTooltip() const { return m_shouldShowTooltip; }
    void setShouldShowTooltip(bool show) { m_shouldShowTooltip = show; }

    // "" for a separator; the everyone and all-panelists rows' own words; a
    // webinar attendee's name from the webinar chat, anybody else's from the
    // meeting. Nil when the person is unknown or has no name.
    Text userName() const;
    // " (host)", " (co-host)" or " (panelist)"; nil for the everyone and
    // all-panelists rows, webinar attendees and everyone else.
    Text userRole() const;

private:
    VMChatListUserInfo(int32_t userID, int32_t userChatRole)
        : m_userID(userID)
        , m_userChatRole(userChatRole)
    {
    }
    Text webinarAttendeeName() const;

    int32_t m_userID { 0 };
    int32_t m_userChatRole { 0 };
    bool m_isHost { false };
    bool m_isCoHost { false };
    bool m_isListItemChecked { false };
    bool m_shouldShowTooltip { false };
};
