#pragma once

#include <memory>
#include <string>

#include "ui/Color.h"
#include "ui/View.h"

// One row of the join window's history drop-down: the topic at the left and
// the meeting ID (its menu item's title) at the right, a link name without
// topic across the row, or the closing "Clear History" row. A click or Space
// performs the row's item.
class VPHistoryMenuItemView : public ui::View {
public:
    static constexpr uint16_t kSpaceKeyCode = 49;
    static constexpr double kFontSize = 13;
    static constexpr double kLeftX = 15;
    static constexpr double kTopicWidth = 220;
    static constexpr double kIDX = 250;
    static constexpr double kIDWidth = 100;
    static constexpr double kTextHeight = 18;

    static std::shared_ptr<VPHistoryMenuItemView> create(const ui::Rect& frame = {});

    const std::string& meetingTopic() const { return m_meetingTopic; }
    void setMeetingTopic(std::string topic) { m_meetingTopic = std::move(topic); }
    bool isClearMenuItem() const { return m_isClearMenuItem; }
    void setIsClearMenuItem(bool flag) { m_isClearMenuItem = flag; }
    bool isRoomName() const { return m_isRoomName; }
    void setIsRoomName(bool flag) { m_isRoomName = flag; }

    // The highlight colour of a row, and of the Clear History text.
    static ui::ColorRef highlightColor();

    bool acceptsFirstResponder() override { return true; }
    void mouseUp(const ui::Event& event) override;
    void keyDown(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPHistoryMenuItemView(const ui::Rect& frame);

private:
    void performItemAction() const;
    void drawLeftText(const std::string& title, bool highlighted) const;
    void drawMeetingID(const std::string& title, bool highlighted) const;

    std::string m_meetingTopic;
    bool m_isClearMenuItem { false };
    bool m_isRoomName { false };
};
