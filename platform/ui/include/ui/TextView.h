#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"
#include "ui/TextViewDelegate.h"
#include "ui/View.h"

namespace ui {

// A view that shows and edits the text of a storage through its layout
// manager and text container. Its coordinates are flipped; the container sits
// at the text container inset. Typed text replaces the selection (asking the
// delegate first), commands go to the delegate before their default action,
// and a click on a link goes to the delegate.
class TextView : public View {
public:
    static std::shared_ptr<TextView> create(const Rect& frame = {});

    const TextStorageRef& textStorage() const { return m_storage; }
    const LayoutManagerRef& layoutManager() const { return m_layoutManager; }
    const TextContainerRef& textContainer() const { return m_container; }
    std::string string() const { return m_storage->string(); }
    void setString(std::string_view text);

    bool isEditable() const { return m_editable; }
    void setEditable(bool flag) { m_editable = flag; }
    bool isSelectable() const { return m_selectable || m_editable; }
    void setSelectable(bool flag) { m_selectable = flag; }
    bool isRichText() const { return m_richText; }
    void setRichText(bool flag) { m_richText = flag; }
    Size textContainerInset() const { return m_inset; }
    void setTextContainerInset(Size inset) { m_inset = inset; }
    Point textContainerOrigin() const { return { m_inset.width, m_inset.height }; }

    TextViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(TextViewDelegate* delegate) { m_delegate = delegate; }

    base::Range selectedRange() const { return m_selection; }
    // Clamps to the text and tells the delegate when the selection moved.
    virtual void setSelectedRange(base::Range range);

    // Replaces the selection with typed text (when editable and the delegate agrees).
    void insertText(std::string_view text);
    // Gives the delegate the command, then runs the default action if it declines.
    void doCommandBySelector(std::string_view selector);
    // The character under a point of the view, or kNotFound off the text.
    uint64_t characterIndexForPoint(Point pointInView);

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() override { return isSelectable(); }
    void mouseDown(const Event& event) override;
    void keyDown(const Event& event) override;

protected:
    explicit TextView(const Rect& frame);

private:
    bool replaceSelection(const std::string& text);
    bool attachmentCellTookClick(const Event& event, const TextAttributes& attributes, uint64_t index);
    void defaultCommand(std::string_view selector);

    TextStorageRef m_storage;
    LayoutManagerRef m_layoutManager;
    TextContainerRef m_container;
    TextViewDelegate* m_delegate { nullptr };
    base::Range m_selection { 0, 0 };
    Size m_inset {};
    bool m_editable { true };
    bool m_selectable { true };
    bool m_richText { true };
};

using TextViewRef = std::shared_ptr<TextView>;

} // namespace ui
