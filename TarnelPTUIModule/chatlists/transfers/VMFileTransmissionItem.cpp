// A transfer row: how it is built and what it shows in each state.
#include "chatlists/VMFileTransmissionItem.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/transfers/VMFileTransmissionView.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/FileTypeIcon.h"
#include "ui/Font.h"
#include "ui/Menu.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"

namespace {

// From left to right the icon spans x 10 to 42, the texts 50 to 250 and the controls 254 to 354.
// The direction mark, 32 to 44, overlaps the icon's edge, and loadView adds it after the icon.
const ui::Rect kIconFrame(10, 11, 32, 32);
const ui::Rect kDirectionFrame(32, 9, 12, 12);
const ui::Rect kNameFrame(50, 30, 200, 17);
const ui::Rect kInfoFrame(50, 6, 200, 22);
const ui::Rect kControlFrame(254, 12, 100, 30);

ui::ColorRef grey()
{
    return ui::Color::colorWithCalibratedRed(0.6, 0.6, 0.6, 1);
}

ui::TextFieldRef smallLabel(const ui::Rect& frame, const ui::ColorRef& colour)
{
    auto field = ui::TextField::labelWithString("");
    field->setFrame(frame);
    field->setFont(ui::Font::systemFontOfSize(10));
    field->setTextColor(colour);
    return field;
}

ui::ButtonRef smallButton(const ui::Rect& frame)
{
    auto button = ui::Button::create(frame);
    button->setFont(ui::Font::systemFontOfSize(11));
    return button;
}

// The children keep the frames they were made with, which therefore count from the group's own
// corner. An empty list gives an empty container of the same size.
ui::ViewRef group(const ui::Size& size, std::initializer_list<ui::ViewRef> children)
{
    auto view = ui::View::create(ui::Rect(ui::Point(), size));
    for (const auto& child : children)
        view->addSubview(child);
    return view;
}

// The stem picks three images by suffix: "share" loads share_normal, share_hover and share_press.
std::shared_ptr<VMIMImageButton> imageButton(const ui::Rect& frame, const std::string& stem)
{
    auto button = VMIMImageButton::create(frame);
    button->setImages(VPBundleHelper::resBundleImageForResource(stem + "_normal", "png"),
                      VPBundleHelper::resBundleImageForResource(stem + "_hover", "png"),
                      VPBundleHelper::resBundleImageForResource(stem + "_press", "png"));
    return button;
}

} // namespace

// The row is owned by a shared_ptr before its view and timer are set up, since both steps call
// self() to hand out references to it. The path must be set before the view is asked for, because
// loadView ends by showing the name taken from it.
std::shared_ptr<VMFileTransmissionItem> VMFileTransmissionItem::initWithReferencePath(const std::string& path)
{
    std::shared_ptr<VMFileTransmissionItem> item(new VMFileTransmissionItem());
    item->m_referencePath = path;
    item->view();
    // setStatus arms the timer only when the status changes, so the wait for the first progress is
    // started here.
    item->armProcessingTimeOut();
    return item;
}

// Gives one row per path in the same order; a path listed twice gets two rows, and an empty list
// gives none.
std::vector<std::shared_ptr<VMFileTransmissionItem>> VMFileTransmissionItem::itemsWithReferencePath(
    const std::vector<std::string>& paths)
{
    std::vector<std::shared_ptr<VMFileTransmissionItem>> items;
    for (const auto& path : paths)
        items.push_back(initWithReferencePath(path));
    return items;
}

// The row view may still be held by its superview after the row is gone, and it keeps only a plain
// pointer to the row, so that pointer is cleared here. The timer is stopped for the same reason:
// nothing is left for it to act on.
VMFileTransmissionItem::~VMFileTransmissionItem()
{
    if (m_timeOut)
        m_timeOut->invalidate();
    if (m_rowView)
        m_rowView->setDelegate(nullptr);
}

// ---- Building the row ----

void VMFileTransmissionItem::loadView()
{
    m_rowView = VMFileTransmissionView::create(ui::Rect(0, 0, kWidth, kHeight));
    m_rowView->setDelegate(this);
    m_viewIcon = ui::ImageView::create(kIconFrame);
    m_viewTransmissionTypeIcon = ui::ImageView::create(kDirectionFrame);
    m_txtFileName = ui::TextField::labelWithString("");
    m_txtFileName->setFrame(kNameFrame);
    m_txtFileName->setFont(ui::Font::systemFontOfSize(13));
    m_txtFileName->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(self<VMFileTransmissionItem>()));
    m_viewInfo = ui::View::create(kInfoFrame);
    m_viewControl = ui::View::create(kControlFrame);
    for (const ui::ViewRef& view : { ui::ViewRef(m_viewIcon), ui::ViewRef(m_viewTransmissionTypeIcon),
                                     ui::ViewRef(m_txtFileName), m_viewInfo, m_viewControl })
        m_rowView->addSubview(view);
    // Order matters from here on: localize sets titles on the buttons and menu items, and updateUI
    // puts the finished groups into the two areas, so both must come after the three build calls.
    buildInfoGroups();
    buildControlGroups();
    buildMoreMenu();
    setView(m_rowView);
    localize();
    updateUI();
}

// Builds one group per state for the info area. They are made once and kept in members, and
// putGroups swaps the one that fits the status into m_viewInfo. The bar takes y 14 to 20 and its
// text 0 to 13, so the two do not overlap within the 22 of the area.
void VMFileTransmissionItem::buildInfoGroups()
{
    const ui::Size size = kInfoFrame.size;
    m_viewInfoProcessIndicator = ui::ProgressIndicator::create(ui::Rect(0, 14, size.width, 6));
    m_viewInfoProcessIndicator->setIndeterminate(false);
    // The bar runs from 0 to 1, so setRateIfNeeded must be given a fraction: 0.25 fills a quarter,
    // not 25.
    m_viewInfoProcessIndicator->setMinValue(0);
    m_viewInfoProcessIndicator->setMaxValue(1);
    m_viewInfoProcessDescription = smallLabel(ui::Rect(0, 0, size.width, 13), grey());
    m_viewInfoProcessing = group(size, { m_viewInfoProcessIndicator, m_viewInfoProcessDescription });

    // This is a text view and not a label like the other descriptions, because the upload text
    // holds a link whose click comes back through clickedOnLink.
    m_viewInfoCompleteDescription = ui::TextView::create(ui::Rect(0, 2, size.width, 16));
    m_viewInfoCompleteDescription->setEditable(false);
    m_viewInfoCompleteDescription->setDrawsBackground(false);
    m_viewInfoCompleteDescription->textContainer()->setLineFragmentPadding(0);
    m_viewInfoCompleteDescription->setDelegate(
        std::static_pointer_cast<ui::TextViewDelegate>(self<VMFileTransmissionItem>()));
    m_viewInfoComplete = group(size, { m_viewInfoCompleteDescription });

    m_viewInfoFailedDescription = smallLabel(ui::Rect(0, 3, size.width, 16), ui::Color::colorWithCalibratedRed(0.9, 0.25, 0.2, 1));
    m_viewInfoFailed = group(size, { m_viewInfoFailedDescription });
}

// Builds the control groups, one each for processing, failed, completed upload and completed
// download. The widths fill the 100 of the area: Retry and Cancel take 48 each with a gap of 4,
// and the lone Cancel ends at 34 + 66 = 100.
void VMFileTransmissionItem::buildControlGroups()
{
    const ui::Size size = kControlFrame.size;
    auto me = self<VMFileTransmissionItem>();
    m_btnCancle = smallButton(ui::Rect(34, 3, 66, 24));
    ui::bindAction(m_btnCancle, me, &VMFileTransmissionItem::performCancle, "performCancle:");
    m_viewControlProcessing = group(size, { m_btnCancle });

    m_btnRetry = smallButton(ui::Rect(0, 3, 48, 24));
    m_btnCancleOnFailed = smallButton(ui::Rect(52, 3, 48, 24));
    ui::bindAction(m_btnRetry, me, &VMFileTransmissionItem::performRetry, "performRetry:");
    // Both Cancel buttons run performCancle, so giving up a failed row reaches the delegate in the
    // same way as stopping a running one.
    ui::bindAction(m_btnCancleOnFailed, me, &VMFileTransmissionItem::performCancle, "performCancle:");
    m_viewControlFailed = group(size, { m_btnRetry, m_btnCancleOnFailed });

    m_shareButton = imageButton(ui::Rect(56, 7, 16, 16), "share");
    m_moreButton = imageButton(ui::Rect(80, 7, 16, 16), "more");
    ui::bindAction(m_shareButton, me, &VMFileTransmissionItem::performShare, "performShare:");
    ui::bindAction(m_moreButton, me, &VMFileTransmissionItem::performMoreMenu, "performMoreMenu:");
    m_viewControlCompleteUpload = group(size, { m_shareButton, m_moreButton });
    // A completed download has no buttons; the empty group keeps showComplete free of a special
    // case, and hovering over such a row reveals nothing.
    m_viewControlCompleteDownload = group(size, {});
}

// The action names given here are the strings validateMenuItem compares, so a name must be changed
// in both places or its item stays disabled.
void VMFileTransmissionItem::buildMoreMenu()
{
    auto me = self<VMFileTransmissionItem>();
    m_moreMenu = ui::Menu::create();
    m_menuItemOpenFile = ui::MenuItem::create();
    m_menuItemShowInFinder = ui::MenuItem::create();
    m_menuItemDelete = ui::MenuItem::create();
    ui::bindAction(m_menuItemOpenFile, me, &VMFileTransmissionItem::performOpen, "performOpen:");
    ui::bindAction(m_menuItemShowInFinder, me, &VMFileTransmissionItem::performRevealInFinder,
                   "performRevealInFinder:");
    ui::bindAction(m_menuItemDelete, me, &VMFileTransmissionItem::performDelete, "performDelete:");
    for (const auto& item : { m_menuItemOpenFile, m_menuItemShowInFinder, m_menuItemDelete })
        m_moreMenu->addItem(item);
}

void VMFileTransmissionItem::localize()
{
    m_shareButton->setToolTip(VPBundleHelper::localizedString("Share"));
    m_btnCancle->setTitle(VPBundleHelper::localizedString("Cancel"));
    m_btnCancleOnFailed->setTitle(VPBundleHelper::localizedString("Cancel"));
    m_btnRetry->setTitle(VPBundleHelper::localizedString("Retry"));
    m_menuItemOpenFile->setTitle(VPBundleHelper::localizedString("Open File"));
    m_menuItemShowInFinder->setTitle(VPBundleHelper::localizedString("Show in Finder"));
    m_menuItemDelete->setTitle(VPBundleHelper::localizedString("Delete"));
}

// ---- State ----

std::string VMFileTransmissionItem::webFileID() const
{
    // The result is empty both when no file is attached and when the file has no id yet. Delete
    // and rename pass this value to the messenger.
    return m_referenceFile ? m_referenceFile->webFileID().value_or("") : std::string();
}

// Any earlier timer is stopped first, so at most one time-out is pending per row. The callback
// holds the row weakly, so a waiting timer does not keep it alive; once locked, the row lives
// until processingTimeOut returns, even if the delegate drops it meanwhile.
void VMFileTransmissionItem::armProcessingTimeOut()
{
    if (m_timeOut)
        m_timeOut->invalidate();
    std::weak_ptr<VMFileTransmissionItem> weak = self<VMFileTransmissionItem>();
    m_timeOut = m_subscriptions.timer(kProcessingTimeOut, false, [weak](base::Timer&) {
        if (auto item = weak.lock())
            item->processingTimeOut();
    });
}

void VMFileTransmissionItem::processingTimeOut()
{
    // The delegate hears of the cancel while the row still has its old status. It gets false here,
    // where performCancle passes true, so it can tell a time-out from a press of the button.
    if (m_delegate)
        m_delegate->fileTransmissionItemPerformCancel(*this, false);
    setStatus(kFailed);
    m_particularlyFailedReason.clear();
}

void VMFileTransmissionItem::setStatus(uint64_t status)
{
    // Setting the same status again does nothing: no call to the delegate, no redraw and no fresh
    // time-out.
    if (status == m_status)
        return;
    // The status is stored before the delegate is called, so a delegate that reads status() from
    // the callback gets the new value. The row's own views follow last, in updateUI.
    m_status = status;
    if (m_delegate)
        m_delegate->fileTransmissionItemIsStatusDidChanged(*this);
    // The time-out belongs to processing only: a row that completed or
    // failed before any progress must not turn failed 30 s later.
    if (status == kProcessing)
        armProcessingTimeOut();
    else if (m_timeOut)
        m_timeOut->invalidate();
    // A row that was given share destinations beforehand asks for the share as soon as it
    // completes. The early return above keeps a repeated kComplete from asking twice.
    if (status == kComplete && !m_shareDestinations.empty() && m_delegate)
        m_delegate->fileTransmissionItemRequireShare(*this);
    updateUI();
}

void VMFileTransmissionItem::setTransmissionType(uint64_t type)
{
    m_transmissionType = type;
    updateUI();
}

void VMFileTransmissionItem::setRateIfNeeded(double progress, int32_t bitPerSecond, double uploadedSize)
{
    // A report that arrives after the row completed or failed is dropped, so it cannot overwrite
    // the final state.
    if (m_status != kProcessing)
        return;
    // The first report ends the wait. The timer is armed again only when the row goes back to
    // processing.
    if (m_timeOut)
        m_timeOut->invalidate();
    m_viewInfoProcessIndicator->setDoubleValue(progress);
    // Zero and negative values become 0 before the cast. Without the check a rate of -1 would turn
    // into an enormous unsigned number, and casting a negative double to unsigned is undefined.
    const uint64_t moved = uploadedSize > 0 ? static_cast<uint64_t>(uploadedSize) : 0;
    const uint64_t rate = bitPerSecond > 0 ? static_cast<uint64_t>(bitPerSecond) : 0;
    // The rate goes through the same formatter as the sizes, so it is shown as bytes whatever the
    // parameter's name says: 2048 reads as 2 KB/sec.
    m_viewInfoProcessDescription->setStringValue(
        base::stringWithFormat(VPBundleHelper::localizedString("%@ of %@ (%@/sec)"),
                               { formattedSizeString(moved), fileTransmissionSizeDescription(), formattedSizeString(rate) }));
}

// ---- Texts ----

std::string VMFileTransmissionItem::name() const
{
    // Only the last component is used: "/tmp/a.txt" gives "a.txt". An empty path, or one that ends
    // in a separator, gives an empty name.
    return std::filesystem::path(m_referencePath).filename().string();
}

// From 1048576 bytes up the size is in MB with two decimals, so 1572864 gives "1.50 MB". Sizes
// from 1025 up to that limit are whole KB, 1 to 1024 bytes all read "1 KB", and only 0 reads "0
// KB". MB is the largest unit: 1073741824 gives "1024.00 MB".
std::string VMFileTransmissionItem::formattedSizeString(uint64_t bytes)
{
    char text[64];
    if (bytes >= 1048576) {
        const float megabytes = static_cast<float>(bytes) * (1.0f / 1048576.0f);
        std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(megabytes));
    } else if (bytes > 1024) {
        // The cast cuts the fraction off and does not round: 2047 bytes give "1 KB" and 1048575
        // give "1023 KB".
        const auto kilobytes = static_cast<unsigned>(static_cast<float>(bytes) * (1.0f / 1024.0f));
        std::snprintf(text, sizeof text, "%u KB", kilobytes);
    } else {
        return bytes == 0 ? "0 KB" : "1 KB";
    }
    return text;
}

// The size is read from disk on each call, so it follows a file that is still growing, and each
// progress report costs one lookup. An empty path gives an empty text, while a file that can't be
// read gives "0 KB"; the error_code form reports that without throwing.
std::string VMFileTransmissionItem::fileTransmissionSizeDescription() const
{
    if (m_referencePath.empty())
        return {};
    std::error_code error;
    const auto size = std::filesystem::file_size(m_referencePath, error);
    return formattedSizeString(error ? 0 : size);
}

// ---- What it shows ----

void VMFileTransmissionItem::updateUI()
{
    // Setters may run before the view is loaded. They only store their values then, and loadView
    // shows them by calling this method at its end.
    if (!m_rowView)
        return;
    const std::string fileName = name();
    // The icon goes by what follows the last dot: "a.tar.gz" gives "gz", and a name without a dot
    // gives an empty type.
    const auto dot = fileName.rfind('.');
    m_viewIcon->setImage(ui::iconForFileType(dot == std::string::npos ? "" : fileName.substr(dot + 1)));
    m_txtFileName->setStringValue(fileName);
    showDirection();
    switch (m_status) {
    case kProcessing:
        showProcessing();
        break;
    case kComplete:
        showComplete();
        break;
    case kFailed:
        showFailed();
        break;
    default:
        // A status outside the three known ones leaves both areas empty.
        putGroups(nullptr, nullptr);
        break;
    }
}

void VMFileTransmissionItem::showDirection()
{
    // Any type other than upload or download leaves the mark null, which hides its view.
    ui::ImageRef mark;
    if (m_transmissionType == kUpload)
        mark = newImageWithTintColor(VPBundleHelper::resBundleImageForResource("upload", "png"),
                                     ui::Color::colorWithCalibratedRed(0.51, 0.82, 0.21, 1));
    else if (m_transmissionType == kDownload)
        mark = newImageWithTintColor(VPBundleHelper::resBundleImageForResource("download", "png"),
                                     ui::Color::selectedTextBackgroundColor());
    m_viewTransmissionTypeIcon->setImage(mark);
    m_viewTransmissionTypeIcon->setHidden(!mark);
}

// Both areas are emptied before anything is added, so each holds at most one group. Passing null
// leaves an area empty. The groups survive removal because the row's members hold them.
void VMFileTransmissionItem::putGroups(const ui::ViewRef& info, const ui::ViewRef& control)
{
    for (const ui::ViewRef& area : { m_viewInfo, m_viewControl }) {
        // This is a copy of the list, as removeFromSuperview changes the area's own list during
        // the loop.
        const auto children = area->subviews();
        for (const auto& child : children)
            child->removeFromSuperview();
    }
    if (info)
        m_viewInfo->addSubview(info);
    if (control)
        m_viewControl->addSubview(control);
}

void VMFileTransmissionItem::showProcessing()
{
    putGroups(m_viewInfoProcessing, m_viewControlProcessing);
    // Cancel stays visible for as long as the row is processing; the hover handlers leave the
    // controls alone in this state.
    m_viewControl->setHidden(false);
    m_viewInfoProcessDescription->setStringValue(base::stringWithFormat(
        VPBundleHelper::localizedString("%@ of %@ (%@/sec)"),
        { formattedSizeString(0), fileTransmissionSizeDescription(), formattedSizeString(0) }));
}

void VMFileTransmissionItem::showComplete()
{
    const bool upload = m_transmissionType == kUpload;
    putGroups(m_viewInfoComplete, upload ? m_viewControlCompleteUpload : m_viewControlCompleteDownload);
    // The buttons of a completed row start hidden and appear through fileTransmissionViewHoverOn
    // when the pointer is over the row.
    m_viewControl->setHidden(true);
    ui::AttributedString text;
    if (upload) {
        text.append(VPBundleHelper::localizedString("Uploaded to "));
        ui::TextAttributes link;
        // The link value stays untranslated because clickedOnLink compares it with this exact
        // text; only the visible words are localized.
        link.link = "My Personal";
        link.underlineStyle = 1;
        link.cursor = ui::Cursor::pointingHandCursor();
        text.append(VPBundleHelper::localizedString("My Personal"), link);
    } else {
        text.append(fileTransmissionSizeDescription());
    }
    // The grey colour and small font are applied after the text is put together, so the range
    // covers the link as well as the plain part.
    ui::TextAttributes whole;
    whole.foregroundColor = grey();
    whole.font = ui::Font::systemFontOfSize(10);
    text.addAttributes(whole, { 0, text.length() });
    m_viewInfoCompleteDescription->textStorage()->setAttributedString(text);
}

void VMFileTransmissionItem::showFailed()
{
    // A reason set for this particular failure wins over the general text. Without one, any type
    // but upload reads as a failed download.
    std::string reason = m_particularlyFailedReason;
    if (reason.empty())
        reason = VPBundleHelper::localizedString(m_transmissionType == kUpload ? "Failed to upload"
                                                                                : "Failed to download");
    putGroups(m_viewInfoFailed, m_viewControlFailed);
    m_viewControl->setHidden(false);
    m_viewInfoFailedDescription->setStringValue(reason);
    // This must follow setStringValue, since the resize measures the text now in the label.
    resizeViewInfoFailedTofit();
}

// One line when the reason fits the info area, else two lines of its width;
// the group is centred in the area either way.
void VMFileTransmissionItem::resizeViewInfoFailedTofit()
{
    const ui::Size area = m_viewInfo->frame().size;
    m_viewInfoFailedDescription->sizeToFit();
    const ui::Size fitted = m_viewInfoFailedDescription->frame().size;
    const double lineHeight = fitted.height;
    // A fitted width of exactly 200 still counts as one line; 201 makes two. The height never
    // grows past two lines, however long the reason is.
    const bool twoLines = fitted.width > area.width;
    const double height = twoLines ? lineHeight * 2 : lineHeight;
    m_viewInfoFailedDescription->setWraps(twoLines);
    m_viewInfoFailedDescription->setFrame(ui::Rect(0, 0, area.width, height));
    // With a line height of 13 in the area of 22, one line starts at (22 - 13) / 2 = 4.5. Two
    // lines are 26 high and start at -2, reaching past the area by 2 on both sides.
    m_viewInfoFailed->setFrame(ui::Rect(0, (area.height - height) / 2, area.width, height));
}
