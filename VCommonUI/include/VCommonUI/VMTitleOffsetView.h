#pragma once

#include <memory>
#include <string>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMTitleOffsetView;
using VMTitleOffsetViewRef = std::shared_ptr<VMTitleOffsetView>;

// A view that shows a title kept the left offset away from both of its sides:
// left-aligned when the title is on the left side, else centred in that
// room, and centred vertically. In upside-down mode its coordinates are
// flipped (origin top left). The base of the info and warning views.
class VMTitleOffsetView : public ui::View {
public:
    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    ui::ColorRef titleColor() const { return m_label->textColor(); }
    void setTitleColor(ui::ColorRef color);
    ui::FontRef titleFont() const { return m_label->font(); }
    void setTitleFont(ui::FontRef font);
    bool isTitleOnLeftSide() const { return m_titleOnLeftSide; }
    void setTitleOnLeftSide(bool onLeftSide);
    double leftOffset() const { return m_leftOffset; }
    void setLeftOffset(double offset);
    bool isUpsideDownMode() const { return m_upsideDownMode; }
    void setUpsideDownMode(bool upsideDown);

    // The label the title is shown in.
    const ui::TextFieldRef& titleLabel() const { return m_label; }

    bool isFlipped() const override { return m_upsideDownMode; }
    void frameDidChange(const ui::Rect& oldFrame) override;

protected:
    explicit VMTitleOffsetView(const ui::Rect& frame);
    // Adds the label; the subclasses' factories call it once the view is owned.
    void installTitleLabel();

    // Places the label in the room between the offsets.
    void layoutTitle();
    // The width the title needs on one line.
    double titleWidth() const;

private:
    ui::TextFieldRef m_label;
    std::string m_title;
    bool m_titleOnLeftSide { true };
    double m_leftOffset { 0 };
    bool m_upsideDownMode { false };
};
