#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Subscriptions.h"
#include "ui/Color.h"
#include "ui/TextView.h"

// A text view of typed text and tokens (attachment cells) that paints its
// selection itself, so that selected tokens and selected text look alike:
// the platform's selection colour is off, a selected token takes a style
// and a selected character a temporary background. Both look different
// while the window is not key or the view does not have the keyboard.
// A subclass tells which characters are tokens and styles them.
class VMSelfDrawnSelectionTextView : public ui::TextView {
public:
    // Token styles.
    static constexpr uint64_t kStyleNormal = 0;
    static constexpr uint64_t kStyleWindowNotKey = 1;
    static constexpr uint64_t kStyleSelected = 2;

    // Marks every character of the ranges: a token takes Selected when the
    // window is key and the view first responder, Normal when only the
    // window is key, else WindowNotKey; text takes the active (blue) or the
    // inactive (grey) background.
    void updateSelectedRanges(const std::vector<base::Range>& ranges, bool isKeyWindow, bool isFirstResponder);
    // Drops every temporary background and gives every token that style.
    void removeTemporaryInfoAtState(uint64_t style);
    // The colour painted behind a selected character of text; null when none.
    ui::ColorRef temporaryBackgroundAtIndex(uint64_t index) const;

    using ui::TextView::setSelectedRanges;
    void setSelectedRanges(std::vector<base::Range> ranges, ui::SelectionAffinity affinity, bool stillSelecting) override;
    bool resignFirstResponder() override;
    // Switches the platform's selection colour off and follows the new
    // window's key state.
    void viewDidMoveToWindow() override;
    // The painted selection goes behind the text.
    void drawViewBackgroundInRect(const ui::Rect& rect) override;

    void windowBecomeKey();
    void windowResignKey();

protected:
    explicit VMSelfDrawnSelectionTextView(const ui::Rect& frame)
        : ui::TextView(frame)
    {
    }
    // Gives the token at the index that style; NO when the character is no token.
    virtual bool setTokenStyleAtIndex(uint64_t index, uint64_t style) = 0;
    // The background of selected text: active while the window is key and
    // the view has the keyboard.
    virtual ui::ColorRef selectionBackground(bool active) const;

private:
    // Cleared at every selection change, so edits never leave it stale.
    std::map<uint64_t, ui::ColorRef> m_temporaryBackgrounds;
    base::Subscriptions m_windowSubscriptions;
};
