#pragma once

#include <memory>
#include <vector>

#include "VCommonUI/VMSelfDrawnSelectionTextView.h"
#include "ui/AttributedString.h"

class VMAlternateHostCell;

// The alternative-hosts field: typed text and host chips. It shows a grey
// example while empty and paints its selection itself, so that selected chips
// and selected text look alike, and look different while the window is not key
// or the field does not have the keyboard.
class VMAlternateHostTextView : public VMSelfDrawnSelectionTextView {
public:
    static std::shared_ptr<VMAlternateHostTextView> create(const ui::Rect& frame = {});

    static constexpr ui::Point kPlaceholderOrigin { 5, 4 };

    // The chip of a character; null for any other character.
    std::shared_ptr<VMAlternateHostCell> cellAtIndex(uint64_t index) const;
    // The chips in text order.
    std::vector<std::shared_ptr<VMAlternateHostCell>> cells() const;

    const ui::AttributedString& placeHolderString() const { return m_placeHolderString; }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMAlternateHostTextView(const ui::Rect& frame);
    bool setTokenStyleAtIndex(uint64_t index, uint64_t style) override;
    // Device colours, as the field's own drawing uses.
    ui::ColorRef selectionBackground(bool active) const override;

private:
    void awakeFromNib();

    ui::AttributedString m_placeHolderString;
};
