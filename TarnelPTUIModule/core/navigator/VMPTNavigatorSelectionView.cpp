/*
 * Each button lives in m_viewsArray, filled through addItemView, and its place in that list fixes
 * its place on screen. An adjustTo method states which item types it wants as a small rule and
 * hands it to applyStyle, which detaches every button, reattaches the wanted ones in list order
 * and clicks the restored choice. showItem sets the hidden flag and the superview together;
 * layout, selection and restoring read only the flag. Buttons must therefore be added before a
 * style is applied.
 */
#include "core/navigator/VMPTNavigatorSelectionView.h"

#include <algorithm>
#include <map>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "core/PTManagers.h"
#include "core/VMPTNavigatorItemView.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "phone/VMSIPCallHelper.h"
#include "ui/Window.h"

namespace {
using Item = VMPTNavigatorItemView;
// Free space at each end of the row: relayoutItemViews starts the first button at it and subtracts
// it twice from the width.
constexpr double kWideMargin = 60;
constexpr double kNarrowMargin = 20;
// More visible buttons than this take the narrow margin.
constexpr size_t kButtonsForNarrowMargin = 3;

// A missing SIP helper counts as the feature being off, so the phone button stays hidden.
bool isSIPFeatureEnabled()
{
    auto sip = ptmanagers::sipCallHelper();
    return sip && sip->isSIPFeatureEnabled();
}

bool hasMessenger()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app && app->hasVelaIM();
}

// The stored page (1 Home, 2 Meetings, 3 Contacts, 4 Chats, 5 Phone) as an item type.
int32_t itemTypeForStoredPage(int64_t page)
{
    static const std::map<int64_t, int32_t> types { { 1, Item::kHome }, { 2, Item::kMeetings }, { 3, Item::kContacts },
                                                    { 4, Item::kChats }, { 5, Item::kPhone } };
    // A page outside 1 to 5 gives 0, which restoredChoice then looks up like a type.
    const auto found = types.find(page);
    return found == types.end() ? 0 : found->second;
}
} // namespace

std::shared_ptr<VMPTNavigatorSelectionView> VMPTNavigatorSelectionView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTNavigatorSelectionView>(new VMPTNavigatorSelectionView(frame));
}

void VMPTNavigatorSelectionView::addItemView(const ItemRef& item)
{
    if (item)
        m_viewsArray.push_back(item);
}

// Buttons are compared by identity, so passing null deselects every visible one. Focus moves only
// when the button is already in a window.
void VMPTNavigatorSelectionView::setItemSelected(const ItemRef& item)
{
    for (const auto& each : m_viewsArray)
        if (!each->isItemHidden())
            each->setItemSelected(each == item);
    if (item)
        if (ui::WindowRef w = item->window())
            w->makeFirstResponder(item);
}

// Hidden buttons are skipped, so the answer can change with the style. With none visible it is
// false.
bool VMPTNavigatorSelectionView::isFirstItemView(const VMPTNavigatorItemView* item) const
{
    const auto first = std::ranges::find_if(m_viewsArray, [](const ItemRef& each) { return !each->isItemHidden(); });
    return first != m_viewsArray.end() && first->get() == item;
}

// Searches hidden buttons too, so callers check isItemHidden themselves. If two buttons share a
// type, the one added first wins.
VMPTNavigatorSelectionView::ItemRef VMPTNavigatorSelectionView::getViewByType(int32_t type) const
{
    const auto found = std::ranges::find_if(m_viewsArray, [type](const ItemRef& each) { return each->itemType() == type; });
    return found == m_viewsArray.end() ? nullptr : *found;
}

// The item must not be null. The superview checks keep a button from being added twice, and from
// being removed from a view other than this one.
void VMPTNavigatorSelectionView::showItem(const ItemRef& item, bool shown)
{
    item->setItemHidden(!shown);
    if (shown && item->superview().get() != this)
        addSubview(item);
    else if (!shown && item->superview().get() == this)
        item->removeFromSuperview();
}

void VMPTNavigatorSelectionView::checkSIPCallsItemVisible()
{
    if (ItemRef phone = SIPCallNavigatorItem())
        showItem(phone, isSIPFeatureEnabled());
    relayoutItemViews();
}

// Ignores null and other types, and leaves the frames alone; checkSIPCallsItemVisible is the one
// that also lays out.
void VMPTNavigatorSelectionView::adjustSIPCallItem(const ItemRef& item)
{
    if (item && item->itemType() == Item::kPhone)
        showItem(item, isSIPFeatureEnabled());
}

// A count that arrives while the phone button is hidden is dropped, not kept for later. Negative
// counts become 0.
void VMPTNavigatorSelectionView::setSIPCallsViewMissedCall(int64_t count)
{
    ItemRef phone = SIPCallNavigatorItem();
    if (!phone || phone->isItemHidden())
        return;
    phone->setUnreadMessageNumber(std::max<int64_t>(count, 0));
    phone->setNeedsDisplay(true);
}

// True only when the phone button is shown and also the selected one; being on screen is not
// enough.
bool VMPTNavigatorSelectionView::isSIPCallsItemVisible() const
{
    ItemRef phone = SIPCallNavigatorItem();
    return phone && !phone->isItemHidden() && phone->isItemSelected();
}

// Unlike the missed-call count, this one reaches a hidden button as well.
void VMPTNavigatorSelectionView::setChatsViewUnreadMessage(int64_t count, bool isVela)
{
    ItemRef item = getViewByType(isVela ? Item::kChats : Item::kIM);
    if (!item)
        return;
    item->setUnreadMessageNumber(std::max<int64_t>(count, 0));
    item->setNeedsDisplay(true);
}

void VMPTNavigatorSelectionView::relayoutItemViews()
{
    std::vector<ItemRef> visible;
    std::ranges::copy_if(m_viewsArray, std::back_inserter(visible), [](const ItemRef& each) { return !each->isItemHidden(); });
    const size_t n = visible.size();
    if (n <= 1 && VMProductBuildMgr::isCorvaneInstalled())
        return;
    // The window's width counts here, not this view's own. Without a window it is 0, so the row
    // needs another layout once the view is in one.
    const double width = window() ? window()->frame().size.width : 0;
    // Three visible buttons still get 60 at each end; four get 20.
    const double margin = n > kButtonsForNarrowMargin ? kNarrowMargin : kWideMargin;
    // The step runs from one left edge to the next: the gap plus one button. If kWidth were 50,
    // three buttons in a window 500 wide would give (500 - 120 - 150) / 2 + 50 = 165, so they
    // start at 60, 225 and 390 and the last ends at 440, again 60 from the edge. A single button
    // takes step 0, which avoids dividing by n - 1 = 0.
    const double step = n > 1 ? (width - 2 * margin - Item::kWidth * static_cast<double>(n)) / static_cast<double>(n - 1) + Item::kWidth
                              : 0;
    for (size_t k = 0; k < n; ++k) {
        visible[k]->setFrame(ui::Rect(margin + static_cast<double>(k) * step, 0, Item::kWidth, Item::kHeight));
        visible[k]->setNeedsDisplay(true);
    }
    setNeedsDisplay(true);
}

void VMPTNavigatorSelectionView::setFrame(const ui::Rect& frame)
{
    View::setFrame(frame);
    relayoutItemViews();
}

VMPTNavigatorSelectionView::ItemRef VMPTNavigatorSelectionView::restoredChoice() const
{
    auto messenger = ptmanagers::messengerAdapter();
    const std::string jid = messenger ? messenger->getMySelfJID() : std::string();
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    // An empty ID would make the key plain "tab" for everyone, so it skips the stored page. The
    // null check tells a page never stored from a stored number.
    if (!jid.empty() && defaults && !defaults->objectForKey(jid + "tab").isNull()) {
        ItemRef stored = getViewByType(itemTypeForStoredPage(defaults->integerForKey(jid + "tab")));
        // A stored page may belong to a button this style hides: a stored 4 with Chats hidden
        // falls through to the first visible button.
        if (stored && !stored->isItemHidden())
            return stored;
    }
    const auto first = std::ranges::find_if(m_viewsArray, [](const ItemRef& each) { return !each->isItemHidden(); });
    return first == m_viewsArray.end() ? nullptr : *first;
}

// The choice is clicked as the user would: selected, and its page shown.
void VMPTNavigatorSelectionView::initSelectingFirstItem()
{
    if (ItemRef choice = restoredChoice())
        choice->sendAction();
}

void VMPTNavigatorSelectionView::applyStyle(const std::function<Shown(int32_t type)>& shown, bool relayout)
{
    // Everything is detached first because showItem skips a button already attached. Otherwise a
    // newly wanted Contacts would be added after a Chats that had stayed in place.
    for (const auto& item : m_viewsArray)
        if (item->superview().get() == this)
            item->removeFromSuperview();
    for (const auto& item : m_viewsArray) {
        const Shown rule = shown(item->itemType());
        // BySIP works for the phone type only: adjustSIPCallItem ignores others, which would stay
        // detached with their old flag.
        if (rule == Shown::BySIP)
            adjustSIPCallItem(item);
        else
            showItem(item, rule == Shown::Yes);
    }
    setNeedsDisplay(true);
    if (relayout)
        relayoutItemViews();
    // Must come last, since restoredChoice goes by the hidden flags set above.
    initSelectingFirstItem();
}

void VMPTNavigatorSelectionView::adjustToVelausStyle()
{
    const bool messenger = hasMessenger();
    applyStyle(
        [messenger](int32_t type) {
            if (type == Item::kPhone)
                return Shown::BySIP;
            if (type == Item::kContacts || type == Item::kChats)
                return messenger ? Shown::Yes : Shown::No;
            // Types not named in the rule are shown, so a new item type appears in this style
            // unless it is excluded here.
            return type == Item::kIM ? Shown::No : Shown::Yes;
        },
        true);
}

void VMPTNavigatorSelectionView::adjustToContactsOnlyStyle()
{
    const bool messenger = hasMessenger();
    applyStyle(
        [messenger](int32_t type) {
            if (type == Item::kPhone)
                return Shown::BySIP;
            if (type == Item::kContacts)
                return messenger ? Shown::Yes : Shown::No;
            return type == Item::kIM || type == Item::kChats ? Shown::No : Shown::Yes;
        },
        true);
}

// The caption is set before applyStyle puts the button back. A list without an IM button just
// skips it.
void VMPTNavigatorSelectionView::adjustToIMStyle(bool google)
{
    if (ItemRef im = getViewByType(Item::kIM))
        im->setInfoText(VPBundleHelper::localizedString(google ? "Google IM" : "Facebook IM"));
    applyStyle(
        [](int32_t type) {
            if (type == Item::kPhone)
                return Shown::BySIP;
            return type == Item::kContacts || type == Item::kChats ? Shown::No : Shown::Yes;
        },
        false);
}

// The phone button is shown here without asking for the SIP feature.
void VMPTNavigatorSelectionView::adjustToLarkspanStyle()
{
    applyStyle([](int32_t type) { return type == Item::kChats ? Shown::No : Shown::Yes; }, false);
}

void VMPTNavigatorSelectionView::adjustToKWMStyle()
{
    // This rule lists what is shown, so a new item type stays hidden here.
    applyStyle([](int32_t type) { return type == Item::kHome || type == Item::kMeetings || type == Item::kPhone ? Shown::Yes : Shown::No; },
               false);
}

void VMPTNavigatorSelectionView::cleanup()
{
    for (const auto& item : m_viewsArray) {
        if (item->superview().get() == this) {
            item->removeFromSuperview();
            item->cleanup();
        }
    }
    // Cleared last: the list's reference keeps each button alive between removeFromSuperview and
    // its cleanup.
    m_viewsArray.clear();
}
