#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "chatlists/VMFileTransmissionStackView.h"
#include "chatlists/VMFileUploadItem.h"
#include "emoji/VMShareTokenFieldController.h"
#include "ui/Button.h"
#include "ui/OpenPanel.h"
#include "ui/SavePanel.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class VMFileUploadWindowController;
class VPFriend;

// Who performs the upload the window hands over.
class VMFileUploadWindowControllerDelegate {
public:
    // Reads allowedPaths, needShare and destinations.
    virtual void fileUploadWindowControllerPerformUpload(VMFileUploadWindowController& controller) = 0;

protected:
    ~VMFileUploadWindowControllerDelegate() = default;
};

// The open panel of the upload window: its OK button can be switched off
// while the choice does not fit.
class VMChatOpenPanel : public ui::OpenPanel {
public:
    static std::shared_ptr<VMChatOpenPanel> create();
    void enableOKButton(bool enable);

protected:
    VMChatOpenPanel() = default;
};

// "Upload Files to My Personal Folder": the user picks up to five files,
// sees one row per file, may rename or drop them, may share them into one
// chat, and presses Upload; the window checks the choice and hands it to its
// delegate. One serves the process.
//
// A rename works on a private staged copy of the file (a link where the file
// system allows one), never on the user's own file: the rows' paths, and so
// allowedPaths, then name the staged copy.
class VMFileUploadWindowController : public ui::WindowController,
                                     public VMFileUploadItemDelegate,
                                     public VMShareTokenFieldControllerDelegate,
                                     public ui::SavePanelDelegate {
public:
    static constexpr size_t kMaxFiles = 5;
    static constexpr size_t kMaxPanelItems = 20;
    static constexpr double kWidth = VMFileUploadItem::kWidth;

    enum Status : uint64_t { kIdle = 0, kChoosing = 2, kChosen = 3 };

    static VMFileUploadWindowController* defaultUploadWindowController();
    ~VMFileUploadWindowController() override;

    // Not retained.
    void setDelegate(VMFileUploadWindowControllerDelegate* delegate) { m_delegate = delegate; }
    uint64_t status() const { return m_status; }
    bool disable() const { return m_disable; }
    void setDisable(bool disable);

    void beginUploadSession();
    void beginUploadSessionWithFiles(const std::vector<std::filesystem::path>& files);
    void performUploadFile();
    void confirmUploadFiles(const std::vector<std::filesystem::path>& files);
    void performChangeShareStatus() { updateUI(); }
    void performUpload();
    void updateUI();
    void validateUploadButton();
    void resizeWindow();
    void refreshTitle();

    bool exceed();
    bool needShare() const;
    std::vector<std::string> allowedPaths() const;
    std::vector<std::shared_ptr<VPFriend>> destinations() const;

    // Rows.
    void itemNeedRemove(VMFileUploadItem& item) override;
    bool item(VMFileUploadItem& item, const std::string& shouldRenameTo) override;
    bool itemDidRenamedTo(VMFileUploadItem&, const std::string&) { return true; }
    // Destination field.
    void shareTokenFieldControllerSelectionDidChanged(VMShareTokenFieldController& controller) override;
    // Open panel.
    bool shouldEnableURL(ui::SavePanel& panel, const std::filesystem::path& url) override;
    void panelSelectionDidChange(ui::SavePanel& panel) override;

    const std::vector<std::shared_ptr<VMFileUploadItem>>& items() const { return m_items; }
    const std::shared_ptr<VMFileTransmissionStackView>& stackView() const { return m_stackView; }
    const std::shared_ptr<VMFileTransmissionStackView>& viewItems() const { return m_viewItems; }
    const ui::ViewRef& viewOperations() const { return m_viewOperations; }
    const ui::ViewRef& viewShareOption() const { return m_viewShareOption; }
    const ui::ViewRef& viewShareDescription() const { return m_viewShareDescription; }
    const ui::ViewRef& viewFileNamberExceed() const { return m_viewFileNamberExceed; }
    const ui::ViewRef& viewPlaceholder() const { return m_viewPlaceholder; }
    const ui::ButtonRef& btnShareAfterUpload() const { return m_btnShareAfterUpload; }
    const ui::ButtonRef& btnUpload() const { return m_btnUpload; }
    const ui::TextFieldRef& txtFileNamberExceedLabel() const { return m_txtFileNamberExceedLabel; }
    const ui::TextFieldRef& txtShareLabel() const { return m_txtShareLabel; }
    const std::shared_ptr<VMShareTokenFieldController>& tokenShareVC() const { return m_tokenShareVC; }
    // The panel while files are chosen.
    const std::shared_ptr<VMChatOpenPanel>& panel() const { return m_panel; }

protected:
    VMFileUploadWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void makeSections();
    void makeShareSections();
    void localizeTexts();
    void showWithFiles(const std::vector<std::filesystem::path>& files);
    void relayoutItems();
    ui::WindowRef chatWindow() const;
    std::filesystem::path stagedPath(const std::filesystem::path& original, const std::string& name);

    VMFileUploadWindowControllerDelegate* m_delegate { nullptr };
    uint64_t m_status { kIdle };
    bool m_disable { false };
    std::vector<std::shared_ptr<VMFileUploadItem>> m_items;
    std::shared_ptr<VMFileTransmissionStackView> m_stackView;
    std::shared_ptr<VMFileTransmissionStackView> m_viewItems;
    ui::ViewRef m_viewOperations;
    ui::ViewRef m_viewShareOption;
    ui::ViewRef m_viewShareDescription;
    ui::ViewRef m_viewFileNamberExceed;
    ui::ViewRef m_viewPlaceholder;
    ui::ViewRef m_viewToken;
    ui::ViewRef m_viewChoose;
    ui::ButtonRef m_btnChoose;
    ui::TextFieldRef m_txtChooseLabel;
    ui::TextFieldRef m_txtFileNamberExceedLabel;
    ui::TextFieldRef m_txtShareLabel;
    ui::ButtonRef m_btnShareAfterUpload;
    ui::ButtonRef m_btnUpload;
    std::shared_ptr<VMShareTokenFieldController> m_tokenShareVC;
    std::shared_ptr<VMChatOpenPanel> m_panel;
    // The private folder of the staged copies, made on the first rename.
    std::filesystem::path m_stagingFolder;
    base::Subscriptions m_subscriptions;
};
