/*
 * Runs one label-and-combo-box row over a record that init creates empty and the owner fills.
 * Loading the view builds the controls, wires the combo box and copies the record into them, so
 * the record has to be filled before the first view() call, or initFields called again afterwards.
 * Typing and picking post a notification but leave the record alone; whoever needs the text reads
 * it through currentTrackingFieldValue.
 */
#include "scheduling/vmTrackingFieldViewItem.h"

#include "VCommonUI/VMViewPlacement.h"
#include "VCommonUI/VPMaxLengthFormatter.h"
#include "base/NotificationCenter.h"
#include "base/Strings.h"
#include "VCommonUI/VPBundleHelper.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "ui/Color.h"
#include "ui/ComboBox.h"
#include "ui/Font.h"

namespace {

constexpr double kRowWidth = 520;
constexpr double kGrey = 155.0 / 255.0;

std::shared_ptr<ui::Color> optionalGrey() { return ui::Color::colorWithCalibratedRed(kGrey, kGrey, kGrey, 1.0); }

void announceValueChange()
{
    base::NotificationCenter::defaultCenter()->post(vmTrackingFieldViewItem::kValueChangedNotification);
}

} // namespace

std::shared_ptr<vmTrackingFieldItemView> vmTrackingFieldItemView::create(const ui::Rect& frame)
{
    return std::shared_ptr<vmTrackingFieldItemView>(new vmTrackingFieldItemView(frame));
}

std::shared_ptr<vmTrackingFieldViewItem> vmTrackingFieldViewItem::init()
{
    std::shared_ptr<vmTrackingFieldViewItem> item(new vmTrackingFieldViewItem());
    item->m_trackingFieldContent = vmTrackingFieldContent::create();
    return item;
}

vmTrackingFieldViewItem::~vmTrackingFieldViewItem() { cleanup(); }

// The row's layout ("vmTrackingFieldItemView"): the name above the combo box,
// "(Optional)" right of the name.
void vmTrackingFieldViewItem::loadView()
{
    auto view = vmTrackingFieldItemView::create(ui::Rect(0, 0, kRowWidth, kRowHeight));
    m_label = VMPlacedSubview(ui::TextField::labelWithString({}), ui::Rect(0, 24, 300, 18), view, "label");
    m_optionalLabel = VMPlacedSubview(ui::TextField::labelWithString({}), ui::Rect(310, 24, 120, 18), view, "optionalLabel");
    m_comboBox = VMPlacedSubview(ui::ComboBox::create(), ui::Rect(0, 0, 300, 22), view, "comboBox");
    setView(view);
    awakeFromNib();
}

void vmTrackingFieldViewItem::awakeFromNib()
{
    m_optionalLabel->setStringValue(VPBundleHelper::localizedString("Optional"));
    m_optionalLabel->setTextColor(optionalGrey());
    m_optionalLabel->setHidden(true);
    m_maxLengthFormatterForInputValue = VPMaxLengthFormatter::create(kMaxValueLength);
    m_comboBox->setFormatter(m_maxLengthFormatterForInputValue);
    m_comboBox->setDelegate(self<vmTrackingFieldViewItem>());
    // The combo box keeps this action and the row keeps the combo box, so a strong capture would
    // hold both alive for good; with the weak one a late click finds no row and does nothing.
    auto weak = weakSelf<vmTrackingFieldViewItem>();
    m_comboBox->setAction([weak](ui::Control&) {
        if (auto item = weak.lock())
            item->onClickTrackingValueCombox();
    }, "onClickTrackingValueCombox:");
    initFields();
}

void vmTrackingFieldViewItem::initFields()
{
    // There is nothing to copy once cleanup has dropped the record, or before loadView has made
    // the controls.
    if (!m_trackingFieldContent || !m_comboBox)
        return;
    const vmTrackingFieldContent& content = *m_trackingFieldContent;
    m_label->setFont(ui::Font::systemFontOfSize(13));
    m_label->setStringValue(content.trackingField().value_or("") + ":");
    // The label must take its final width first, because the optional mark is placed from its
    // right edge: a label ending at x = 80 puts the mark at 85.
    m_label->sizeToFit();
    m_optionalLabel->setHidden(content.required());
    if (!content.required()) {
        m_optionalLabel->setStringValue(VPBundleHelper::localizedString("(Optional)"));
        m_optionalLabel->setTextColor(optionalGrey());
        m_optionalLabel->setFrameOrigin(ui::Point(m_label->frame().maxX() + 5, m_label->frame().origin.y));
    }
    // Refilling starts from an empty list; otherwise a second call would offer the same values
    // twice.
    m_comboBox->removeAllItems();
    const std::string offered = content.trackingValue().value_or("");
    if (!offered.empty())
        m_comboBox->addItemsWithObjectValues(base::componentsSeparatedByString(offered, kOfferedValuesSeparator));
    const std::string chosen = content.mtValue().value_or("");
    if (!chosen.empty())
        m_comboBox->selectItemWithObjectValue(chosen);
}

std::string vmTrackingFieldViewItem::currentTrackingFieldValue() const
{
    if (!m_comboBox)
        return {};
    // A text of blanks alone comes back empty, which is why a required row holding only spaces
    // still counts as missed.
    return base::stringByTrimmingCharactersInSet(m_comboBox->stringValue(),
                                                 base::CharacterSet::whitespaceAndNewlineCharacterSet());
}

void vmTrackingFieldViewItem::updateCurrentValue(const std::string& value)
{
    // m_comboBox is null until loadView has run, so a value that arrives early would otherwise be
    // written through a null pointer.
    view(); // the row's layout, when not loaded yet
    m_comboBox->setStringValue(value);
}

void vmTrackingFieldViewItem::onClickTrackingValueCombox()
{
    if (m_comboBox && m_comboBox->indexOfSelectedItem() >= 0)
        announceValueChange();
}

void vmTrackingFieldViewItem::controlTextDidChange(ui::TextField& field)
{
    if (m_comboBox && &field == m_comboBox.get())
        announceValueChange();
}

void vmTrackingFieldViewItem::cleanup()
{
    // A combo box still held elsewhere must no longer report to this row. Running this twice, as
    // when the destructor follows an explicit call, does no harm: the record is simply gone
    // already.
    if (m_comboBox)
        m_comboBox->setDelegate(nullptr);
    m_trackingFieldContent.reset();
}
