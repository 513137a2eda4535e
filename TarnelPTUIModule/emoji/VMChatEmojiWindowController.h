#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "chatlists/VMCollectionView.h"
#include "ui/Image.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

class VMChatEmojiToolbarView;
class VMChatViewController;
class VMCustomEmojiMgr;
class VMCutomEmojiDataSrcMgr;
class VMGiphyMgr;
class VMSysEmojiMgr;
class VMVelaEmojiDataSrcMgr;

namespace ui {
class OpenPanel;
class ProgressIndicator;
class ScrollView;
class SearchField;
class TabView;
} // namespace ui

// The one emoji picker of the process (the custom-emoji manager's): a
// borderless child window of the chat window in front of the user, pointing
// at the emoji button it was opened for. Its pages: the product's twenty
// emoji, the custom emoji (syncing, empty, grid), GIF search and the system
// emoji panel. Product and Unicode emoji go into the chat's input box through
// the chat window's addEmoji; custom emoji and GIFs are sent at once. It
// closes after a pick, a moment after the pointer left it, at a click
// elsewhere and on Escape. Its content view is a VMChatEmojiListView.
class VMChatEmojiWindowController : public ui::WindowController,
                                    public VMGridViewDelegate,
                                    public ui::TextFieldDelegate {
public:
    // The pages, in the page view's order.
    enum Page : long {
        kPageVelaEmoji = 0,
        kPageCustomSync = 1,
        kPageCustomEmpty = 2,
        kPageCustomGrid = 3,
        kPageGiphy = 4,
        kPageSysEmoji = 5,
    };
    // What updateCustomEmojiUI shows.
    static constexpr uint64_t kCustomUIEmpty = 1;
    static constexpr uint64_t kCustomUISync = 2;
    static constexpr uint64_t kCustomUIGrid = 3;
    static constexpr double kCloseDelay = 0.8;
    static constexpr double kSyncCheckDelay = 30;
    static constexpr double kCloseOnExitResetDelay = 3;
    // A custom emoji's picture may have 8 MB at most.
    static constexpr uint64_t kMaxCustomEmojiFileSize = 8 * 1024 * 1024;
    static constexpr const char* kEmojiFontName = "Apple Color Emoji";
    static constexpr double kWidth = 320;
    static constexpr double kHeight = 440;

    // Loads the picker's window at once; the chat window may be nil.
    static std::shared_ptr<VMChatEmojiWindowController> initWithchatWindowController(
        const std::shared_ptr<ui::WindowController>& chatWindow);
    ~VMChatEmojiWindowController() override;

    void loadWindow() override;
    void windowDidLoad() override;
    virtual void cleanUp();

    // ---- The chat it serves ----
    virtual void attached2ChatWindowController(const std::shared_ptr<ui::WindowController>& host);
    std::shared_ptr<ui::WindowController> chatWindowController() const { return m_chatWindowController.lock(); }
    // The pane of the current session of the chat window the picker is
    // attached to, or of its single-chat window; nil otherwise.
    virtual std::shared_ptr<VMChatViewController> chatViewController();
    // Picked emoji go to the in-place edit panel (they come back to the
    // pane's addEmoji with "isFromEdit").
    virtual void setIsFromEditView(bool fromEdit) { m_isFromEditView = fromEdit; }
    bool isFromEditView() const { return m_isFromEditView; }
    // The argument is not used: custom emoji follow whether the service is
    // reachable, GIFs also the messenger's GIF option.
    virtual void setIsCustomEmojiEnabled(bool enabled);
    bool isCustomEmojiEnabled() const { return m_isCustomEmojiEnabled; }

    // ---- Showing and closing ----
    // Leaves a previous parent, becomes a child above `parent`, comes to the
    // front and becomes key.
    virtual void showAsChildWindow(const ui::WindowRef& parent);
    // Detaches the picker and closes it with its own child windows.
    virtual void close();
    void closeEmojiWnd() { close(); }
    // Closes the picker 0.8 s later unless cancelled.
    virtual void schedule2CloseEmojiWnd();
    virtual void cancel2CloseEmojiWnd();
    void enteredView(ui::View* view);
    void exitedView(ui::View* view);
    bool isCanCloseEmojiWhenClickOutside() const { return m_isCanCloseEmojiWhenClickOutside; }
    bool isCanCloseEmojiWhenExitWnd() const { return m_isCanCloseEmojiWhenExitWnd; }

    // ---- Pages and toolbar ----
    // What the picker's toolbar reports: the tag of a page button (100 to
    // 102), of Delete Selected (105) or of an Edit menu item (200, 201).
    virtual void buttonClicked(long tag);
    bool isEditMode() const;
    // The toolbar entered or left its edit mode.
    virtual void customEmojiUIEditTypeChanged();
    // Whether the Edit menu offers "Delete emoji": whether there are custom emoji.
    virtual std::optional<bool> isNeedShowDeleteMenuItem();
    long selectedPage() const;
    std::shared_ptr<ui::TabView> tabView() const { return m_tabView; }
    std::shared_ptr<VMChatEmojiToolbarView> toolbar() const { return m_toolbar; }
    virtual std::shared_ptr<VMSysEmojiMgr> sysEmojiMgr() { return m_sysEmojiMgr; }
    std::shared_ptr<VMGiphyMgr> giphyMgr() const { return m_giphyMgr; }
    std::shared_ptr<VMCollectionView> velaEmojiGridView() const { return m_velaEmojiGridView; }
    std::shared_ptr<VMCollectionView> customEmojiGridView() const { return m_customEmojiGridView; }
    std::shared_ptr<VMCollectionView> giphyEmojiGridView() const { return m_giphyEmojiGridView; }

    // ---- Custom emoji ----
    void addEmojiBtnClicked();
    void resetExistWndCloseWndFlag();
    void updateCustomEmojiTabViews();
    void updateCustomEmojiUI(uint64_t type);
    // A new custom emoji was uploaded: the custom page scrolls to its end.
    virtual void customEmojiViewScrollBottom();
    // What the custom-emoji manager tells the custom page: how many custom
    // emoji there should be, how many are listed and how many downloads run
    // (after a download, or after one failed for good).
    virtual void updateSyncServerProgress(uint64_t expected, uint64_t completeNum, uint64_t reqNum);
    virtual void updateSyncServerProgressWhenDownloadFailed(uint64_t expected, uint64_t completeNum, uint64_t reqNum);
    void schedule2CheckSyncServerProcess();
    void checkSyncServerProcess();
    std::shared_ptr<ui::ProgressIndicator> syncProgressIndicator() const { return m_syncProgressIndicator; }
    bool isNeedShowSyncUI() const { return m_isNeedShowSyncUI; }
    void setIsNeedShowSyncUI(bool show);
    void setIsNeedReloadWhen2NormalMode(bool reload) { m_isNeedReloadWhen2NormalMode = reload; }
    // The custom page shows this list (its owner's, which makes the picker
    // before anyone can reach the owner).
    void attachCustomEmojiDataSrcMgr(const std::shared_ptr<VMCutomEmojiDataSrcMgr>& list);
    static std::shared_ptr<VMCustomEmojiMgr> customEmojiMgr();
    static std::shared_ptr<VMCutomEmojiDataSrcMgr> customEmojiDataSrcMgr();

    // ---- GIFs ----
    bool isGiphyNormalView();
    virtual void updateGiphyView(uint64_t state);
    void updateGiphyErrorLabel(uint64_t state);
    std::shared_ptr<ui::SearchField> giphySearchField() const { return m_giphySearchField; }
    std::shared_ptr<ui::TextField> giphyErrorTextField() const { return m_giphyErrorTextField; }
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void controlTextDidChange(ui::TextField& field) override;

    // ---- Picks ----
    void gridViewDidClickItemAtIndex(VMCollectionView& grid, uint64_t index, const std::string& itemString,
                                     const std::shared_ptr<VMEmojiItemData>& itemData, uint64_t section) override;
    void gridViewSelectedChanged(VMCollectionView& grid, uint64_t index, uint64_t section) override;
    void gridViewItemCountChanged(VMCollectionView& grid, uint64_t count, uint64_t section) override;
    // A system emoji (or a product picture's name) picked in the picker's
    // system page: it goes into the input box and the picker closes.
    virtual void clickedUnicodeEmojiItem(const std::string& emoji);
    static bool hasEmojiFont();

protected:
    VMChatEmojiWindowController() = default;

private:
    void buildPages();
    std::shared_ptr<VMCollectionView> makeGrid(const std::shared_ptr<ui::ScrollView>& scroll);
    void initSubViews();
    void initVelaEmojiGrid();
    void initCustomEmojiGrid();
    void initSysEmojiPage();
    void initGiphyPage();
    void addLocalMouseMonitor();
    bool closesOnEvent(const ui::Event& event);
    bool isPointerOnEmojiButton();
    bool hasVisibleChildWindow() const;
    void showPage(long page);
    void discardSelectedCustomEmoji();
    void showSyncProgress(uint64_t expected, uint64_t downloaded);
    std::string attachedSessionID();
    void sendToChatWindow(const base::Dictionary& emoji);
    base::Dictionary velaEmojiInsertion(const ui::ImageRef& image, const std::string& name, long index) const;
    void pickCustomEmoji(const std::shared_ptr<VMEmojiItemData>& itemData);
    void pickVelaEmoji(uint64_t index, const std::string& itemString);
    void onUploadPanelEnded(long response);
    void scheduleResetCloseOnExit();
    void performLater(const char* key, double delay, void (VMChatEmojiWindowController::*action)());
    void cancelLater(const char* key);

    std::weak_ptr<ui::WindowController> m_chatWindowController;
    std::shared_ptr<ui::TabView> m_tabView;
    std::shared_ptr<VMChatEmojiToolbarView> m_toolbar;
    std::shared_ptr<ui::ScrollView> m_velaEmojiScrollView;
    std::shared_ptr<ui::ScrollView> m_customEmojiScrollView;
    std::shared_ptr<ui::ScrollView> m_giphyScrollView;
    std::shared_ptr<VMVelaEmojiDataSrcMgr> m_velaEmojiDataSrcMgr;
    std::shared_ptr<VMCollectionView> m_velaEmojiGridView;
    std::shared_ptr<VMCollectionView> m_customEmojiGridView;
    std::shared_ptr<VMCollectionView> m_giphyEmojiGridView;
    std::shared_ptr<ui::SearchField> m_giphySearchField;
    std::shared_ptr<ui::TextField> m_giphyErrorTextField;
    std::shared_ptr<ui::TextField> m_syncEmojiTip;
    std::shared_ptr<ui::ProgressIndicator> m_syncProgressIndicator;
    std::shared_ptr<ui::OpenPanel> m_uploadPanel;
    bool m_isCustomEmojiEnabled { false };
    uint64_t m_localMouseEventMonitor { 0 };
    bool m_isNeedReloadWhen2NormalMode { false };
    bool m_isNeedShowSyncUI { false };
    bool m_isCanCloseEmojiWhenClickOutside { true };
    bool m_isCanCloseEmojiWhenExitWnd { true };
    bool m_isFromEditView { false };
    std::shared_ptr<VMSysEmojiMgr> m_sysEmojiMgr;
    std::shared_ptr<VMGiphyMgr> m_giphyMgr;
};
