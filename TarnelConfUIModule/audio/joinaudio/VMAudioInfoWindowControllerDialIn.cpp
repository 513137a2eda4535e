// The Dial In tab: the country list of the "countrycode" resource, the
// country picker, the refresh of the tab and the international numbers link.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include <cmath>

#include "VCommonUI/VMAudioCountryInfo.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/joinaudio/CountryCodeList.h"
#include "audio/joinaudio/CountryNameOrder.h"
#include "audio/joinaudio/VMAudioCallInCountryButton.h"
#include "audio/joinaudio/VMAudioTelInfoTextView.h"
#include "base/UserDefaults.h"
#include "base/Value.h"
#include "business/IQorConfContext.h"
#include "core/VPConfHelper.h"
#include "ui/BindAction.h"
#include "ui/LayoutManager.h"
#include "ui/MenuItem.h"
#include "ui/OutsideAddress.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "video/VPConfImageHelper.h"

// ---- The country list resource ----

// The rows of the "countrycode" resource, each with its flag; a missing or
// unreadable resource leaves the list empty.
void VMAudioInfoWindowController::initCountryInfo()
{
    // Rows are appended to m_countryArray and nothing here empties it, so a second run would list
    // the countries twice.
    const std::string path = VPBundleHelper::resBundlePathForResource("countrycode", "txt");
    for (const CountryCodeRow& row : *CountryCodeList::rowsOfFile(path)) {
        const auto& countryId = row.countryId;
        // A row without an id still joins the list, just with no flag.
        addCountryWithId(countryId, row.code, row.name, countryId ? VPConfImageHelper::getConfImage(*countryId) : nullptr);
    }
    // Marks that no country has been chosen yet. This has to come before initCallInCountryMenu,
    // which sets the mark for a remembered country; run afterwards, it would make
    // telephoneCountryId pass over that choice.
    m_isCallInCountryChanged = false;
}

void VMAudioInfoWindowController::addCountryWithId(const std::optional<std::string>& countryId, int code,
                                                   const std::optional<std::string>& name, const ui::ImageRef& flag)
{
    auto country = VMAudioCountryInfo::create();
    country->setCountryId(countryId);
    country->setCountryCode(code);
    country->setCountryName(name);
    country->setCountryFlag(flag);
    // Rows keep the order in which they are added, which decides the match when an id occurs
    // twice.
    m_countryArray.push_back(country);
}

ui::ImageRef VMAudioInfoWindowController::getCountryImageWithId(const std::string& countryId) const
{
    // Null here means the list was not loaded; updateTelephone then keeps the button's present
    // picture.
    if (m_countryArray.empty())
        return nullptr;
    // The first match wins, and a country without an id never equals the one sought.
    for (const CountryInfoRef& country : m_countryArray)
        if (country->countryId() == countryId)
            return country->countryFlag();
    // With a loaded list, an unknown or empty id falls back to this flag instead of null.
    return VPConfImageHelper::getConfImage("unitedstates");
}

// ---- The country picker ----

void VMAudioInfoWindowController::initCallInCountryMenu()
{
    auto mgr = audioMgr();
    // A fresh menu on each call, so items of an earlier one cannot pile up.
    m_callInMenu = ui::Menu::create();
    const std::optional<std::string> remembered = base::UserDefaults::standardUserDefaults()->stringForKey(kCountryIdKey);
    // Without a manager the list is empty and so is the menu.
    std::vector<CountryInfoRef> countries = mgr ? mgr->getCallInCountryArray() : std::vector<CountryInfoRef>();
    // Sorted before the loop, because items are added in the order of this list.
    sortCountriesByName(countries);
    auto me = self<VMAudioInfoWindowController>();
    for (const CountryInfoRef& country : countries) {
        // Restores the country stored by onCallInMenuAction, provided the meeting's list still
        // contains it.
        if (remembered && country->countryId() == remembered) {
            m_callInCountryFlagButton->setImage(country->countryFlag());
            // The country and the mark must both be set before updateTelephone, which reads them
            // through telephoneCountryId.
            m_selectCallInCountry = country;
            m_isCallInCountryChanged = true;
            updateTelephone();
        }
        auto item = ui::MenuItem::create(country->countryName().value_or(""));
        item->setTag(country->countryCode());
        item->setAttributedTitle(getMenuTitleWithCountryName(country->countryName().value_or(""), std::nullopt, nullptr));
        if (country->countryFlag())
            item->setImage(country->countryFlag());
        // The item carries its country record, which onCallInMenuAction reads back as the new
        // choice.
        item->setRepresentedObject(base::Value(country));
        ui::bindAction(item, me, &VMAudioInfoWindowController::onCallInMenuAction, "onCallInMenuAction:");
        m_callInMenu->addItem(item);
    }
}

void VMAudioInfoWindowController::onCallInCountryFlagButtonClicked()
{
    if (!m_callInMenu)
        return;
    const ui::Rect bounds = m_callInCountryFlagButton->bounds();
    // The point is relative to the button: at its left edge and 5 past its height, so a height of
    // 30 gives 35.
    m_callInMenu->popUpMenuPositioningItem(nullptr, ui::Point(bounds.origin.x, bounds.origin.y + bounds.size.height + 5),
                                          m_callInCountryFlagButton.get());
}

void VMAudioInfoWindowController::onCallInMenuAction(ui::MenuItem& item)
{
    // Set with the country below, before updateTelephone runs; without the mark telephoneCountryId
    // would go on using the meeting's default.
    m_isCallInCountryChanged = true;
    m_selectCallInCountry = std::dynamic_pointer_cast<VMAudioCountryInfo>(item.representedObject().object());
    const std::optional<std::string> countryId = m_selectCallInCountry ? m_selectCallInCountry->countryId() : std::nullopt;
    m_callInCountryFlagButton->setImage(VPConfImageHelper::getConfImage(countryId.value_or("")));
    // Provisional: updateTelephone replaces this title with the plain country name when the
    // meeting has details for the country.
    m_callInCountryFlagButton->setTitle(item.attributedTitle() ? item.attributedTitle()->string() : item.title());
    updateTelephone();
    // Without an id there is nothing to store, and the previously remembered country stays.
    if (!countryId)
        return;
    auto* defaults = base::UserDefaults::standardUserDefaults();
    // The same key is read by initCallInCountryMenu, which is how the choice comes back later.
    defaults->setObject(base::Value(*countryId), kCountryIdKey);
    defaults->synchronize();
}

// ---- Refreshing the tab ----

// The chosen country while the meeting still offers it; else the meeting's
// default, "US", the first country, and "US" again as the last resort.
std::optional<std::string> VMAudioInfoWindowController::telephoneCountryId() const
{
    // Needs a manager; updateTelephone returns before calling this when there is none.
    auto mgr = audioMgr();
    // Being chosen is not enough: a country the meeting does not offer is passed over here, while
    // the choice itself is kept and counts again once it is available.
    if (m_isCallInCountryChanged && m_selectCallInCountry && mgr->isAvailableCallInCountry(m_selectCallInCountry->countryId()))
        return m_selectCallInCountry->countryId();
    if (auto byDefault = mgr->getDefaultCallInCountryId())
        return byDefault;
    if (mgr->isAvailableCallInCountry(std::string("US")))
        return std::string("US");
    if (auto first = mgr->getFirstCallInCountry())
        return first;
    return std::string("US");
}

void VMAudioInfoWindowController::updateTelephone()
{
    auto mgr = audioMgr();
    if (!mgr)
        return;
    // Adds or removes the tab first; the rest of the refresh runs in either case.
    if (mgr->isSupportDialIn())
        addTelephonyTab();
    else
        removeTelephonyTab();
    mgr->getCallInCountryArray();
    const std::optional<std::string> countryId = telephoneCountryId();
    if (auto flag = getCountryImageWithId(countryId.value_or("")))
        m_callInCountryFlagButton->setImage(flag);
    // With no details for the country the method stops after the flag, leaving the earlier title
    // and table in place.
    const CountryInfoRef info = mgr->getCallInCountryInfoById(countryId);
    if (!info)
        return;
    m_callInCountryFlagButton->setTitle(info->countryName().value_or(""));
    // False means the meeting has no user object for oneself, and the table is then not rebuilt.
    if (!updatePhoneBindingLine())
        return;
    m_teleInfoTextField->textStorage()->setAttributedString(telephoneTable(*info));
    const uint64_t length = m_teleInfoTextField->textStorage()->length();
    // Scrolls to the end and then back, which leaves the new text showing from its top.
    m_teleInfoTextField->scrollRangeToVisible({ length, 0 });
    m_teleInfoTextField->scrollRangeToVisible({ 0, 0 });
    m_callInInfoScrollView->setHidden(mgr->isJoin3rdPartyTele());
    // Comes last because the position is measured from the first glyph of the table just set.
    placeCallInCountryButton();
}

// The button sits left of the table's first glyph (never past the left
// edge), no higher than the top of the information text.
void VMAudioInfoWindowController::placeCallInCountryButton()
{
    const ui::Rect scroll = m_callInInfoScrollView->frame();
    const ui::Size size = m_callInCountryFlagButton->frame().size;
    // The place used when there is no text: the scroll view's left edge, with the button's far
    // edge on the view's maxY.
    double x = scroll.origin.x;
    double y = scroll.maxY() - size.height;
    if (m_teleInfoTextField->textStorage()->length() > 0) {
        auto layout = m_teleInfoTextField->layoutManager();
        // Glyph 0 exists only when there is text, hence the length check.
        const ui::Rect line = layout->lineFragmentRectForGlyphAtIndex(0);
        const ui::Point glyph(line.origin.x + layout->locationOfGlyphInLine(0), line.origin.y);
        // The glyph is measured in the text view's coordinates, while the button is placed in
        // those of m_callInView; without the conversion, scrolling and the scroll view's offset
        // would be ignored.
        const ui::Point p = m_callInView->convertPointFromView(glyph, m_teleInfoTextField.get());
        // With a button 96 wide, a glyph at 130.6 gives 34, and one at 80 would give -16 and is
        // held at 0.
        x = std::floor(p.x - size.width);
        if (x <= 0)
            x = 0;
        // With a maxY of 300 and a button 30 high the cap is 271: a glyph at 280.2 gives 271, one
        // at 250.4 gives 251.
        y = std::ceil(std::min(p.y, scroll.maxY() - size.height + 1));
    }
    m_callInCountryFlagButton->setFrameOrigin(ui::Point(x, y));
}

// ---- Links and closing ----

void VMAudioInfoWindowController::onInternationalNumber()
{
    // The meeting's own address comes first. Without one, or if opening it fails, the page under
    // the product's domain is tried instead.
    IQorConfContext* context = getConfContext();
    const std::string address = context ? context->GetTeleconferenceURL().str() : std::string();
    if (!address.empty() && ui::openOutsideAddress(address, ui::OutsideAddressKinds::WebPages, "dial in"))
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    const std::string site = helper ? helper->getProductDomain().value_or("") : std::string();
    ui::openOutsideAddress(site + "/teleconference", ui::OutsideAddressKinds::WebPages, "dial in");
}

void VMAudioInfoWindowController::onCloseCallInTabButtonClicked()
{
    // Takes the window off the screen; the controller and its chosen country are left as they are.
    if (auto shown = window())
        shown->orderOut();
}
