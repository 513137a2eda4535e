#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/OperationQueue.h"
#include "base/Subscriptions.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMSegmentedControl;
class VMShareSelectWindow;
class VPShareSelectCollectionView;
class VPShareSelectWindowModel;

// The share-select window: the user picks a screen, the whiteboard, an
// iPhone/iPad, a window of another application (first tab) or a portion of
// the screen, the computer's sound alone or a camera (second tab), sets the
// sound and full-screen video options and starts the share. Reduced to
// screens or to windows with a "Confirm" button, it answers a remote-support
// request for the desktop or an application. The sharing hub makes it on
// first use and keeps it for the meeting. The window is built in code and
// shows before any window picture is taken: each window's thumbnail is taken
// afterwards by its own operation on the main queue.
class VPShareSelectWindowController : public ui::WindowController,
                                      public ui::WindowDelegate,
                                      public ui::CollectionViewDataSource {
public:
    using ModelRef = std::shared_ptr<VPShareSelectWindowModel>;
    // The shared one-second timer's tag of the wait for the sound device, and its ticks.
    static constexpr uint64_t kAudioDeviceTimerTag = 16;
    static constexpr uint64_t kAudioDeviceTimerRepeats = 15;
    // Item size of the grid.
    static constexpr double kItemWidth = 240;
    static constexpr double kItemHeight = 160;

    static std::shared_ptr<VPShareSelectWindowController> create();
    ~VPShareSelectWindowController() override;

    // ---- Entry points ----
    // kind 0: an ordinary selection; 1: a remote-support request for a
    // desktop (screens only); 2: for an application (windows only).
    virtual void showSelections(int kind);
    // Remote support: one screen is shared at once, else the window shows.
    virtual void prepareShowSelectionsWithType(int kind);
    virtual void hideSelections();
    // Starts the selected share after the checks of who may share what.
    virtual void prepareScreenShare();
    virtual void startScreenShare();
    std::shared_ptr<VPShareSelectCollectionView> shareSelectionView() const { return m_collectionView; }
    virtual void updateShareButton();
    void updateCheckBoxForSelect();
    // Closes the mirroring receiver's download window, then the window.
    void close();
    virtual bool isWindowVisible() const;
    virtual void cleanUp();

    // ---- Actions ----
    void onScreenShare();
    void onAudioShareCheckBoxClicked() { }
    void onVideoShareCheckBoxClicked();
    void selectTypeButtonClick();
    void onStandardCloseButtonClicked();

    // ---- Window and grid ----
    void loadWindow() override;
    void windowDidLoad() override;
    void windowWillClose(ui::Window& window) override;
    bool windowShouldClose(ui::Window& window) override;
    long collectionViewNumberOfItemsInSection(ui::CollectionView& view, long section) override;
    ui::CollectionViewItemRef collectionViewItemForRepresentedObjectAtIndexPath(ui::CollectionView& view,
                                                                                const ui::IndexPath& path) override;
    // Items are made by the data source (newer systems) rather than copied
    // from the grid's prototype for its content.
    bool isDataSourceMode() const { return m_dataSourceMode; }

    // ---- Queries ----
    bool isSharingObject(const ModelRef& model) const;
    // -1 when nothing listed is being shared.
    long getCurrentShareItemIndex() const;
    bool canShareAdvancedType() const;
    bool canStartShare() const;
    bool checkCanSendShare() const;

    // ---- State ----
    const std::vector<ModelRef>& models() const { return m_models; }
    int supportCenterShareType() const { return m_supportCenterShareType; }
    bool shareAdvacedType() const { return m_shareAdvacedType; }
    // Thumbnail operations queued and neither run nor cancelled.
    size_t pendingCaptureCount() const;
    std::shared_ptr<VMShareSelectWindow> shareSelectWindow() const;
    const ui::ButtonRef& screenShareButton() const { return m_screenShareButton; }
    const ui::ButtonRef& audioShareCheckBox() const { return m_audioShareCheckBox; }
    const ui::ButtonRef& videoShareCheckBox() const { return m_videoShareCheckBox; }
    const ui::ViewRef& checkBoxContainer() const { return m_checkBoxContainer; }
    const ui::TextFieldRef& disableVideoShareTextField() const { return m_disableVideoShareTextField; }
    // The window's title drawn across its top (the window has no title bar).
    const ui::TextFieldRef& titleLabel() const { return m_titleLabel; }
    const std::shared_ptr<VMSegmentedControl>& selectTypeButton() const { return m_selectTypeButton; }

protected:
    // Nothing is made here: create() runs init.
    VPShareSelectWindowController() = default;

private:
    // ---- Set-up (VPShareSelectWindowControllerSetUp.cpp) ----
    void buildContent(VMShareSelectWindow& window);
    void setUpWindow(VMShareSelectWindow& window);
    void setUpTabControl();
    void setUpTexts();
    void setUpGrid();
    void addSelectionObservers();
    void removeSelectionObservers();
    void detachControls();
    // ---- Showing ----
    void reloadGrid();
    void updateUI();
    void updateCheckBox();
    void updateTitle();
    void updateOKButtonTitle();
    void selectCurrentOrFirst();
    void selectionChanged();
    // ---- The list and thumbnails (VPShareSelectWindowControllerList.cpp) ----
    void updateSelectModels(int kind);
    void asyncCaptureImage();
    void cancelCaptures();
    void captureThumbnail(const ModelRef& model);
    void modelImageChanged(const ModelRef& model);
    // ---- Starting (VPShareSelectWindowControllerStart.cpp) ----
    ModelRef selectedModel() const;
    bool isScreenOrWindowGone(const VPShareSelectWindowModel& model) const;
    void startSelected(const VPShareSelectWindowModel& model);
    void startShareOptions();
    void startAudioShareWithComputerOnly(bool computerOnly);
    void resetAudioVideoShare(bool computerOnly);
    bool isMultiShare() const;

    std::shared_ptr<VPShareSelectCollectionView> m_collectionView;
    std::vector<ModelRef> m_models;
    ui::ButtonRef m_screenShareButton;
    ui::ButtonRef m_audioShareCheckBox;
    ui::ButtonRef m_videoShareCheckBox;
    ui::ViewRef m_checkBoxContainer;
    ui::TextFieldRef m_disableVideoShareTextField;
    ui::TextFieldRef m_titleLabel;
    int m_supportCenterShareType { 0 };
    std::vector<base::BlockOperationRef> m_captureBlockArray;
    bool m_shareAdvacedType { false };
    std::shared_ptr<VMSegmentedControl> m_selectTypeButton;
    bool m_hasAddObserver { false };
    bool m_dataSourceMode { true };
    base::Subscriptions m_subscriptions;
};
