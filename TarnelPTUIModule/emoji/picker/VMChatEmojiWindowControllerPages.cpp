// The picker's pages: the toolbar's choices, the custom emoji's sync, empty
// and grid pages, and the GIF page's states and search field.
#include "VCommonUI/VPBundleHelper.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMGiphyMgr.h"
#include "emoji/VMSysEmojiMgr.h"
#include "emoji/toolbars/VMChatEmojiToolbarView.h"
#include "messaging/VMChatMgr.h"
#include "core/PTManagers.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"
#include "ui/SearchField.h"
#include "ui/TabView.h"

// ---- Pages ----

long VMChatEmojiWindowController::selectedPage() const
{
    // Gives -1 when there is no tab view or nothing is selected, which matches none of the page
    // indexes, so callers can compare without a separate test.
    auto item = m_tabView ? m_tabView->selectedTabViewItem() : nullptr;
    return item ? m_tabView->indexOfTabViewItem(item.get()) : -1;
}

// An index past the last page is ignored and the current page stays, which covers the system emoji
// page when it was never added.
void VMChatEmojiWindowController::showPage(long page)
{
    if (m_tabView && page < m_tabView->numberOfTabViewItems())
        m_tabView->selectTabViewItemAtIndex(page);
}

bool VMChatEmojiWindowController::isEditMode() const { return m_toolbar && m_toolbar->isEditMode(); }

void VMChatEmojiWindowController::buttonClicked(long tag)
{
    switch (tag) {
    case VMChatEmojiToolbarView::kEmojiTag:
        // The system emoji page exists only if its font was there at loading, so the page count is
        // tested as well as the font. If any test fails, the product emoji page is shown instead.
        if (hasEmojiFont() && m_sysEmojiMgr && m_tabView && m_tabView->numberOfTabViewItems() > kPageSysEmoji) {
            showPage(kPageSysEmoji);
            // The page is brought up first, then reset, and its search field gets the keyboard
            // last.
            m_sysEmojiMgr->resetEmojiView();
            m_sysEmojiMgr->makeSearchFiledFirstResponder();
        } else {
            showPage(kPageVelaEmoji);
        }
        break;
    case VMChatEmojiToolbarView::kCustomEmojiTag:
        // There are three custom pages behind this one button; the counts of items decide which
        // one shows.
        updateCustomEmojiTabViews();
        break;
    case VMChatEmojiToolbarView::kGiphyTag:
        showPage(kPageGiphy);
        if (!isGiphyNormalView())
            updateGiphyView(VMGiphyMgr::kGiphyViewNormal);
        // The default pictures are loaded only when the search field is empty, so coming back to
        // the page keeps the results of an earlier search.
        if (m_giphyMgr && m_giphySearchField && m_giphySearchField->stringValue().empty())
            m_giphyMgr->initDefaultHotEmojis();
        break;
    case VMChatEmojiToolbarView::kDeleteTag:
        // The selection has to be used before edit mode ends, because customEmojiUIEditTypeChanged
        // deselects all items.
        discardSelectedCustomEmoji();
        if (m_toolbar)
            m_toolbar->updateEditMode(false);
        break;
    case VMChatEmojiToolbarView::kUploadMenuTag:
        // The upload concerns custom emojis, so from the product emoji page the toolbar's
        // selection moves to the custom button first.
        if (selectedPage() == kPageVelaEmoji && m_toolbar)
            m_toolbar->setBtnSelectedWithTag(VMChatEmojiToolbarView::kCustomEmojiTag);
        addEmojiBtnClicked();
        break;
    case VMChatEmojiToolbarView::kDeleteMenuTag:
        if (m_toolbar)
            m_toolbar->updateEditMode(true);
        break;
    default:
        break;
    }
}

// Turns the grid's selection into manager records and has them discarded in one call. Nothing
// happens when the selection is empty.
void VMChatEmojiWindowController::discardSelectedCustomEmoji()
{
    const auto selected = m_customEmojiGridView ? m_customEmojiGridView->selectedItems() : VMCollectionView::Records();
    if (selected.empty())
        return;
    VMCustomEmojiMgr::Records records;
    // The grid hands out general items; any that are not custom emojis are left out by the cast.
    for (const auto& item : selected)
        if (auto custom = std::dynamic_pointer_cast<VMCustomEmojiItemData>(item))
            records.push_back(custom);
    // Deselecting comes after the records are collected and before the discard, so the grid no
    // longer has items selected that are about to go.
    m_customEmojiGridView->deSelectAllItems();
    if (auto manager = customEmojiMgr())
        manager->discardMultiEmoji(records);
}

// Brings the grid in line with the toolbar's mode. Old selections are dropped in both directions,
// so edit mode starts with nothing selected.
void VMChatEmojiWindowController::customEmojiUIEditTypeChanged()
{
    const bool editing = isEditMode();
    if (m_customEmojiGridView) {
        m_customEmojiGridView->deSelectAllItems();
        m_customEmojiGridView->setIsAllowSelected(editing);
    }
    // A reload put off during editing is made up for here. The flag is cleared before the call, so
    // one request leads to one reload.
    if (!editing && m_isNeedReloadWhen2NormalMode) {
        m_isNeedReloadWhen2NormalMode = false;
        if (auto manager = customEmojiMgr())
            manager->reloadAllEmoji();
    }
}

// The answer always holds a value here: true when the custom grid has at least one item.
std::optional<bool> VMChatEmojiWindowController::isNeedShowDeleteMenuItem()
{
    return m_customEmojiGridView && m_customEmojiGridView->gridItemCount() > 0;
}

// ---- Custom emoji ----

void VMChatEmojiWindowController::updateCustomEmojiTabViews()
{
    const uint64_t items = m_customEmojiGridView ? m_customEmojiGridView->gridItemCount() : 0;
    uint64_t expected = 0;
    uint64_t pending = 0;
    auto manager = customEmojiMgr();
    auto list = customEmojiDataSrcMgr();
    if (manager && list) {
        expected = manager->expectCustomEmojiItemCount();
        // A difference between expected and held items means that some are missing. The check
        // comes before the pending count is read, so that requests it starts are counted.
        if (expected != list->itemDataCount())
            manager->checkNotDownloadedItems();
        pending = manager->requstDownloadItemCount();
    }
    if (items > 0)
        updateCustomEmojiUI(kCustomUIGrid);
    else
        updateCustomEmojiUI(pending > 0 && expected > 0 ? kCustomUISync : kCustomUIEmpty);
}

// Switches to the given custom page; other values change nothing. For the sync page it also sets
// the bar and then either chooses again or schedules a later check.
void VMChatEmojiWindowController::updateCustomEmojiUI(uint64_t type)
{
    if (type == kCustomUIGrid) {
        if (selectedPage() != kPageCustomGrid)
            showPage(kPageCustomGrid);
    } else if (type == kCustomUISync) {
        showPage(kPageCustomSync);
        if (m_syncProgressIndicator)
            m_syncProgressIndicator->setHidden(false);
        auto manager = customEmojiMgr();
        auto list = customEmojiDataSrcMgr();
        const uint64_t expected = manager ? manager->expectCustomEmojiItemCount() : 0;
        showSyncProgress(expected, list ? list->itemDataCount() : 0);
        const uint64_t items = m_customEmojiGridView ? m_customEmojiGridView->gridItemCount() : 0;
        // Nothing expected never counts as all there, so that the page choice
        // cannot run itself again for ever.
        if (expected > 0 && expected == items)
            updateCustomEmojiTabViews();
        else
            schedule2CheckSyncServerProcess();
    } else if (type == kCustomUIEmpty) {
        showPage(kPageCustomEmpty);
    }
}

// At least 5 so that the bar shows, and one short of the share downloaded
// until the last picture is in.
void VMChatEmojiWindowController::showSyncProgress(uint64_t expected, uint64_t downloaded)
{
    // With 40 expected, 1 downloaded is 2.5 percent and shows as 5, 10 downloaded shows as 24, and
    // all 40 show as 99. Nothing expected counts as 0 percent, which avoids a division by zero and
    // shows as 5.
    const double percent = expected > 0 ? 100.0 * double(downloaded) / double(expected) : 0;
    if (m_syncProgressIndicator)
        m_syncProgressIndicator->setDoubleValue(percent < 5 ? 5 : percent - 1);
}

namespace {

bool isShown(const ui::WindowRef& window) { return window && window->isVisible(); }

} // namespace

void VMChatEmojiWindowController::updateSyncServerProgress(uint64_t expected, uint64_t completeNum, uint64_t /*reqNum*/)
{
    // Progress matters only while the sync page is on screen; the choice made on opening the
    // custom page reads the counts afresh. The loaded test stands before window() so that news in
    // the background does not create the window.
    if (!isWindowLoaded() || !isShown(window()) || selectedPage() != kPageCustomSync)
        return;
    // Once everything is in, the page is chosen anew rather than forced to the grid, since the
    // grid may still have no items.
    if (expected <= completeNum)
        updateCustomEmojiTabViews();
    else
        showSyncProgress(expected, completeNum);
}

void VMChatEmojiWindowController::updateSyncServerProgressWhenDownloadFailed(uint64_t /*expected*/,
                                                                            uint64_t /*completeNum*/, uint64_t reqNum)
{
    // A failure is acted on only when no requests remain; while others are running, the sync page
    // stays and waits for them.
    if (!isWindowLoaded() || !isShown(window()) || selectedPage() != kPageCustomSync || reqNum != 0)
        return;
    // With the last request over, whatever arrived is shown, even if it is fewer than expected.
    const bool any = m_customEmojiGridView && m_customEmojiGridView->gridItemCount() > 0;
    updateCustomEmojiUI(any ? kCustomUIGrid : kCustomUIEmpty);
}

// A request to show the sync page is turned down while the grid page is on screen, so that visible
// emojis are not replaced by a progress bar. Turning it off always works.
void VMChatEmojiWindowController::setIsNeedShowSyncUI(bool show)
{
    const bool onGrid = isWindowLoaded() && isShown(window()) && selectedPage() == kPageCustomGrid;
    m_isNeedShowSyncUI = show && !onGrid;
}

void VMChatEmojiWindowController::customEmojiViewScrollBottom()
{
    if (m_customEmojiGridView)
        m_customEmojiGridView->scrollToEnd();
}

// ---- The grids' news ----

void VMChatEmojiWindowController::gridViewItemCountChanged(VMCollectionView& grid, uint64_t count, uint64_t /*section*/)
{
    // This controller is the delegate of all three grids, so the sender is compared by address and
    // just the custom grid is handled.
    if (&grid != m_customEmojiGridView.get() || !isWindowLoaded() || !isShown(window()))
        return;
    const bool editing = isEditMode();
    if (editing && m_toolbar)
        m_toolbar->updateDeleteBtnText(long(grid.selectedItems().size()));
    const long page = selectedPage();
    // The first item to arrive takes the user off the sync or empty page.
    if (count > 0 && (page == kPageCustomSync || page == kPageCustomEmpty)) {
        updateCustomEmojiTabViews();
    } else if (count == 0 && page == kPageCustomGrid) {
        // Outside edit mode an emptied grid means choosing the page again at once. In edit mode
        // the page stays, and editing ends only when the manager expects no items either, so a
        // grid that is empty just for a moment does not end it.
        if (!editing) {
            updateCustomEmojiTabViews();
        } else {
            auto manager = customEmojiMgr();
            if ((manager ? manager->expectCustomEmojiItemCount() : 0) == 0 && grid.gridItemCount() == 0 && m_toolbar)
                m_toolbar->updateEditMode(false);
        }
    }
}

void VMChatEmojiWindowController::gridViewSelectedChanged(VMCollectionView& grid, uint64_t /*index*/, uint64_t /*section*/)
{
    // Keeps the number on the delete button in step with each change of the selection.
    if (&grid == m_customEmojiGridView.get() && m_toolbar)
        m_toolbar->updateDeleteBtnText(long(grid.selectedItems().size()));
}

// ---- The GIF page ----

bool VMChatEmojiWindowController::isGiphyNormalView()
{
    // Both views have to be in their normal state; a missing one counts as not normal.
    return m_giphyScrollView && !m_giphyScrollView->isHidden() && m_giphyErrorTextField
        && m_giphyErrorTextField->isHidden();
}

// Shows either the grid or the error text, never both. The error states are tested as a range, so
// a new one must lie between kGiphyViewNoMatch and kGiphyViewServerError; values outside are
// ignored.
void VMChatEmojiWindowController::updateGiphyView(uint64_t state)
{
    if (!m_giphyScrollView || !m_giphyErrorTextField)
        return;
    if (state == VMGiphyMgr::kGiphyViewNormal) {
        m_giphyErrorTextField->setHidden(true);
        m_giphyScrollView->setHidden(false);
    } else if (state >= VMGiphyMgr::kGiphyViewNoMatch && state <= VMGiphyMgr::kGiphyViewServerError) {
        // The text is set before the label is shown, so that an earlier message does not appear.
        updateGiphyErrorLabel(state);
        m_giphyErrorTextField->setHidden(false);
        m_giphyScrollView->setHidden(true);
    }
}

// Any state other than no match or network error gets the server message, which relies on
// updateGiphyView having checked the range.
void VMChatEmojiWindowController::updateGiphyErrorLabel(uint64_t state)
{
    const char* key = state == VMGiphyMgr::kGiphyViewNoMatch ? "LN_Giphy_No_Matched_23623"
        : state == VMGiphyMgr::kGiphyViewNetError           ? "LN_Giphy_Net_Error_23623"
                                                            : "LN_Giphy_Server_Error_23623";
    if (m_giphyErrorTextField)
        m_giphyErrorTextField->setStringValue(VPBundleHelper::localizedString(key));
}

// Return searches; the field still takes the key itself.
bool VMChatEmojiWindowController::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    if (&field != m_giphySearchField.get() || selector != "insertNewline:" || !m_giphyMgr)
        return false;
    const std::string text = field.stringValue();
    // An empty field starts no search. The grid replaces an error text only if the load call
    // returns true, so a refused search leaves the message in place.
    if (!text.empty() && m_giphyMgr->loadGiphyDataByString(text, VMGiphyMgr::kGiphyPageCount) && !isGiphyNormalView())
        updateGiphyView(VMGiphyMgr::kGiphyViewNormal);
    return false;
}

// Typing does not search by itself; only clearing the field has an effect here. It removes any
// error text and brings back the default pictures.
void VMChatEmojiWindowController::controlTextDidChange(ui::TextField& field)
{
    if (&field != m_giphySearchField.get() || !field.stringValue().empty())
        return;
    updateGiphyView(VMGiphyMgr::kGiphyViewNormal);
    if (m_giphyMgr)
        m_giphyMgr->initDefaultHotEmojis();
}
