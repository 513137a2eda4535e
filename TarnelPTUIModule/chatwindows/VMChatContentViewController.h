/*
 * Declares the controller that runs two paged file lists and a search tab, together with the bar
 * view drawn above them. The controller is data source and delegate for the tables of both lists,
 * so a table callback first has to learn its list, which is what listOf is for. The paging,
 * loading-state and row helpers take the ContentsFileList they work on, so the same code serves
 * both lists; state that belongs to one list should go there and not into the controller. Pages
 * come either from local data or from a later server answer, with a time-out for the wait.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Subscriptions.h"
#include "chatlists/VMChatFileItemViewDelegate.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatlists/VMChatSearchMenuWindowController.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatwindows/VMChatTokenSearchField.h"
#include "chatwindows/contents/ContentsFileList.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

// The classes declared here are used in this header only through shared_ptr, so their names are
// enough; a source file that calls their members needs the full definitions.
// VMChatContentTopBackView is defined at the end of this header.
class VMChatContentTopBackView;
class VMChatFileItem;
class VMChatOnOffButton;
class VMChatSearchResultViewCtrl;
namespace base {
class Notification;
}
namespace ui {
class TabView;
}

// The chat window's all-files page ("##contents##"): "All Files" (every file
// the user can see) and "My Personal Files" (the user's own), loaded twenty
// at a time from the messenger, newest first, kept current by the
// messenger's file events, and a search box whose results show on a third
// tab. Out of sight for ten minutes, it drops its rows and reloads the
// selected list when shown again.
class VMChatContentViewController : public ui::ViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public VMChatLoadingInfoViewCtrlDelegate,
                                    public VMChatFileItemViewDelegate,
                                    public VMChatTestScrollViewUpdateSelected,
                                    public VMChatTestScrollViewLoadMore,
                                    public VMChatTokenSearchFieldDelegate,
                                    public VMChatSearchMenuDelegate {
public:
    static constexpr int32_t kPageSize = 20;
    static constexpr double kRequestTimeout = 60;
    // In seconds: 600 / 60 gives the ten minutes named in the class comment. The comment at
    // setIsVisable repeats the figure, so change them together.
    static constexpr double kCleanDataDelay = 600;
    static constexpr double kHoverDelay = 0.1;
    static constexpr double kMenuRelayoutDelay = 0.2;
    static constexpr double kFileRowHeight = 64;
    static constexpr double kSeparatorRowHeight = 38;
    // The tab numbers run from 0 to 2 without a gap and have the type that showTab takes and
    // selectedTab returns. m_lastIndex starts at 0, the value of kAllFilesTab, so renumbering the
    // tabs must keep that start in step.
    static constexpr long kAllFilesTab = 0;
    static constexpr long kMyFilesTab = 1;
    static constexpr long kSearchTab = 2;
    static constexpr uint32_t kRowAnimationFade = 1;

    // The page with its view loaded ("contentView").
    static std::shared_ptr<VMChatContentViewController> create();
    ~VMChatContentViewController() override;

    // The chat window; stored only, not retained.
    void setDelegate(const std::shared_ptr<base::Object>& delegate) { m_delegate = delegate; }
    bool isVisable() const { return m_isVisable; }
    // YES reloads the selected list when it was dropped; NO drops both lists 600 s later.
    void setIsVisable(bool visible);
    void initUI();
    void startAnimationIfNeed();
    void stopAnimationIfNeed();
    void cleanAllData();
    void reloadCurrentTypeData();
    // The messenger's answer to a server query of either list.
    void onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result,
                                          const std::vector<std::string>& fileIDs, int64_t timeStamp);
    void cleanUp();

    void allFilesButtonClicked();
    void myFilesButtonClicked();
    void initAllFilesData();
    void initMyFiles();
    void loadAllFileTimeout();
    void loadMyFileTimeout();
    void setAllFileLoadingStatus(uint64_t status);
    void setMyFileLoadingStatus(uint64_t status);
    void cellCliecked(ui::TableView& table);
    void topViewframeDidChange();
    void setFocus(bool focus);
    void startSearch() override;

    // From the rows, the state views and the scroll views.
    void loadMoreFile() override;
    void updateSelectedView(VMChatTestScrollView& scrollView) override;
    void onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder) override;
    void deleteFileByFileID(const std::string& webFileID, bool isImage) override;

    // The search box and its drop-down.
    void tokenFieldTextDidChange(VMChatTokenSearchField& field) override;
    void tokenFieldTextDidEndEditing(VMChatTokenSearchField& field) override;
    void tokenFieldBecomeFirstResponder(VMChatTokenSearchField& field) override;
    void tokenFieldDidCleanText(VMChatTokenSearchField& field) override;
    bool tokenField(VMChatTokenSearchField& field, std::string_view selector) override;
    void selectSearchInfo(const base::Dictionary& entry) override;

    // The tables' data source and delegate.
    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    bool shouldSelectRow(ui::TableView& table, long row) override;

    // This and myFiles hand out the live lists, not copies. A reference that is kept sees rows
    // come and go with each page and file event, and it must not outlive the controller.
    const ContentsFileList& allFiles() const { return m_allFiles; }
    const ContentsFileList& myFiles() const { return m_myFiles; }
    uint64_t allFileLoadingStatus() const { return m_allFiles.loadingStatus; }
    uint64_t myFileLoadingStatus() const { return m_myFiles.loadingStatus; }
    bool isCleanData() const { return m_isCleanData; }
    long lastIndex() const { return m_lastIndex; }
    const std::shared_ptr<VMChatOnOffButton>& allFilesButton() const { return m_allFilesButton; }
    const std::shared_ptr<VMChatOnOffButton>& myFilesButton() const { return m_myFilesButton; }
    const std::shared_ptr<ui::TabView>& tabView() const { return m_tabView; }
    const std::shared_ptr<VMChatContentTopBackView>& topBackView() const { return m_topBackView; }
    const std::shared_ptr<ui::View>& searchContentView() const { return m_searchContentView; }
    // Returned by value, unlike its neighbours: the class has no field of this type, so the box is
    // obtained at each call, and the returned pointer shares ownership of it.
    std::shared_ptr<VMChatTokenSearchField> tokenSearchField() const;
    const std::shared_ptr<VMChatSearchResultViewCtrl>& searchResultViewCtrl() const { return m_searchResultViewCtrl; }

protected:
    // Protected, so outside code cannot construct a page directly and goes through create, which
    // returns it with its view already loaded.
    VMChatContentViewController() = default;
    void loadView() override;

private:
    // Set-up.
    void buildTopBar(const std::shared_ptr<ui::View>& root);
    void buildList(ContentsFileList& list, const std::shared_ptr<ui::View>& page);
    void awakeFromNib();
    void addSearchBox();
    void setUpList(ContentsFileList& list);
    void addObservers();
    void placeLoadingView(ContentsFileList& list);

    // Paging.
    void initList(ContentsFileList& list);
    // The optional result keeps "no page" apart from a page with no files, so test it for a value
    // before looking at its size. webSearch and requestID are further results, written through the
    // pointers. The request ID is itself optional, and waitForServer accepts it in that form.
    std::optional<std::vector<std::shared_ptr<VMChatFileItem>>> queryPage(ContentsFileList& list, bool* webSearch,
                                                                        std::optional<std::string>* requestID);
    void useFirstLocalPage(ContentsFileList& list, const std::vector<std::shared_ptr<VMChatFileItem>>& files);
    void waitForServer(ContentsFileList& list, const std::optional<std::string>& requestID, uint64_t status);
    // No request ID is passed here, so the caller must already have matched the answer to its
    // list.
    void applyServerAnswer(ContentsFileList& list, int32_t result, const std::vector<std::string>& fileIDs);
    void listTimedOut(ContentsFileList& list);
    void setLoadingStatus(ContentsFileList& list, uint64_t status);
    void appendFilesWithArray(const ContentsFileList::Rows& rows, ContentsFileList& list);
    bool addFileItem(const std::shared_ptr<VMChatFileItem>& file, ContentsFileList& list);
    void updateFileItem(const std::string& webFileID);
    void updateTimedChatItem(ContentsFileList& list);
    void checkNoContentViewVisible();
    void showLoadingView(ContentsFileList& list, int64_t type);
    void hideLoadingView(ContentsFileList& list);
    bool showsError(const ContentsFileList& list) const;
    void sortList(ContentsFileList& list);
    std::shared_ptr<VMChatFileItemInfo> rowFor(const std::shared_ptr<VMChatFileItem>& file) const;
    bool isValidFileItem(const std::shared_ptr<VMChatFileItem>& file) const;

    // File events.
    void onFileDeleted(const base::Notification& note);
    void onFileDeletedByOthers(const base::Notification& note);
    void onFileStatusUpdate(const base::Notification& note);
    void onNewFileSharedByOthers(const base::Notification& note);
    void onNewPersonalFile(const base::Notification& note);
    // Takes no list because one file can stand in both: All Files holds every file the user can
    // see, the user's own included. A removal therefore has to reach both lists, while
    // removeFileRow deals with one list per call.
    void deleteFileByID(const std::string& webFileID);
    bool removeFileRow(ContentsFileList& list, const std::string& webFileID);

    // Search.
    void showTab(long index);
    void leaveSearch();
    bool searchResultsShown() const;
    void offerSearchMenu(VMChatTokenSearchField& field);

    // Returns a reference, so it has no way to report a table that belongs to neither list; pass
    // only the tables of the two lists.
    ContentsFileList& listOf(const ui::TableView& table);
    // Also a reference, although the selected tab can be kSearchTab, which has no
    // ContentsFileList. Code that must not touch a list during a search has to ask
    // searchResultsShown or selectedTab first.
    ContentsFileList& shownList();
    long selectedTab() const;

    std::shared_ptr<VMChatOnOffButton> m_allFilesButton;
    std::shared_ptr<VMChatOnOffButton> m_myFilesButton;
    std::shared_ptr<ui::TabView> m_tabView;
    std::shared_ptr<ui::View> m_searchContentView;
    std::shared_ptr<VMChatContentTopBackView> m_topBackView;
    std::shared_ptr<ui::ViewController> m_tokenSearchViewController;
    std::shared_ptr<VMChatSearchResultViewCtrl> m_searchResultViewCtrl;
    // The initial value is what tells the two lists apart from the start: false for all files,
    // true for the user's own.
    ContentsFileList m_allFiles { false };
    ContentsFileList m_myFiles { true };
    // Starts true because a new page has no rows, the same state as a page whose rows were
    // dropped.
    bool m_isCleanData { true };
    bool m_isVisable { false };
    bool m_isAwaked { false };
    long m_lastIndex { 0 };
    // Weak, so the page does not keep its window alive. Lock it for each use and expect null once
    // the window is gone.
    std::weak_ptr<base::Object> m_delegate;
    // The five Subscriptions members stand after the lists and views on purpose of lifetime: C++
    // destroys members in reverse order, so these go first, while the rows and views still exist.
    // Add new views or lists above them.
    base::Subscriptions m_cleanDataTimer;
    base::Subscriptions m_menuRelayout;
    base::Subscriptions m_allFilesHover;
    base::Subscriptions m_myFilesHover;
    base::Subscriptions m_subscriptions;
};

// The top bar of the all-files page: grey with a line under its 40-point
// strip of buttons and search box; white while the user searches.
class VMChatContentTopBackView : public ui::View {
public:
    static constexpr double kStripHeight = 40;

    static std::shared_ptr<VMChatContentTopBackView> create(const ui::Rect& frame);

    bool isSearching() const { return m_isSearching; }
    // Only stores the flag and asks for no redraw, so the caller must have the view drawn again
    // before the bar changes colour.
    void setIsSearching(bool searching) { m_isSearching = searching; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatContentTopBackView(const ui::Rect& frame) : ui::View(frame) { }

private:
    bool m_isSearching { false };
};
