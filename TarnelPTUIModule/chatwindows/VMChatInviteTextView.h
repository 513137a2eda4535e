#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "VCommonUI/VMSelfDrawnSelectionTextView.h"
#include "base/Value.h"

class VMChatInviteCell;

// The invitee field of a new chat or a new group: invitees are attachment
// tokens (VMChatInviteCell), with the text being typed after the last one.
// It paints its own selection: selected tokens take a cell style, selected
// text a blue background, both greyed while the window is in the background.
class VMChatInviteTextView : public VMSelfDrawnSelectionTextView {
public:
    static std::shared_ptr<VMChatInviteTextView> create(const ui::Rect& frame);

    // The invitee token at the index; null for any other character.
    std::shared_ptr<VMChatInviteCell> inviteCellAtIndex(uint64_t index) const;
    // Puts a token for the contact {"name", "jid"} in place of the range,
    // when the range still lies in the text and the field accepts the change.
    bool replaceRangeWithInvitee(base::Range range, const base::Dictionary& contact);
    // The text typed between the last token before the caret (or the start)
    // and the caret; nil unless the selection is a caret after the start.
    std::optional<base::Range> rangeTypedAfterLastToken() const;

    // The invitee search popup closes with the focus.
    bool resignFirstResponder() override;

protected:
    explicit VMChatInviteTextView(const ui::Rect& frame)
        : VMSelfDrawnSelectionTextView(frame)
    {
    }
    bool setTokenStyleAtIndex(uint64_t index, uint64_t style) override;
};
