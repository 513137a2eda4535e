// The file row's sharing: the "Shared in" line with its links and unshare
// marks, the search highlight, the More menu, Share, unshare and delete.
#include "chatlists/VMChatFileItemView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VMPTIMUnshareCell.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileItemViewDelegate.h"
#include "chatlists/VMChatFileShareAction.h"
#include "chatlists/VMChatToolTipWindowCtrl.h"
#include "chatlists/files/SharedFileSupport.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "core/VMBuddyAdapter.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/Menu.h"
#include "ui/ParagraphStyle.h"
#include "ui/MenuItem.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {

// Counted in UTF-16 units, not in bytes.
constexpr size_t kSharingLineTitleLimit = 40;
// Left and right mouse down, right mouse up and mouse moved.
constexpr ui::EventMask kUnshareTipCloseEvents = 0x3B;

ui::ColorRef sharingLineGrey()
{
    return ui::Color::colorWithCalibratedWhite(0.6, 1);
}

// The target comes back unchanged as `link` in clickedOnLink, so it must be the bare chat ID or
// JID and not a display name.
ui::TextAttributes sharingLineLink(const std::string& target)
{
    ui::TextAttributes attributes;
    attributes.link = target;
    attributes.underlineStyle = ui::kUnderlineStyleSingle;
    attributes.foregroundColor = sharingLineGrey();
    attributes.cursor = ui::Cursor::pointingHandCursor();
    return attributes;
}

// A chat's shown title: its first 40 characters and "..." when longer.
std::string sharingLineTitle(const std::string& title)
{
    if (base::utf16Length(title) <= kSharingLineTitleLimit)
        return title;
    // The limit is in UTF-16 units but the string is UTF-8, so it is first turned into a byte
    // offset. A title of 41 Cyrillic letters, two bytes each, is cut at byte 80; a plain substr(0,
    // 40) would keep only 20 letters and could split a character.
    return title.substr(0, base::utf8OffsetFromUtf16(title, kSharingLineTitleLimit)) + "...";
}

// What the line needs to know of one chat: the title to show and the web file ID of the share into
// it, which the unshare mark hands back to the messenger.
struct SharedInEntry {
    std::string title;
    std::string webFileID;
};

} // namespace

// ---- Sharing line ----

void VMChatFileItemView::addTextView()
{
    // Both updateUI and updateUIWhenStyleChanged may ask for the view; once it exists it is kept
    // with its text.
    if (m_myTextView)
        return;
    m_myTextView = ui::TextView::create(ui::Rect(0, 0, 100, 20));
    // Ordered below the thumbnail, so that the text view cannot cover the picture.
    addSubview(m_myTextView, ui::WindowOrderingMode::Below, m_humbnailView.get());
    m_myTextView->setAutoresizingMask(15);
    m_myTextView->setDrawsBackground(false);
    m_myTextView->setSelectable(true);
    m_myTextView->setEditable(false);
    auto self = this->self<VMChatFileItemView>();
    // This shared pointer points at the row's TextViewDelegate part but shares the row's own
    // ownership count. A pointer made from `this` alone would start a second count and delete the
    // row twice.
    m_myTextView->setDelegate(std::shared_ptr<ui::TextViewDelegate>(self, static_cast<ui::TextViewDelegate*>(this)));
}

// Works in two passes: the shares are first gathered into one entry per chat, then written out
// with links and marks. Needs a file and an existing text view, which updateUI sees to before the
// call.
void VMChatFileItemView::fillSharingLine()
{
    auto shown = file();
    VMMessengerAdapter* facade = shared_file::messenger();
    const std::string me = facade ? facade->getMySelfJID() : std::string();
    // Keyed by chat ID, so the chats appear in the order of their IDs, and of two shares into the
    // same chat the later one in the list is kept.
    std::map<std::string, SharedInEntry> entries;
    for (const auto& action : shown->shareActions()) {
        const std::string sharer = action->sharer().value_or("");
        // This test also makes it valid to dereference the web file ID below.
        if (!facade || sharer.empty() || action->webFileID().value_or("").empty())
            continue;
        auto group = facade->getGroupByID(sharer);
        // Only rooms get a session here. A share with a single contact ends without a title and
        // makes no entry, so a file shared only that way falls to the "Private" or "Shared by"
        // text.
        auto session = group && group->isRoom() ? facade->getSessionByID(sharer) : nullptr;
        const std::string title = session ? session->getSessionTitle().value_or("") : std::string();
        if (!title.empty())
            entries[sharer] = { title, *action->webFileID() };
    }
    const ui::FontRef font = ui::Font::systemFontOfSize(12);
    ui::AttributedString line;
    if (!entries.empty()) {
        line.append(VPBundleHelper::localizedString("Shared in "));
        bool first = true;
        for (const auto& [sessionID, entry] : entries) {
            if (!first)
                line.append("  ");
            first = false;
            const std::string shownTitle = sharingLineTitle(entry.title);
            line.append(shownTitle, sharingLineLink(sessionID));
            // The facade cannot be null here, since entries are made only when there is one.
            auto group = facade->getGroupByID(sessionID);
            const bool mayUnshare = shown->isMyFile() || (group && group->getGroupOwner().value_or("") == me);
            if (!mayUnshare)
                continue;
            // The cell carries what clickedOnCell will need later: the file, the chat and the
            // title for the question. The click therefore does not have to search the shares
            // again.
            auto cell = VMPTIMUnshareCell::create();
            cell->setFileID(entry.webFileID);
            cell->setSessionID(sessionID);
            cell->setGroupName(shownTitle);
            ui::AttributedString mark = cell->attachmentString();
            ui::TextAttributes tip;
            // willDisplayToolTip reads this text back and shows it in the chat tooltip.
            tip.toolTip = base::stringWithFormat(VPBundleHelper::localizedString("Delete from %@"), { shownTitle });
            tip.cursor = ui::Cursor::pointingHandCursor();
            mark.addAttributes(tip, { 0, mark.length() });
            line.append(mark);
        }
    } else if (shown->isMyFile()) {
        // Sets its own font and colour, because a file without shares skips the formatting of the
        // whole line further down.
        ui::TextAttributes plain;
        plain.foregroundColor = sharingLineGrey();
        plain.font = font;
        line.append(VPBundleHelper::localizedString("Private"), plain);
    } else {
        auto buddy = facade && shown->ownerJID() ? facade->getBuddyByJID(shown->ownerJID()) : nullptr;
        const std::string name = buddy ? buddy->getScreenName().value_or("") : std::string();
        if (name.empty())
            return;
        line.append(VPBundleHelper::localizedString("Shared by "));
        line.append(name, sharingLineLink(buddy->getJid().value_or("")));
    }
    // Applied last and over the full length, so that the plain words get the same grey and font as
    // the links, and the line as a whole is cut at its end when it is too long.
    if (!shown->shareActions().empty()) {
        ui::TextAttributes whole;
        whole.foregroundColor = sharingLineGrey();
        whole.font = font;
        ui::ParagraphStyle paragraph;
        paragraph.setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
        whole.paragraphStyle = paragraph;
        line.addAttributes(whole, { 0, line.length() });
    }
    m_myTextView->textStorage()->setAttributedString(line);
}

void VMChatFileItemView::updateTextViewFrame()
{
    if (!m_myTextView)
        return;
    const ui::AttributedString text = m_myTextView->textStorage()->attributedString();
    const double textWidth = VMUtil::widthForHeight(20, text);
    // The line is as wide as its text plus 10 points, but ends at least 5 points before the row's
    // right edge (58 + 5 = 63). In a row 400 wide, a text of 200 gives 210 and a text of 500 gives
    // 337.
    const double width = std::min(textWidth + 10, frame().size.width - 63);
    m_myTextView->setFrame(ui::Rect(58, 3, width, 20));
}

void VMChatFileItemView::highlightSearchHit()
{
    auto shown = file();
    const std::string name = shown->fileName().value_or("");
    // Without a hit the plain name that updateUI has set stays as it is.
    if (shown->matchInfo().empty() || name.empty())
        return;
    ui::AttributedString highlighted(name);
    // Taken from the attributed string and not from the UTF-8 name, because the ranges below are
    // applied to that string.
    const uint64_t length = highlighted.length();
    ui::TextAttributes mark;
    mark.backgroundColor = ui::Color::colorWithCalibratedRed(1, 240.0 / 255, 180.0 / 255, 1);
    for (const auto& match : shown->matchInfo()) {
        if (match.type != 1)
            continue;
        // A range that was not found or that runs past the name is skipped, as attributes cannot
        // be set outside the text. In a name of 10 units, a range at 8 of length 3 ends at 11 and
        // is dropped.
        for (const base::Range& range : match.positions)
            if (range.found() && range.max() <= length)
                highlighted.addAttributes(mark, range);
    }
    m_fileName->setAttributedStringValue(highlighted);
}

// ---- Links and unshare marks ----

bool VMChatFileItemView::clickedOnLink(ui::TextView& /*view*/, const std::string& link, uint64_t /*charIndex*/)
{
    // The link is what sharingLineLink stored: a chat's ID for "Shared in", the owner's JID for
    // "Shared by". Both go out under the same "JID" key.
    base::NotificationCenter::defaultCenter()->post("FriendDoubleClick", base::Value(self<base::Object>()),
                                                    base::Dictionary { { "JID", base::Value(link) } });
    // The click leads away from the row, so its hover state is ended here by hand.
    existedView();
    return true;
}

void VMChatFileItemView::clickedOnCell(ui::TextView& /*view*/, const std::shared_ptr<ui::TextAttachmentCell>& cell,
                                       const ui::Rect& /*cellFrame*/, uint64_t /*charIndex*/)
{
    // Gives null for an attachment that is not an unshare mark, and the click is then ignored.
    auto mark = std::dynamic_pointer_cast<VMPTIMUnshareCell>(cell);
    auto shown = file();
    // isUnsharePending also answers true when the messenger no longer has the file, so a click in
    // an outdated row ends here too.
    if (!shown || shown->isUnsharePending() || !shared_file::messenger() || !mark)
        return;
    // unshareThroughCell dereferences the session ID without a test and relies on this one.
    if (mark->fileID().value_or("").empty() || mark->sessionID().value_or("").empty())
        return;
    // Held in a member, so that the alert outlives this call while its sheet is open.
    auto& alert = m_unshareAlert;
    alert = VMBlockAlert::alertWithFirstButton(VPBundleHelper::localizedString("Cancel"),
                                                    VPBundleHelper::localizedString("Delete"), std::nullopt);
    alert->setMessageText(base::stringWithFormat(VPBundleHelper::localizedString("LN_This_File_Will_Be_Removed_27316"),
                                                 { mark->groupName().value_or("") }));
    alert->setInformativeText("");
    // Buttons count from 0 in the order given above, so 1 is Delete.
    alert->makePrimaryButtonAtIndex(1);
    // The row may be gone before the user answers, so it is held weakly; the mark is held strongly
    // and is still there for the request.
    std::weak_ptr<VMChatFileItemView> weak = self<VMChatFileItemView>();
    alert->showSheetModalForWindow(window(), [weak, mark](long response) {
        // Responses count from 1000 in button order, as in AppKit: 1000 is Cancel and 1001 is
        // Delete.
        if (auto row = weak.lock(); row && response == 1001)
            row->unshareThroughCell(mark);
    });
}

// Shows the outcome before it is known: once the messenger has accepted the request, the share is
// taken out of the item and the row redrawn. onUnshareBack later confirms this or fetches the real
// record again.
void VMChatFileItemView::unshareThroughCell(const std::shared_ptr<VMPTIMUnshareCell>& cell)
{
    VMMessengerAdapter* facade = shared_file::messenger();
    auto shown = file();
    if (!facade || !shown)
        return;
    const auto answer = facade->unshareWithFileID(cell->fileID(), { *cell->sessionID() });
    // A request refused at once leaves the item, the mark and the observers untouched.
    if (!answer || !(*answer)["result"].boolValue())
        return;
    // The row waits for one answer at a time, so the wait of an earlier unshare is ended before a
    // new one begins.
    m_unshareObserver.cancelAll();
    m_unshareObserver.observe("kIM_FileUnshareBack", nullptr, [this](const base::Notification& note) { onUnshareBack(note); });
    cell->setIsClicked(true);
    if (m_myTextView)
        m_myTextView->setNeedsDisplay(true);
    // Must come before the redraw, which lists the shares that remain.
    shown->removeAction(*cell->sessionID());
    // My own file keeps its row even without shares, and then reads "Private". Another user's file
    // with no share left has no place in the list, so the delegate is asked to take it out.
    if (shown->isMyFile() || !shown->shareActions().empty()) {
        rebuildKeepingObservers();
    } else if (!webID().empty()) {
        if (VMChatFileItemViewDelegate* owner = fileDelegate())
            owner->relayoutViewWithDeletedFile(webID());
    }
}

void VMChatFileItemView::rebuildKeepingObservers()
{
    // With the flag up, updateUI skips removeAllAddedNotification, and the wait for the unshare
    // answer is not disturbed by the redraw. It is lowered straight after, so that ordinary
    // refreshes drop old observers again.
    m_shouldNotRemoveNotification = true;
    updateUI();
    m_shouldNotRemoveNotification = false;
}

void VMChatFileItemView::onUnshareBack(const base::Notification& note)
{
    // The observer is not bound to one file, so answers for other files arrive here as well; they
    // are passed over and the wait goes on.
    if (!isForThisFile(note))
        return;
    m_unshareObserver.cancelAll();
    // The fallback of -1 makes an answer without a result count as a failure.
    if (shared_file::noteNumber(note, "result", -1) != 0) {
        // After a click on a mark the share is already missing from the local item. The
        // messenger's record brings it back, and the redraw then lists it again.
        takeFreshFileRecord();
        rebuildKeepingObservers();
        return;
    }
    const std::string sessionID = m_itemInfo->currentSession().value_or("");
    // In the full list and the search results nothing is left to do, because unshareThroughCell
    // has already redrawn the row. In a chat's content the delegate is told, and also whether the
    // file was a picture.
    if (isSessionContent() && !sessionID.empty() && !webID().empty())
        if (VMChatFileItemViewDelegate* owner = fileDelegate())
            owner->unsharedFile(webID(), shared_file::isPicture(file()->fileType()));
}

// The messenger's current record of the file, with this row's search hit.
void VMChatFileItemView::takeFreshFileRecord()
{
    VMMessengerAdapter* facade = shared_file::messenger();
    auto old = file();
    auto fresh = facade ? facade->getFileWithWebFileID(old->webFileID()) : nullptr;
    // If the messenger has no record, the row keeps the one it shows.
    if (!fresh)
        return;
    // highlightSearchHit reads the hits from the item, so without this copy the marked part of the
    // name would vanish at the next updateUI.
    fresh->setMatchInfo(old->matchInfo());
    fresh->setKey(old->key());
    m_itemInfo->setFileItem(fresh);
}

std::optional<std::string> VMChatFileItemView::willDisplayToolTip(ui::TextView& view, std::optional<std::string> /*proposed*/,
                                                                  uint64_t charIndex)
{
    // Every path returns nil, so no text is handed back for the view's own tip. For an unshare
    // mark the chat tooltip is opened on the way instead.
    const ui::AttributedString text = view.textStorage()->attributedString();
    // attributesAtIndex needs an index inside the text, and the end position is already outside
    // it.
    if (charIndex >= text.length())
        return std::nullopt;
    const ui::TextAttributes attributes = text.attributesAtIndex(charIndex);
    auto mark = attributes.attachment ? std::dynamic_pointer_cast<VMPTIMUnshareCell>(attributes.attachment->cell) : nullptr;
    if (!mark)
        return std::nullopt;
    showUnshareTip(mark, charIndex, attributes.toolTip.value_or(""));
    return std::nullopt;
}

// The mark is lit and the chat tooltip shows its text over it; the next
// click or move anywhere closes the tip half a second later.
void VMChatFileItemView::showUnshareTip(const std::shared_ptr<VMPTIMUnshareCell>& cell, uint64_t charIndex,
                                        const std::string& tip)
{
    if (!tip.empty()) {
        cell->setIsSelected(true);
        m_myTextView->setNeedsDisplay(true);
        if (VMChatToolTipWindowCtrl* tooltip = VMChatToolTipWindowCtrl::sharedController()) {
            const ui::Rect glyph = m_myTextView->convertRectToScreen(m_myTextView->frameOfAttachmentAtIndex(charIndex));
            tooltip->showWindowAtPoint({ std::ceil(glyph.midX()), std::ceil(glyph.midY()) }, tip);
        }
    }
    // Only one monitor is kept. If the old one were not removed first, its handle would be
    // overwritten and it could no longer be taken off.
    removeTipMonitor();
    std::weak_ptr<VMChatFileItemView> weak = self<VMChatFileItemView>();
    // The monitor serves for a single event: it darkens the mark, starts the delayed close and
    // removes itself. It holds the row weakly, so it does not keep a closed list's row alive, and
    // it returns the event so that the click still reaches its target.
    m_mouseMoveEventMonitor = ui::Event::addLocalMonitorForEvents(kUnshareTipCloseEvents, [weak, cell](ui::EventRef event) {
        auto row = weak.lock();
        if (!row)
            return event;
        // Registered with the row's subscriptions, so cleanUp can cancel it. The delayed step asks
        // for the shared tooltip again and does not touch the row.
        row->m_subscriptions.afterDelay(0.5, [] {
            VMChatToolTipWindowCtrl* tooltip = VMChatToolTipWindowCtrl::sharedController();
            if (tooltip && tooltip->isWindowVisible())
                tooltip->closeWindow();
        });
        cell->setIsSelected(false);
        if (row->m_myTextView)
            row->m_myTextView->setNeedsDisplay(true);
        row->removeTipMonitor();
        return event;
    });
}

void VMChatFileItemView::removeTipMonitor()
{
    if (m_mouseMoveEventMonitor)
        ui::Event::removeMonitor(*m_mouseMoveEventMonitor);
    // Emptied so that a later call, from cleanUp or from the next tip, does not remove the same
    // monitor twice.
    m_mouseMoveEventMonitor.reset();
}

std::shared_ptr<ui::Menu> VMChatFileItemView::menuForEvent(ui::TextView& /*view*/, std::shared_ptr<ui::Menu> /*proposed*/,
                                                           const ui::Event& /*event*/, uint64_t /*charIndex*/)
{
    // No menu is offered over the sharing line; the proposed one is dropped.
    return nullptr;
}

// ---- More menu ----

void VMChatFileItemView::updateMenu()
{
    // The menu object is kept and refilled, so calling this again does not add the items twice.
    if (m_menu)
        m_menu->removeAllItems();
    else
        m_menu = ui::Menu::create();
    auto shown = file();
    auto self = this->self<VMChatFileItemView>();
    const auto add = [&](const char* title, long tag) {
        auto item = ui::MenuItem::create(VPBundleHelper::localizedString(title));
        item->setTag(tag);
        ui::bindAction(item, self, &VMChatFileItemView::onMoreMenuClicked, "onMoreMenuClicked:");
        m_menu->addItem(item);
    };
    add("Download", kMenuDownload);
    add("Open", kMenuOpen);
    if (shown && (shown->isMyFile() || (isSessionContent() && shared_file::sharedIntoGroupIAdminister(*shown))))
        add("Delete", kMenuDelete);
}

void VMChatFileItemView::secondButtonClicked()
{
    // Built at the first click and then kept: later clicks show the same items until updateMenu is
    // called again.
    if (!m_menu || m_menu->numberOfItems() == 0)
        updateMenu();
    // Converting to a null view gives window coordinates, which is what the location of a mouse
    // event is measured in.
    const ui::Rect more = m_secondButton->convertRectToView(m_secondButton->bounds(), nullptr);
    const ui::Point location { more.origin.x, more.origin.y + 17 };
    ui::Application* app = ui::Application::sharedApplication();
    // The menu opens at the position of an event, so the current one is remade with a place at the
    // button. If none can be made, no menu opens.
    if (auto event = VMUtil::vmEventWithEvent(app ? app->currentEvent() : nullptr, location))
        ui::Menu::popUpContextMenu(m_menu, *event, m_secondButton.get());
}

void VMChatFileItemView::onMoreMenuClicked(const ui::MenuItem& item)
{
    // While a download runs, the opening items do nothing, but Delete still works and cancels the
    // download first.
    const bool downloading = m_itemInfo && m_itemInfo->fileStyle() == kStyleDownloading;
    switch (item.tag()) {
    case 0:
        if (!downloading)
            openFile();
        break;
    case kMenuDownload:
        if (!downloading)
            openFolder();
        break;
    case kMenuOpen:
        if (!downloading)
            openFile();
        break;
    case kMenuDelete:
        if (downloading)
            cancleDownloadIfNeeded();
        // In a chat's content Delete withdraws the file from that chat without a question. In the
        // lists it removes the file itself, and deleteFile asks first.
        if (isSessionContent())
            unshareFile();
        else
            deleteFile();
        break;
    default:
        break;
    }
}

// ---- Share, unshare, delete ----

void VMChatFileItemView::share()
{
    shared_file::showSharingWindow(file());
    // The strip is hidden and the hover state cleared by hand, as in existedView, because the
    // sharing window now takes over.
    m_actionView->setHidden(true);
    m_shareButton->setEntered(false);
    m_secondButton->setEntered(false);
}

// Withdraws the file from the chat the row is shown in. Unlike unshareThroughCell it changes
// nothing in the item beforehand; the row stays as it is until onUnshareBack hears the answer.
void VMChatFileItemView::unshareFile()
{
    const auto& sessionID = m_itemInfo ? m_itemInfo->currentSession() : std::nullopt;
    VMMessengerAdapter* facade = shared_file::messenger();
    if (!facade || !sessionID || sessionID->empty())
        return;
    const auto answer = facade->unshareWithFileID(webID(), { *sessionID });
    if (!answer || !(*answer)["result"].boolValue())
        return;
    // Replaces an earlier wait, so that one answer is not handled twice.
    m_unshareObserver.cancelAll();
    m_unshareObserver.observe("kIM_FileUnshareBack", nullptr, [this](const base::Notification& note) { onUnshareBack(note); });
}

// Only asks the question. The deletion starts in onAlertConfirmed, which the shared alert reaches
// through its delegate; if the row goes away first, cleanUp clears that delegate.
void VMChatFileItemView::deleteFile()
{
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    if (!alert)
        return;
    // A new kind drops the alert's delegate: the delegate is set after it.
    alert->setAlertType(VMChatAlertWindowController::kDeleteFile);
    alert->setDelegate(this);
    if (auto shown = file(); shown && !shown->fileName().value_or("").empty())
        alert->setTitle(base::stringWithFormat(VPBundleHelper::localizedString("Are you sure you want to delete \"%@\""),
                                               { *shown->fileName() }));
    alert->updateUI();
    // The sheet needs a window on both sides, so a row that is not in a window shows no question.
    if (auto sheetParent = window(); sheetParent && alert->window())
        sheetParent->beginSheet(alert->window());
}

void VMChatFileItemView::onAlertConfirmed(const base::Object* /*sender*/)
{
    auto shown = file();
    // Checked again, because the file may have changed while the sheet was open. isDeletePending
    // is also true once the messenger has lost the file, so no second request is sent.
    if (!shown || shown->isDeletePending() || webID().empty())
        return;
    // The row does not delete by itself; its delegate carries this out, and without one nothing
    // happens.
    if (VMChatFileItemViewDelegate* owner = fileDelegate())
        owner->deleteFileByFileID(webID(), false);
}
