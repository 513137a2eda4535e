#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ActionResponder.h"
#include "ui/Color.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"
#include "ui/TextViewDelegate.h"
#include "ui/View.h"

namespace ui {

class Pasteboard;
enum class TextMovement;

// Which side of a line break an insertion point at the break belongs to (the platform's values).
enum class SelectionAffinity { Upstream = 0, Downstream = 1 };

// A view that shows and edits the text of a storage through its layout
// manager and text container. Its coordinates are flipped; the container sits
// at the text container inset. Every edit made through the view (typing,
// commands, paste, drop, completion) asks the delegate first and tells it
// after; commands go to the delegate before their default action, and clicks
// on links and attachment cells go to the delegate.
class TextView : public View, public ActionResponder {
public:
    static std::shared_ptr<TextView> create(const Rect& frame = {});

    const TextStorageRef& textStorage() const { return m_storage; }
    // The layout manager of the view's text container (see TextContainer::replaceLayoutManager).
    LayoutManagerRef layoutManager() const { return m_container->layoutManager(); }
    const TextContainerRef& textContainer() const { return m_container; }
    std::string string() const { return m_storage->string(); }
    void setString(std::string_view text);

    bool isEditable() const { return m_editable; }
    void setEditable(bool flag) { m_editable = flag; }
    bool isSelectable() const { return m_selectable || m_editable; }
    void setSelectable(bool flag) { m_selectable = flag; }
    // A rich-text view takes styled text and attachments from pasteboards;
    // a plain one takes their text only.
    bool isRichText() const { return m_richText; }
    void setRichText(bool flag);
    Size textContainerInset() const { return m_inset; }
    void setTextContainerInset(Size inset) { m_inset = inset; }
    Point textContainerOrigin() const { return { m_inset.width, m_inset.height }; }

    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool flag);
    const ColorRef& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ColorRef color);
    // How selected text is drawn: its background colour fills the selection.
    const TextAttributes& selectedTextAttributes() const { return m_selectedTextAttributes; }
    void setSelectedTextAttributes(TextAttributes attributes) { m_selectedTextAttributes = std::move(attributes); }

    // Growing with the text: a vertically resizable view is as high as its
    // text (and the insets), never lower than the minimum size. The size
    // follows at the next scroll, or at sizeToFit.
    bool isVerticallyResizable() const { return m_verticallyResizable; }
    void setVerticallyResizable(bool flag) { m_verticallyResizable = flag; }
    Size minSize() const { return m_minSize; }
    void setMinSize(Size size) { m_minSize = size; }
    void sizeToFit();

    // Not retained.
    std::shared_ptr<TextViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<TextViewDelegate>& delegate) { m_delegate = delegate; }

    // Selection: one or more ranges in text order, the first of them the
    // selected range. An insertion point is a single empty range.
    base::Range selectedRange() const { return m_selection.front(); }
    const std::vector<base::Range>& selectedRanges() const { return m_selection; }
    SelectionAffinity selectionAffinity() const { return m_affinity; }
    void setSelectedRange(base::Range range);
    void setSelectedRange(base::Range range, SelectionAffinity affinity, bool stillSelecting);
    void setSelectedRanges(std::vector<base::Range> ranges);
    // Every selection change ends here: the override point of subclasses that
    // adjust or refuse a selection (they call this one with what they accept;
    // add `using TextView::setSelectedRanges;` to keep the other forms).
    // Clamps to the text, sorts and joins the ranges, lets the delegate
    // change the first, and, unless the user is still selecting, tells the
    // delegate when the selection moved.
    virtual void setSelectedRanges(std::vector<base::Range> ranges, SelectionAffinity affinity, bool stillSelecting);

    // Scrolling through the enclosing clip view.
    void scrollRangeToVisible(base::Range range);
    void scrollToEndOfDocument();
    void scrollToBeginningOfDocument();

    // The attributes that typed text (and every plain string the view puts in
    // place of its selection) takes. Until set they are those of the selected
    // text's first character, or of the character before the insertion point
    // (the first at the start), never an attachment; a set value holds until
    // the selection moves.
    TextAttributes typingAttributes() const;
    void setTypingAttributes(TextAttributes attributes) { m_typingAttributes = std::move(attributes); }

    // The view's font: setting it gives the whole text that font and makes it
    // the font of what is typed or set afterwards (text that brings a font of
    // its own keeps it). Null until set: the text's own fonts, or the default.
    const FontRef& font() const { return m_font; }
    void setFont(FontRef font);

    // Editing. Each asks the delegate, edits and tells the delegate; false
    // when the view is not editable or the delegate refused.
    void insertText(std::string_view text);
    bool replaceCharactersInRange(base::Range range, std::string_view text);
    bool replaceCharactersInRange(base::Range range, const AttributedString& text);
    // Gives the delegate the command, then runs the default action if it declines.
    void doCommandBySelector(std::string_view selector);
    // Runs the view's own action for a command, without asking the delegate;
    // false when the view has none (it does not respond to the command).
    // Subclasses add commands of their own here.
    virtual bool performCommand(std::string_view selector);

    // For edits made straight on the text storage, as the view's own edits
    // do: ask first (false when the view is not editable or the delegate
    // refuses; a replacement of nullopt changes attributes only), then, after
    // the edit, tell the delegate the text changed.
    bool shouldChangeTextInRange(base::Range range, const std::optional<std::string>& replacement);
    void didChangeText();

    // Hit testing: the character under a point of the view (kNotFound off
    // the text), and the insertion point nearest a point.
    uint64_t characterIndexForPoint(Point pointInView);
    uint64_t characterIndexForInsertionAtPoint(Point pointInView);
    // The frame of the attachment at a character, in the view's coordinates.
    Rect frameOfAttachmentAtIndex(uint64_t charIndex);

    // Pasteboards. Reading takes the richest type the view accepts: files
    // (attachments, or their paths in plain text), RTFD, RTF and PNG pictures (as
    // attachments; rich text only), then plain text; it replaces the selection.
    std::vector<std::string> readablePasteboardTypes() const;
    bool readSelectionFromPasteboard(const Pasteboard& pasteboard);
    bool readSelectionFromPasteboard(const Pasteboard& pasteboard, std::string_view type);
    // Writes the selected text as RTF (rich text only) and as plain text; false when nothing is selected.
    bool writeSelectionToPasteboard(Pasteboard& pasteboard) const;
    virtual void copy();
    virtual void cut();
    virtual void paste();
    void selectAll();
    // The standard Edit commands, as the menu bar sends them along the
    // responder chain: "copy:" and "cut:" need a selection (cut also an
    // editable view), "paste:" an editable view.
    bool respondsToAction(std::string_view selector) const override;
    void performAction(std::string_view selector) override;
    bool validateAction(std::string_view selector) const override;

    // Drops: a copy when editable and the drag carries a readable type; the
    // dropped content goes to the insertion point under the pointer.
    DragOperationMask draggingEntered(const DraggingInfo& info) override;
    bool performDragOperation(const DraggingInfo& info) override;

    // Completion of the word before the insertion point ("complete:"): the
    // delegate chooses from the view's proposal, and the chosen completion
    // (the one at the index, the first by default) replaces the partial word.
    virtual base::Range rangeForUserCompletion();
    virtual std::vector<std::string> completionsForPartialWordRange(base::Range range, long& index);
    virtual void insertCompletion(const std::string& completion, base::Range partialWord, TextMovement movement,
                                  bool isFinal);
    void complete();

    // The tool tip of a character: the text's tool tip attribute there, else
    // the view's own tool tip, as the delegate changes it.
    std::optional<std::string> toolTipForCharacterAtIndex(uint64_t charIndex);
    // The pointer's shape over a point of the view: the text's cursor
    // attribute there, else the I-beam over selectable text, else the arrow.
    CursorRef cursorForPoint(Point pointInView);
    std::shared_ptr<Menu> menuForEvent(const Event& event) override;

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() override { return isSelectable(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    // A press puts the insertion point (or goes to a link or attachment);
    // dragging selects from there, the release ends the selection.
    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    // Sets the cursor for the point under the pointer.
    void mouseMoved(const Event& event) override;
    void keyDown(const Event& event) override;
    // The view's background, then the selection, then the text.
    void drawRect(const Rect& dirtyRect) override;
    // Draws what lies behind the text (the background colour when the view
    // draws its background); subclasses paint more behind the text here.
    virtual void drawViewBackgroundInRect(const Rect& rect);

protected:
    explicit TextView(const Rect& frame);
    // The factory of a subclass calls this once the view is held by a shared
    // pointer, as create() does: it makes the view its container's text view
    // and wires redrawing on layout changes and the drag types the view reads.
    void didCreate();

private:
    bool replaceRange(base::Range range, const AttributedString* rich, std::string_view plain);
    // Gives the range the view's font, keeping its other attributes.
    void applyFont(base::Range range);
    bool attachmentCellTookClick(const Event& event, const TextAttributes& attributes, uint64_t index);
    bool moveCommand(std::string_view selector);
    void deleteBackward();
    void deleteForward();
    void moveVertically(int lines);
    void moveToLineEnd(bool end);
    uint64_t composedBoundary(uint64_t index, bool forward) const;
    std::optional<AttributedString> contentOfPasteboard(const Pasteboard& pasteboard, std::string_view type) const;
    AttributedString selectedText() const;
    void drawSelection(base::Range glyphs);
    void drawGlyphs(base::Range glyphs);
    Rect rectForGlyphs(base::Range glyphs);

    TextStorageRef m_storage;
    TextContainerRef m_container;
    std::weak_ptr<TextViewDelegate> m_delegate;
    std::vector<base::Range> m_selection { { 0, 0 } };
    SelectionAffinity m_affinity { SelectionAffinity::Downstream };
    Size m_inset {};
    Size m_minSize {};
    ColorRef m_backgroundColor;
    TextAttributes m_selectedTextAttributes;
    std::optional<TextAttributes> m_typingAttributes;
    FontRef m_font;
    bool m_editable { true };
    bool m_selectable { true };
    bool m_richText { true };
    bool m_drawsBackground { true };
    bool m_verticallyResizable { true };
    bool m_firstResponder { false };
    bool m_editingBegun { false };
    // The x that successive moves up and down keep to.
    std::optional<double> m_goalX;
    bool m_movingVertically { false };
    // A mouse selection: where it started, and the selection before it.
    std::optional<uint64_t> m_dragAnchor;
    std::optional<std::vector<base::Range>> m_selectionBeforeDrag;
};

using TextViewRef = std::shared_ptr<TextView>;

} // namespace ui
