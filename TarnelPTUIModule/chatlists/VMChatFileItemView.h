#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "chatlists/VMChatAlertWindowControllerDelegate.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "ui/TextViewDelegate.h"

class VMChatFileItem;
class VMChatFileItemInfo;
class VMChatFileItemViewDelegate;
class VMBlockAlert;
class VMButton;
class VMFileActionButton;
class VMPTIMUnshareCell;
class VMPTRoundImageView;
namespace base {
class Notification;
}
namespace ui {
class Button;
class Menu;
class MenuItem;
class ProgressIndicator;
class TextField;
class TextView;
}

// The row of one shared file, in a chat's contents (Files), the chat
// window's all-files list and the file hits of a search. It shows the file's
// icon or preview, its name (the search hit highlighted), owner and date,
// its size or the transfer's progress and, in the lists, where the file was
// shared ("Shared in", "Shared by", "Private"). Hovered, it offers Share and
// More (Download, Open, Delete). Every request goes to the messenger facade;
// every answer comes back as a notification that the row filters by its own
// file, request, session and message.
class VMChatFileItemView : public VMChatGroupListBaseView,
                           public ui::TextViewDelegate,
                           public VMChatAlertWindowControllerDelegate {
public:
    // Where the row is shown (the item's locationType).
    static constexpr uint64_t kOneToOneContents = 0;
    static constexpr uint64_t kRoomContents = 1;
    static constexpr uint64_t kPrivateGroupContents = 2;
    static constexpr uint64_t kAllFilesList = 3;
    static constexpr uint64_t kSearchResults = 4;
    // What the right side shows (the item's fileStyle).
    static constexpr uint64_t kStyleUploading = 1;
    static constexpr uint64_t kStyleDownloading = 2;
    static constexpr uint64_t kStyleListIdle = 3;
    static constexpr uint64_t kStyleContentIdle = 4;
    static constexpr uint64_t kStyleSizeAndSharing = 5;
    static constexpr uint64_t kStyleDownloadFailed = 6;
    // Menu tags.
    static constexpr int64_t kMenuDelete = 1;
    static constexpr int64_t kMenuOpen = 2;
    static constexpr int64_t kMenuDownload = 3;
    static constexpr double kRowHeight = 56;

    static std::shared_ptr<VMChatFileItemView> create(const ui::Rect& frame = ui::Rect(0, 0, 400, kRowHeight));
    ~VMChatFileItemView() override;

    const std::shared_ptr<VMChatFileItemInfo>& itemInfo() const { return m_itemInfo; }
    void setItemInfo(std::shared_ptr<VMChatFileItemInfo> info) { m_itemInfo = std::move(info); }
    bool isDownloadingMessage() const { return m_isDownloadingMessage; }
    void setIsDownloadingMessage(bool flag) { m_isDownloadingMessage = flag; }

    void updateUI() override;
    void openFile();
    void openFolder();
    void startDownload();
    void cancelDownload();
    void share();
    void secondButtonClicked();
    void onMoreMenuClicked(const ui::MenuItem& item);
    void updateMenu();
    void unshareFile();
    void deleteFile();
    void onAlertConfirmed(const base::Object* sender) override;
    void updateImage();
    void addTextView();
    void updateTextViewFrame();
    void updateUIWhenStyleChanged();
    bool isSessionContent() const;
    bool cancleUploadIfNeeded();
    bool cancleDownloadIfNeeded();
    void removeAllAddedNotification();
    void updateProgressWithRatio(int64_t ratio, int64_t bitPerSecond, double uploadedSize);
    void updateViewAfterDownloadWithResult(bool success);
    void cleanUp();

    // Sharing line (the text view's delegate).
    bool clickedOnLink(ui::TextView& view, const std::string& link, uint64_t charIndex) override;
    void clickedOnCell(ui::TextView& view, const std::shared_ptr<ui::TextAttachmentCell>& cell,
                       const ui::Rect& cellFrame, uint64_t charIndex) override;
    std::optional<std::string> willDisplayToolTip(ui::TextView& view, std::optional<std::string> proposed,
                                                  uint64_t charIndex) override;
    // The row's own menu (the view's) and the file name's (the text view delegate's).
    using VMChatGroupListBaseView::menuForEvent;
    std::shared_ptr<ui::Menu> menuForEvent(ui::TextView& view, std::shared_ptr<ui::Menu> proposed,
                                           const ui::Event& event, uint64_t charIndex) override;

    void enteredView() override;
    void existedView() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void setFrame(const ui::Rect& frame) override;
    void resetCursorRects() override;

    const std::shared_ptr<VMPTRoundImageView>& humbnailView() const { return m_humbnailView; }
    const std::shared_ptr<ui::TextField>& fileName() const { return m_fileName; }
    const std::shared_ptr<ui::TextField>& dateInfo() const { return m_dateInfo; }
    const std::shared_ptr<ui::TextField>& otherInfo() const { return m_otherInfo; }
    const std::shared_ptr<ui::ProgressIndicator>& progress() const { return m_progress; }
    const std::shared_ptr<VMButton>& cancelButton() const { return m_cancelButton; }
    const std::shared_ptr<ui::View>& actionView() const { return m_actionView; }
    const std::shared_ptr<VMFileActionButton>& shareButton() const { return m_shareButton; }
    const std::shared_ptr<VMFileActionButton>& secondButton() const { return m_secondButton; }
    const std::shared_ptr<ui::TextView>& myTextView() const { return m_myTextView; }
    const std::shared_ptr<ui::Menu>& moreMenu() const { return m_menu; }
    // The question shown before a chat's remove mark takes the file out of it.
    const std::shared_ptr<VMBlockAlert>& unshareAlert() const { return m_unshareAlert; }

protected:
    explicit VMChatFileItemView(const ui::Rect& frame) : VMChatGroupListBaseView(frame) { }
    void buildSubviews();
    void awakeFromNib();

private:
    std::shared_ptr<VMChatFileItem> file() const;
    std::string webID() const;
    void setStyle(uint64_t style);
    void fillOwnerAndDate();
    void fillSharingLine();
    void highlightSearchHit();
    void showIcon(bool picture);
    void showPictureAt(const std::string& path);
    void observeWebDownload();
    void observeMessageDownload();
    void stopDownloadObservations();
    bool startMessageDownload();
    void unshareThroughCell(const std::shared_ptr<VMPTIMUnshareCell>& cell);
    void rebuildKeepingObservers();
    void takeFreshFileRecord();
    void showUnshareTip(const std::shared_ptr<VMPTIMUnshareCell>& cell, uint64_t charIndex, const std::string& tip);
    void removeTipMonitor();
    VMChatFileItemViewDelegate* fileDelegate() const;

    // Notification handlers.
    void updateDownloadProgress(const base::Notification& note);
    void onFileDownloaded(const base::Notification& note);
    void onFileDownloadTimeOut(const base::Notification& note);
    void updateMessageDownloadProgress(const base::Notification& note);
    void onMessageFileDownloaded(const base::Notification& note);
    void onPreviewDownloaded(const base::Notification& note);
    void onUnshareBack(const base::Notification& note);
    bool isForThisFile(const base::Notification& note) const;
    bool isForThisMessage(const base::Notification& note) const;

    std::shared_ptr<VMPTRoundImageView> m_humbnailView;
    std::shared_ptr<ui::TextField> m_fileName;
    std::shared_ptr<ui::TextField> m_dateInfo;
    std::shared_ptr<ui::TextField> m_otherInfo;
    std::shared_ptr<ui::ProgressIndicator> m_progress;
    std::shared_ptr<VMButton> m_cancelButton;
    std::shared_ptr<ui::View> m_actionView;
    std::shared_ptr<VMFileActionButton> m_shareButton;
    std::shared_ptr<VMFileActionButton> m_secondButton;
    std::shared_ptr<ui::TextView> m_myTextView;
    std::shared_ptr<ui::Menu> m_menu;
    std::shared_ptr<VMBlockAlert> m_unshareAlert;
    std::shared_ptr<VMChatFileItemInfo> m_itemInfo;
    std::optional<uint64_t> m_mouseMoveEventMonitor;
    bool m_isDownloadingMessage { false };
    bool m_shouldNotRemoveNotification { false };

    // One group per request kind, so each ends alone when its answer comes.
    base::Subscriptions m_webDownloadObservers;
    base::Subscriptions m_messageDownloadObservers;
    base::Subscriptions m_previewObserver;
    base::Subscriptions m_unshareObserver;
    base::Subscriptions m_subscriptions;
};
