#pragma once

#include <memory>
#include <vector>

#include "VCommonUI/VMTagView.h"
#include "participants/feedback/VMFeedbackButton.h"

class VMEmojiPickView;

// One emoji of the emoji grid: a feedback button drawn as a square at the
// bottom of its cell with, in the host view, its count above it. Hover
// follows the keyboard focus.
class VMEmojiItemView : public VMFeedbackButton {
public:
    static constexpr double standardWidth = 26;
    static constexpr double standardHeight = 26;
    static constexpr double standardHeightWithTitle = 40;

    static std::shared_ptr<VMEmojiItemView> itemWithEmoji(const ui::ImageRef& image);

    bool drawTitle() const { return m_drawTitle; }
    void setDrawTitle(bool draw);
    ui::Rect titleFrame() const;

    void drawRect(const ui::Rect& dirtyRect) override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

protected:
    using VMFeedbackButton::VMFeedbackButton;
    ui::Rect borderFrame() const override;
    ui::Rect imageFrame() const override;
    bool isEmojiCell() const override { return true; }

private:
    bool m_drawTitle { false };
};

// What the emoji grid asks its owner: how many cells, and the cell of an index.
class VMEmojiPickViewDelegate {
public:
    virtual ~VMEmojiPickViewDelegate() = default;
    virtual size_t numberOfEmojisInPickView(VMEmojiPickView&) { return 0; }
    virtual std::shared_ptr<VMEmojiItemView> pickView(VMEmojiPickView&, size_t index) = 0;
};

// The grid of emoji inside the emoji popover: cells of 26 points (40 high
// with a count above each, type 1) in rows of `columnNumber`, 6 points apart,
// within paddings of 10 (sides) and 5 (top and bottom); the first row lies at
// the view's origin edge.
class VMEmojiPickView : public VMTagView {
public:
    static constexpr unsigned kPlainGrid = 0;
    static constexpr unsigned kGridWithCounts = 1;

    static std::shared_ptr<VMEmojiPickView> pickViewWithType(unsigned type);

    unsigned columnNumber() const { return m_columnNumber; }
    // 0 is ignored.
    void setColumnNumber(unsigned columns);
    unsigned type() const { return m_type; }
    void setType(unsigned type) { m_type = type; }
    std::shared_ptr<VMEmojiPickViewDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::shared_ptr<VMEmojiPickViewDelegate>& delegate) { m_delegate = delegate; }
    const std::vector<std::shared_ptr<VMEmojiItemView>>& emojiItems() const { return m_emojiItems; }
    double alignment() const { return m_alignment; }
    double paddingH() const { return m_paddingH; }
    double paddingV() const { return m_paddingV; }

    void reloadData();
    void sizeToFit();
    void widthToFit(double width);
    double perferredWidth() const;
    void updateEmojisFrame();
    ui::Rect frameForItemAtIndex(size_t index) const;
    double effectiveEmojiWidth() const { return VMEmojiItemView::standardWidth; }
    double effectiveEmojiHeight() const;
    void cleanUp();

protected:
    using VMTagView::VMTagView;

private:
    void removeAllItems();

    unsigned m_columnNumber { 5 };
    std::vector<std::shared_ptr<VMEmojiItemView>> m_emojiItems;
    unsigned m_type { kPlainGrid };
    std::weak_ptr<VMEmojiPickViewDelegate> m_delegate;
    double m_alignment { 6.0 };
    double m_paddingH { 10.0 };
    double m_paddingV { 5.0 };
};
