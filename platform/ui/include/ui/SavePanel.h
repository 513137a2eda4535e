#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Panel.h"

namespace ui {

class SavePanel;

// What a file panel tells its delegate while the user chooses.
class SavePanelDelegate {
public:
    virtual ~SavePanelDelegate() = default;
    // False keeps the item from being chosen.
    virtual bool shouldEnableURL(SavePanel&, const std::filesystem::path&) { return true; }
    virtual void panelSelectionDidChange(SavePanel&) { }
    // The panel now shows another folder (the user went there, or the code
    // set it).
    virtual void didChangeToDirectoryURL(SavePanel&, const std::filesystem::path&) { }
};

// The panel in which the user names a file to save: a folder, a name, and
// the file types the file may have (the first allowed type's extension is
// added to a name that has none of them). OK answers 1 and sets the URL;
// Cancel answers 0. It runs modally or as a sheet, like an alert.
//
// What the user does in it is done through choose... and ok()/cancel(); in a
// test a script plays the user: it is called when the panel runs, may choose,
// and answers the button it presses. An OK that the panel cannot accept (no
// usable choice, the OK button disabled) is answered as Cancel and logged.
//
// Subclasses are made with new, then set up with setUpContent().
class SavePanel : public Panel {
public:
    using Script = std::function<ModalResponse(SavePanel&)>;
    using Completion = std::function<void(ModalResponse)>;

    static std::shared_ptr<SavePanel> savePanel();
    // Plays the user of every file panel that runs from now on; empty removes it.
    static void setScript(Script script);

    virtual const std::string& message() const { return m_message; }
    virtual void setMessage(std::string message) { m_message = std::move(message); }
    const std::string& prompt() const { return m_prompt; }
    void setPrompt(std::string prompt);
    const std::string& nameFieldStringValue() const { return m_name; }
    void setNameFieldStringValue(std::string name) { m_name = std::move(name); }
    // The folder the panel shows (the user's home folder until set).
    const std::filesystem::path& directoryURL() const { return m_directory; }
    // A folder other than the one shown is told to the delegate.
    void setDirectoryURL(std::filesystem::path directory);
    // Extensions without the dot ("png"); empty allows every type.
    const std::vector<std::string>& allowedFileTypes() const { return m_allowedFileTypes; }
    void setAllowedFileTypes(std::vector<std::string> types) { m_allowedFileTypes = std::move(types); }
    bool canCreateDirectories() const { return m_canCreateDirectories; }
    void setCanCreateDirectories(bool flag) { m_canCreateDirectories = flag; }
    bool isExtensionHidden() const { return m_extensionHidden; }
    void setExtensionHidden(bool flag) { m_extensionHidden = flag; }
    std::shared_ptr<SavePanelDelegate> panelDelegate() const { return m_panelDelegate.lock(); }
    void setPanelDelegate(const std::shared_ptr<SavePanelDelegate>& delegate) { m_panelDelegate = delegate; }

    // The panel's own buttons (a caller may disable OK while a choice is unfit).
    ButtonRef okButton() const { return m_okButton; }
    ButtonRef cancelButton() const { return m_cancelButton; }
    // With no one there to choose, nothing is saved.
    std::shared_ptr<Button> unattendedAnswerButton() const override { return m_cancelButton; }

    // The chosen file once OK was pressed; nullopt before and after Cancel.
    virtual std::optional<std::filesystem::path> URL() const;

    ModalResponse runModal();
    // Without a window the panel runs modally and then calls the completion.
    void beginSheetModalForWindow(const WindowRef& window, Completion completion);

    // The user's part: pressing the buttons ends the run with 1 or 0.
    void ok();
    void cancel();

protected:
    SavePanel();
    void setUpContent();
    bool isAllowedType(const std::filesystem::path& path) const;
    bool delegateEnables(const std::filesystem::path& path);
    // Takes the current choice as the answer; false when there is none to take.
    virtual bool acceptChoice();
    virtual void clearAnswer();

private:
    ModalResponse settle(ModalResponse response);
    std::optional<std::filesystem::path> savePath() const;

    std::string m_message;
    std::string m_prompt { "Save" };
    std::string m_name;
    std::filesystem::path m_directory;
    std::vector<std::string> m_allowedFileTypes;
    bool m_canCreateDirectories { true };
    bool m_extensionHidden { false };
    std::weak_ptr<SavePanelDelegate> m_panelDelegate;
    ButtonRef m_okButton;
    ButtonRef m_cancelButton;
    std::optional<std::filesystem::path> m_url;
};

} // namespace ui
