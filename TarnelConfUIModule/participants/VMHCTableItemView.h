#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/Geometry.h"
#include "ui/TableRowView.h"

// One row of the participants panel's lists: a participant, a waiting user,
// a webinar attendee or the telephone listeners' count line.
//
// Not built yet: what the panel and its table ask of a row is declared and
// does nothing; create makes none, so the table shows plain rows until the
// row view is built. A test may hand the panel a recording subclass.
class VMHCTableItemView : public ui::TableRowView {
public:
    // Row types.
    static constexpr int kWaitingUser = 0;
    static constexpr int kParticipant = 1;
    static constexpr int kAttendee = 2;
    static constexpr int kTelephoneCount = 3;

    // Not built yet: makes none.
    static std::shared_ptr<VMHCTableItemView> create(const ui::Rect& /*frame*/) { return nullptr; }

    virtual void setUserInfo(const std::optional<std::string>& jid, uint32_t userId)
    {
        m_userJid = jid;
        m_userId = userId;
    }
    uint32_t userId() const { return m_userId; }
    const std::optional<std::string>& userJid() const { return m_userJid; }
    virtual void setItemType(int type) { m_itemType = type; }
    int itemType() const { return m_itemType; }
    virtual void setIsTracking(bool tracking) { m_isTracking = tracking; }
    bool isTracking() const { return m_isTracking; }

    virtual void updateUI() { }
    // Shows the hover buttons while selected, the icons otherwise.
    virtual void updateState() { }
    virtual void closeMenuIfNeed() { }
    virtual void updateVoipAudioFlashIcon(int32_t /*frame*/) { }
    virtual void updateTeleAudioFlashIcon(int32_t /*frame*/) { }
    virtual void updateAudioFlashIcon() { }
    virtual void updateRecordFlashIcon(int32_t /*frame*/) { }
    virtual void updateAttentionTrackIcon() { }

protected:
    explicit VMHCTableItemView(const ui::Rect& frame) : ui::TableRowView(frame) { }

private:
    std::optional<std::string> m_userJid;
    uint32_t m_userId { 0 };
    int m_itemType { kParticipant };
    bool m_isTracking { false };
};
