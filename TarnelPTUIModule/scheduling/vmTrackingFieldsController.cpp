/*
 * Keeps a list of rows made from the signed-in user's profile and moves values between profile,
 * rows and meeting. Building comes first and leaves the rows hidden; layOutTrackingFields then
 * shows and places them, and writeTrackingFields copies the typed text into the records and hands
 * these to the meeting. Values from the profile reach their row through the record's identifier,
 * not through its position.
 */
#include "scheduling/vmTrackingFieldsController.h"

#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "scheduling/vmTrackingFieldViewItem.h"
#include "ui/View.h"

namespace {

constexpr double kBoxHeightPerRow = 50;
constexpr double kTopMargin = 5;

} // namespace

std::shared_ptr<vmTrackingFieldsController> vmTrackingFieldsController::init()
{
    return std::shared_ptr<vmTrackingFieldsController>(new vmTrackingFieldsController());
}

vmTrackingFieldsController::~vmTrackingFieldsController() { cleanup(); }

// Rows are appended, so the list is expected to be empty: a second call without cleanup in between
// would add the same fields again.
void vmTrackingFieldsController::initTrackingFieldItemListWithUserProfile(const ui::ViewRef& parentView)
{
    m_parentView = parentView;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    if (!profile)
        return;
    const uint32_t count = profile->trackingFieldsCount();
    for (uint32_t index = 0; index < count; ++index) {
        auto item = vmTrackingFieldViewItem::init();
        // A field the profile cannot fill gets no row, so row positions can differ from profile
        // indexes: if index 1 of 0 to 2 fails, index 2 becomes the second row.
        if (!profile->trackingFieldAt(index, *item->trackingFieldContent()))
            continue;
        m_trackingFieldItemList.push_back(item);
        auto rowView = item->view(); // fills the row from its record
        if (parentView)
            parentView->addSubview(rowView);
        rowView->setHidden(true);
    }
}

void vmTrackingFieldsController::updateMTValueWithUserProfile()
{
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    if (!profile)
        return;
    const uint32_t count = profile->trackingFieldsCount();
    for (uint32_t index = 0; index < count; ++index) {
        auto record = vmTrackingFieldContent::create();
        if (profile->trackingFieldAt(index, *record))
            updateMtValueByIdxToUI(record->id().value_or(""), record->mtValue().value_or(""));
    }
}

void vmTrackingFieldsController::initialItems()
{
    // The values go into the records first, because initFields selects the combo box entry from
    // the record.
    updateMTValueWithUserProfile();
    for (const auto& item : m_trackingFieldItemList)
        item->initFields();
}

vmTrackingFieldsController::ItemList vmTrackingFieldsController::requiredFieldViewItemList() const
{
    ItemList required;
    for (const auto& item : m_trackingFieldItemList)
        if (item->trackingFieldContent() && item->trackingFieldContent()->required())
            required.push_back(item);
    return required;
}

void vmTrackingFieldsController::updateMtValueByIdxToUI(const std::string& identifier, const std::string& value)
{
    for (const auto& item : m_trackingFieldItemList) {
        const auto& content = item->trackingFieldContent();
        // A record without an identifier differs from any string, even the empty one, so it is
        // passed over.
        if (!content || content->id() != identifier)
            continue;
        content->setMtValue(value);
        item->updateCurrentValue(value);
        return;
    }
}

bool vmTrackingFieldsController::missedRequiredTrackingFields() const
{
    for (const auto& item : requiredFieldViewItemList())
        if (item->currentTrackingFieldValue().empty())
            return true;
    return false;
}

void vmTrackingFieldsController::cleanup()
{
    for (const auto& item : m_trackingFieldItemList) {
        // Without this check view() would load a layout that was never used, just to remove it.
        if (item->isViewLoaded())
            item->view()->removeFromSuperview();
        item->cleanup();
    }
    m_trackingFieldItemList.clear();
    m_parentView.reset();
}

void layOutTrackingFields(const vmTrackingFieldsController& controller, const ui::ViewRef& box, bool requiredOnly)
{
    if (!box)
        return;
    // Hiding all rows first clears away the optional ones left from a full layout when only the
    // required rows are wanted now.
    for (const auto& item : controller.trackingFieldItemList())
        item->view()->setHidden(true);
    const auto shown = requiredOnly ? controller.requiredFieldViewItemList() : controller.trackingFieldItemList();
    ui::Rect frame = box->frame();
    frame.size.height = kBoxHeightPerRow * static_cast<double>(shown.size());
    box->setFrame(frame);
    double n = 0;
    for (const auto& item : shown) {
        auto rowView = item->view();
        rowView->setHidden(false);
        ++n;
        // Positions count down from the top of the box: three rows 45 high in a box of 150 get y =
        // 100, 55 and 10.
        rowView->setFrameOrigin(ui::Point(0, frame.size.height - n * rowView->frame().size.height - kTopMargin));
    }
}

void writeTrackingFields(const vmTrackingFieldsController* controller, const ui::ViewRef& box, VPMeetingItemAdapter& item)
{
    if (!controller || !box || box->isHidden() || controller->trackingFieldItemCount() == 0)
        return;
    std::vector<std::shared_ptr<vmTrackingFieldContent>> fields;
    for (const auto& row : controller->trackingFieldItemList())
        if (const auto& content = row->trackingFieldContent()) {
            // What the user typed is only in the combo box until here, so the record is brought up
            // to date before it is handed on.
            content->setMtValue(row->currentTrackingFieldValue());
            fields.push_back(content);
        }
    item.setTrackingFields(fields);
}
