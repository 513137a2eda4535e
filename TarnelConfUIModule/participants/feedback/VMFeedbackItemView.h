#pragma once

#include <memory>
#include <string>

#include "ui/Image.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMFeedbackButton;

// One item of the feedback strip (60 by 70): the round icon button, its
// caption under it and the count above it. The count is the button's title,
// which the button hands to the item; the button's tool tip is the caption.
class VMFeedbackItemView : public ui::View {
public:
    static constexpr double kTitleHiddenShift = 10;

    static std::shared_ptr<VMFeedbackItemView> feedbcakItem();

    void setupTitle(const std::string& title, const std::string& tip, const ui::ImageRef& image);
    ui::ImageRef image() const { return m_image; }
    void setImage(ui::ImageRef image);
    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    const std::string& tip() const { return m_tip; }
    void setTip(std::string tip);
    bool titleHidden() const { return m_titleHidden; }
    // Hidden captions move the icon and the count 10 points down.
    void setTitleHidden(bool hidden);

    const std::shared_ptr<VMFeedbackButton>& button() const { return m_button; }
    const ui::TextFieldRef& txtTitle() const { return m_txtTitle; }
    const ui::TextFieldRef& txtTip() const { return m_txtTip; }

    void cleanUp();

    bool isFlipped() const override { return false; }

protected:
    explicit VMFeedbackItemView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void init();
    void shiftIconAndCount(double dy);

    ui::ImageRef m_image;
    std::string m_title;
    std::string m_tip;
    std::shared_ptr<VMFeedbackButton> m_button;
    ui::TextFieldRef m_txtTitle;
    ui::TextFieldRef m_txtTip;
    bool m_titleHidden { false };
};
