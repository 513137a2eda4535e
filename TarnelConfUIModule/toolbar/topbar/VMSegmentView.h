#pragma once

#include <memory>
#include <string>

#include "ui/Control.h"

class VMSegmentItem;

// A small segmented control made of separate buttons laid side by side with
// 1-point gaps, the row's outer corners rounded. Its items are its subviews,
// left to right, each known by its tag (no two alike); the control sizes
// itself to them.
class VMSegmentView : public ui::Control {
public:
    static constexpr double kEmptyWidth = 50;
    static constexpr double kGap = 1;

    // (0, 0, 50, 30) by default.
    static std::shared_ptr<VMSegmentView> create(const ui::Rect& frame = ui::Rect(0, 0, 50, 30));

    // Adds the item last; nothing for null or a tag already present.
    void addItem(const std::shared_ptr<VMSegmentItem>& item);
    // Index 0 puts the item first, an index inside the row after the item at
    // index - 1, any other index (negative ones too) last; nothing for null
    // or a tag already present.
    void insetItem(const std::shared_ptr<VMSegmentItem>& item, int index);
    void removeItemWithTag(long tag);
    std::shared_ptr<VMSegmentItem> itemWithTag(long tag) const;
    // The item's place in the row; -1 when it is not an item of this view.
    int indexForItem(const VMSegmentItem* item) const;
    int getSegmentCount() const { return static_cast<int>(subviews().size()); }
    bool isItemExisted(const VMSegmentItem* item) const;
    // The items' widths and the gaps between them; 50 without items.
    double getNeededWidth() const;
    // Takes the needed width (keeping origin and height) and puts the items
    // side by side from x 0.
    void relayout();
    // A new, non-empty title for the item: the item fits its width to it and
    // the row is laid out again.
    void changeTitle(const std::string& title, long tag);
    void changeSelectStatus(bool selected, long tag);
    // Takes every item out, each losing its target and action first.
    void cleanUp();

protected:
    explicit VMSegmentView(const ui::Rect& frame) : ui::Control(frame) { }
};
