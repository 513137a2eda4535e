/*
 * Builds the views a contacts table is made of: a checkbox cell for a contact, a spinner-or-text
 * cell for the state of a search, and the row view behind them. Each create() sets the identifier
 * under which the table can find the view again for reuse, so a cell's content comes from updateUI
 * or updateProgressBar and not from its construction. A checkbox cell keeps no opinion of its own
 * on whether a contact is an exception: it asks the sheet when filled and reports back when
 * clicked.
 */
#include "settings/exceptions/ContactSettingCells.h"

#include "VCommonUI/VPBundleHelper.h"
#include "messaging/VPFriend.h"
#include "settings/exceptions/VMNotiContactsView.h"
#include "settings/notifications/SheetControls.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kContactCheckboxHeight = 30;
constexpr double kContactSpinnerSize = 32;

} // namespace

// ---- VMContactSetting ----

std::shared_ptr<VMContactSetting> VMContactSetting::create(const ui::Rect& frame, const std::shared_ptr<VMNotiContactsView>& sheet)
{
    std::shared_ptr<VMContactSetting> cell(new VMContactSetting(frame));
    // Held weakly, since the sheet owns the table that holds this cell; a strong pointer back
    // would keep both alive for good.
    cell->m_sheet = sheet;
    cell->initSubviews();
    return cell;
}

VMContactSetting::VMContactSetting(const ui::Rect& frame)
    : ui::TableCellView(frame)
{
    setIdentifier(kIdentifier);
}

void VMContactSetting::initSubviews()
{
    const ui::Size size = frame().size;
    // Centred vertically: in a cell 40 high the box starts at (40 - 30) / 2 = 5. The width stops
    // 10 short of the right edge, and longer names are cut at the tail, with the full name in the
    // tooltip.
    m_checkbox = ui::Button::create(ui::Rect(0, (size.height - kContactCheckboxHeight) / 2, size.width - 10, kContactCheckboxHeight));
    m_checkbox->setButtonType(ui::ButtonType::Switch);
    m_checkbox->setTag(kCheckboxTag);
    m_checkbox->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    ui::bindAction(m_checkbox, self<VMContactSetting>(), &VMContactSetting::onCheckedBtnClicked, "onCheckedBtnClicked:");
    addSubview(m_checkbox);
}

void VMContactSetting::updateUI(const VPFriend& contact)
{
    const std::string name = contact.friendName().value_or("");
    if (name.empty())
        return;
    m_checkbox->setTitle(name);
    m_checkbox->setToolTip(name);
    m_jid = contact.JID().value_or("");
    auto contacts = m_sheet.lock();
    // The sheet answers with an unsaved choice before the saved one, so a cell refilled after
    // scrolling still shows what the user ticked. With the sheet gone the box is off.
    const bool checked = contacts && contacts->isContactException(m_jid);
    m_checkbox->setState(checked ? ui::ControlState::On : ui::ControlState::Off);
}

void VMContactSetting::onCheckedBtnClicked()
{
    if (auto contacts = m_sheet.lock())
        contacts->onContatsCheckStatusChanged(m_checkbox->state() == ui::ControlState::On, m_jid);
}

// ---- VMProcessingCellView ----

std::shared_ptr<VMProcessingCellView> VMProcessingCellView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMProcessingCellView> cell(new VMProcessingCellView(frame));
    cell->initSubviews();
    return cell;
}

VMProcessingCellView::VMProcessingCellView(const ui::Rect& frame)
    : ui::TableCellView(frame)
{
    setIdentifier(kIdentifier);
}

VMProcessingCellView::~VMProcessingCellView()
{
    // A visible spinner is a running one, as updateProgressBar hides it whenever it stops it.
    if (m_spinner && !m_spinner->isHidden())
        m_spinner->stopAnimation();
}

void VMProcessingCellView::initSubviews()
{
    const ui::Size size = frame().size;
    m_spinner = ui::ProgressIndicator::create(
        ui::Rect((size.width - kContactSpinnerSize) / 2, (size.height - kContactSpinnerSize) / 2, kContactSpinnerSize, kContactSpinnerSize));
    m_spinner->setStyle(ui::ProgressIndicatorStyle::Spinning);
    m_spinner->setControlSize(ui::ProgressIndicatorSize::Small);
    m_spinner->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    addSubview(m_spinner);
    // The view is flipped, so y = 4 is measured from the top edge.
    m_label = sheet_controls::label(ui::Rect(0, 4, size.width - 8, 24),
                                    VPBundleHelper::localizedString("LN_Notification_Search_No_Contact_31155"),
                                    ui::Font::systemFontOfSize(12));
    m_label->setTag(kLabelTag);
    m_label->setAlignment(ui::TextAlignment::Center);
    m_label->setTextColor(ui::Color::colorWithSRGBRed(170 / 255.0, 170 / 255.0, 170 / 255.0, 1));
    m_label->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    addSubview(m_label);
}

void VMProcessingCellView::updateProgressBar(bool busy, const std::string& text)
{
    // Spinner and label exclude each other; the text is set even while busy, but stays hidden
    // until a call with busy false.
    m_spinner->setHidden(!busy);
    if (busy)
        m_spinner->startAnimation();
    else
        m_spinner->stopAnimation();
    m_label->setHidden(busy);
    m_label->setStringValue(text);
}

// ---- VMContactTableRowView ----

std::shared_ptr<VMContactTableRowView> VMContactTableRowView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMContactTableRowView> row(new VMContactTableRowView(frame));
    row->setIdentifier(kIdentifier);
    return row;
}

void VMContactTableRowView::drawSelectionInRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(230 / 255.0, 241 / 255.0, 248 / 255.0, 1));
    // Fills the whole row and not just the dirty part, so the selection has no gaps after a
    // partial redraw.
    context->fillRect(bounds());
}
