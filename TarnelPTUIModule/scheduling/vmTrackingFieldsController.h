#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"

class VPMeetingItemAdapter;

class vmTrackingFieldViewItem;

// The account's meeting tracking fields, one editable row each, in the
// window's tracking-fields box. The schedule window and the personal meeting
// ID window each own one; the rows are built once, from the fields the
// signed-in user's profile lists when the window is made.
class vmTrackingFieldsController : public base::Object {
public:
    using ItemList = std::vector<std::shared_ptr<vmTrackingFieldViewItem>>;

    static std::shared_ptr<vmTrackingFieldsController> init();
    ~vmTrackingFieldsController() override;

    // Builds a hidden row in `parentView` for each field the profile fills.
    void initTrackingFieldItemListWithUserProfile(const ui::ViewRef& parentView);
    // Every row whose field the profile lists gets the profile's value.
    void updateMTValueWithUserProfile();
    // Back to the profile's values, and every row filled again.
    void initialItems();
    // The rows that must be filled, in row order.
    ItemList requiredFieldViewItemList() const;
    // The first row with that identifier shows the value; no such row: nothing.
    void updateMtValueByIdxToUI(const std::string& identifier, const std::string& value);
    // Whether a required row is empty (blanks count as empty).
    bool missedRequiredTrackingFields() const;
    void cleanup();

    const ItemList& trackingFieldItemList() const { return m_trackingFieldItemList; }
    size_t trackingFieldItemCount() const { return m_trackingFieldItemList.size(); }
    ui::ViewRef parentView() const { return m_parentView.lock(); }

protected:
    vmTrackingFieldsController() = default;

private:
    ItemList m_trackingFieldItemList;
    std::weak_ptr<ui::View> m_parentView;
};

// Lays the rows out in a window's tracking-fields box: only the required
// rows (short form) or all of them, 50 points of box per row, the first row at
// the top; with none to show the box is 0 high. Both windows use it.
void layOutTrackingFields(const vmTrackingFieldsController& controller, const ui::ViewRef& box, bool requiredOnly);

// Writes every row's current value into its record and the records, in row
// order, into the meeting; nothing while the box is hidden or has no rows.
void writeTrackingFields(const vmTrackingFieldsController* controller, const ui::ViewRef& box, VPMeetingItemAdapter& item);
