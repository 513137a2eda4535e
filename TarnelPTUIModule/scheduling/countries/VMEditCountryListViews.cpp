/*
 * Provides the rows of two country lists: a check box row that follows the mouse, and a plain grey
 * label row. The highlight is held as a flag in the view, as a process-wide slot pointing at the
 * entered view, and as a flag in the country item. Mouse events go through the virtual setEntered,
 * which keeps the three in step. A tick travels from the check box to the item and then out as a
 * notice. A check box row needs its item before updateUI, which does nothing without one.
 */
#include "scheduling/countries/VMEditCountryListViews.h"

#include "VCommonUI/VMViewPlacement.h"
#include "base/NotificationCenter.h"
#include "base/Strings.h"
#include "core/VMCountryListItemInfo.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "scheduling/countries/CountryColours.h"

namespace {

std::weak_ptr<VMEditCountryListBaseView>& enteredSlot()
{
    // The pointer is weak, so the slot keeps no row alive, and a destroyed row reads as no row
    // entered.
    static std::weak_ptr<VMEditCountryListBaseView> slot;
    return slot;
}

std::weak_ptr<VMEditCountryListBaseView>& selectedSlot()
{
    static std::weak_ptr<VMEditCountryListBaseView> slot;
    return slot;
}

using countries::rgb;

} // namespace

VMEditCountryListBaseView::~VMEditCountryListBaseView() = default;

std::shared_ptr<VMEditCountryListBaseView> VMEditCountryListBaseView::enteredView() { return enteredSlot().lock(); }

void VMEditCountryListBaseView::leaveEnteredView()
{
    if (auto entered = enteredView())
        entered->setEntered(false);
    // A live row has already emptied the slot through setEntered(false); this also drops a pointer
    // whose row is gone.
    enteredSlot().reset();
}

void VMEditCountryListBaseView::setEntered(bool entered)
{
    auto previous = enteredView();
    // The old row leaves through the virtual call, so its item loses the flag too. That call
    // empties the slot, so the slot must be filled with this row afterwards, not before.
    if (entered && previous && previous.get() != this)
        previous->setEntered(false);
    m_entered = entered;
    if (entered)
        enteredSlot() = self<VMEditCountryListBaseView>();
    else if (previous.get() == this)
        enteredSlot().reset();
    setNeedsDisplay(true);
}

void VMEditCountryListBaseView::setSelected(bool selected)
{
    m_selected = selected;
    // A row empties the slot only if it holds it, so clearing an old row does not disturb a newer
    // one.
    if (selected)
        selectedSlot() = self<VMEditCountryListBaseView>();
    else if (selectedSlot().lock().get() == this)
        selectedSlot().reset();
}

void VMEditCountryListBaseView::mouseEntered(const ui::Event&)
{
    m_isMouseHover = true;
    setEntered(true);
}

void VMEditCountryListBaseView::mouseExited(const ui::Event&)
{
    m_isMouseHover = false;
    setEntered(false);
}

void VMEditCountryListBaseView::drawRect(const ui::Rect& dirtyRect)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(m_entered ? rgb(213, 237, 255) : ui::Color::whiteColor());
        context->fillRect(dirtyRect);
    }
}

std::shared_ptr<VMEditCountryListItemView> VMEditCountryListItemView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMEditCountryListItemView> view(new VMEditCountryListItemView(frame));
    view->setIdentifier(kIdentifier);
    // The row owns the check box and the check box keeps this action, so capturing a strong
    // pointer would form a cycle and the row would never be freed.
    auto weak = view->weakSelf<VMEditCountryListItemView>();
    view->m_countryCheckbox = VMPlacedSubview(ui::Button::checkboxWithTitle({}), ui::Rect(6, 1, 200, 18), view,
                                              "countryCheckbox");
    view->m_countryCheckbox->setAction([weak](ui::Control&) {
        if (auto row = weak.lock())
            row->clickCountryCheckbox();
    }, "clickCountryCheckbox:");
    return view;
}

void VMEditCountryListItemView::updateUI()
{
    if (!m_itemInfo)
        return;
    const std::string& name = m_itemInfo->countryName();
    // Length is counted in UTF-16 units. A name of 20 is shown whole; one of 21 becomes its first
    // 17 plus three dots, again 20.
    const bool cut = base::utf16Length(name) >= kLongNameLength;
    m_countryCheckbox->setTitle(cut ? base::substringWithRange(name, base::Range { 0, kShownNameLength }) + "..." : name);
    // A short name clears the tool tip, which may be left from a longer name shown earlier in this
    // row.
    m_countryCheckbox->setToolTip(cut ? name : std::string());
    m_countryCheckbox->sizeToFit();
    m_countryCheckbox->setState(m_itemInfo->selected() ? ui::ControlState::On : ui::ControlState::Off);
    // Takes the highlight back from the item when a view is filled with a country that was entered
    // in another view.
    if (m_itemInfo->isEntered())
        setEntered(true);
}

void VMEditCountryListItemView::setEntered(bool entered)
{
    VMEditCountryListBaseView::setEntered(entered);
    if (m_itemInfo)
        m_itemInfo->setIsEntered(entered);
}

void VMEditCountryListItemView::clickCountryCheckbox()
{
    if (!m_itemInfo)
        return;
    const bool selected = m_countryCheckbox->state() == ui::ControlState::On;
    // The item changes before the notice goes out, so an observer that reads the item sees the new
    // value.
    m_itemInfo->setSelected(selected);
    // The sheet that made the row is the notice's object, so that a sheet of
    // another window does not take this tick for its own.
    base::NotificationCenter::defaultCenter()->post(
        kViewChangeNotification, base::Value(delegate().lock()),
        base::Dictionary { { "code", base::Value(m_itemInfo->countryCode()) },
                           { "name", base::Value(m_itemInfo->countryName()) },
                           { "selected", base::Value(selected) } });
}

std::shared_ptr<VMSelectedCountriesItemView> VMSelectedCountriesItemView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMSelectedCountriesItemView> view(new VMSelectedCountriesItemView(frame));
    view->setIdentifier(kIdentifier);
    view->m_countryTextField = VMPlacedSubview(ui::TextField::labelWithString({}), ui::Rect(4, 0, 200, 17), view,
                                               "countryTextField");
    view->setTextField(view->m_countryTextField);
    return view;
}

void VMSelectedCountriesItemView::updateUI()
{
    m_countryTextField->setFont(ui::Font::systemFontOfSize(13));
    m_countryTextField->setTextColor(rgb(121, 122, 122));
    m_countryTextField->setStringValue(m_countryName);
    // Fitting comes last because the size depends on both the font and the text.
    m_countryTextField->sizeToFit();
}
