/*
 * Turns the text typed in the hosts field into a chosen host. A search gathers matching contacts
 * and earlier addresses, leaves out the hosts already in the field, and shows the rest in a list
 * window under the text. Choosing an entry replaces the typed range with a chip and closes the
 * list. The chips in the view are the record of who is chosen, and they are read again at the
 * start of a search. The controller owns the list window's controller but holds the field and the
 * schedule window weakly, so these may be gone at any call.
 */
#include "scheduling/VMAlternateHostController.h"

#include <algorithm>

#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "scheduling/VMAlternateHostHelper.h"
#include "scheduling/alternatehost/AlternateHostEntry.h"
#include "scheduling/alternatehost/VMAlternateHostCell.h"
#include "scheduling/alternatehost/VMAlternateHostSearchListWindowController.h"
#include "scheduling/alternatehost/VMAlternateHostTextView.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

std::shared_ptr<VMAlternateHostController>
VMAlternateHostController::initWithScheduleWindowController(const std::shared_ptr<ui::WindowController>& host,
                                                            const std::shared_ptr<VMAlternateHostTextView>& textView)
{
    std::shared_ptr<VMAlternateHostController> controller(new VMAlternateHostController());
    controller->m_scheduleWindowController = host;
    controller->m_textView = textView;
    return controller;
}

VMAlternateHostController::~VMAlternateHostController() { cleanup(); }

void VMAlternateHostController::initAlternatehostSearchListWithString(const std::string& key, base::Range textRange)
{
    // Without a messenger the search stops here, so earlier addresses are not offered either and a
    // list already open stays as it is.
    if (!VPPTAppInterfaceAdapter::sharedMessengerAdapter())
        return;
    // Made at the first search and kept for later ones, until cleanup lets it go.
    if (!m_alternateHostSearchListWindow)
        m_alternateHostSearchListWindow =
            VMAlternateHostSearchListWindowController::initWithScheduleWindowController(m_scheduleWindowController.lock());
    // This must come before the two collecting calls: both use the list controller without a null
    // check, and both ask its isUserExisted, which compares with the addresses set here.
    m_alternateHostSearchListWindow->setExistedUsers(getInvitedUserInfoFromView());
    // Contacts go first, so setData highlights the first contact if there is one, and an earlier
    // address otherwise.
    std::vector<base::Dictionary> entries = matchingContacts(key);
    std::ranges::move(historyEntries(), std::back_inserter(entries));
    if (entries.empty()) {
        closeAlternateHostSearchListWindow();
        return;
    }
    // setData gives the window its height, and the positioning after it subtracts that height, so
    // the order matters.
    m_alternateHostSearchListWindow->setData(std::move(entries));
    showAlternateHostSearchListWindowWithTextView(textRange);
}

// Contacts with a name, a messenger id and an address, neither robots nor
// meeting rooms, and not chosen yet.
std::vector<base::Dictionary> VMAlternateHostController::matchingContacts(const std::string& key) const
{
    VMMessengerAdapter* messenger = VPPTAppInterfaceAdapter::sharedMessengerAdapter();
    const auto friends = messenger ? messenger->getMatchedFriendsByKey(key) : std::nullopt;
    std::vector<base::Dictionary> entries;
    if (!friends)
        return entries;
    for (const auto& contact : *friends) {
        if (!contact || contact->isRobot())
            continue;
        // A missing value is read as empty, so the test below rejects absent and empty fields
        // alike.
        const std::string name = contact->friendName().value_or("");
        const std::string jid = contact->JID().value_or("");
        const std::string email = contact->email().value_or("");
        // The messenger is not null here, because friends has a value only when there is one.
        if (name.empty() || jid.empty() || email.empty() || messenger->isVelaRoomContact(jid)
            || m_alternateHostSearchListWindow->isUserExisted(email))
            continue;
        entries.push_back(alternate_host_entry::make(name, jid, email));
    }
    return entries;
}

// Every address of earlier meetings that is neither chosen nor a contact's,
// whatever was typed.
std::vector<base::Dictionary> VMAlternateHostController::historyEntries() const
{
    auto* helper = VMAlternateHostHelper::sharedInstance();
    const auto history = helper ? helper->getInputAlternateHostHistory() : std::nullopt;
    std::vector<base::Dictionary> entries;
    // A non-empty history implies that helper is not null. The address also fills the jid place,
    // since addDataWithArray drops entries without a jid; the empty name makes row and chip show
    // the address.
    for (const std::string& email : history.value_or(std::vector<std::string> {}))
        if (!m_alternateHostSearchListWindow->isUserExisted(email) && !helper->isExistedInBuddies(email))
            entries.push_back(alternate_host_entry::make("", email, email));
    return entries;
}

// The list's top edge stands 15 points below the typed text, its left edge
// at the text's.
void VMAlternateHostController::showAlternateHostSearchListWindowWithTextView(base::Range textRange)
{
    auto view = m_textView.lock();
    auto host = m_scheduleWindowController.lock();
    ui::WindowRef hostWindow = host ? host->window() : nullptr;
    auto list = m_alternateHostSearchListWindow ? m_alternateHostSearchListWindow->window() : nullptr;
    auto layout = view ? view->layoutManager() : nullptr;
    if (!view || !hostWindow || !list || !layout)
        return;
    ui::Rect rect = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange(textRange),
                                                      view->textContainer().get());
    if (auto superview = view->superview())
        rect = superview->convertRectToView(rect, nullptr);
    rect = hostWindow->convertRectToScreen(rect);
    // Screen coordinates grow upwards and a window's origin is its bottom left corner. With the
    // text's lower edge at 500, a list 100 high and a gap of 15, the origin is 385 and the top
    // edge 485.
    list->setFrameOrigin({ rect.origin.x, rect.origin.y - list->frame().size.height - kListGapBelowText });
    // A list already on screen has just been moved; it need not be ordered in or attached to its
    // parent again.
    if (list->isVisible())
        return;
    list->orderFront();
    hostWindow->addChildWindow(list, ui::WindowOrderingMode::Above);
}

void VMAlternateHostController::selectUserInAlternateHostSearchList(const base::Dictionary& userInfo,
                                                                     base::Range textRange)
{
    if (auto view = m_textView.lock()) {
        auto cell = VMAlternateHostCell::create(alternate_host_entry::textOf(userInfo, "name"),
                                                alternate_host_entry::textOf(userInfo, "email"),
                                                alternate_host_entry::textOf(userInfo, "jid"));
        const ui::AttributedString chip = ui::AttributedString::withAttachment({ .cell = cell });
        auto storage = view->textStorage();
        // The text may have become shorter since the range was taken, so its end is checked before
        // the storage is touched. The view is asked about one blank because the chip fills one
        // character: a range at 4 of length 3 needs a storage of at least 7, and leaves the caret
        // at 5.
        if (storage->length() >= textRange.max() && view->shouldChangeTextInRange(textRange, std::string(" "))) {
            storage->beginEditing();
            storage->replaceCharactersInRange(textRange, chip);
            storage->endEditing();
            // The platform's view leaves its selection where it was on an
            // edit of its storage: the caret goes after the chip, as typing would leave it.
            view->setSelectedRange({ textRange.location + 1, 0 });
            view->didChangeText();
        }
    }
    // The list closes even when the view is gone or refuses the change.
    closeAlternateHostSearchListWindow();
}

void VMAlternateHostController::closeAlternateHostSearchListWindow()
{
    // Checking isWindowLoaded first keeps window() from loading a window merely to close it.
    auto list = m_alternateHostSearchListWindow && m_alternateHostSearchListWindow->isWindowLoaded()
        ? m_alternateHostSearchListWindow->window()
        : nullptr;
    if (!list || !list->isVisible())
        return;
    // The parent keeps its own list of child windows, so the window is detached before it closes;
    // the next showing attaches it again.
    if (auto parent = list->parentWindow())
        parent->removeChildWindow(list.get());
    list->close();
}

std::vector<std::string> VMAlternateHostController::getInvitedUserInfoFromView() const
{
    std::vector<std::string> emails;
    auto view = m_textView.lock();
    if (!view)
        return emails;
    // Chips without an address are skipped and equal addresses are kept once, in the order of the
    // chips. This comparison heeds letter case, while isUserExisted ignores it, so spellings that
    // differ in case may both be listed without changing its answer.
    for (const auto& cell : view->cells())
        if (!cell->email().empty() && std::ranges::find(emails, cell->email()) == emails.end())
            emails.push_back(cell->email());
    return emails;
}

// May run more than once, as the destructor calls it too. Closing comes first because it needs the
// list; the move then empties the member, so a second run finds nothing to clean.
void VMAlternateHostController::cleanup()
{
    closeAlternateHostSearchListWindow();
    if (auto list = std::move(m_alternateHostSearchListWindow))
        list->cleanUp();
    m_scheduleWindowController.reset();
    m_textView.reset();
}
