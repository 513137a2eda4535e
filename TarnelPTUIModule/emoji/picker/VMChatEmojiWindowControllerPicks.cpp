// What a pick does: product and Unicode emoji go into the chat's input box,
// custom emoji and GIFs are sent at once; and the custom emoji's upload.
#include <filesystem>

#include "VCommonUI/VPBundleHelper.h"
#include "chatview/VMChatViewController.h"
#include "core/PTManagers.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMGiphyMgr.h"
#include "emoji/VMVelaEmojiDataSrcMgr.h"
#include "messaging/VMChatMgr.h"
#include "ui/ImageScaling.h"
#include "ui/OpenPanel.h"

// ---- Picks ----

base::Dictionary VMChatEmojiWindowController::velaEmojiInsertion(const ui::ImageRef& image, const std::string& name,
                                                                 long index) const
{
    return base::Dictionary { { "image", base::Value(image) },
                              { "name", name },
                              { "index", int64_t(index) },
                              { "isFromEdit", m_isFromEditView } };
}

// The grid is recognised by its address, and the page decides who closes the picker.
// pickCustomEmoji closes it itself, and only after a send, so its branch returns early. The other
// branches fall through to close() even when no record was found or no manager exists.
void VMChatEmojiWindowController::gridViewDidClickItemAtIndex(VMCollectionView& grid, uint64_t index,
                                                              const std::string& itemString,
                                                              const std::shared_ptr<VMEmojiItemData>& itemData,
                                                              uint64_t /*section*/)
{
    if (&grid == m_customEmojiGridView.get()) {
        pickCustomEmoji(itemData);
        return;
    }
    if (&grid == m_velaEmojiGridView.get()) {
        pickVelaEmoji(index, itemString);
    } else if (&grid == m_giphyEmojiGridView.get()) {
        if (m_giphyMgr)
            m_giphyMgr->sendMessageForGiphy(attachedSessionID(), std::nullopt, itemString);
    }
    // close() has to come last because it drops m_chatWindowController, the picker's link to the
    // chat window.
    close();
}

// Without a chat session nothing is sent and the picker stays open.
void VMChatEmojiWindowController::pickCustomEmoji(const std::shared_ptr<VMEmojiItemData>& itemData)
{
    // The cast gives null for an item of another type as well as for a null item, and the guard
    // below then turns the pick into no action at all.
    auto custom = std::dynamic_pointer_cast<VMCustomEmojiItemData>(itemData);
    const std::string sessionID = attachedSessionID();
    auto manager = customEmojiMgr();
    if (!custom || sessionID.empty() || !ptmanagers::chatMgr() || !manager)
        return;
    manager->sendEmoji(custom->stickerInfo(), sessionID);
    close();
}

// The record is found by its key string. The index is not used for the lookup and only travels
// along in the insertion. An unknown key inserts nothing, and a record without a tooltip goes in
// with an empty name.
void VMChatEmojiWindowController::pickVelaEmoji(uint64_t index, const std::string& itemString)
{
    auto record = m_velaEmojiDataSrcMgr ? m_velaEmojiDataSrcMgr->gridItemByKeyString(itemString) : nullptr;
    if (record)
        sendToChatWindow(velaEmojiInsertion(record->itemImage(), record->tooltip().value_or(""), long(index)));
}

// A product emoji of the system page's Custom row goes in as if picked in
// the product page.
void VMChatEmojiWindowController::clickedUnicodeEmojiItem(const std::string& emoji)
{
    // An empty string leaves the picker open, unlike the other ways through this method, which end
    // in close().
    if (emoji.empty())
        return;
    // rfind with start 0 can match only at the very beginning, so "vm_a" takes this branch while
    // "a_vm_" is treated as Unicode text. In this branch the string is an image name to look up in
    // the built-in table.
    if (emoji.rfind("vm_", 0) == 0) {
        for (const built_in_emoji::Entry& entry : built_in_emoji::table()) {
            if (emoji != entry.image)
                continue;
            // A name missing from the table or an image that cannot be loaded inserts nothing, but
            // the picker still closes below.
            if (ui::ImageRef image = VPBundleHelper::getImageByName(entry.image))
                sendToChatWindow(velaEmojiInsertion(image, entry.shortName, entry.index));
            break;
        }
    } else {
        // A Unicode emoji is passed as text under its own key and is marked by isFromUnicode. It
        // has no image, name or index, unlike what velaEmojiInsertion builds.
        sendToChatWindow(base::Dictionary { { "UnicodeEmoji", emoji },
                                            { "isFromUnicode", true },
                                            { "isFromEdit", m_isFromEditView } });
    }
    close();
}

// ---- Uploading a custom emoji ----

// While the file panel runs the picker stays open whatever the pointer does;
// leaving it closes it again only a while after the panel ended.
void VMChatEmojiWindowController::addEmojiBtnClicked()
{
    auto host = chatWindowController();
    m_uploadPanel = ui::OpenPanel::openPanel();
    m_uploadPanel->setCanChooseFiles(true);
    m_uploadPanel->setCanChooseDirectories(false);
    m_uploadPanel->setAllowsMultipleSelection(false);
    m_uploadPanel->setResolvesAliases(true);
    m_uploadPanel->setAllowedFileTypes(ui::imageUnfilteredTypes());
    // Both flags go down before the sheet starts. closesOnEvent tests the first, exitedView tests
    // both, and onUploadPanelEnded brings them back.
    m_isCanCloseEmojiWhenClickOutside = false;
    m_isCanCloseEmojiWhenExitWnd = false;
    // The panel's handler holds the picker weakly, so a waiting panel does not keep it alive, and
    // an answer that comes after its end is ignored.
    std::weak_ptr<VMChatEmojiWindowController> weak = self<VMChatEmojiWindowController>();
    m_uploadPanel->beginSheetModalForWindow(host ? host->window() : nullptr, [weak](ui::ModalResponse response) {
        if (auto picker = weak.lock())
            picker->onUploadPanelEnded(long(response));
    });
}

void VMChatEmojiWindowController::onUploadPanelEnded(long response)
{
    // Moving the panel out empties the member at once, while the local keeps the panel alive until
    // its URL has been read.
    auto panel = std::move(m_uploadPanel);
    const std::string sessionID = attachedSessionID();
    auto host = chatWindowController();
    auto window = isWindowLoaded() ? this->window() : nullptr;
    if (window && window->isVisible()) {
        if (auto pane = chatViewController())
            pane->try2UpdateEmojiWndPosition();
        window->makeKeyWindow();
    }
    if (panel)
        panel->orderOut();
    // Only response 1 reads a URL. Any other answer leaves url empty and skips the upload, but the
    // flags below are still restored.
    const auto url = panel && response == 1 ? panel->URL() : std::nullopt;
    if (url) {
        std::error_code error;
        // The error-code form does not throw. On failure it returns the largest uintmax_t, which
        // would look like a huge file, so both branches test error first and an unreadable file
        // raises no size alert.
        const uintmax_t size = std::filesystem::file_size(*url, error);
        auto manager = customEmojiMgr();
        // A file of exactly kMaxCustomEmojiFileSize bytes is still uploaded; one byte more brings
        // the alert.
        if (!error && size <= kMaxCustomEmojiFileSize && manager)
            manager->uploadAndMakeEmoji(url->string(), sessionID);
        else if (!error && manager)
            manager->showCustomEmojiFileSizeExceed4MAlert(host ? host->window() : nullptr);
    }
    // Clicks elsewhere may close the picker again at once. The exit flag waits for the delayed
    // reset, since the pointer may still be where the file panel was.
    m_isCanCloseEmojiWhenClickOutside = true;
    scheduleResetCloseOnExit();
}
