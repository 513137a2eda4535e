/*
 * Runs one reusable confirmation alert, whose title, text and button titles come from a table
 * indexed by the alert's kind. A caller may set its own title or content first; setAlertType then
 * fills in what is still empty, rebuilds the text, fits the window's height to it and places the
 * buttons. Confirm reports to the delegate, while cancel just closes the window. Both answers drop
 * the delegate, and closing clears the texts, so the next use starts blank.
 */
#include "chatlists/VMChatAlertWindowController.h"

#include <mutex>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "chatlists/alerts/VMChatAlertWindow.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"

namespace {

// Ends the title and the content as separate paragraphs, so that the spacing of 10 set in updateUI
// falls between them.
constexpr const char* kParagraphSeparator = "\u2029";
constexpr const char* kEscape = "\x1b";

base::Singleton<VMChatAlertWindowController>& sharedChatAlert()
{
    // The holder is allocated and not deleted, so static destruction at exit does not tear down
    // the alert and its window.
    static auto* shared = new base::Singleton<VMChatAlertWindowController>(
        [] { return VMChatAlertWindowController::create(); });
    return *shared;
}

// What a kind sets: its title and text (each only where the caller set none;
// null leaves the text as it is), and its buttons' titles.
struct ChatAlertTexts {
    // Title and confirm must not be null, because localized reads their first character; content
    // and cancel may be, and fillTexts tests them first.
    const char* title;
    const char* content;
    const char* confirm;
    const char* cancel;
};

const ChatAlertTexts& textsOfKind(int64_t kind)
{
    static const char* const kGroupMeeting = "Group Meeting";
    static const char* const kStartAndInvite
        = "You are about to start a meeting and invite all members of this group to join. Are you sure?";
    static const char* const kClearsUserHistory = "This will also clear your chat history with this user.";
    // Rows are found by position, so their order must match the kinds' numbers: kind 0 asks to
    // clear the history, kind 7 to delete a contact, kind 10 to block one. A row inserted in the
    // middle shifts the kinds after it.
    static const ChatAlertTexts texts[] = {
        { "Clear chat history on this computer?", nullptr, "Clear", "Cancel" },
        { "Leave this group?", "This will also clear your chat history in this group.", "Leave", "Cancel" },
        { "You have been removed from this group.", "", "OK", nullptr },
        { kGroupMeeting, kStartAndInvite, "Yes", "No" },
        { kGroupMeeting, kStartAndInvite, "Yes", "No" },
        { kGroupMeeting, "You are about to invite all members of this group to join. Are you sure?", "Yes", "No" },
        { "Are you sure you want to delete file?", "The file will also be removed from shared groups and chats.",
          "Delete", "Cancel" },
        { "Delete this contact?", kClearsUserHistory, "Remove", "Cancel" },
        { "Previous messages will never be visible to new group members. Do you want to continue?", nullptr,
          "Continue", "Cancel" },
        { "The image size exceeds the limit (8MB).", "", "OK", nullptr },
        { "Are you sure you want to block this contact?", kClearsUserHistory, "Block", "Cancel" },
    };
    return texts[kind];
}

std::string localized(const char* key) { return *key ? VPBundleHelper::localizedString(key) : std::string(); }

VMAnotherChatButtonRef alertButton(const char* keyEquivalent)
{
    VMAnotherChatButtonRef button = VMAnotherChatButton::create(ui::Rect({}, VMChatAlertWindowController::kButtonSize));
    button->setKeyEquivalent(keyEquivalent);
    return button;
}

ui::TextAttributes alertTextAttributes(const ui::FontRef& font)
{
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = ui::Color::blackColor();
    return attributes;
}

} // namespace

std::shared_ptr<VMChatAlertWindowController> VMChatAlertWindowController::create()
{
    std::shared_ptr<VMChatAlertWindowController> controller(new VMChatAlertWindowController());
    // Called for its effect of loading the window. loadWindow binds the buttons through self, so
    // it has to run once the shared pointer owns the controller, and not from the constructor.
    controller->window();
    return controller;
}

VMChatAlertWindowController::~VMChatAlertWindowController()
{
    m_delegate = nullptr;
    // The buttons' actions are bound to this controller, so they are cleared in case a button
    // outlives it.
    if (m_leaveButton)
        m_leaveButton->setAction(nullptr);
    if (m_cancelButton)
        m_cancelButton->setAction(nullptr);
}

VMChatAlertWindowController* VMChatAlertWindowController::sharedAlert()
{
    static std::mutex lock;
    // Callers are serialized, so two first calls at once cannot both create the alert.
    std::lock_guard guard(lock);
    return sharedChatAlert().get();
}

void VMChatAlertWindowController::setSharedAlert(std::shared_ptr<VMChatAlertWindowController> alert)
{
    sharedChatAlert().setForTesting(std::move(alert));
}

void VMChatAlertWindowController::closeAlertWindow()
{
    VMChatAlertWindowController* alert = sharedAlert();
    if (!alert || !alert->window()->isVisible())
        return;
    // Dropping the delegate first means that it hears nothing of this dismissal.
    alert->setDelegate(nullptr);
    alert->endSheetAndClose();
}

// A borderless, shadowed window of 410 x 200 with the confirm button
// (Return), the cancel button (Escape) and the text, which is neither
// selectable nor drawn on a background.
void VMChatAlertWindowController::loadWindow()
{
    auto window = VMChatAlertWindow::create(ui::Rect(0, 0, kWidth, kInitialHeight));
    window->setHasShadow(true);
    // The same window is shown again for later alerts, so closing must not release it.
    window->setReleasedWhenClosed(false);
    window->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(self<VMChatAlertWindowController>()));
    m_leaveButton = alertButton("\r");
    m_cancelButton = alertButton(kEscape);
    ui::bindAction(m_leaveButton, self<VMChatAlertWindowController>(), &VMChatAlertWindowController::onAlertConfirmed,
                   "onAlertConfirmed:");
    ui::bindAction(m_cancelButton, self<VMChatAlertWindowController>(), &VMChatAlertWindowController::onCancel,
                   "onCancel:");
    m_textView = ui::TextView::create(ui::Rect(0, 0, 100, 100));
    m_textView->textContainer()->setLineFragmentPadding(0);
    m_textView->setDrawsBackground(false);
    m_textView->setSelectable(false);
    for (const ui::ViewRef& view : { ui::ViewRef(m_leaveButton), ui::ViewRef(m_cancelButton), ui::ViewRef(m_textView) })
        window->contentView()->addSubview(view);
    setWindow(window);
}

void VMChatAlertWindowController::setAlertType(int64_t type)
{
    // An alert still on screen is closed first, which ends its sheet and clears its texts and
    // delegate. The delegate therefore has to be set after this call if the alert may be visible.
    if (window()->isVisible()) {
        endSheetAndClose();
        m_delegate = nullptr;
    }
    m_alertType = type;
    // Set before updateUI, since layOutButtons centres one button or two by whether cancel is
    // hidden.
    m_cancelButton->setHidden(type == kRemovedFromGroup || type == kImageTooLarge);
    if (type < 0 || type >= kNoKind)
        return;
    fillTexts(type);
    updateUI();
}

void VMChatAlertWindowController::fillTexts(int64_t type)
{
    const ChatAlertTexts& texts = textsOfKind(type);
    // A caller's own title wins over the table's: kind 7 asks to delete the contact in the table's
    // words if no title was set beforehand.
    if (m_title.empty())
        m_title = localized(texts.title);
    if (m_content.empty() && texts.content)
        m_content = localized(texts.content);
    m_leaveButton->setTitle(localized(texts.confirm));
    if (texts.cancel)
        m_cancelButton->setTitle(localized(texts.cancel));
}

void VMChatAlertWindowController::updateUI()
{
    ui::WindowRef alert = window();
    const ui::TextStorageRef& storage = m_textView->textStorage();
    storage->beginEditing();
    storage->setAttributedString({});
    if (!m_title.empty())
        storage->appendAttributedString(
            ui::AttributedString(m_title + kParagraphSeparator, alertTextAttributes(ui::Font::boldSystemFontOfSize(14))));
    if (!m_content.empty())
        storage->appendAttributedString(
            ui::AttributedString(m_content + kParagraphSeparator, alertTextAttributes(ui::Font::systemFontOfSize(13))));
    if (storage->length() > 0) {
        ui::ParagraphStyle paragraph;
        paragraph.setAlignment(ui::TextAlignment::Center);
        paragraph.setParagraphSpacing(10);
        paragraph.setParagraphSpacingBefore(0);
        ui::TextAttributes centred;
        centred.paragraphStyle = paragraph;
        storage->addAttributes(centred, { 0, storage->length() });
    }
    storage->endEditing();

    const ui::Rect frame = alert->frame();
    const double textWidth = frame.width() - 2 * kTextInset;
    // The practically unlimited height lets the text wrap by width alone, so its measured height
    // is not cut to the window's present one.
    m_textView->textContainer()->setContainerSize(ui::Size(textWidth, 1e7));
    m_textView->setFrame(ui::Rect(kTextInset, kTextBottom, textWidth, m_textView->frame().height()));
    ui::LayoutManagerRef layout = m_textView->layoutManager();
    // Layout may be lazy, so it is forced before the used height is read.
    layout->ensureLayoutForTextContainer(m_textView->textContainer().get());
    const double textHeight = layout->usedRectForTextContainer(m_textView->textContainer().get()).height();
    // The window's height follows the text: 60 points of text give kExtraHeight + 60. The width
    // stays, so the wrapping just measured remains right.
    alert->setFrame(ui::Rect(frame.origin.x, frame.origin.y, frame.width(), kExtraHeight + textHeight), false);
    m_textView->setFrame(ui::Rect(kTextInset, kTextBottom, textWidth, textHeight));
    layOutButtons();
}

// One confirm button is centred; two are centred as a group, cancel on the left.
void VMChatAlertWindowController::layOutButtons()
{
    const double width = window()->frame().width();
    const ui::Size confirm = m_leaveButton->frame().size;
    if (m_cancelButton->isHidden()) {
        m_leaveButton->setFrameOrigin(ui::Point((width - confirm.width) / 2, kButtonBottom));
        return;
    }
    const ui::Size cancel = m_cancelButton->frame().size;
    // The space left over is split evenly on both sides. In a window 410 wide, with two buttons of
    // 100 and a gap of 10, cancel would start at 100 and confirm at 210, which leaves 100 on the
    // right.
    const double cancelX = (width - cancel.width - confirm.width - kButtonGap) / 2;
    m_cancelButton->setFrameOrigin(ui::Point(cancelX, kButtonBottom));
    m_leaveButton->setFrameOrigin(ui::Point(cancelX + cancel.width + kButtonGap, kButtonBottom));
}

void VMChatAlertWindowController::onAlertConfirmed()
{
    // The delegate may show another alert from its answer: it is told first.
    if (VMChatAlertWindowControllerDelegate* target = m_delegate)
        target->onAlertConfirmed(this);
    endSheetAndClose();
    m_delegate = nullptr;
}

void VMChatAlertWindowController::onCancel()
{
    // The delegate is dropped without being told, so a caller hears nothing of a cancel.
    endSheetAndClose();
    m_delegate = nullptr;
}

void VMChatAlertWindowController::endSheetAndClose()
{
    ui::WindowRef alert = window();
    // The parent must end the sheet before the window closes, or it would be left with a sheet
    // session still open. An alert shown as a plain window has no sheet parent.
    if (ui::WindowRef parent = alert->sheetParent())
        parent->endSheet(alert.get());
    alert->close();
}

void VMChatAlertWindowController::windowWillClose(ui::Window&)
{
    // fillTexts fills empty texts only, so leftovers would show up in the next alert.
    m_title.clear();
    m_content.clear();
}

std::vector<std::string> VMChatAlertWindowController::buttonTitles() const
{
    std::vector<std::string> titles { m_leaveButton->title() };
    if (!m_cancelButton->isHidden())
        titles.push_back(m_cancelButton->title());
    return titles;
}
