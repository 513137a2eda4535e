#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/Subscriptions.h"
#include "ui/AttributedString.h"
#include "ui/TextView.h"

class VMAlternateHostCell;

// The alternative-hosts field: typed text and host chips. It shows a grey
// example while empty and paints its selection itself, so that selected chips
// and selected text look alike, and look different while the window is not key
// or the field does not have the keyboard.
class VMAlternateHostTextView : public ui::TextView {
public:
    static std::shared_ptr<VMAlternateHostTextView> create(const ui::Rect& frame = {});

    static constexpr ui::Point kPlaceholderOrigin { 5, 4 };

    // The chip of a character; null for any other character.
    std::shared_ptr<VMAlternateHostCell> cellAtIndex(uint64_t index) const;
    // The chips in text order.
    std::vector<std::shared_ptr<VMAlternateHostCell>> cells() const;

    void updateSelectedRanges(const std::vector<base::Range>& ranges, bool isKeyWindow, bool isFirstResponder);
    void removeTemporaryInfoAtState(bool inactive);
    const ui::AttributedString& placeHolderString() const { return m_placeHolderString; }
    // The colour painted behind a selected character of text; null when none.
    ui::ColorRef temporaryBackgroundAtIndex(uint64_t index) const;

    using ui::TextView::setSelectedRanges;
    void setSelectedRanges(std::vector<base::Range> ranges, ui::SelectionAffinity affinity, bool stillSelecting) override;
    bool resignFirstResponder() override;
    void viewDidMoveToWindow() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    // The painted selection goes behind the text.
    void drawViewBackgroundInRect(const ui::Rect& rect) override;

protected:
    explicit VMAlternateHostTextView(const ui::Rect& frame);

private:
    void awakeFromNib();
    void windowDidBecomeKey();
    void windowDidResignKey();

    ui::AttributedString m_placeHolderString;
    // Temporary: cleared at every selection change, so edits never leave it stale.
    std::map<uint64_t, ui::ColorRef> m_temporaryBackgrounds;
    base::Subscriptions m_subscriptions;
};
