/*
 * Builds one row of a shared-file list and keeps it in step with its item. create() makes the
 * parts and then sets their starting state; updateUI() fills them from m_itemInfo and chooses a
 * style, and updateUIWhenStyleChanged() turns that style into shown and hidden parts. The style is
 * kept in m_itemInfo and not in the row. Hovering changes only the button strip, the size text and
 * the colours. cleanUp() cuts the ties through which others could still call the row, and the
 * destructor runs it too.
 */
#include "chatlists/VMChatFileItemView.h"

#include <algorithm>
#include <initializer_list>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileItemViewDelegate.h"
#include "chatlists/files/SharedFileSupport.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Menu.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

namespace {

std::shared_ptr<ui::TextField> fileRowLabel(const ui::Rect& frame, double fontSize, double grey)
{
    auto field = ui::TextField::labelWithString("");
    field->setFrame(frame);
    field->setFont(ui::Font::systemFontOfSize(fontSize));
    field->setTextColor(ui::Color::colorWithCalibratedWhite(grey, 1));
    field->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    // The label grows with the row, and the flexible margin below holds it at its distance from
    // the top.
    field->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    return field;
}

} // namespace

std::shared_ptr<VMChatFileItemView> VMChatFileItemView::create(const ui::Rect& frame)
{
    // The parts are built after the shared pointer exists, because buildSubviews calls self(),
    // which cannot hand out an owner during construction. awakeFromNib comes last, as it works on
    // the parts just made.
    std::shared_ptr<VMChatFileItemView> row(new VMChatFileItemView(frame));
    row->buildSubviews();
    row->awakeFromNib();
    return row;
}

// The row's parts, laid out from its top so that taller rows (the lists'
// rows carry the sharing line at the bottom) keep name and date in place.
void VMChatFileItemView::buildSubviews()
{
    const double w = frame().size.width;
    const double h = frame().size.height;
    // The top of the picture lies 8 points under the row's top: it starts at h - 48 and is 40
    // high.
    m_humbnailView = VMPTRoundImageView::create(ui::Rect(10, h - 48, 40, 40));
    m_humbnailView->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    m_fileName = fileRowLabel(ui::Rect(58, h - 26, w - 200, 18), 13, 0.2);
    m_dateInfo = fileRowLabel(ui::Rect(58, h - 46, w - 200, 16), 11, 0.6);
    m_otherInfo = fileRowLabel(ui::Rect(w - 190, h - 37, 180, 16), 11, 0.6);
    m_otherInfo->setAlignment(ui::TextAlignment::Right);
    m_otherInfo->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    // Ends at w - 80, which leaves 8 points before the Cancel button at w - 72.
    m_progress = ui::ProgressIndicator::create(ui::Rect(w - 200, h - 32, 120, 6));
    m_progress->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    m_cancelButton = VMButton::create(ui::Rect(w - 72, h - 40, 62, 22));
    m_cancelButton->setTitle("Cancel");
    m_cancelButton->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    // The 120 points are only a starting width: awakeFromNib has the strip trimmed to its two
    // buttons, with the right edge kept at w - 10.
    m_actionView = ui::View::create(ui::Rect(w - 130, h - 40, 120, 24));
    m_actionView->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    m_shareButton = VMFileActionButton::create(ui::Rect(0, 0, 60, 24));
    m_secondButton = VMFileActionButton::create(ui::Rect(0, 0, 24, 24));
    m_actionView->addSubview(m_shareButton);
    m_actionView->addSubview(m_secondButton);
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_humbnailView, m_fileName, m_dateInfo,
                                                                         m_otherInfo, m_progress, m_cancelButton,
                                                                         m_actionView })
        addSubview(view);
    setTextField(m_fileName);
    auto self = this->self<VMChatFileItemView>();
    ui::bindAction(m_cancelButton, self, &VMChatFileItemView::cancelDownload, "cancelDownload:");
    ui::bindAction(m_shareButton, self, &VMChatFileItemView::share, "share:");
    ui::bindAction(m_secondButton, self, &VMChatFileItemView::secondButtonClicked, "secondButtonClicked:");
}

void VMChatFileItemView::awakeFromNib()
{
    setPostsFrameChangedNotifications(false);
    m_otherInfo->setHidden(true);
    m_otherInfo->setStringValue("");
    m_progress->setIndeterminate(false);
    m_progress->setMinValue(0);
    m_progress->setMaxValue(100);
    m_progress->setDoubleValue(0);
    m_actionView->setHidden(true);
    // Needs both buttons and the strip in place, since it reads and changes their frames.
    shared_file::dressShareAndMoreButtons(*m_shareButton, *m_secondButton, *m_actionView);
}

VMChatFileItemView::~VMChatFileItemView()
{
    removeAllAddedNotification();
    cleanUp();
}

// May run more than once, as each member is tested before use and reset after it.
void VMChatFileItemView::cleanUp()
{
    m_subscriptions.cancelAll();
    if (m_myTextView) {
        // The delegate goes first, so that the text view cannot call back into the row while it is
        // being removed.
        m_myTextView->setDelegate(nullptr);
        m_myTextView->removeFromSuperview();
        m_myTextView.reset();
    }
    // The alert is shared between rows. Its delegate is cleared only if it is this row, or a
    // question asked by another row would lose its answer.
    if (VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
        alert && alert->delegate() == this)
        alert->setDelegate(nullptr);
    removeTipMonitor();
    if (m_menu) {
        // An open menu is closed, because its items have this row as their target.
        m_menu->cancelTracking();
        m_menu.reset();
    }
    setDelegate(nullptr);
}

std::shared_ptr<VMChatFileItem> VMChatFileItemView::file() const
{
    return m_itemInfo ? m_itemInfo->fileItem() : nullptr;
}

std::string VMChatFileItemView::webID() const
{
    // Empty stands both for no file and for a file without a web ID, so callers test only for
    // empty().
    auto shown = file();
    return shown ? shown->webFileID().value_or("") : std::string();
}

bool VMChatFileItemView::isSessionContent() const
{
    // Every place other than the full list and the search results counts as a chat's content. This
    // choice decides the idle style and whether Delete withdraws a share or removes the file.
    return m_itemInfo && m_itemInfo->locationType() != kAllFilesList && m_itemInfo->locationType() != kSearchResults;
}

VMChatFileItemViewDelegate* VMChatFileItemView::fileDelegate() const
{
    // The base class keeps a more general delegate. The cast gives null for one that does not
    // handle files, so callers must test the result.
    return dynamic_cast<VMChatFileItemViewDelegate*>(delegate().get());
}

void VMChatFileItemView::updateUI()
{
    auto shown = file();
    if (!shown)
        return;
    m_humbnailView->setCornerRadius(3);
    // While the flag is set the row's observers stay; see rebuildKeepingObservers.
    if (!m_shouldNotRemoveNotification)
        removeAllAddedNotification();
    m_cancelButton->setHidden(true);
    m_progress->setHidden(true);
    m_isDownloadingMessage = false;
    // The mark is only raised here: a file that is not on disk leaves it as it was.
    if (shared_file::isDownloadedHere(*shown))
        m_itemInfo->setIsFileExisted(true);
    m_fileName->setStringValue(shown->fileName().value_or(""));
    updateImage();
    fillOwnerAndDate();
    const uint64_t location = m_itemInfo->locationType();
    if (location == kAllFilesList || location == kSearchResults) {
        VMMessengerAdapter* facade = shared_file::messenger();
        // Share is hidden only when the messenger says that file transfer is disabled; without a
        // messenger it is not hidden.
        m_shareButton->setHidden(facade && facade->isFileTransferDisabled());
        if (!m_myTextView)
            addTextView();
        m_myTextView->setHidden(false);
        fillSharingLine();
        m_myTextView->setNeedsDisplay(true);
        // Must follow fillSharingLine, because the width is measured from the text just set.
        updateTextViewFrame();
        // Must follow the plain file name set above, since it replaces that text with a marked
        // copy.
        highlightSearchHit();
    } else if (m_myTextView) {
        m_myTextView->setHidden(true);
    }
    if (shown->isFileDownloading()) {
        // The observers may have been dropped above, so a download that is still running is
        // watched anew.
        observeWebDownload();
        m_itemInfo->setFileStyle(kStyleDownloading);
    } else {
        // An earlier style is overwritten here whatever it was, so a refresh also clears a failed
        // download with its Retry button.
        m_itemInfo->setFileStyle(isSessionContent() ? kStyleContentIdle : kStyleListIdle);
    }
    if (m_itemInfo->fileStyle() == kStyleContentIdle)
        m_otherInfo->setStringValue(formattedSizeString(static_cast<double>(shown->fileSize())));
    // Comes last, as it reads the style chosen just above.
    updateUIWhenStyleChanged();
}

// Relies on updateUI having returned already when there is no file; the item is not tested again
// here.
void VMChatFileItemView::fillOwnerAndDate()
{
    auto shown = file();
    // The time is worked out once and then kept in m_itemInfo, where 0 means not yet known. Later
    // refreshes show the same time even if the shares have changed.
    if (m_itemInfo->timeStamp() == 0)
        m_itemInfo->setTimeStamp(shown->compareTimeStampWithSession(m_itemInfo->currentSession().value_or(""),
                                                                    m_itemInfo->locationType() == kPrivateGroupContents));
    m_dateInfo->setStringValue(base::stringWithFormat("%@, %@", { shared_file::ownerName(*shown),
                                                                  shared_file::shareDateText(m_itemInfo->timeStamp()) }));
}

// Only stores the style. The row looks the same until updateUIWhenStyleChanged runs.
void VMChatFileItemView::setStyle(uint64_t style)
{
    if (m_itemInfo)
        m_itemInfo->setFileStyle(style);
}

void VMChatFileItemView::updateUIWhenStyleChanged()
{
    if (!m_itemInfo)
        return;
    // The sharing line is created on demand, so a style may name a view that does not exist yet.
    const auto show = [](const auto& view, bool shown) {
        if (view)
            view->setHidden(!shown);
    };
    switch (m_itemInfo->fileStyle()) {
    case kStyleUploading:
        show(m_cancelButton, true), show(m_progress, true), show(m_otherInfo, false), show(m_myTextView, false);
        break;
    case kStyleDownloading:
        // The title is set each time because a failed download turns the same button into Retry.
        m_cancelButton->setTitle(VPBundleHelper::localizedString("Cancel"));
        show(m_cancelButton, true), show(m_progress, true), show(m_otherInfo, false), show(m_myTextView, false);
        break;
    case kStyleListIdle:
        show(m_myTextView, true), show(m_cancelButton, false), show(m_progress, false), show(m_otherInfo, false);
        break;
    case kStyleContentIdle:
        m_otherInfo->setTextColor(VMColor::colorWithRGBString("999999"));
        show(m_otherInfo, true), show(m_cancelButton, false), show(m_progress, false), show(m_myTextView, false);
        break;
    case kStyleSizeAndSharing:
        m_otherInfo->setTextColor(VMColor::colorWithRGBString("666666"));
        if (!m_myTextView) {
            addTextView();
        } else {
            show(m_otherInfo, true), show(m_myTextView, true);
        }
        show(m_cancelButton, false), show(m_progress, false);
        break;
    // The size field doubles as the error text, in red, and the Cancel button as Retry.
    case kStyleDownloadFailed:
        m_cancelButton->setTitle(VPBundleHelper::localizedString("Retry"));
        m_otherInfo->setTextColor(VMColor::colorWithRGBString("fe4f20"));
        m_otherInfo->setStringValue(VPBundleHelper::localizedString("Download failed"));
        show(m_cancelButton, true), show(m_otherInfo, true), show(m_progress, false), show(m_myTextView, false);
        break;
    // An unknown style leaves every part as it is.
    default:
        break;
    }
}

// ---- Hover and drawing ----

void VMChatFileItemView::enteredView()
{
    // Stops a second entry into the same row, which would only repeat the work below.
    if (isLastEnteredView())
        return;
    VMChatGroupListBaseView::enteredView();
    m_actionView->setHidden(false);
    const uint64_t style = m_itemInfo ? m_itemInfo->fileStyle() : 0;
    // The hint is added only where the size is on show: in a chat's content, with no upload or
    // download running.
    if (auto shown = file(); shown && style != kStyleUploading && style != kStyleDownloading && isSessionContent()
                             && !m_otherInfo->isHidden())
        m_otherInfo->setStringValue(base::stringWithFormat(
            "%@%@", { formattedSizeString(static_cast<double>(shown->fileSize())),
                      VPBundleHelper::localizedString(" - Click to open") }));
    // The button paints its own ground, so it takes the row's hover colour from drawRect; in white
    // it would stand out as a box.
    m_cancelButton->setBackgroundColor(ui::Color::colorWithCalibratedRed(244.0 / 255, 249.0 / 255, 253.0 / 255, 1));
    setNeedsDisplay(true);
}

void VMChatFileItemView::existedView()
{
    VMChatGroupListBaseView::existedView();
    m_actionView->setHidden(true);
    // The strip vanishes while the mouse may still be over a button, so their hover state is
    // cleared by hand. Otherwise they could look hovered when the strip shows again.
    m_shareButton->setEntered(false);
    m_secondButton->setEntered(false);
    // Takes the "Click to open" hint off again by writing the bare size.
    if (auto shown = file(); shown && isSessionContent() && !m_otherInfo->isHidden())
        m_otherInfo->setStringValue(formattedSizeString(static_cast<double>(shown->fileSize())));
    m_cancelButton->setBackgroundColor(ui::Color::whiteColor());
    setNeedsDisplay(true);
}

void VMChatFileItemView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(entered() ? ui::Color::colorWithCalibratedRed(244.0 / 255, 249.0 / 255, 253.0 / 255, 1)
                                    : ui::Color::whiteColor());
    context->fillRect(dirtyRect);
}

void VMChatFileItemView::setFrame(const ui::Rect& frame)
{
    VMChatGroupListBaseView::setFrame(frame);
    // The sharing line is capped by the row's width, so it is measured again after each resize.
    // Without a text view, as in a row still being built, the call does nothing.
    updateTextViewFrame();
}

void VMChatFileItemView::resetCursorRects()
{
    addCursorRect(visibleRect(), ui::Cursor::pointingHandCursor());
}
