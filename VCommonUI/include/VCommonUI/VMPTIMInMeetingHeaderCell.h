#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "ui/Geometry.h"
#include "ui/TextAttachmentCell.h"

class VMPTIMInMeetingHeaderCell;

// Told when the header is clicked; the owner works out the name hit.
class VMPTIMInMeetingHeaderCellDelegate {
public:
    virtual ~VMPTIMInMeetingHeaderCellDelegate() = default;
};

// The header line of a message in the meeting's chat: "Ann to Everyone",
// "Ann to Bob (Privately)", "Ann to Me, All Panelists" and the like, with
// the time while the class's switch is on (the chat turns it on while the
// pointer is over the messages). It keeps up to three clickable name areas,
// measured in the header's own coordinates (x from the cell's left edge):
// the sender, the receiver, and for a message to one user with a copy to all
// panelists the copied panelists.
class VMPTIMInMeetingHeaderCell : public ui::TextAttachmentCell {
public:
    static constexpr double kHeight = 18;
    // A name area; an id below 0 marks an area that is absent.
    struct NameArea {
        ui::Rect rect {};
        std::string name;
        int32_t userId { -1 };
        std::optional<std::string> jid;
    };
    struct Values {
        bool isWebinar { false };
        bool isAttendee { false };
        std::string sendName;
        std::string receiveName;
        int32_t sendID { 0 };
        int32_t receiveID { 0 };
        std::optional<base::Date> date;
        bool isSelfSend { false };
        int32_t style { 0 };
        std::optional<std::string> sendJID;
        std::optional<std::string> receiveJID;
        bool isSendToMe { false };
    };

    static bool showingDateTime();
    static void setShowingDateTime(bool showing);

    static std::shared_ptr<VMPTIMInMeetingHeaderCell> create(Values values,
                                                             std::weak_ptr<VMPTIMInMeetingHeaderCellDelegate> delegate);

    const Values& values() const { return m_values; }
    std::shared_ptr<VMPTIMInMeetingHeaderCellDelegate> delegate() const { return m_delegate.lock(); }
    // The header's words as drawn, the time left out.
    std::string headerText() const;
    const NameArea& firstArea() const { return m_first; }
    const NameArea& secondArea() const { return m_second; }
    const NameArea& thirdArea() const { return m_third; }

    ui::Size cellSize() const override;
    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;

protected:
    VMPTIMInMeetingHeaderCell(Values values, std::weak_ptr<VMPTIMInMeetingHeaderCellDelegate> delegate);

private:
    void measureAreas();
    std::string drawnText() const;

    Values m_values;
    std::weak_ptr<VMPTIMInMeetingHeaderCellDelegate> m_delegate;
    NameArea m_first;
    NameArea m_second;
    NameArea m_third;
};
