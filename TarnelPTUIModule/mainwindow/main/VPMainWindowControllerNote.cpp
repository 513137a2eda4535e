/*
 * Runs the personal note in the window header and, separately, the dock badge. Committing an edit
 * ends the session, sends the trimmed text to the messenger and shows it through
 * updateStatusInfoWhenEndEditWithString, which also lays out the header; cancelling shows the
 * messenger's text again and sends nothing. The settings button depends on whether the note is
 * being written, so updateSettingButtonForTitle follows each such change. A note arriving from the
 * messenger takes the same display path but leaves a running edit alone. The badge code shares
 * m_lastAttentionIdentifier with the handler for cancelled calls.
 */
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/main/MainWindowShared.h"
#include "messaging/VMChatMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Application.h"

namespace {

constexpr double kSettingPadding = 35;

// Text made only of blanks gives an empty string, which finishNoteEditing then treats as removing
// the note.
std::string mwTrimmed(const std::string& text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The first `count` characters (not bytes) of a UTF-8 text.
std::string mwFirstCharacters(const std::string& text, size_t count)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so a cut cannot
        // fall inside one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        // For "aéb" and a count of 2, the third character begins at byte 3, so the first three
        // bytes, "aé", are returned.
        if (characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

size_t mwCharacterCount(const std::string& text)
{
    size_t count = 0;
    for (char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

} // namespace

void VPMainWindowController::toggleStatusInfo()
{
    VMStatusMessageTextField& note = *m_outlets->statusInfo;
    // The state is flipped first; everything after this works from the new one.
    note.setHidden(!note.isHidden());
    const bool hidden = note.isHidden();
    if (auto item = m_outlets->mainTopMenu->itemWithTag(mainwindow::kMenuTagNote))
        item->setTitle(VPBundleHelper::localizedString(hidden ? "Add a Personal Note" : "Remove Personal Note"));
    // Hiding the note also removes it: an empty signature is sent to the messenger. Showing it
    // starts with a blank field, not with the earlier text.
    if (hidden) {
        if (auto messenger = ptmanagers::messengerAdapter())
            messenger->setUserSignature(std::string(), &m_noteRequestID);
    } else {
        note.setStringValue({});
        // Made editable before it gets the keyboard, since the field was left uneditable when the
        // last note was shown.
        note.setEditable(true);
        note.setBezeled(true);
        m_outlets->window->makeFirstResponder(m_outlets->statusInfo);
    }
    adjustHeaderWhenStatusInfoChange();
    updateSettingButtonForTitle();
}

void VPMainWindowController::controlTextDidChange(ui::TextField& field)
{
    if (!m_outlets || &field != m_outlets->statusInfo.get())
        return;
    const std::string cut = mwFirstCharacters(field.stringValue(), kMaxNoteLength);
    // Written back only when something was cut, so ordinary typing does not have its text replaced
    // under the cursor.
    if (cut != field.stringValue())
        field.setStringValue(cut);
}

void VPMainWindowController::statusTextFieldBeginEdit(VMStatusMessageTextField&) { updateSettingButtonForTitle(); }

void VPMainWindowController::statusTextFieldEndEdit(VMStatusMessageTextField& field)
{
    if (!m_outlets || &field != m_outlets->statusInfo.get())
        return;
    finishNoteEditing(mwTrimmed(field.stringValue()));
}

// The session is ended first without telling anyone, so that giving the
// keyboard back does not end it a second time.
void VPMainWindowController::finishNoteEditing(const std::string& text)
{
    m_outlets->statusInfo->abortEditing();
    if (auto messenger = ptmanagers::messengerAdapter())
        messenger->setUserSignature(text, &m_noteRequestID);
    updateStatusInfoWhenEndEditWithString(text);
    updateSettingButtonForTitle();
}

// Returning true marks the key as handled; false leaves other commands and other fields to their
// usual treatment.
bool VPMainWindowController::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    if (!m_outlets || &field != m_outlets->statusInfo.get())
        return false;
    if (selector == "insertNewline:") {
        finishNoteEditing(mwTrimmed(field.stringValue()));
        return true;
    }
    if (selector == "cancelOperation:") {
        m_outlets->statusInfo->abortEditing();
        // The typed text is dropped and the messenger's note put back; without a messenger the
        // field ends up empty and hidden.
        auto messenger = ptmanagers::messengerAdapter();
        updateStatusInfoWhenEndEditWithString(messenger ? messenger->getMyStatusInfo().value_or("") : std::string());
        updateSettingButtonForTitle();
        return true;
    }
    return false;
}

void VPMainWindowController::updateStatusInfoWhenEndEditWithString(const std::string& text)
{
    VMStatusMessageTextField& note = *m_outlets->statusInfo;
    note.setStringValue(text);
    // A note with text becomes a plain label and gives up the keyboard. An empty one is only
    // hidden, and toggleStatusInfo sets the editing attributes again when it is next shown.
    if (!text.empty()) {
        note.setHidden(false);
        note.setEditable(false);
        note.setSelectable(false);
        note.setBezeled(false);
        m_outlets->window->makeFirstResponder(nullptr);
    } else {
        note.setHidden(true);
    }
    if (auto item = m_outlets->mainTopMenu->itemWithTag(mainwindow::kMenuTagNote))
        item->setTitle(VPBundleHelper::localizedString(note.isHidden() ? "Add a Personal Note" : "Remove Personal Note"));
    adjustHeaderWhenStatusInfoChange();
}

void VPMainWindowController::onMyVCardIsReady(const base::Notification&)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || !m_outlets)
        return;
    const std::string note = messenger->getMyStatusInfo().value_or("");
    if (VMChatMgr* chat = mainwindow::chatMgr())
        chat->updateMyPersonNote(note);
    VMStatusMessageTextField& field = *m_outlets->statusInfo;
    // Keeps what the user is typing from being overwritten. The chat manager has been told of the
    // note by then, so it is up to date even in this case.
    if (!field.isHidden() && field.isEditing())
        return;
    if (note != field.stringValue())
        updateStatusInfoWhenEndEditWithString(note);
    // Needed when the field was already empty: the texts are then equal, the update above is
    // skipped, and the field could otherwise stay visible.
    if (note.empty())
        field.setHidden(true);
}

void VPMainWindowController::adjustHeaderWhenStatusInfoChange()
{
    MainWindowOutlets& o = *m_outlets;
    VMStatusMessageTextField& note = *o.statusInfo;
    const double noteY = note.frame().origin.y;
    // The row above moves down when the note is hidden. With the note at 40, the name is at 61 and
    // both buttons at 60 while it shows, and at 50 and 49 once it is hidden.
    const double nameY = noteY + (note.isHidden() ? 10 : 21);
    o.myName->setFrameOrigin(ui::Point(o.myName->frame().origin.x, nameY));
    o.settingButton->setFrameOrigin(ui::Point(o.settingButton->frame().origin.x, noteY + (note.isHidden() ? 9 : 20)));
    o.newStatusButton->setFrameOrigin(ui::Point(o.newStatusButton->frame().origin.x, nameY - 1));
    const double superWidth = note.superview() ? note.superview()->bounds().size.width : 0;
    const double cellWidth = note.cellSizeForBounds(ui::Rect(0, 0, 100000, note.frame().size.height)).width;
    double width = superWidth - 114;
    std::string tip;
    // A text too long for the field keeps the full width and gets a tooltip; a shorter one shrinks
    // the field to fit, and an empty one leaves the full width without a tip.
    if (cellWidth > superWidth - 113)
        tip = note.stringValue();
    else if (!note.stringValue().empty())
        width = cellWidth;
    note.setFrameSize(ui::Size(width, note.frame().size.height));
    note.setToolTip(tip);
}

void VPMainWindowController::updateSettingButtonForTitle()
{
    MainWindowOutlets& o = *m_outlets;
    VMColorfulTitleButton& settings = *o.settingButton;
    // Visible and editable together mean a note is being written; the button then loses its title
    // and shrinks to the padding of 35, leaving more room.
    const bool writing = !o.statusInfo->isHidden() && o.statusInfo->isEditable();
    double width = kSettingPadding;
    if (writing) {
        settings.setTitle({});
    } else {
        settings.setTitle(VPBundleHelper::localizedString("Settings"));
        width = settings.getTitleStringWidth() + kSettingPadding;
    }
    const double superWidth = settings.superview() ? settings.superview()->bounds().size.width : 0;
    // Keeps the right edge 10 from the superview's edge. With a superview of 360 and a title of
    // 60, the width is 95 and x is 255.
    settings.setFrame(ui::Rect(superWidth - width - 10, settings.frame().origin.y, width, settings.frame().size.height));
}

// ---- Dock badge ----

void VPMainWindowController::setBadgeLabel(const std::optional<std::string>& label)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto* application = ui::Application::sharedApplication();
    if ((messenger && messenger->isIMChatDisabled()) || !application)
        return;
    std::string text = label.value_or("");
    // A count of zero ends the pending attention request and clears the badge instead of showing
    // "0".
    if (text == "0") {
        application->cancelUserAttentionRequest(m_lastAttentionIdentifier);
        text.clear();
    }
    // Judged by length, not by value: "12" stays as it is and "100" becomes "99+".
    const std::string badge = mwCharacterCount(text) <= 2 ? text : "99+";
    application->dockTile().setBadgeLabel(badge);
    if (!m_shouldBounce || badge.empty() || (m_bounceType != 2 && m_bounceType != 3))
        return;
    // Do-not-disturb holds back only the request for attention; the badge has already been set.
    if (VMChatMgr* chat = mainwindow::chatMgr(); chat && chat->isInDndStatus())
        return;
    // Kept so that a count of zero or a call cancelled by the host can withdraw the request. Type
    // 3 passes true and type 2 false.
    m_lastAttentionIdentifier = application->requestUserAttention(m_bounceType == 3);
}
