#pragma once

#include <memory>
#include <string>

#include "base/FileCopyOperation.h"
#include "ui/Button.h"
#include "ui/PopUpButton.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class TranscodeWindowController;

// The save-folder window, offered after the last conversion: it shows where
// the recording folder is, lets the user pick another folder and copies the
// recording folder there with a progress bar. Every way out of it ends the
// program, revealing the result first when the launch asked for that.
class TranscodeFolderController : public ui::WindowController, public ui::WindowDelegate {
public:
    static constexpr const char* kSaveFileDefaultsKey = "vela_save_file";
    // The pop-up item that shows the destination, and the one that asks for another.
    static constexpr long kDestinationItemTag = 0;
    static constexpr long kChooseItemTag = 1;
    static constexpr double kCopyStatusInterval = 1.0;

    static std::shared_ptr<TranscodeFolderController> create();

    void windowDidLoad() override;
    void showWithOriginPath(const std::string& path);
    void onChangeRecordPath();
    void onSave();
    void onCancel();
    void onCheckButton();
    void updateUI();
    void setCopiedBytes(double bytes);
    void copyFileDidFinished();
    void windowWillClose(ui::Window& window) override;
    void cleanUp();
    // The copy's status: at most once per status interval and at its end.
    void copyStatusDidChange(const base::FileCopyOperation::Status* status);

    const std::string& originPath() const { return m_originPath; }
    void setOriginPath(std::string path) { m_originPath = std::move(path); }
    TranscodeWindowController* appMgr() const { return m_appMgr; }
    void setAppMgr(TranscodeWindowController* owner) { m_appMgr = owner; }
    // The title of the destination item.
    std::string destinationPath() const;

    ui::TextFieldRef titleTextField() const { return m_titleTextField; }
    ui::TextFieldRef saveTextField() const { return m_saveTextField; }
    ui::PopUpButtonRef menuButton() const { return m_menuButton; }
    ui::ButtonRef checkButton() const { return m_checkButton; }
    ui::ProgressIndicatorRef progressIndicator() const { return m_progressIndicator; }
    ui::ButtonRef cancelButton() const { return m_cancelButton; }
    ui::ButtonRef saveButton() const { return m_saveButton; }

protected:
    TranscodeFolderController() = default;
    void loadWindow() override;

private:
    void makeControls();
    void bindActions();
    void startCopy(const std::string& source, const std::string& destination);
    ui::MenuItemRef destinationItem() const;
    static std::string localized(const std::string& key, const std::string& table);
    static void terminateApplication();

    std::string m_originPath;
    TranscodeWindowController* m_appMgr { nullptr };
    std::shared_ptr<base::FileCopyOperation> m_copyOperation;

    ui::TextFieldRef m_titleTextField;
    ui::TextFieldRef m_saveTextField;
    ui::PopUpButtonRef m_menuButton;
    ui::ButtonRef m_checkButton;
    ui::ProgressIndicatorRef m_progressIndicator;
    ui::ButtonRef m_cancelButton;
    ui::ButtonRef m_saveButton;
};
