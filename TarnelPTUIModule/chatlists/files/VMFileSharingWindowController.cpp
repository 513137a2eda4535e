/*
 * Runs the small window in which the user picks people and shares a file with them. loadWindow
 * builds the controls, windowDidLoad and updateUI fill them, and the picker reports changes of its
 * selection so that the Share button follows. performSharing collects the chosen JIDs, sends a
 * share or message forwards, tells the delegate how it went and closes the window. One shared
 * controller can serve file after file through setFile, so its methods have to cope with a window
 * or picker that is not there yet.
 */
#include "chatlists/VMFileSharingWindowController.h"

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Error.h"
#include "base/NotificationCenter.h"
#include "base/Singleton.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatFileItem.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/ErrorPresentation.h"
#include "ui/FileTypeIcon.h"
#include "ui/Font.h"
#include "ui/Layer.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

// The frames are worked out for this width with a 20-point margin: 62 + 338, 20 + 380 and 310 + 90
// all end at 400. Changing the width means changing them too.
constexpr double kWidth = 420;
constexpr double kHeight = 230;
const ui::Rect kPreviewFrame(20, 170, 32, 32);
const ui::Rect kDateFrame(62, 186, 338, 18);
const ui::Rect kSharedFrame(62, 166, 338, 18);
const ui::Rect kShareWithFrame(20, 128, 380, 18);
const ui::Rect kTokenFrame(20, 88, 380, 34);
const ui::Rect kShareButtonFrame(310, 20, 90, 28);

base::Singleton<VMFileSharingWindowController>& sharedFileSharingWindow()
{
    // The shared controller starts without a file; setFile supplies one later.
    static auto* shared = new base::Singleton<VMFileSharingWindowController>(
        [] { return VMFileSharingWindowController::create(nullptr); });
    return *shared;
}

VMMessengerAdapter* messenger()
{
    return VPPTAppInterfaceAdapter::sharedMessengerAdapter();
}

ui::TextFieldRef label(const ui::Rect& frame)
{
    auto field = ui::TextField::labelWithString("");
    field->setFrame(frame);
    field->setFont(ui::Font::systemFontOfSize(12));
    return field;
}

} // namespace

std::shared_ptr<VMFileSharingWindowController> VMFileSharingWindowController::create(
    const std::shared_ptr<VMChatFileItem>& file)
{
    std::shared_ptr<VMFileSharingWindowController> controller(new VMFileSharingWindowController());
    // The window is not loaded yet, so this only stores the file; windowDidLoad shows it later.
    controller->setFile(file);
    return controller;
}

VMFileSharingWindowController::~VMFileSharingWindowController()
{
    if (m_tokenShareVC) {
        // The picker was given a bare pointer to this controller, so it is cleared in case
        // something else keeps the picker alive. Its view is touched only if loaded, to avoid
        // creating it just for removal.
        m_tokenShareVC->setDelegate(nullptr);
        if (m_tokenShareVC->isViewLoaded())
            m_tokenShareVC->view()->removeFromSuperview();
    }
}

VMFileSharingWindowController* VMFileSharingWindowController::defaultWindowController()
{
    return sharedFileSharingWindow().get();
}

void VMFileSharingWindowController::setDefaultWindowController(std::shared_ptr<VMFileSharingWindowController> controller)
{
    sharedFileSharingWindow().setForTesting(std::move(controller));
}

// ---- The window ----

void VMFileSharingWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kWidth, kHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // The controller keeps its window and may show it again, so closing must not release it.
    window->setReleasedWhenClosed(false);
    window->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(self<VMFileSharingWindowController>()));
    ui::View& content = *window->contentView();
    m_viewBackground = ui::View::create(content.bounds());
    m_imagePreview = ui::ImageView::create(kPreviewFrame);
    m_txtDate = label(kDateFrame);
    m_txtShared = ui::TextView::create(kSharedFrame);
    m_txtShared->setEditable(false);
    m_txtShared->setDrawsBackground(false);
    // Without the text view's usual padding, its text starts at the same x of 62 as the date above
    // it.
    m_txtShared->textContainer()->setLineFragmentPadding(0);
    m_txtShared->setDelegate(std::static_pointer_cast<ui::TextViewDelegate>(self<VMFileSharingWindowController>()));
    m_txtShareWith = label(kShareWithFrame);
    m_viewShareTOken = ui::View::create(kTokenFrame);
    m_btnShare = ui::Button::create(kShareButtonFrame);
    // Return presses Share.
    m_btnShare->setKeyEquivalent("\r");
    ui::bindAction(m_btnShare, self<VMFileSharingWindowController>(), &VMFileSharingWindowController::performSharing,
                   "performSharing:");
    // The order is the stacking order: the background covers the whole content and has to go in
    // first, beneath the rest.
    for (const ui::ViewRef& view : { m_viewBackground, ui::ViewRef(m_imagePreview), ui::ViewRef(m_txtDate),
                                     ui::ViewRef(m_txtShared), ui::ViewRef(m_txtShareWith), m_viewShareTOken,
                                     ui::ViewRef(m_btnShare) })
        content.addSubview(view);
    setWindow(window);
}

void VMFileSharingWindowController::windowDidLoad()
{
    // The layer has to be requested before the next line uses it.
    m_viewBackground->setWantsLayer(true);
    m_viewBackground->layer()->backgroundColor = ui::Color::colorWithCalibratedRed(1, 1, 1, 1);
    window()->setLevel(VMUtil::getFloatingWindowLevel());
    window()->setTitle(VPBundleHelper::localizedString("Share a File"));
    m_txtShareWith->setStringValue(VPBundleHelper::localizedString("Share with"));
    m_btnShare->setTitle(VPBundleHelper::localizedString("Share"));
    // There is no picker yet and so no selection, which leaves Share disabled at the start.
    validateBtnShare();
    updateUI();
    addTokenField();
}

void VMFileSharingWindowController::addTokenField()
{
    m_tokenShareVC = VMShareTokenFieldController::create();
    // Without a picker the window still works, but nothing can be chosen and Share stays disabled.
    // The other methods check for this null.
    if (!m_tokenShareVC)
        return;
    m_tokenShareVC->setDelegate(this);
    // A file set before the window was loaded found no picker to go to, so it is handed over here.
    m_tokenShareVC->setReferenceFile(m_file);
    m_tokenShareVC->setWantsWebSearch(true);
    ui::ViewRef picker = m_tokenShareVC->view();
    picker->setFrame(ui::Rect(ui::Point(), m_viewShareTOken->frame().size));
    m_viewShareTOken->addSubview(picker);
}

void VMFileSharingWindowController::showWindow(const base::Object* /*sender*/)
{
    // Comes first because showing loads the window, and only loading creates the picker that gets
    // the focus below.
    ui::WindowController::showWindow();
    if (m_tokenShareVC)
        window()->makeFirstResponder(m_tokenShareVC->tokenView());
}

void VMFileSharingWindowController::close()
{
    // A window that was never loaded has nothing to close, so cleanUp can be called on an unused
    // controller.
    if (isWindowLoaded())
        ui::WindowController::close();
}

bool VMFileSharingWindowController::windowShouldClose(ui::Window& /*window*/) { return true; }

// ---- What it shows ----

void VMFileSharingWindowController::reset()
{
    m_file = nullptr;
    // The flag and the two IDs count together: sendShare forwards only when all three are set.
    m_forwardFileMessage = false;
    m_messageID = std::nullopt;
    m_sessionID = std::nullopt;
}

void VMFileSharingWindowController::cleanUp()
{
    close();
    m_file = nullptr;
    m_delegate = nullptr;
}

void VMFileSharingWindowController::setFile(const std::shared_ptr<VMChatFileItem>& file)
{
    // Compares pointers, not contents: setting the same item again refreshes nothing, even if its
    // name has changed meanwhile.
    if (file == m_file)
        return;
    m_file = file;
    if (m_tokenShareVC)
        m_tokenShareVC->setReferenceFile(m_file);
    updateUI();
}

void VMFileSharingWindowController::updateUI()
{
    // Before the window is loaded there are no controls to fill; windowDidLoad calls this again.
    if (!m_file || !isWindowLoaded())
        return;
    if (m_tokenShareVC)
        m_tokenShareVC->initial();
    // Checked after the picker's initial(), so that Share follows the selection as it stands then.
    validateBtnShare();
    m_txtDate->setStringValue(fileDateDescription());
    m_txtShared->textStorage()->setAttributedString(fileDstDescription());
    m_txtShared->sizeToFit();
    const std::string name = m_file->fileName().value_or("");
    const auto dot = name.rfind('.');
    // The icon goes by what follows the last dot: "trip.final.png" gives "png", while "README" and
    // "notes." both give an empty type.
    m_imagePreview->setImage(ui::iconForFileType(dot == std::string::npos ? "" : name.substr(dot + 1)));
}

void VMFileSharingWindowController::addSearchResultFromWeb(const std::vector<std::shared_ptr<VPFriend>>& rows,
                                                           const std::string& key)
{
    if (m_tokenShareVC)
        m_tokenShareVC->addSearchResultFromWeb(rows, key);
}

void VMFileSharingWindowController::updateUserInfo(const std::shared_ptr<VPFriend>& user)
{
    // News about a user is passed on only while the window is on screen; otherwise it is dropped.
    if (m_tokenShareVC && isWindowLoaded() && window()->isVisible())
        m_tokenShareVC->updateUserInfo(user);
}

bool VMFileSharingWindowController::clickedOnLink(ui::TextView& /*textView*/, const std::string& link,
                                                  uint64_t /*charIndex*/)
{
    // The link text is itself the JID. The click is only announced, for an observer to act on.
    base::NotificationCenter::defaultCenter()->post("FriendDoubleClick", base::Value(self<base::Object>()),
                                                    base::Dictionary { { "JID", link } });
    // True tells the text view that the click is dealt with, so it does not try to open the link
    // itself.
    return true;
}

// ---- Sharing ----

std::vector<std::shared_ptr<VPFriend>> VMFileSharingWindowController::selections()
{
    return m_tokenShareVC ? m_tokenShareVC->selections() : std::vector<std::shared_ptr<VPFriend>>();
}

VMFileSharingWindowController::JIDs VMFileSharingWindowController::selectedJIDs()
{
    JIDs jids;
    for (const auto& chosen : selections()) {
        // People without a JID cannot be sent anything and are skipped. The Share button and
        // performSharing both use this list, so choosing only such people leaves the button
        // disabled.
        if (chosen && !chosen->JID().value_or("").empty())
            jids.push_back(*chosen->JID());
    }
    return jids;
}

void VMFileSharingWindowController::validateBtnShare()
{
    // The button is null until loadWindow has run.
    if (m_btnShare)
        m_btnShare->setEnabled(!selectedJIDs().empty());
}

void VMFileSharingWindowController::shareTokenFieldControllerSelectionDidChanged(VMShareTokenFieldController&)
{
    validateBtnShare();
}

void VMFileSharingWindowController::performSharing()
{
    const JIDs jids = selectedJIDs();
    // With nobody to send to or no messenger, the window stays open. Past this point it closes
    // whether the sharing worked or not.
    if (jids.empty() || !messenger())
        return;
    // A missing file or one awaiting deletion counts as a failure. The order matters, as sendShare
    // uses m_file without checking it.
    const bool accepted = m_file && !m_file->isDeletePending() && sendShare(jids);
    if (!accepted) {
        shareFailed(jids);
    } else if (m_delegate) {
        m_delegate->sharingWindowCtlDidSharedFile(*this, m_file, jids);
    }
    close();
}

// A forward goes to every chosen chat, one request each, and counts as done
// only when all of them were taken (a single request to the first chat
// would leave the others without the file while reporting success).
bool VMFileSharingWindowController::sendShare(const JIDs& jids)
{
    VMMessengerAdapter* facade = messenger();
    // If any part of the forward is missing, the file is shared by its web ID in a single request
    // for all the JIDs.
    if (!m_forwardFileMessage || !m_messageID || !m_sessionID)
        return facade->shareWithFileID(m_file->webFileID(), jids);
    bool all = true;
    for (const std::string& jid : jids) {
        Text requestID = std::string();
        // The call stands before "&& all", so it is made even after a refusal. With three chats
        // and the second refused, all goes true, false, false, yet the third still gets its
        // request.
        all = facade->forwardFileMessage(m_sessionID, m_messageID, jid, &requestID) && all;
    }
    return all;
}

void VMFileSharingWindowController::shareFailed(const JIDs& jids)
{
    if (m_delegate)
        m_delegate->sharingWindowCtlFailedSharedFile(*this, m_file, jids);
    // The file can be null here, because performSharing also counts a missing file as a failure;
    // the message then has an empty name.
    const std::string name = m_file ? m_file->fileName().value_or("") : std::string();
    ui::presentError(base::Error {
        kShareErrorDomain, kShareErrorCode,
        base::Dictionary { { base::kLocalizedDescriptionKey, VPBundleHelper::localizedString("Share Error") },
                           { base::kLocalizedRecoverySuggestionErrorKey,
                             base::stringWithFormat(VPBundleHelper::localizedString("%@  cannot be shared."),
                                                    { name }) } } });
}
