/*
 * Builds one image tile in code and keeps its picture, spinner, tool tip and menu in step with a
 * shared file. initWithFileItem makes the view and wires its buttons; updateInfo then picks the
 * picture from a preview on disk, a preview it requests, or the downloaded file itself. Clicks and
 * menu picks lead to openFile, openFolder or unShareFile, and later results come back as
 * notifications. Those are observed for all senders, so a handler first checks that the note
 * concerns this tile's file.
 */
#include "chatlists/VMChatGroupImageViewController.h"

#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VMViewLocation.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileItemViewDelegate.h"
#include "chatlists/VMChatImagesCollectionView.h"
#include "chatlists/files/SharedFileSupport.h"
#include "chatlists/files/VMChatGroupImageView.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Image.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/ProgressIndicator.h"
#include "ui/Workspace.h"

VMChatGroupImageViewController::VMChatGroupImageViewController()
    : ui::CollectionViewItem(nullptr)
{
}

std::shared_ptr<VMChatGroupImageViewController>
VMChatGroupImageViewController::initWithFileItem(std::shared_ptr<VMChatFileItem> fileItem)
{
    // The tile has to be owned by a shared pointer before loadView and awakeFromNib run, because
    // both call self(), which a constructor could not serve.
    std::shared_ptr<VMChatGroupImageViewController> tile(new VMChatGroupImageViewController());
    tile->m_fileItem = std::move(fileItem);
    // Settled before awakeFromNib, whose updateMenu reads it to decide on Delete. A null file
    // counts as not mine.
    tile->m_isMyFile = tile->m_fileItem && tile->m_fileItem->isMyFile();
    tile->m_cancelRect = {};
    tile->m_isDownloadingMessage = false;
    tile->loadView();
    tile->awakeFromNib();
    return tile;
}

VMChatGroupImageViewController::~VMChatGroupImageViewController()
{
    // The observers' handlers capture a bare this, so they have to be cancelled before the tile is
    // gone.
    cleanUp();
}

// The tile, its spinner in the middle and the hover strip along its bottom.
void VMChatGroupImageViewController::loadView()
{
    auto tileView = VMChatGroupImageView::create(ui::Rect(0, 0, kItemSide, kItemSide));
    const ui::Rect tile = tileView->tileRect();
    // Half of the 16-point side is taken off the middle: with the tile's middle at 67.5 the
    // spinner runs from 59.5 to 75.5.
    m_progress = ui::ProgressIndicator::create(ui::Rect(tile.midX() - 8, tile.midY() - 8, 16, 16));
    m_progress->setStyle(ui::ProgressIndicatorStyle::Spinning);
    m_actionView = VMChatImageActionView::create(ui::Rect(tile.origin.x, tile.origin.y, tile.size.width, 28));
    m_shareButton = VMFileActionButton::create(ui::Rect(0, 0, 60, 24));
    m_secondButton = VMFileActionButton::create(ui::Rect(0, 0, 24, 24));
    m_actionView->addSubview(m_shareButton);
    m_actionView->addSubview(m_secondButton);
    tileView->addSubview(m_progress);
    tileView->addSubview(m_actionView);
    setView(tileView);
    auto self = this->self<VMChatGroupImageViewController>();
    ui::bindAction(m_shareButton, self, &VMChatGroupImageViewController::share, "share:");
    ui::bindAction(m_secondButton, self, &VMChatGroupImageViewController::secondButtonClicked, "secondButtonClicked:");
}

void VMChatGroupImageViewController::awakeFromNib()
{
    // The view holds its controller weakly, so the controller owning the view makes no cycle.
    if (auto tileView = std::dynamic_pointer_cast<VMChatGroupImageView>(view()))
        tileView->setController(self<VMChatGroupImageViewController>());
    m_progress->setHidden(true);
    m_actionView->setHidden(true);
    // 0 means that nothing is to be opened or revealed when a download ends; openFile sets 1 and
    // openFolder sets 2.
    m_downloadType = 0;
    updateButton();
    updateMenu();
}

void VMChatGroupImageViewController::updateButton()
{
    shared_file::dressShareAndMoreButtons(*m_shareButton, *m_secondButton, *m_actionView);
}

void VMChatGroupImageViewController::updateMenu()
{
    if (!m_menu)
        m_menu = ui::Menu::create();
    // The same menu object is refilled, so it is emptied first; a second call would otherwise
    // double the entries.
    m_menu->removeAllItems();
    auto self = this->self<VMChatGroupImageViewController>();
    const auto add = [&](const char* title, long tag) {
        auto item = ui::MenuItem::create(VPBundleHelper::localizedString(title));
        item->setTag(tag);
        ui::bindAction(item, self, &VMChatGroupImageViewController::onMoreMenuClicked, "onMoreMenuClicked:");
        m_menu->addItem(item);
    };
    add("Download", kMenuDownload);
    add("Open", kMenuOpen);
    if (m_isMyFile || (m_fileItem && shared_file::sharedIntoGroupIAdminister(*m_fileItem)))
        add("Delete", kMenuDelete);
}

// May run more than once, as the destructor calls it again: the spinner and menu are checked for
// null. Afterwards the tile has no menu, and secondButtonClicked does nothing.
void VMChatGroupImageViewController::cleanUp()
{
    m_previewObserver.cancelAll();
    stopDownloadObservations();
    m_unshareObserver.cancelAll();
    if (m_progress) {
        m_progress->setHidden(true);
        m_progress->stopAnimation();
    }
    if (m_menu) {
        m_menu->cancelTracking();
        m_menu.reset();
    }
    m_delegate.reset();
}

// A missing file and a file without a web ID both give an empty string, so callers test for
// emptiness before they use or compare it.
std::string VMChatGroupImageViewController::webID() const
{
    return m_fileItem ? m_fileItem->webFileID().value_or("") : std::string();
}

// A download through the chat message is known only from the tile's own flag, any other from the
// file item. While either holds, download() refuses to start another.
bool VMChatGroupImageViewController::isDownloading() const
{
    return m_isDownloadingMessage || (m_fileItem && m_fileItem->isFileDownloading());
}

bool VMChatGroupImageViewController::isFailed() const
{
    return m_fileItem && m_fileItem->isFileDownlaodFailed();
}

bool VMChatGroupImageViewController::hasValidImage() const
{
    // An image object that reports itself invalid counts as no picture, so this is stricter than a
    // null check.
    return m_image && m_image->isValid();
}

void VMChatGroupImageViewController::redraw()
{
    if (auto tileView = view())
        tileView->setNeedsDisplay(true);
}

void VMChatGroupImageViewController::takeImageAt(const std::optional<std::string>& path)
{
    // Without a path the present picture stays; with one, it is replaced by whatever the load
    // returns.
    if (path)
        m_image = ui::Image::imageWithContentsOfFile(*path);
}

// ---- Thumbnail, tool tip and spinner ----

void VMChatGroupImageViewController::updateInfo()
{
    if (!m_fileItem)
        return;
    if (shared_file::isDownloadedHere(*m_fileItem))
        m_isFileExisted = true;
    // The item's flag alone is not enough, since the preview may have been removed from disk; then
    // it is requested again below.
    if (!m_image && m_fileItem->isPreviewDownloaded() && shared_file::existsOnDisk(m_fileItem->previewPath())) {
        takeImageAt(m_fileItem->previewPath());
    } else if (!m_image) {
        VMMessengerAdapter* facade = shared_file::messenger();
        const auto request = facade ? facade->downloadPreviewImageWithFileID(m_fileItem->webFileID()) : std::nullopt;
        if (request && !request->empty()) {
            // updateInfo may be called again while a preview is awaited, so the earlier
            // observation is dropped to keep a single handler.
            m_previewObserver.cancelAll();
            m_previewObserver.observe("kIM_ContentsPreviewDownloaded", nullptr,
                                      [this](const base::Notification& note) { onPreviewDownloaded(note); });
        } else if (m_isFileExisted) {
            // The full image stands in only when no preview request could be started. If a started
            // request fails, onPreviewDownloaded falls back the same way.
            takeImageAt(m_fileItem->localPath());
        }
    }
    updateToolTip();
    updateAnimation();
    redraw();
}

void VMChatGroupImageViewController::onPreviewDownloaded(const base::Notification& note)
{
    if (!isForThisFile(note))
        return;
    m_previewObserver.cancelAll();
    // 0 is success. With -1 as the default, a note without a result is treated as a failure.
    if (shared_file::noteNumber(note, "result", -1) != 0) {
        if (!m_image && m_isFileExisted)
            takeImageAt(m_fileItem->localPath());
    } else {
        VMMessengerAdapter* facade = shared_file::messenger();
        // The item held so far was read before the preview arrived, so a new one is fetched, and
        // it replaces the old one only if its preview is really on disk.
        auto fresh = facade ? facade->getFileWithWebFileID(m_fileItem->webFileID()) : nullptr;
        if (fresh && fresh->isPreviewDownloaded() && shared_file::existsOnDisk(fresh->previewPath())) {
            m_fileItem = fresh;
            if (!m_image)
                takeImageAt(fresh->previewPath());
        }
    }
    redraw();
    updateAnimation();
}

void VMChatGroupImageViewController::updateAnimation()
{
    // The spinner stands only for waiting on a picture. With no picture but a download under way
    // it stays hidden, because the veil shows its own progress bar, and after a failure the error
    // picture takes its place.
    const bool waiting = !hasValidImage() && !isDownloading() && !isFailed();
    m_progress->setHidden(!waiting);
    if (waiting)
        m_progress->startAnimation();
    else
        m_progress->stopAnimation();
}

void VMChatGroupImageViewController::updateToolTip()
{
    auto tileView = view();
    if (!m_fileItem || !tileView)
        return;
    // The time is worked out once and kept, so the session and the MUC flag must be set before the
    // first call. 0 means not known yet and is tried again next time.
    if (m_timeStamp == 0)
        m_timeStamp = m_fileItem->compareTimeStampWithSession(m_currentSession.value_or(""), m_isMUC);
    const std::string date = shared_file::shareDateText(m_timeStamp);
    const std::string owner = shared_file::ownerName(*m_fileItem);
    const std::string name = m_fileItem->fileName().value_or("");
    // The parts that are known decide the form: name "a.png" and date "Monday" without an owner
    // give two lines, "a.png" and "Monday". A name alone, or an owner or date alone, leaves the
    // tool tip as it was.
    if (!name.empty() && !owner.empty() && !date.empty())
        tileView->setToolTip(base::stringWithFormat("%@\n%@, %@", { name, owner, date }));
    else if (!owner.empty() && !date.empty())
        tileView->setToolTip(base::stringWithFormat("%@, %@", { owner, date }));
    else if (!name.empty() && (!date.empty() || !owner.empty()))
        tileView->setToolTip(base::stringWithFormat("%@\n%@", { name, date.empty() ? owner : date }));
}

// ---- Pointer ----

void VMChatGroupImageViewController::mouseEntered()
{
    m_actionView->setHidden(false);
}

void VMChatGroupImageViewController::mouseExited()
{
    m_actionView->setHidden(true);
    // The entered state is cleared by hand, so that the buttons do not keep it until the strip is
    // next shown.
    m_shareButton->setEntered(false);
    m_secondButton->setEntered(false);
}

void VMChatGroupImageViewController::mouseDown()
{
    // An idle tile is clickable all over, but during a download only the cancel rectangle counts.
    // That rectangle starts empty, so no click can cancel until it has been given a size.
    if (!isDownloading()) {
        openFile();
        return;
    }
    auto tileView = view();
    if (tileView && ui::rectContainsPoint(m_cancelRect, VMViewLocation::locationInView(*tileView)))
        cancelDownload();
}

// ---- Menu and sharing ----

void VMChatGroupImageViewController::secondButtonClicked()
{
    if (!m_menu || m_menu->numberOfItems() == 0)
        return;
    // Converting to a null view gives window coordinates, which the event needs. A button at (200,
    // 40) opens the menu at (200, 57).
    const ui::Rect more = m_secondButton->convertRectToView(m_secondButton->bounds(), nullptr);
    ui::Application* app = ui::Application::sharedApplication();
    if (auto event = VMUtil::vmEventWithEvent(app ? app->currentEvent() : nullptr,
                                              { more.origin.x, more.origin.y + 17 }))
        ui::Menu::popUpContextMenu(m_menu, *event, view().get());
}

void VMChatGroupImageViewController::onMoreMenuClicked(const ui::MenuItem& item)
{
    switch (item.tag()) {
    case 0:
    // Download goes through openFolder: a file already here is just revealed, otherwise it is
    // fetched first and revealed at the end.
    case kMenuDownload:
        openFolder();
        break;
    case kMenuOpen:
        openFile();
        break;
    case kMenuDelete:
        unShareFile();
        break;
    default:
        break;
    }
}

void VMChatGroupImageViewController::share()
{
    shared_file::showSharingWindow(m_fileItem);
    mouseExited();
}

void VMChatGroupImageViewController::unShareFile()
{
    VMMessengerAdapter* facade = shared_file::messenger();
    if (!facade || !m_currentSession || m_currentSession->empty())
        return;
    // The request names only the current session. A true result here means that it was accepted;
    // the outcome follows in kIM_FileUnshareBack, where success is the number 0 instead.
    const auto answer = facade->unshareWithFileID(m_fileItem ? m_fileItem->webFileID() : std::nullopt, { *m_currentSession });
    if (!answer || !(*answer)["result"].boolValue())
        return;
    m_unshareObserver.cancelAll();
    m_unshareObserver.observe("kIM_FileUnshareBack", nullptr, [this](const base::Notification& note) { onUnshareBack(note); });
}

// The pane that owns the tile's grid hears that the image left its chat.
void VMChatGroupImageViewController::onUnshareBack(const base::Notification& note)
{
    if (!isForThisFile(note))
        return;
    m_unshareObserver.cancelAll();
    if (shared_file::noteNumber(note, "result", -1) != 0)
        return;
    auto tileView = view();
    // Climbs from the tile to the nearest grid and stops there, whether or not its controller
    // takes the call. A tile outside any grid tells nobody.
    for (ui::ViewRef above = tileView ? tileView->superview() : nullptr; above; above = above->superview()) {
        auto* grid = dynamic_cast<VMChatImagesCollectionView*>(above.get());
        if (!grid)
            continue;
        if (auto* pane = dynamic_cast<VMChatFileItemViewDelegate*>(grid->myController().get()))
            pane->unsharedFile(webID(), true);
        return;
    }
}
