#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "base/Value.h"
#include "chatlists/VMChatFileItemViewDelegate.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatlists/VMChatTestScrollView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class VMChatFileItemInfo;
class VMChatMessageItemInfo;
class VMChatOnOffButton;
class VMChatSearchResultView;
namespace base {
class Notification;
}
namespace ui {
class TabView;
}

// The results of a chat search typed in a search box: the messages that hold
// the searched text and the files that match it, on a "Messages" and a
// "Contents" tab. It sends both searches to the messenger, waits at most 60
// seconds for each answer (then offers "Retry?"), lets a message hit open
// into the messages around it, and drops answers that are not for its
// current search, come while it is put away or after it was cleared.
class VMChatSearchResultViewCtrl : public ui::ViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public VMChatLoadingInfoViewCtrlDelegate,
                                   public VMChatFileItemViewDelegate,
                                   public VMChatTestScrollViewUpdateSelected {
public:
    using MessageItems = std::vector<std::shared_ptr<VMChatMessageItemInfo>>;
    using FileItems = std::vector<std::shared_ptr<VMChatFileItemInfo>>;

    static constexpr double kSearchTimeout = 60;
    static constexpr double kHoverDelay = 0.1;
    static constexpr double kMessageRowHeight = 74;
    static constexpr double kFileRowHeight = 64;
    static constexpr long kMessagesTab = 0;
    static constexpr long kFilesTab = 1;

    // A panel with its view loaded ("searchResultView").
    static std::shared_ptr<VMChatSearchResultViewCtrl> create();
    ~VMChatSearchResultViewCtrl() override;

    // Starts the searches of the request: {"info": the box's entries} and,
    // narrowed to one chat, "isP2P" and "sessionID".
    void startSearchWithSearchInfo(const base::Dictionary& info);
    bool isHide() const { return m_isHide; }
    void setIsHide(bool hide) { m_isHide = hide; }
    // Only files are searched (the box holds a token and no text).
    bool isFullMode() const { return m_isFullMode; }
    void setIsFullMode(bool fullMode);
    // Empties both lists; answers are dropped until the next search.
    void cleanData();
    void cleanUp();

    // The tab buttons.
    void showFoundMessages();
    void showFoundFiles();
    // Ask again (Retry, or the first time).
    void startMessageSearch();
    void startFileSearch();
    void searchTimeout();
    void updateUIAfterFinished();
    void updateButtonLocation();
    void frameChanged();
    void cellCliecked();
    // A message hit's row closes the conversation around the hit.
    void hideContext(const std::shared_ptr<VMChatMessageItemInfo>& item);

    void onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder) override;
    void deleteFileByFileID(const std::string& webFileID, bool isImage) override;
    void updateSelectedView(VMChatTestScrollView& scrollView) override;

    // The tables' data source and delegate.
    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    bool shouldSelectRow(ui::TableView& table, long row) override;

    const std::shared_ptr<ui::TabView>& searchTabView() const { return m_searchTabView; }
    const std::shared_ptr<VMChatOnOffButton>& messagesButton() const { return m_messagesButton; }
    const std::shared_ptr<VMChatOnOffButton>& contentsButton() const { return m_contentsButton; }
    const std::shared_ptr<ui::TableView>& messagesTableView() const { return m_messagesTableView; }
    const std::shared_ptr<ui::TableView>& filesTableView() const { return m_filesTableView; }
    const std::shared_ptr<VMChatLoadingInfoViewCtrl>& messageLoadingInfo() const { return m_messageLoadingInfo; }
    const std::shared_ptr<VMChatLoadingInfoViewCtrl>& searchFileLoadingInfo() const { return m_searchFileLoadingInfo; }
    const MessageItems& searchMessages() const { return m_searchMessages; }
    const FileItems& searchFiles() const { return m_searchFiles; }
    const std::optional<std::string>& searchMessagesRequestID() const { return m_searchMessagesRequestID; }
    const std::optional<std::string>& searchContentsRequestID() const { return m_searchContentsRequestID; }
    bool searchMessageFinished() const { return m_searchMessageFinished; }
    bool searchFileFinished() const { return m_searchFileFinished; }

protected:
    VMChatSearchResultViewCtrl() = default;
    void loadView() override;

private:
    // Set-up.
    std::shared_ptr<VMChatTestScrollView> buildTable(std::shared_ptr<ui::TableView>& table, const char* identifier);
    void awakeFromNib();
    std::shared_ptr<VMChatLoadingInfoViewCtrl> addLoadingView(const std::shared_ptr<ui::TableView>& table);
    void observeAnswers();
    std::shared_ptr<VMChatTestScrollView> scrollViewOf(const ui::TableView& table) const;

    // Searching.
    void armTimeout();
    void prepareMessageTab();
    void setButtonTitle(VMChatOnOffButton& button, const char* title, std::optional<size_t> count);
    void showLoading(VMChatLoadingInfoViewCtrl& placeholder, int64_t type);
    void setTabFrame(double heightLoss);
    void selectTab(long index);

    // Answers.
    void onMessagesSeachBack(const base::Notification& note);
    void onFilesSeachBack(const base::Notification& note);
    void onSyncMessagesBack(const base::Notification& note);
    bool takesAnswer(const base::Notification& note, const std::optional<std::string>& requestID) const;
    std::shared_ptr<VMChatFileItemInfo> fileHitItem(const base::Value& hit) const;
    void showContextOf(const std::shared_ptr<VMChatMessageItemInfo>& item, const base::Dictionary& answer);
    void refreshMessageRow(const std::shared_ptr<VMChatMessageItemInfo>& item);

    // Hover.
    void scheduleHover(const std::shared_ptr<VMChatTestScrollView>& scrollView);

    std::shared_ptr<ui::TabView> m_searchTabView;
    std::shared_ptr<VMChatOnOffButton> m_messagesButton;
    std::shared_ptr<VMChatOnOffButton> m_contentsButton;
    std::shared_ptr<ui::TableView> m_messagesTableView;
    std::shared_ptr<ui::TableView> m_filesTableView;
    std::shared_ptr<VMChatLoadingInfoViewCtrl> m_messageLoadingInfo;
    std::shared_ptr<VMChatLoadingInfoViewCtrl> m_searchFileLoadingInfo;
    MessageItems m_searchMessages;
    FileItems m_searchFiles;
    base::Array m_lastSearchInfo;
    // The scope the search was given, so that a retry asks the same.
    std::optional<bool> m_isP2P;
    std::optional<std::string> m_sessionID;
    std::optional<std::string> m_searchMessagesRequestID;
    std::optional<std::string> m_searchContentsRequestID;
    bool m_searchMessageFinished { false };
    bool m_searchFileFinished { false };
    bool m_isHide { false };
    bool m_isFullMode { false };
    bool m_notReceiveData { false };
    bool m_hasReload { false };
    base::Subscriptions m_timeout;
    base::Subscriptions m_messagesHover;
    base::Subscriptions m_filesHover;
    base::Subscriptions m_subscriptions;
};

// The view of the search results: white, with a line under the tab buttons
// (along the top edge while only files are searched); each new frame lets
// the panel place its buttons and re-measure opened hits.
class VMChatSearchResultView : public ui::View {
public:
    static std::shared_ptr<VMChatSearchResultView> create(const ui::Rect& frame);

    // Not retained.
    std::shared_ptr<VMChatSearchResultViewCtrl> controller() const { return m_controller.lock(); }
    void setController(const std::shared_ptr<VMChatSearchResultViewCtrl>& controller) { m_controller = controller; }

    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatSearchResultView(const ui::Rect& frame) : ui::View(frame) { }

private:
    std::weak_ptr<VMChatSearchResultViewCtrl> m_controller;
};
