/*
 * Keeps the state of one image tile and turns the user's actions and incoming notifications into
 * changes of it. The owner gets the tile from the factory, sets its chat and index, and then has
 * to ask for an update, since the setters only store. A download takes one of two routes, a web
 * request or a message, each with its own id and observers, and its progress ends in fields that
 * the tile's view reads through getters. Preview and unshare answers come in through observers of
 * their own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "ui/CollectionView.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

class VMChatFileItem;
class VMChatGroupImageView;
class VMFileActionButton;
namespace base {
class Notification;
}
namespace ui {
class Menu;
class MenuItem;
class ProgressIndicator;
class View;
}

// One 135-point thumbnail tile of a chat's Images tab. It shows the image's
// preview (fetched when missing, with a spinner meanwhile), a Share and More
// strip while hovered, and, during a download, a veil with a progress bar and
// "Cancel". A click opens the image, downloading it into Downloads first;
// More offers Download (reveal), Open and, for my file or in a group I
// administer, Delete (taken out of the chat). The image row makes one per
// image through its grid and passes it the pointer and the clicks.
class VMChatGroupImageViewController : public ui::CollectionViewItem {
public:
    static constexpr double kTileSide = 135;
    // Four points more than the tile itself, so the two columns of a grid take 2 x 139 = 278
    // points.
    static constexpr double kItemSide = 139;
    // Menu tags.
    static constexpr long kMenuDelete = 1;
    static constexpr long kMenuOpen = 2;
    static constexpr long kMenuDownload = 3;

    // The constructor is protected, so outside callers get a tile only from here, already held by
    // a shared pointer.
    static std::shared_ptr<VMChatGroupImageViewController> initWithFileItem(std::shared_ptr<VMChatFileItem> fileItem);
    ~VMChatGroupImageViewController() override;

    const std::shared_ptr<VMChatFileItem>& fileItem() const { return m_fileItem; }
    // Swaps the pointer and nothing else: the image, the ids and the progress of the previous
    // record stay until they are updated.
    void setFileItem(std::shared_ptr<VMChatFileItem> item) { m_fileItem = std::move(item); }
    bool isMUC() const { return m_isMUC; }
    void setIsMUC(bool flag) { m_isMUC = flag; }
    const std::optional<std::string>& currentSession() const { return m_currentSession; }
    void setCurrentSession(std::optional<std::string> session) { m_currentSession = std::move(session); }
    // Starts at 0, so 0 does not tell the first tile from one whose index was never set.
    long index() const { return m_index; }
    void setIndex(long index) { m_index = index; }
    // Not retained.
    std::shared_ptr<base::Object> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<base::Object>& delegate) { m_delegate = delegate; }

    void updateInfo();
    void updateAnimation();
    void updateToolTip();
    void mouseEntered();
    void mouseExited();
    void mouseDown();
    void updateDownloadProgress(int64_t ratio, int64_t speed, int64_t downloadedSize);
    void cleanUp();

    void share();
    void secondButtonClicked();
    void onMoreMenuClicked(const ui::MenuItem& item);
    void download();
    void cancelDownload();
    void openFile();
    void openFolder();
    void unShareFile();

    // What the tile's view draws from.
    const ui::ImageRef& image() const { return m_image; }
    int64_t ratio() const { return m_ratio; }
    bool isDownloading() const;
    // No field holds failure as such; the answer is worked out from the other state on each call.
    bool isFailed() const;
    const ui::Rect& cancelRect() const { return m_cancelRect; }
    // Set from outside the controller, so it has to follow the place where "Cancel" is drawn, or
    // it describes an old layout.
    void setCancelRect(const ui::Rect& rect) { m_cancelRect = rect; }
    bool isFileExisted() const { return m_isFileExisted; }
    bool isDownloadingMessage() const { return m_isDownloadingMessage; }
    const std::optional<std::string>& requestID() const { return m_requestID; }
    uint64_t downloadType() const { return m_downloadType; }

    const std::shared_ptr<VMFileActionButton>& shareButton() const { return m_shareButton; }
    const std::shared_ptr<VMFileActionButton>& secondButton() const { return m_secondButton; }
    const std::shared_ptr<ui::ProgressIndicator>& progress() const { return m_progress; }
    const std::shared_ptr<ui::View>& actionView() const { return m_actionView; }
    const std::shared_ptr<ui::Menu>& menu() const { return m_menu; }

protected:
    VMChatGroupImageViewController();
    void loadView();
    void awakeFromNib();

private:
    void updateButton();
    void updateMenu();
    void takeImageAt(const std::optional<std::string>& path);
    bool hasValidImage() const;
    void redraw();
    void observeWebDownload();
    void observeMessageDownload();
    void stopDownloadObservations();
    void markFailed();
    void updateViewAfterDownloadWithResult(bool success);
    // A notification reaches every observer, so each tile must pick out its own, by request,
    // message or file; without these tests one tile would show another's progress.
    bool isForThisRequest(const base::Notification& note) const;
    bool isForThisMessage(const base::Notification& note) const;
    bool isForThisFile(const base::Notification& note) const;
    // A plain string, so a caller cannot tell a missing id from an empty one.
    std::string webID() const;

    void onPreviewDownloaded(const base::Notification& note);
    void onWebDownloadProgress(const base::Notification& note);
    void onWebFileDownloaded(const base::Notification& note);
    void onDownloadTimeOut(const base::Notification& note);
    void onMessageDownloadProgress(const base::Notification& note);
    void onMessageFileDownloaded(const base::Notification& note);
    // The answer to unsharing arrives here later, so the return of unShareFile does not mean that
    // the file has left the chat.
    void onUnshareBack(const base::Notification& note);

    std::shared_ptr<VMFileActionButton> m_secondButton;
    std::shared_ptr<VMFileActionButton> m_shareButton;
    std::shared_ptr<ui::ProgressIndicator> m_progress;
    std::shared_ptr<ui::View> m_actionView;
    std::shared_ptr<VMChatFileItem> m_fileItem;
    ui::ImageRef m_image;
    long m_index { 0 };
    // Weak, so the tile does not keep its owner alive; once the owner is gone delegate() gives
    // null, and its callers must check.
    std::weak_ptr<base::Object> m_delegate;
    int64_t m_ratio { 0 };
    int64_t m_speed { 0 };
    int64_t m_downloadedSize { 0 };
    bool m_isFileExisted { false };
    bool m_isMyFile { false };
    bool m_isMUC { false };
    bool m_isDownloadingMessage { false };
    std::shared_ptr<ui::Menu> m_menu;
    std::optional<std::string> m_requestID;
    std::optional<std::string> m_currentSession;
    std::optional<std::string> m_messageID;
    int64_t m_timeStamp { 0 };
    uint64_t m_downloadType { 0 };
    ui::Rect m_cancelRect;

    // Separate sets let one kind of observation end while the others go on, so a finished download
    // need not cost the tile its preview or unshare answer.
    base::Subscriptions m_previewObserver;
    base::Subscriptions m_webDownloadObservers;
    base::Subscriptions m_messageDownloadObservers;
    base::Subscriptions m_unshareObserver;
};
