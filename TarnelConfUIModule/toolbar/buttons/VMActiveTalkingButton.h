#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMButton.h"
#include "ui/AttributedString.h"

// A strip button that shows either its own title or, while talking, a
// participant's name in bold followed by "is talking ...".
class VMActiveTalkingButton : public VMButton {
public:
    static std::shared_ptr<VMActiveTalkingButton> create(const ui::Rect& frame);
    ~VMActiveTalkingButton() override;

    bool isTalking() const { return m_isTalking; }
    void setIsTalking(bool talking) { m_isTalking = talking; }
    uint32_t talkingUserId() const { return m_talkingUserId; }
    void setTalkingUserId(uint32_t userId) { m_talkingUserId = userId; }

    // The name and the talking notice, truncated in the middle; null unless
    // talking with a title.
    std::optional<ui::AttributedString> getAttributeDisplayString() const;
    int getTitleStringWidth() const override;
    void drawRectWithTitleOnly() override;
    void drawRectWithImageRight() override;
    void cleanUp() override;
    // The gap between the title and an image right of it.
    double centerMargin() const { return m_centerMargin; }
    void setCenterMargin(double margin) { m_centerMargin = margin; }

protected:
    explicit VMActiveTalkingButton(const ui::Rect& frame);

private:
    static std::string talkingNotice();
    void drawTalkingText(const ui::Rect& rect) const;

    bool m_isTalking { false };
    uint32_t m_talkingUserId { 0 };
    double m_centerMargin { 0 };
    std::optional<ui::TextAttributes> m_nameAttributes;
    std::optional<ui::TextAttributes> m_normalAttributes;
};
