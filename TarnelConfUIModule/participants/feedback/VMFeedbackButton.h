#pragma once

#include <functional>
#include <memory>
#include <string>

#include "VCommonUI/VPTrackingButton.h"

class VMFeedbackButton;

// Told when the pointer enters or leaves a feedback button.
class VMFeedbackButtonDelegate {
public:
    virtual ~VMFeedbackButtonDelegate() = default;
    virtual void feedbackButtonBeginHover(VMFeedbackButton&) { }
    virtual void feedbackButtonEndHover(VMFeedbackButton&) { }
};

// The round icon button of one nonverbal feedback. Its tag is the feedback
// type it sends (11 for the "more" button of the emoji). It draws a border
// (oval, rectangle or rounded rectangle) while selected or hovered and its
// image inset by a padding, darker while pressed; its title is the count
// of that feedback, which it hands to whoever watches it.
class VMFeedbackButton : public VPTrackingButton {
public:
    using TitleObserver = std::function<void(const std::string& title)>;
    static constexpr unsigned kBorderOval = 0;
    static constexpr unsigned kBorderRect = 1;
    static constexpr unsigned kBorderRoundedRect = 2;

    static std::shared_ptr<VMFeedbackButton> feedbackButtonWithFrame(const ui::Rect& frame);

    std::shared_ptr<VMFeedbackButtonDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::shared_ptr<VMFeedbackButtonDelegate>& delegate) { m_delegate = delegate; }
    unsigned borderType() const { return m_borderType; }
    void setBorderType(unsigned type) { m_borderType = type; }
    ui::ColorRef fillColor() const { return m_fillColor; }
    void setFillColor(ui::ColorRef color) { m_fillColor = std::move(color); }
    double imageDrawingPadding() const { return m_imageDrawingPadding; }
    void setImageDrawingPadding(double padding) { m_imageDrawingPadding = padding; }
    // The normal image darkened, made once.
    ui::ImageRef hoveredImage();

    // Every title goes through here, so that the watcher sees each new one.
    void setTitle(std::string title);
    void setTitleObserver(TitleObserver observer) { m_titleObserver = std::move(observer); }

    // The count of its own feedback type, then updateByFeedbackWithCount.
    void updateByFeedback();
    // Selected as the own feedback says; the count as title in the host view.
    void updateByFeedbackWithCount(uint32_t count);

    void cleanUp() override;

    bool isFlipped() const override { return false; }
    bool acceptsFirstResponder() override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

protected:
    explicit VMFeedbackButton(const ui::Rect& frame);
    virtual ui::Rect borderFrame() const;
    virtual ui::Rect imageFrame() const;
    // Emoji cells draw their count themselves.
    virtual bool isEmojiCell() const { return false; }

private:
    std::weak_ptr<VMFeedbackButtonDelegate> m_delegate;
    unsigned m_borderType { kBorderOval };
    ui::ColorRef m_fillColor;
    double m_imageDrawingPadding { 0 };
    ui::ImageRef m_hoveredImage;
    TitleObserver m_titleObserver;
};
