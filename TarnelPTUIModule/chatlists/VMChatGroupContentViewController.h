#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "chatlists/VMChatFileItemViewDelegate.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatlists/contents/VMChatContentsList.h"
#include "chatlists/contents/VMChatGroupView.h"
#include "ui/OutlineView.h"
#include "ui/ViewController.h"

class VMChatFileItem;
class VMChatFileItemInfo;
class VMChatOnOffButton;
class VMMessengerAdapter;
namespace base {
class Notification;
}
namespace ui {
class TabView;
}

// The contents pane of one chat: an "Images" tab of thumbnails and an "All
// Files" tab, each grouped by day, newest first. It asks the messenger for
// 20 items at a time and for the next 20 when the user scrolls to the end;
// a placeholder tells "Loading...", "Loading error," (with Retry) or "No
// content."; a last row tells that older items were removed from local
// storage. While it holds data it follows the messenger's file events, and
// 600 s after it is hidden it drops everything.
class VMChatGroupContentViewController : public ui::ViewController,
                                         public ui::OutlineViewDataSource,
                                         public ui::OutlineViewDelegate,
                                         public VMChatTestScrollViewUpdateSelected,
                                         public VMChatTestScrollViewLoadMore,
                                         public VMChatLoadingInfoViewCtrlDelegate,
                                         public VMChatFileItemViewDelegate,
                                         public VMChatGroupViewDelegate {
public:
    static constexpr int32_t kPageSize = 20;
    static constexpr double kRequestTimeout = 60;
    static constexpr double kCleanDataDelay = 600;
    static constexpr double kProgressStripHeight = 25;
    static constexpr double kFileRowHeight = 64;
    // The tab whose identifier is "1" holds the images.
    static constexpr long kImagesTab = 0;
    static constexpr long kFilesTab = 1;
    static constexpr const char* kImagesTabIdentifier = "1";
    // Rows come and go with the platform's fade.
    static constexpr uint32_t kRowAnimationFade = 1;

    // The pane of a chat session, its view loaded.
    static std::shared_ptr<VMChatGroupContentViewController> initWithSessionID(const std::string& sessionID);
    ~VMChatGroupContentViewController() override;

    const std::string& sessionID() const { return m_sessionID; }
    bool isVisable() const { return m_isVisable; }
    // YES reloads the shown tab's data when it was dropped; NO drops all data 600 s later.
    void setIsVisable(bool visible);
    bool isNotRoom() const { return m_isNotRoom; }
    void setIsNotRoom(bool notRoom) { m_isNotRoom = notRoom; }
    bool isOneToOneChat() const { return m_isOneToOneChat; }
    void setIsOneToOneChat(bool oneToOne) { m_isOneToOneChat = oneToOne; }
    bool isCleanData() const { return m_isCleanData; }
    void cleanAllData();
    void reloadCurrentTypeData();
    void startAnimationIfNeed();
    void stopAnimationIfNeed();
    // A server search's answer: the web ids of a page of either list.
    void onRequestBackWith(int32_t result, const std::string& requestID, const std::vector<std::string>& fileIDs,
                           int64_t timeStamp);
    void cleanUp();

    void showImages();
    void showFiles();
    void initFilesData();
    void initImagesData();
    void loadFileTimeout();
    void loadImageTimeout();
    void setFileLoadingStatus(uint64_t status);
    void setImageLoadingStatus(uint64_t status);
    void frameDidChange() override;
    void cellCliecked();

    // From the rows, the placeholders and the scroll views.
    void loadMoreFile() override;
    void updateSelectedView(VMChatTestScrollView& scrollView) override;
    void onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder) override;
    void deleteFileByFileID(const std::string& webFileID, bool isImage) override;
    void unsharedFile(const std::string& webFileID, bool isImage) override;

    // The outlines' data source and delegate.
    long numberOfChildrenOfItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    ui::OutlineItem child(ui::OutlineView& outline, long index, const ui::OutlineItem& item) override;
    bool isItemExpandable(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    ui::ViewRef viewForTableColumn(ui::OutlineView& outline, ui::TableColumn* column, const ui::OutlineItem& item) override;
    double heightOfRowByItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    bool shouldSelectItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    bool isGroupItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;

    // What the tests and the chat view read.
    const VMChatContentsList& filesList() const { return m_files; }
    const VMChatContentsList& imagesList() const { return m_images; }
    uint64_t fileLoadingStatus() const { return m_files.loadingStatus; }
    uint64_t imageLoadingStatus() const { return m_images.loadingStatus; }
    const std::shared_ptr<VMChatOnOffButton>& imagesButton() const { return m_imagesButton; }
    const std::shared_ptr<VMChatOnOffButton>& filesButton() const { return m_filesButton; }
    const std::shared_ptr<ui::TabView>& tabView() const { return m_tabView; }

protected:
    explicit VMChatGroupContentViewController(std::string sessionID) : m_sessionID(std::move(sessionID)) { }
    void loadView() override;

private:
    // Set-up (the pane's interface).
    void buildList(VMChatContentsList& list, const std::shared_ptr<ui::View>& page);
    void awakeFromNib();
    void setUpPlaceholder(VMChatContentsList& list);
    void setUpOutline(VMChatContentsList& list);
    void addObservers();

    // Paging.
    void initListData(VMChatContentsList& list);
    void useFirstLocalAnswer(VMChatContentsList& list, const std::vector<std::shared_ptr<VMChatFileItem>>& files);
    void useMoreLocalAnswer(VMChatContentsList& list, const std::vector<std::shared_ptr<VMChatFileItem>>& files);
    void startServerWait(VMChatContentsList& list, const std::optional<std::string>& requestID, uint64_t status);
    void applyReply(VMChatContentsList& list, int32_t result, const std::vector<std::string>& fileIDs);
    void listTimedOut(VMChatContentsList& list);
    void setLoadingStatus(VMChatContentsList& list, uint64_t status);
    void takeAnchor(VMChatContentsList& list, const std::vector<std::shared_ptr<VMChatFileItemInfo>>& items);
    void appendingItems(VMChatContentsList& list, const std::vector<std::shared_ptr<VMChatFileItemInfo>>& items);
    bool placeInTree(VMChatContentsList& list, const std::shared_ptr<VMChatFileItemInfo>& item);
    void updateTimedChatItem(VMChatContentsList& list);
    void updateTimedChatItemWithIsImageList(bool images, bool files);
    void checkNoContentViewVisible();
    void checkNoContentOf(VMChatContentsList& list);
    void showPlaceholder(VMChatContentsList& list, int64_t type);
    void reloadAndExpand(VMChatContentsList& list);

    // Items.
    std::shared_ptr<VMChatFileItemInfo> itemInfoFor(const std::shared_ptr<VMChatFileItem>& file) const;
    bool isValidFileItem(const std::shared_ptr<VMChatFileItem>& file) const;
    uint64_t locationType() const;
    bool isMuc() const { return m_isNotRoom && !m_isOneToOneChat; }
    bool waitsForServer() const { return m_isOneToOneChat || !m_isNotRoom; }

    // File events.
    void onFileDeleted(const base::Notification& note);
    void onFileDeletedByOther(const base::Notification& note);
    void onFileStatusUpdate(const base::Notification& note);
    void onNewFileSharedByOthers(const base::Notification& note);
    void onShareFileBack(const base::Notification& note);
    bool concernsThisSession(const VMChatFileItem& file, VMMessengerAdapter& messenger) const;
    void insertSharedFile(const std::shared_ptr<VMChatFileItemInfo>& item);
    void insertSharedImage(const std::shared_ptr<VMChatFileItemInfo>& item);
    void removeFromList(VMChatContentsList& list, const std::string& webFileID);
    void refreshImagesRow(VMChatContentsList& list, const ui::TreeNodeRef& row, bool noteHeight);
    void refreshFileRow(const std::shared_ptr<VMChatFileItem>& file, int64_t timeStamp);
    void refreshImageTile(const std::shared_ptr<VMChatFileItem>& file, int64_t timeStamp);

    VMChatContentsList& listOf(const ui::OutlineView& outline);
    VMChatContentsList& selectedList();

    std::string m_sessionID;
    std::shared_ptr<VMChatOnOffButton> m_imagesButton;
    std::shared_ptr<VMChatOnOffButton> m_filesButton;
    std::shared_ptr<ui::TabView> m_tabView;
    VMChatContentsList m_images { true };
    VMChatContentsList m_files { false };
    bool m_isNotRoom { false };
    bool m_isOneToOneChat { false };
    bool m_isVisable { false };
    bool m_isCleanData { true };
    bool m_hasLoading { false };
    base::Subscriptions m_cleanDataTimer;
    base::Subscriptions m_subscriptions;
};
