#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Font.h"

// An icon-and-title button of the participant-list look: a 16-point icon at
// the left, then the title, each with its own pressed look.
class VMPListButton : public ui::Button {
public:
    static std::shared_ptr<VMPListButton> create(const ui::Rect& frame = {});

    ui::ColorRef titleColor() const { return m_titleColor; }
    void setTitleColor(ui::ColorRef color) { m_titleColor = std::move(color); }
    ui::ColorRef highlightTitleColor() const { return m_highlightTitleColor; }
    void setHighlightTitleColor(ui::ColorRef color) { m_highlightTitleColor = std::move(color); }
    ui::ImageRef highlightImage() const { return m_highlightImage; }
    void setHighlightImage(ui::ImageRef image) { m_highlightImage = std::move(image); }
    ui::FontRef titleFont() const { return m_titleFont; }
    void setTitleFont(ui::FontRef font) { m_titleFont = std::move(font); }

    // What a press shows: the highlight colour and image when set.
    ui::ColorRef displayTitleColor() const;
    ui::ImageRef displayImage() const;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPListButton(const ui::Rect& frame) : ui::Button(frame) { }

private:
    ui::ColorRef m_titleColor;
    ui::ColorRef m_highlightTitleColor;
    ui::ImageRef m_highlightImage;
    ui::FontRef m_titleFont;
};

// A title with a small filled triangle pointing right, near the right edge.
class VMPListPopupButton : public VMButton {
public:
    static std::shared_ptr<VMPListPopupButton> create(const ui::Rect& frame = {});
    void drawRectWithTitleOnly() override;

protected:
    explicit VMPListPopupButton(const ui::Rect& frame) : VMButton(frame) { }
};

// A centred title followed by a chevron.
class VMPListPopupButton2 : public VMButton {
public:
    static std::shared_ptr<VMPListPopupButton2> create(const ui::Rect& frame = {});
    void drawRectWithTitleOnly() override;

protected:
    explicit VMPListPopupButton2(const ui::Rect& frame) : VMButton(frame) { }
};
