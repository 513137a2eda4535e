#pragma once

#include <memory>
#include <string>

#include "ui/Geometry.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The content of the toolbar's text tips: one wrapping white text field,
// sized for its text at the tip's width. The bubble around it is the tip
// window's.
class VPConfTipView : public ui::View {
public:
    static constexpr float kDefaultTipWidth = 270;
    static constexpr double kLineHeight = 17;
    static constexpr long kTextFieldTag = 0;

    // No view for an empty text. A width of 0 or less stands for 270.
    static std::shared_ptr<VPConfTipView> create(const std::string& text);
    static std::shared_ptr<VPConfTipView> create(const std::string& text, float tipWidth);
    ~VPConfTipView() override;

    float tipWidth() const { return m_tipWidth; }
    // Shows another text; the view keeps its size (a longer text may be cut).
    void setString(const std::string& text);
    // The tip's width, and 17 points for every line the text's one-line
    // width fills at that width (measured in Lucida Grande 13); the zero size
    // for an empty text.
    ui::Size calculateViewSizeWithString(const std::string& text) const;
    ui::TextFieldRef textField() const;

    void initSubviews();
    void relayout() { }
    void drawRect(const ui::Rect&) override { }

private:
    explicit VPConfTipView(const ui::Rect& frame) : ui::View(frame) { }

    float m_tipWidth { kDefaultTipWidth };
};
