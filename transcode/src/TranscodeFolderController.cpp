/*
 * Asks where a converted recording is to be kept and copies it there. showWithOriginPath records
 * the source and also makes it the title of the destination menu item; that title is where the
 * chosen destination lives, rewritten by the open panel and read by Save. Save finishes at once if
 * nothing was changed, or else starts an asynchronous copy on the main run loop, whose status
 * reports move the progress bar and detect the end. Saving, cancelling, closing the window and a
 * copy that cannot start each end in terminating the application.
 */
#include "transcode/TranscodeFolderController.h"

#include <filesystem>

#include "base/CodeBundle.h"
#include "base/RunLoop.h"
#include "base/UserDefaults.h"
#include "transcode/TranscodeLog.h"
#include "transcode/TranscodeWindowController.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/OpenPanel.h"
#include "ui/UserPresence.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace {

constexpr const char* kInfoTable = "InfoPlist";
constexpr const char* kChooserTable = "Localizable";

void reveal(const std::string& path)
{
    if (auto* workspace = ui::Workspace::sharedWorkspace())
        workspace->openFile(path);
}

} // namespace

std::shared_ptr<TranscodeFolderController> TranscodeFolderController::create()
{
    auto controller = std::shared_ptr<TranscodeFolderController>(new TranscodeFolderController());
    if (auto w = controller->window())
        w->center();
    return controller;
}

std::string TranscodeFolderController::localized(const std::string& key, const std::string& table)
{
    return base::CodeBundle::localizedString(base::CodeBundle::mainBundlePath(), key, {}, table);
}

void TranscodeFolderController::terminateApplication()
{
    if (auto* app = ui::Application::sharedApplication())
        app->terminate();
}

// ---- The window ----

void TranscodeFolderController::loadWindow()
{
    auto w = ui::Window::create(ui::Rect(0, 0, 480, 170), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    w->setReleasedWhenClosed(false);
    // The controls must exist before they are added to the content view, and before bindActions,
    // which uses them without a null check.
    makeControls();
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_titleTextField, m_saveTextField, m_menuButton, m_checkButton,
                                                              m_progressIndicator, m_cancelButton, m_saveButton })
        w->contentView()->addSubview(view);
    setWindow(w);
    w->setDelegate(self<TranscodeFolderController>());
    bindActions();
}

void TranscodeFolderController::makeControls()
{
    m_titleTextField = ui::TextField::labelWithString("Your recording has been converted.");
    m_titleTextField->setFrame(ui::Rect(20, 135, 440, 20));
    m_saveTextField = ui::TextField::labelWithString({});
    m_saveTextField->setFrame(ui::Rect(20, 100, 150, 20));
    m_menuButton = ui::PopUpButton::create(ui::Rect(175, 96, 285, 26));
    auto destination = ui::MenuItem::create();
    // Found again by its tag, because its title changes with the chosen path.
    destination->setTag(kDestinationItemTag);
    m_menuButton->menu()->addItem(destination);
    m_menuButton->menu()->addItem(ui::MenuItem::separatorItem());
    auto choose = ui::MenuItem::create("Other...");
    choose->setTag(kChooseItemTag);
    m_menuButton->menu()->addItem(choose);
    m_checkButton = ui::Button::checkboxWithTitle("Always save my recordings here");
    m_checkButton->setFrame(ui::Rect(20, 65, 440, 20));
    m_progressIndicator = ui::ProgressIndicator::create(ui::Rect(20, 45, 440, 12));
    // Stays hidden until startCopy, as a save to the unchanged place copies nothing.
    m_progressIndicator->setHidden(true);
    m_cancelButton = ui::Button::buttonWithTitle({});
    m_cancelButton->setFrame(ui::Rect(280, 10, 90, 28));
    m_saveButton = ui::Button::buttonWithTitle({});
    m_saveButton->setFrame(ui::Rect(370, 10, 90, 28));
    // Return saves: the destination shown is already a good answer.
    m_saveButton->setKeyEquivalent("\r");
}

void TranscodeFolderController::bindActions()
{
    auto me = self<TranscodeFolderController>();
    ui::bindAction(m_menuButton->menu()->itemWithTag(kChooseItemTag), me, &TranscodeFolderController::onChangeRecordPath,
                   "onChangeRecordPath:");
    ui::bindAction(m_checkButton, me, &TranscodeFolderController::onCheckButton, "onCheckButton:");
    ui::bindAction(m_cancelButton, me, &TranscodeFolderController::onCancel, "onCancel:");
    ui::bindAction(m_saveButton, me, &TranscodeFolderController::onSave, "onSave:");
}

void TranscodeFolderController::windowDidLoad()
{
    m_menuButton->selectItemWithTag(kDestinationItemTag);
    m_saveTextField->setStringValue(localized("Save my recordings at:", kInfoTable));
    m_cancelButton->setTitle(localized("Cancel", kInfoTable));
    m_saveButton->setTitle(localized("Save", kInfoTable));
    window()->setTitle(localized("Save", kInfoTable));
}

ui::MenuItemRef TranscodeFolderController::destinationItem() const
{
    // Null until makeControls has run, which lets destinationPath answer with an empty string
    // instead of failing.
    return m_menuButton ? m_menuButton->menu()->itemWithTag(kDestinationItemTag) : nullptr;
}

std::string TranscodeFolderController::destinationPath() const
{
    auto item = destinationItem();
    return item ? item->title() : std::string();
}

void TranscodeFolderController::showWithOriginPath(const std::string& path)
{
    if (path.empty())
        return;
    transcodeLog("[TranscodeFolderController showWithOriginPath], path:" + path);
    // Set before the title, so source and destination start out equal; onSave relies on this to
    // recognise an untouched choice.
    m_originPath = path;
    auto item = destinationItem();
    if (!item)
        return;
    item->setTitle(path);
    updateUI();
    if (auto w = window()) {
        w->makeKeyAndOrderFront();
        // With no one there to choose, Save keeps the recording where it is
        // and the program ends, instead of waiting for ever.
        ui::UserPresence::answerWhenUnattended(w);
    }
}

// ---- Choosing the destination ----

void TranscodeFolderController::onChangeRecordPath()
{
    // Picking the chooser item would leave it selected in the pop-up. Going back to the
    // destination item keeps the path on show, also when the panel is cancelled.
    m_menuButton->selectItemWithTag(kDestinationItemTag);
    auto panel = ui::OpenPanel::openPanel();
    panel->setAllowsMultipleSelection(false);
    panel->setCanChooseFiles(false);
    panel->setCanChooseDirectories(true);
    panel->setCanCreateDirectories(true);
    panel->setResolvesAliases(true);
    panel->setTitle(localized("Choose a new location", kChooserTable));
    panel->setPrompt(localized("Choose", kChooserTable));
    // The sheet may be answered after the controller is gone, so the handler holds it weakly. The
    // panel is captured by value to stay available until the answer.
    std::weak_ptr<TranscodeFolderController> weak = self<TranscodeFolderController>();
    panel->beginSheetModalForWindow(window(), [weak, panel](ui::ModalResponse result) {
        panel->orderOut();
        auto controller = weak.lock();
        auto chosen = panel->URL();
        // Only the title changes here; the recording itself is not touched until Save. A cancelled
        // panel leaves the earlier destination standing.
        if (controller && result == ui::ModalResponseCode::OK && chosen)
            if (auto item = controller->destinationItem())
                item->setTitle(chosen->string());
    });
}

void TranscodeFolderController::onCheckButton()
{
    // Stored as soon as the box is clicked and not on Save, so Cancel does not take it back.
    if (auto* defaults = base::UserDefaults::standardUserDefaults())
        defaults->setBool(m_checkButton->state() == ui::ControlState::On, kSaveFileDefaultsKey);
}

void TranscodeFolderController::updateUI()
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    // A key that was never stored counts as off, as do missing defaults.
    bool on = defaults && !defaults->objectForKey(kSaveFileDefaultsKey).isNull() && defaults->boolForKey(kSaveFileDefaultsKey);
    m_checkButton->setState(on ? ui::ControlState::On : ui::ControlState::Off);
}

// ---- Saving ----

void TranscodeFolderController::onSave()
{
    std::string destination = destinationPath();
    std::string source = m_originPath;
    // Equal paths mean the recording is already where it should be: the finish is reached without
    // a copy and without checking that the source exists.
    if (destination == source) {
        copyFileDidFinished();
        return;
    }
    transcodeLog("[TranscodeFolderController onSave], mp4 file path:" + source);
    std::error_code error;
    // The overload with an error code returns false instead of throwing, so a path that cannot be
    // examined ends here as a missing one does.
    if (source.empty() || !std::filesystem::exists(source, error)) {
        transcodeLog("[TranscodeFolderController onSave], file is not exist");
        terminateApplication();
        return;
    }
    auto attributes = std::filesystem::status(source, error);
    if (error || attributes.type() == std::filesystem::file_type::unknown) {
        transcodeLog("[TranscodeFolderController onSave], get file attribute failed, error:" + error.message());
        terminateApplication();
        return;
    }
    startCopy(source, destination);
}

void TranscodeFolderController::startCopy(const std::string& source, const std::string& destination)
{
    // The bar counts in bytes, the unit that setCopiedBytes gives it, so no percentage is worked
    // out: 3000 bytes of a 12000-byte recording fill a quarter of it.
    m_progressIndicator->setMaxValue(static_cast<double>(base::FileCopyOperation::contentSize(source)));
    m_progressIndicator->setDoubleValue(0);
    m_progressIndicator->setHidden(false);
    auto operation = base::FileCopyOperation::create();
    // Put on the run loop before the copy begins, so that its status reports have a loop to arrive
    // on. A status of zero is success; any other value ends the program.
    if (long status = operation->scheduleWithRunLoop(base::RunLoop::main(), base::kDefaultRunLoopMode)) {
        transcodeLogf("Failed to schedule operation with run loop: %ld", status);
        terminateApplication();
        return;
    }
    // This controller will own the operation, so a strong reference in the callback would let the
    // two keep each other alive.
    std::weak_ptr<TranscodeFolderController> weak = self<TranscodeFolderController>();
    long status = operation->copyObjectAsync(source, destination, kCopyStatusInterval, [weak](const base::FileCopyOperation::Status& s) {
        if (auto controller = weak.lock())
            controller->copyStatusDidChange(&s);
    });
    if (status) {
        transcodeLogf("Failed to begin asynchronous object copy: %ld", status);
        terminateApplication();
        return;
    }
    // Kept only when both steps succeeded; on the failure paths the local variable lets go of the
    // operation.
    m_copyOperation = std::move(operation);
}

void TranscodeFolderController::copyStatusDidChange(const base::FileCopyOperation::Status* status)
{
    transcodeLog("Callback got called.");
    if (!status)
        return;
    double copied = status->bytesCompleted;
    double total = status->totalBytes;
    transcodeLogf("Copied %lld bytes in all %lld bytes so far.", static_cast<long long>(copied), static_cast<long long>(total));
    setCopiedBytes(copied);
    // The byte counts are compared as doubles, hence the small tolerance. With 500 of 500 bytes
    // the rest is 0 and the copy is finished; with 499 the rest is 1 and it goes on.
    if (total > 0 && total - copied < 0.000001) {
        // Finished once: later status of the same copy is not wanted.
        m_copyOperation.reset();
        copyFileDidFinished();
    }
}

void TranscodeFolderController::setCopiedBytes(double bytes)
{
    m_progressIndicator->setHidden(false);
    m_progressIndicator->setDoubleValue(bytes);
    // Draws the new value now instead of leaving it for a later pass.
    m_progressIndicator->display();
}

// ---- Ending ----

void TranscodeFolderController::copyFileDidFinished()
{
    transcodeLog("[TranscodeFolderController copyFileDidFinished]");
    // The destination is read from the menu item again, so the folder shown is the one selected in
    // the window. This must come before termination.
    if (m_appMgr && m_appMgr->shouldOpenFinder())
        reveal(destinationPath());
    terminateApplication();
}

void TranscodeFolderController::onCancel()
{
    // Nothing was moved by cancelling, so the folder revealed is the original one, not the
    // destination chosen in the menu.
    if (m_appMgr && m_appMgr->shouldOpenFinder() && !m_originPath.empty())
        reveal(m_originPath);
    terminateApplication();
}

// Closing the window ends the program like Cancel, but reveals no folder.
void TranscodeFolderController::windowWillClose(ui::Window&) { terminateApplication(); }

// Detaches Cancel and Save from this controller and forgets the source and the window controller,
// after which the finishing steps skip the reveal. Buttons that were never made are passed over.
void TranscodeFolderController::cleanUp()
{
    transcodeLog("[TranscodeFolderController cleanUp]");
    for (const ui::ControlRef& button : std::vector<ui::ControlRef> { m_cancelButton, m_saveButton }) {
        if (!button)
            continue;
        button->setTarget(nullptr);
        button->setAction(nullptr);
    }
    m_originPath.clear();
    m_appMgr = nullptr;
}
