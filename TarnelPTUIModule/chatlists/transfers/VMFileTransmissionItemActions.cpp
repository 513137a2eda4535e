// A transfer row's actions: cancel, retry, open, reveal, share, delete,
// rename, its menu and the pointer over it.
#include "chatlists/VMFileTransmissionItem.h"

#include <filesystem>
#include <system_error>

#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace {

// An empty path counts as missing, and a lookup that fails gives false and does not throw.
bool fileExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// The dot is part of the result: "report.pdf" gives ".pdf", and a name without an extension gives
// an empty string.
std::string extensionOf(const std::string& name)
{
    return std::filesystem::path(name).extension().string();
}

} // namespace

void VMFileTransmissionItem::performCancle()
{
    if (m_delegate)
        m_delegate->fileTransmissionItemPerformCancel(*this, true);
}

void VMFileTransmissionItem::performRetry()
{
    if (!m_delegate)
        return;
    // The old reason is dropped before the retry starts, so a second failure without a reason of
    // its own shows the general text. The row does not change its status here.
    m_particularlyFailedReason.clear();
    m_delegate->fileTransmissionItemPerformRetry(*this);
}

void VMFileTransmissionItem::performOpen()
{
    ui::Workspace::sharedWorkspace()->openFile(m_referencePath);
}

void VMFileTransmissionItem::performRevealInFinder()
{
    ui::Workspace::sharedWorkspace()->selectFile(m_referencePath);
}

void VMFileTransmissionItem::performShow()
{
    if (m_delegate)
        m_delegate->fileTransmissionItemPerformShow(*this);
}

void VMFileTransmissionItem::performShare()
{
    // Sharing needs the chat file itself; a row that knows only its path has nothing to hand over.
    if (!m_referenceFile)
        return;
    if (VMFileSharingWindowController* sharing = VMFileSharingWindowController::defaultWindowController()) {
        sharing->setFile(m_referenceFile);
        sharing->showWindow(nullptr);
    }
}

void VMFileTransmissionItem::performMoreMenu()
{
    // The button's frame is given in its superview's coordinates, so the superview is the view
    // passed along with that origin.
    if (m_moreButton)
        m_moreMenu->popUpMenuPositioningItem(nullptr, m_moreButton->frame().origin, m_moreButton->superview().get());
}

// Open and reveal need the file on disk, while delete needs a chat file that is not already being
// deleted. An action not named here is disabled.
bool VMFileTransmissionItem::validateMenuItem(ui::MenuItem& item)
{
    const std::string& action = item.action();
    if (action == "performRename:")
        return m_referenceFile && !m_referenceFile->isRenamePending();
    if (action == "performOpen:" || action == "performRevealInFinder:")
        return fileExists(m_referencePath);
    if (action == "performDelete:")
        return m_referenceFile && !m_referenceFile->isDeletePending();
    return false;
}

// ---- Delete ----

void VMFileTransmissionItem::performDelete()
{
    // This only asks; the deletion itself runs in onAlertConfirmed. The alert is shared, so its
    // type and delegate are set again on each use, and updateUI comes after them and the title.
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    if (!alert)
        return;
    alert->setAlertType(VMChatAlertWindowController::kDeleteFile);
    alert->setDelegate(this);
    if (m_referenceFile && !m_referenceFile->fileName().value_or("").empty())
        alert->setTitle(base::stringWithFormat(VPBundleHelper::localizedString("Are you sure you want to delete \"%@\""),
                                               { *m_referenceFile->fileName() }));
    alert->updateUI();
    // A row that is not in a window has nowhere to attach the sheet, so no question is shown.
    if (auto shown = view()->window())
        shown->beginSheet(alert->window());
}

void VMFileTransmissionItem::onAlertConfirmed(const base::Object* /*sender*/)
{
    VMMessengerAdapter* messenger = VPPTAppInterfaceAdapter::sharedMessengerAdapter();
    // The checks run from left to right, so the delegate is told to remove the row only after the
    // messenger has accepted the deletion.
    if (messenger && messenger->deleteFileByWebFileID(webFileID()) && m_delegate)
        m_delegate->fileTransmissionItemDelete(*this);
}

// ---- Rename ----

void VMFileTransmissionItem::performRename()
{
    if (m_delegate)
        m_delegate->fileTransmissionItemWillRename(*this);
    // The full name is kept for two uses: to restore the field when the rename is given up or
    // refused, and to supply the extension, which is not offered for editing. "report.pdf" is
    // edited as "report".
    m_originName = m_txtFileName->stringValue();
    m_txtFileName->setEditable(true);
    m_txtFileName->setStringValue(std::filesystem::path(m_originName).stem().string());
    if (auto shown = view()->window())
        shown->makeFirstResponder(m_txtFileName);
}

void VMFileTransmissionItem::endEditing()
{
    // The field must stop being editable before it loses focus. Losing focus can call
    // controlTextDidEndEditing, and the check for an editable field there then keeps the old name
    // from replacing the text just typed.
    m_txtFileName->setEditable(false);
    if (auto shown = view()->window())
        shown->makeFirstResponder(nullptr);
}

bool VMFileTransmissionItem::doCommandBySelector(ui::TextField& /*field*/, std::string_view selector)
{
    // Only the return key is handled here; false leaves other commands to the field.
    if (selector != "insertNewline:")
        return false;
    endEditing();
    // The old extension is put back: typing "notes" for "report.pdf" gives "notes.pdf". If the
    // result equals the present name, no request is sent.
    const std::string newName = m_txtFileName->stringValue() + extensionOf(m_originName);
    if (newName == name()) {
        m_txtFileName->setStringValue(newName);
        return true;
    }
    // The new name is shown before the outcome is known. It is undone right away if the request is
    // refused, or later by renameCallbackWithDone.
    m_txtFileName->setStringValue(newName);
    if (!fileTransmissionRenameTo(newName))
        m_txtFileName->setStringValue(m_originName);
    return true;
}

bool VMFileTransmissionItem::fileTransmissionRenameTo(const std::string& newName)
{
    VMMessengerAdapter* messenger = VPPTAppInterfaceAdapter::sharedMessengerAdapter();
    return messenger && messenger->renameWithFileID(webFileID(), nullptr, newName);
}

void VMFileTransmissionItem::controlTextDidEndEditing(ui::TextField& /*field*/, ui::TextMovement /*movement*/)
{
    renameTextFieldResignFirstResponder();
}

// Leaving the field while editing gives up the new name.
void VMFileTransmissionItem::renameTextFieldResignFirstResponder()
{
    if (!m_txtFileName->isEditable())
        return;
    m_txtFileName->setStringValue(m_originName);
    endEditing();
}

// Unlike renameTextFieldResignFirstResponder, this restores the name taken from the path and not
// the one saved when editing began.
void VMFileTransmissionItem::resignEditingIfNeeded()
{
    if (!m_txtFileName->isEditable())
        return;
    endEditing();
    m_txtFileName->setStringValue(name());
}

void VMFileTransmissionItem::renameCallbackWithDone(bool done)
{
    // An empty saved name means that no rename was started from this row, so the shown name is
    // left alone.
    if (!done && !m_originName.empty())
        m_txtFileName->setStringValue(m_originName);
}

// ---- Links and the pointer ----

bool VMFileTransmissionItem::clickedOnLink(ui::TextView& /*textView*/, const std::string& link, uint64_t /*charIndex*/)
{
    if (link == "My Personal")
        performShow();
    // True marks the click as handled for any link, so the text view does not try to open it
    // itself.
    return true;
}

void VMFileTransmissionItem::fileTransmissionViewHoverOn()
{
    // A processing row is skipped because its Cancel button stays visible. The null check covers a
    // report that comes after loadView has set the delegate but before it has made the control
    // area.
    if (m_status != kProcessing && m_viewControl)
        m_viewControl->setHidden(false);
}

void VMFileTransmissionItem::fileTransmissionViewHoverOut()
{
    if (m_status != kProcessing && m_viewControl)
        m_viewControl->setHidden(true);
}
