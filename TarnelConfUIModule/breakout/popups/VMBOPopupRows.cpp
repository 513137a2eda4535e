/*
 * Builds, measures and paints the list rows of the breakout pop-ups. A concrete row comes from its
 * create, receives its room or participant through setters, and then needs sizeToFit: the setters
 * only store, and sizeToFit is what writes the name into the button. A click on a room or
 * participant to choose goes to the dialog, which the row holds weakly, while the check-box row
 * changes its room directly. Room headers in the exchange list take no clicks and paint a fixed
 * band instead of a hover band.
 */
#include "breakout/popups/VMBOPopupRows.h"

#include <string>

#include "VCommonUI/VMColor.h"
#include "base/StringFormat.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "breakout/list/VMListView.h"
#include "breakout/popups/VMBOExchangeDlg.h"
#include "breakout/popups/VMBOMoveToDlg.h"
#include "breakout/rooms/VMBOAttendeeListItem.h"
#include "breakout/rooms/VMBOSessionListItem.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"

namespace {

// Around a room's count, so that it keeps clear of the row's right end.
constexpr double kCountMargin = 10;

// A name button of a row: left-aligned title after the icon's margin.
VMBOLeftIconButtonRef makeRowButton(const ui::Rect& frame, VMBOIconType icon, double iconLeftMargin,
                                    const ui::FontRef& font, const char* titleColor)
{
    auto button = VMBOLeftIconButton::create(frame, icon);
    button->setIconLeftMargin(iconLeftMargin);
    button->setFont(font);
    button->setNormalTitleColor(VMColor::colorWithRGBString(titleColor));
    button->setTitleLeftAligned(true);
    return button;
}

// A band over the row's bounds with one-point lines along its top and
// bottom edges.
void drawRowBand(const ui::View& row, const ui::ColorRef& fill, const ui::ColorRef& line)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The fill covers the whole row, so it has to come first; the two lines are then painted over
    // its edges.
    const ui::Rect b = row.bounds();
    context->setFillColor(fill);
    context->fillRect(b);
    context->setFillColor(line);
    context->fillRect(ui::Rect(b.origin.x, b.maxY() - 1, b.size.width, 1));
    context->fillRect(ui::Rect(b.origin.x, b.origin.y, b.size.width, 1));
}

// The light blue of a hovered row that can be chosen.
void drawHoverBand(const ui::View& row)
{
    drawRowBand(row, ui::Color::colorWithSRGBRed(0.85, 0.92, 1.0, 1), ui::Color::colorWithSRGBRed(0.77, 0.86, 0.98, 1));
}

// The full name as tooltip when the button needs more than the row's width.
void setToolTipIfCut(VMBOLeftIconButton& button, double needed, double rowWidth, const std::string& name)
{
    // The comparison is strict: in a row 190 wide a button needing 190 gets no tooltip, one
    // needing 191 does. The tooltip is written in both cases, so a shorter name replaces the text
    // left by a longer one.
    button.setToolTip(needed > rowWidth ? name : std::string());
}

} // namespace

// ---- Room rows ----

void VMBOSessionCountItem::buildButtons(double iconLeftMargin, double nameFontSize, const char* nameColor, const char* countColor)
{
    const ui::Rect b = bounds();
    m_nameButton = makeRowButton(b, VMBOIconType::None, iconLeftMargin, ui::Font::boldSystemFontOfSize(nameFontSize), nameColor);
    m_nameButton->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    // The width of 80 is provisional; sizeToFit replaces it with what the number needs.
    m_countButton = makeRowButton(ui::Rect(0, 0, kCountWidth, b.size.height), VMBOIconType::None, 0,
                                  ui::Font::boldSystemFontOfSize(11), countColor);
    m_countButton->setContentCentered(true);
    m_countButton->setLeftMargin(kCountMargin);
    m_countButton->setRightMargin(kCountMargin);
    m_countButton->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    // The count is a child of the name button, so its frame is in that button's coordinates and it
    // keeps to the right end when the button widens.
    m_nameButton->addSubview(m_countButton);
    addSubview(m_nameButton);
}

void VMBOSessionCountItem::sizeToFit()
{
    m_nameButton->setTitle(m_sessionItem ? m_sessionItem->sessionName() : std::string());
    // A row without a room shows an empty name and a count of 0. The count is taken at this
    // moment; later changes to the room need another sizeToFit.
    const int count = m_sessionItem ? static_cast<int>(m_sessionItem->getAttendeeInfoArray().size()) : 0;
    m_countButton->setTitle(bopanel::formatNumber("%d", count));
    m_countButton->sizeToFit();
    const ui::Rect name = m_nameButton->frame();
    const double width = m_countButton->frame().size.width;
    // With a name button 190 wide and a count that needs 34, the count starts at 190 - 34 = 156,
    // and the name's right margin of 34 ends the title there.
    m_countButton->setFrame(ui::Rect(name.size.width - width, 0, width, name.size.height));
    m_nameButton->setRightMargin(width);
}

std::shared_ptr<VMBOMoveToSessionItem> VMBOMoveToSessionItem::create(const ui::Rect& frame)
{
    std::shared_ptr<VMBOMoveToSessionItem> row(new VMBOMoveToSessionItem(frame));
    // Binding the actions needs a shared pointer to the row, so init runs only once one owns it.
    row->init();
    return row;
}

void VMBOMoveToSessionItem::init()
{
    buildButtons(20, 12, "3a3c3e", "919191");
    auto me = self<VMBOMoveToSessionItem>();
    ui::bindAction(nameButton(), me, &VMBOMoveToSessionItem::onSelfClicked, "onSelfClicked");
    // The count button lies over the end of the name button, so it gets the same action and a
    // click there chooses the room too.
    ui::bindAction(countButton(), me, &VMBOMoveToSessionItem::onSelfClicked, "onSelfClicked");
}

void VMBOMoveToSessionItem::onSelfClicked()
{
    // The dialog drops its list while handling the choice, so the row does nothing more after this
    // call.
    if (auto dialog = delegate())
        dialog->onSessionSelected(sessionItem());
}

void VMBOMoveToSessionItem::drawRect(const ui::Rect&)
{
    if (hovered())
        drawHoverBand(*this);
}

std::shared_ptr<VMBOExchangeSessionItem> VMBOExchangeSessionItem::create(const ui::Rect& frame)
{
    std::shared_ptr<VMBOExchangeSessionItem> row(new VMBOExchangeSessionItem(frame));
    // The margin of 12 against 20 in the participant rows sets the participants 8 points further
    // in than their room's header.
    row->buildButtons(12, 11, "808080", "808080");
    return row;
}

void VMBOExchangeSessionItem::drawRect(const ui::Rect&)
{
    drawRowBand(*this, ui::Color::colorWithSRGBRed(0.96, 0.96, 0.97, 1), ui::Color::colorWithSRGBRed(0.89, 0.89, 0.9, 1));
}

// ---- Participant rows ----

std::shared_ptr<VMBOExchangeAttendeeItem> VMBOExchangeAttendeeItem::create(const ui::Rect& frame)
{
    std::shared_ptr<VMBOExchangeAttendeeItem> row(new VMBOExchangeAttendeeItem(frame));
    row->init();
    return row;
}

void VMBOExchangeAttendeeItem::init()
{
    m_nameButton = makeRowButton(bounds(), VMBOIconType::None, 20, ui::Font::systemFontOfSize(12), "3a3c3e");
    m_nameButton->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(m_nameButton);
    ui::bindAction(m_nameButton, self<VMBOExchangeAttendeeItem>(), &VMBOExchangeAttendeeItem::onSelfSelected, "onSelfSelected");
}

void VMBOExchangeAttendeeItem::sizeToFit()
{
    const std::string name = m_attendeeItem ? m_attendeeItem->userName() : std::string();
    m_nameButton->setTitle(name);
    // Shrinks or widens the button to its title, only to learn the width that the name needs.
    m_nameButton->sizeToFit();
    setToolTipIfCut(*m_nameButton, m_nameButton->frame().size.width, bounds().size.width, name);
    // Back to the full row, or only the part of the row under the text would react to clicks.
    m_nameButton->setFrame(bounds());
}

void VMBOExchangeAttendeeItem::onSelfSelected()
{
    // The room goes along with the participant, so the dialog learns from the same click where
    // they are now.
    if (auto dialog = delegate())
        dialog->onAttendeeSelected(m_attendeeItem, m_sessionItem);
}

void VMBOExchangeAttendeeItem::drawRect(const ui::Rect&)
{
    if (hovered())
        drawHoverBand(*this);
}

std::shared_ptr<VMBOAssignAttendeeItem> VMBOAssignAttendeeItem::create(const ui::Rect& frame)
{
    std::shared_ptr<VMBOAssignAttendeeItem> row(new VMBOAssignAttendeeItem(frame));
    row->init();
    return row;
}

void VMBOAssignAttendeeItem::init()
{
    // The button's frame is relative to the row, hence the zero origin with only the size of the
    // row's frame.
    m_checkButton = makeRowButton(ui::Rect(ui::Point(), frame().size), VMBOIconType::CheckBox, 12,
                                  ui::Font::systemFontOfSize(12), "3a3c3e");
    m_checkButton->setIconRightMargin(10);
    m_checkButton->setButtonType(ui::ButtonType::Switch);
    m_checkButton->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(m_checkButton);
    ui::bindAction(m_checkButton, self<VMBOAssignAttendeeItem>(), &VMBOAssignAttendeeItem::onCheckButtonClicked,
                   "onCheckButtonClicked");
}

// The tick lives in the button alone. Setting the room or participant does not change it, so
// whoever fills the row has to set it.
bool VMBOAssignAttendeeItem::isChecked() const { return m_checkButton->state() == ui::ControlState::On; }

void VMBOAssignAttendeeItem::sizeToFit()
{
    const std::string name = m_attendeeItem ? m_attendeeItem->userName() : std::string();
    // An empty name leaves the title and tooltip as they were.
    if (name.empty())
        return;
    m_checkButton->setTitle(name);
    // The width is asked for after the title is set. Unlike in the exchange row the button is not
    // resized for this, so no frame has to be restored.
    setToolTipIfCut(*m_checkButton, m_checkButton->preferedWidth(), bounds().size.width, name);
}

// The click has already moved the state: on adds the participant to the
// room, off takes them out; the main list shows the change at once.
void VMBOAssignAttendeeItem::onCheckButtonClicked()
{
    // With no room or no participant the click changes the box and nothing else.
    if (!m_parentAttached || !m_attendeeItem)
        return;
    if (isChecked())
        m_parentAttached->addAttendeeItem(m_attendeeItem);
    else
        m_parentAttached->removeAttendeeItem(m_attendeeItem);
    if (auto list = m_parentAttached->listView())
        list->reLayout();
}

void VMBOAssignAttendeeItem::drawRect(const ui::Rect&)
{
    if (hovered())
        drawHoverBand(*this);
}
