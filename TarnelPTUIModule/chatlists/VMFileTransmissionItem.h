#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "chatlists/VMChatAlertWindowControllerDelegate.h"
#include "chatlists/VMFileTransmissionViewDelegate.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/MenuItem.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/TextViewDelegate.h"
#include "ui/ViewController.h"

class VMChatFileItem;
class VMFileTransmissionItem;
class VMFileTransmissionView;
class VMIMImageButton;

// What a row of the file transfer window asks of the window's controller.
// Every call but delete and share is optional (the defaults do nothing).
class VMFileTransmissionItemDelegate {
public:
    virtual void fileTransmissionItemPerformCancel(VMFileTransmissionItem& /*item*/, bool /*needRemove*/) { }
    virtual void fileTransmissionItemPerformRetry(VMFileTransmissionItem& /*item*/) { }
    virtual void fileTransmissionItemPerformShow(VMFileTransmissionItem& /*item*/) { }
    virtual void fileTransmissionItemDelete(VMFileTransmissionItem& item) = 0;
    virtual void fileTransmissionItemIsStatusDidChanged(VMFileTransmissionItem& /*item*/) { }
    virtual void fileTransmissionItemPerformOpen(VMFileTransmissionItem& /*item*/) { }
    virtual void fileTransmissionItemRevealInFinder(VMFileTransmissionItem& /*item*/) { }
    virtual void fileTransmissionItemWillRename(VMFileTransmissionItem& /*item*/) { }
    virtual void fileTransmissionItemRequireShare(VMFileTransmissionItem& item) = 0;

protected:
    ~VMFileTransmissionItemDelegate() = default;
};

// One row of the file transfer window: the file's icon and name, the
// direction, and by its state a progress, completion or failure line with
// the buttons that fit (Cancel; Retry and Cancel; Share and a menu with
// open, show in Finder and delete). A row that reports no progress for 30 s
// while processing fails and cancels its upload.
class VMFileTransmissionItem : public ui::ViewController,
                               public ui::MenuItemValidation,
                               public ui::TextViewDelegate,
                               public ui::TextFieldDelegate,
                               public VMChatAlertWindowControllerDelegate,
                               public VMFileTransmissionViewDelegate {
public:
    static constexpr uint64_t kProcessing = 0;
    static constexpr uint64_t kComplete = 1;
    static constexpr uint64_t kFailed = 2;
    static constexpr uint64_t kDownload = 0;
    static constexpr uint64_t kUpload = 1;
    static constexpr double kProcessingTimeOut = 30;
    static constexpr double kWidth = 360;
    static constexpr double kHeight = 54;

    static std::shared_ptr<VMFileTransmissionItem> initWithReferencePath(const std::string& path);
    static std::vector<std::shared_ptr<VMFileTransmissionItem>> itemsWithReferencePath(
        const std::vector<std::string>& paths);
    ~VMFileTransmissionItem() override;

    // Not retained.
    void setDelegate(VMFileTransmissionItemDelegate* delegate) { m_delegate = delegate; }
    VMFileTransmissionItemDelegate* delegate() const { return m_delegate; }

    uint64_t status() const { return m_status; }
    void setStatus(uint64_t status);
    uint64_t transmissionType() const { return m_transmissionType; }
    void setTransmissionType(uint64_t type);
    const std::string& referencePath() const { return m_referencePath; }
    const std::string& identifier() const { return m_identifier; }
    void setIdentifier(const std::string& identifier) { m_identifier = identifier; }
    const std::shared_ptr<VMChatFileItem>& referenceFile() const { return m_referenceFile; }
    void setReferenceFile(const std::shared_ptr<VMChatFileItem>& file) { m_referenceFile = file; }
    // The file record's web file id; empty without a record.
    std::string webFileID() const;
    const std::vector<std::string>& shareDestinations() const { return m_shareDestinations; }
    void setShareDestinations(std::vector<std::string> destinations) { m_shareDestinations = std::move(destinations); }
    bool hidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    const std::string& particularlyFailedReason() const { return m_particularlyFailedReason; }
    void setParticularlyFailedReason(const std::string& reason) { m_particularlyFailedReason = reason; }
    const std::string& originName() const { return m_originName; }

    // Progress of the running transfer: the indicator's value, the rate the
    // caller measured and the bytes moved so far. Only while processing.
    void setRateIfNeeded(double progress, int32_t bitPerSecond, double uploadedSize);
    void updateUI();
    // The name shown: the last path component.
    std::string name() const;
    static std::string formattedSizeString(uint64_t bytes);
    // The size on disk of the file at the path; empty without a path.
    std::string fileTransmissionSizeDescription() const;

    // ---- Actions ----
    void performCancle();
    void performRetry();
    void performOpen();
    void performRevealInFinder();
    void performDelete();
    void performShow();
    void performShare();
    void performRename();
    void performMoreMenu();
    void onAlertConfirmed(const base::Object* sender) override;
    void renameCallbackWithDone(bool done);
    // Ends the editing of the name, showing the file's own name again.
    void resignEditingIfNeeded();
    // Asks the messaging layer to rename the file; NO when refused.
    bool fileTransmissionRenameTo(const std::string& newName);
    bool validateMenuItem(ui::MenuItem& item) override;

    // ---- Text delegates ----
    using ui::TextFieldDelegate::doCommandBySelector;
    using ui::TextViewDelegate::doCommandBySelector;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void controlTextDidEndEditing(ui::TextField& field, ui::TextMovement movement) override;
    bool clickedOnLink(ui::TextView& textView, const std::string& link, uint64_t charIndex) override;
    void renameTextFieldResignFirstResponder();

    // ---- Hover, from the row's view ----
    void fileTransmissionViewHoverOn() override;
    void fileTransmissionViewHoverOut() override;

    // ---- Parts, for the window and for tests ----
    const ui::TextFieldRef& txtFileName() const { return m_txtFileName; }
    const ui::ImageViewRef& viewTransmissionTypeIcon() const { return m_viewTransmissionTypeIcon; }
    const ui::ViewRef& viewInfo() const { return m_viewInfo; }
    const ui::ViewRef& viewControl() const { return m_viewControl; }
    const ui::ProgressIndicatorRef& viewInfoProcessIndicator() const { return m_viewInfoProcessIndicator; }
    const ui::TextFieldRef& viewInfoProcessDescription() const { return m_viewInfoProcessDescription; }
    const ui::TextViewRef& viewInfoCompleteDescription() const { return m_viewInfoCompleteDescription; }
    const ui::TextFieldRef& viewInfoFailedDescription() const { return m_viewInfoFailedDescription; }
    const ui::ButtonRef& btnCancle() const { return m_btnCancle; }
    const ui::ButtonRef& btnRetry() const { return m_btnRetry; }
    const ui::MenuRef& moreMenu() const { return m_moreMenu; }

protected:
    VMFileTransmissionItem() = default;
    void loadView() override;

private:
    void buildInfoGroups();
    void buildControlGroups();
    void buildMoreMenu();
    void localize();
    void armProcessingTimeOut();
    void processingTimeOut();
    void showDirection();
    void showProcessing();
    void showComplete();
    void showFailed();
    void resizeViewInfoFailedTofit();
    void putGroups(const ui::ViewRef& info, const ui::ViewRef& control);
    void endEditing();

    VMFileTransmissionItemDelegate* m_delegate { nullptr };
    uint64_t m_status { kProcessing };
    uint64_t m_transmissionType { kUpload };
    std::string m_referencePath;
    std::string m_identifier;
    std::shared_ptr<VMChatFileItem> m_referenceFile;
    std::vector<std::string> m_shareDestinations;
    bool m_hidden { false };
    std::string m_particularlyFailedReason;
    std::string m_originName;
    std::shared_ptr<base::Timer> m_timeOut;

    std::shared_ptr<VMFileTransmissionView> m_rowView;
    ui::ImageViewRef m_viewIcon;
    ui::ImageViewRef m_viewTransmissionTypeIcon;
    ui::TextFieldRef m_txtFileName;
    ui::ViewRef m_viewInfo;
    ui::ViewRef m_viewControl;
    ui::ViewRef m_viewInfoProcessing;
    ui::ViewRef m_viewInfoComplete;
    ui::ViewRef m_viewInfoFailed;
    ui::ViewRef m_viewControlProcessing;
    ui::ViewRef m_viewControlCompleteDownload;
    ui::ViewRef m_viewControlCompleteUpload;
    ui::ViewRef m_viewControlFailed;
    ui::ProgressIndicatorRef m_viewInfoProcessIndicator;
    ui::TextFieldRef m_viewInfoProcessDescription;
    ui::TextViewRef m_viewInfoCompleteDescription;
    ui::TextFieldRef m_viewInfoFailedDescription;
    std::shared_ptr<VMIMImageButton> m_shareButton;
    std::shared_ptr<VMIMImageButton> m_moreButton;
    ui::ButtonRef m_btnCancle;
    ui::ButtonRef m_btnRetry;
    ui::ButtonRef m_btnCancleOnFailed;
    ui::MenuRef m_moreMenu;
    ui::MenuItemRef m_menuItemOpenFile;
    ui::MenuItemRef m_menuItemShowInFinder;
    ui::MenuItemRef m_menuItemDelete;
    base::Subscriptions m_subscriptions;
};
