#pragma once

#include <memory>

#include "VCommonUI/VMTrackingViewOutSide.h"

class VMChatTextView;

// The white background behind the chat's messages. While the host has
// disabled attendee chat it shows a band across its top saying so. While the
// pointer is over it, the messages' headers show their times.
class VPChatInfoBackgroundView : public VMTrackingViewOutSide {
public:
    static constexpr double kBandHeight = 40;
    static constexpr double kTextLeft = 16;
    // The band's text keeps 16 points on the left and 40 on the right.
    static constexpr double kTextRoomLess = 16 + 40;

    static std::shared_ptr<VPChatInfoBackgroundView> create(const ui::Rect& frame = {});
    ~VPChatInfoBackgroundView() override;

    bool isShowTip() const { return m_isShowTip; }
    void setIsShowTip(bool show);
    const std::shared_ptr<VMChatTextView>& textView() const { return m_textView; }
    void setTextView(std::shared_ptr<VMChatTextView> textView) { m_textView = std::move(textView); }

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

protected:
    explicit VPChatInfoBackgroundView(const ui::Rect& frame) : VMTrackingViewOutSide(frame) { }

private:
    void drawAttendeeChatBand(const ui::Rect& bounds) const;

    bool m_isShowTip { false };
    std::shared_ptr<VMChatTextView> m_textView;
};
