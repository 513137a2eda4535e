#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "base/Strings.h"
#include "ui/AttributedString.h"
#include "ui/Geometry.h"

namespace ui {
class LayoutManager;
class TextContainer;
class TextStorage;
}
class VMCommonAppBaseItem;
class VMCommonAppData;
class VMCommonAppAttachItem;
class VMCommonAppFieldItem;

// An app message's card in the message list: one attachment cell holding a
// text system of its own (storage, layout manager, container) into which it
// writes the card's model: a head on a grey band, messages, labelled fields,
// an attachment summary with a triangle that folds the attachment rows away,
// and a row of action buttons (the last shown one is More when some do not
// fit). It measures itself for the list's width, draws itself with a rounded
// border, and handles the mouse inside it: links and attachment rows open,
// the triangle folds, action buttons send their command (More opens the
// overflow menu) through the chat window that shows the list.
class VMPTCommonAppCell : public VMPTBaseTextAttachmentCell {
public:
    using Text = std::optional<std::string>;
    static constexpr double kMaxWidth = 500;
    // Where the card's text starts inside the card (the card is 20 wider than its text).
    static constexpr ui::Point kTextInset { 10, 8 };

    static std::shared_ptr<VMPTCommonAppCell> create();

    const std::shared_ptr<VMCommonAppData>& data() const { return m_data; }
    // A different model rebuilds the card's text.
    void setData(const std::shared_ptr<VMCommonAppData>& data);
    const std::shared_ptr<ui::TextStorage>& textStorage() const { return m_textStorage; }
    // Sent with every action: the list sets the signed-in user's JID.
    const Text& jid() const { return m_jid; }
    void setJid(Text jid) { m_jid = std::move(jid); }
    bool isExpanded() const { return m_isExpanded; }
    int64_t attachCount() const { return m_attachCount; }
    int64_t lastHoverIndex() const { return m_lastHoverIndex; }
    base::Range glyphRange() const { return m_glyphRange; }
    base::Range headRange() const { return m_headRange; }
    // The characters whose rectangle anchors the in-place edit panel (nothing sets it yet).
    base::Range editRange() const { return m_editRange; }
    void setEditRange(base::Range range) { m_editRange = range; }
    // The attachment rows: right after the summary line, 2 characters per shown row.
    base::Range attachementRange() const { return m_attachementRange; }
    // Where the in-place edit panel sits, relative to the card's origin.
    const ui::Rect& editRect() const { return m_editRect; }

    // ---- Building the card's text ----
    void constructTextStorage();
    void updateActions();
    void updateAttachments();
    void addBaseAttributesForAttributeString(ui::AttributedString& string, const VMCommonAppBaseItem* item, bool isHead);
    void addAttributesForAttachmentItme(const VMCommonAppBaseItem* item, ui::AttributedString& string);
    // Ends the string's paragraph; a linked item's text takes the link colour and address.
    void checkEditableAndLinkWithAttributeString(ui::AttributedString& string, const VMCommonAppBaseItem* item);

    // ---- Size and drawing ----
    // The height of the card's text laid out that wide (16 without a text).
    double stringHeightForFixedWidth(double width);
    // The list's container width less 80, at most kMaxWidth; the text's height and 4.
    ui::Rect cellFrameForTextContainer(const ui::TextContainer* container, const ui::Rect& proposedLineFragment,
                                       ui::Point glyphPosition, uint64_t charIndex) override;
    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;
    void updateEditRectForCellWith(double width);

    // ---- Mouse ----
    // The character of the card's text under a point of the card (relative to
    // its frame), or -1 when the point is on no glyph.
    int64_t getPointIndex(ui::Point point);
    // The cell of the attachment at a character of the card's text, or null.
    std::shared_ptr<ui::TextAttachmentCell> getCellAtIndex(int64_t index) const;
    bool wantsToTrackMouse() const override { return true; }
    // Every press on the card is the card's (answers YES).
    bool trackMouse(const ui::Event& event, const ui::Rect& cellFrame, ui::View* controlView, uint64_t charIndex) override;
    bool shouldDoSomeAtPoint(ui::Point point, bool* hasUIChange) override;
    void mouseExisted() override;

private:
    VMPTCommonAppCell();
    std::shared_ptr<ui::LayoutManager> layoutManager() const;
    void prepareTextSystem();
    void appendHead();
    void appendBodyTexts();
    void appendAttachmentSummary(int64_t totalSize);
    ui::AttributedString fieldString(const VMCommonAppFieldItem& field);
    ui::AttributedString attachmentRow(const VMCommonAppAttachItem& item, bool isLast);
    void setHoverAt(int64_t index, bool hover, bool* hasUIChange);
    void clickedCell(const std::shared_ptr<ui::TextAttachmentCell>& cell, ui::View& view, uint64_t charIndex);
    void drawHeadBand(const ui::Rect& frame);

    std::shared_ptr<VMCommonAppData> m_data;
    std::shared_ptr<ui::TextStorage> m_textStorage;
    std::shared_ptr<ui::TextContainer> m_textContainer;
    Text m_jid;
    bool m_isExpanded { true };
    int64_t m_attachCount { 0 };
    int64_t m_lastHoverIndex { -1 };
    base::Range m_glyphRange { base::kNotFound, 0 };
    base::Range m_headRange { 0, 0 };
    base::Range m_editRange { 0, 0 };
    base::Range m_attachementRange { 0, 0 };
    ui::Rect m_editRect;
};
