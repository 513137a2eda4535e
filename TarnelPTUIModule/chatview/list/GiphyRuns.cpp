// The lines of a GIF run below its header (picture, placeholder, logo), its
// folding and its refresh once the picture is downloaded.
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTGiphyCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "chatview/list/RunKeys.h"
#include "core/VMMessageSessionAdapter.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

using namespace chat_runs;

namespace {

// A GIF run: its header line, then the picture and logo lines.
constexpr uint64_t kGiphyHeaderLength = 2;
// The header's 2 characters plus 2 for the picture line and 2 for the logo line: 2 + 2 + 2 = 6. A
// run at least this long counts as unfolded in expandOrCollapseGiphyImg.
constexpr uint64_t kExpandedGiphyLength = 6;

bool isNonEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }

} // namespace

// Stands in for a line that cannot be built. It holds a space and a paragraph end instead of being
// empty, so the GIF run still gets a line in that place.
VMChatMessagesTextView::Run VMChatMessagesTextView::blankAttribuledString()
{
    return Run(std::string(" ") + kParagraphEnd, textAttribute());
}

// Builds the picture line from the data held by the header cell. Without a cell, data or message
// ID it falls back to the blank line, and for download status 1 or 3 it hands over to the
// placeholder.
VMChatMessagesTextView::Run VMChatMessagesTextView::giphyImgAttributedString(
    const std::shared_ptr<VMPTGiphyHeaderCell>& cell, const Text& messageID)
{
    const auto data = cell ? cell->giphyData() : nullptr;
    if (!data || !isNonEmpty(messageID))
        return blankAttribuledString();
    if (data->downloadStatus() == 1 || data->downloadStatus() == 3)
        return giphyPlaceHolderAttributeString(cell, messageID);
    auto picture = VMPTGiphyImgAttachment::create();
    picture->setMessageID(messageID);
    picture->setGiphyData(data);
    picture->updateImage();
    // The file wrapper is optional. Its message ID is set in any case, but the sender flag is set
    // only when the session still finds the message, because the direction is worked out from the
    // message itself.
    if (const auto& wrapper = picture->fileWrapper()) {
        wrapper->setMessageID(messageID);
        auto session = getChatSession();
        if (auto message = session ? session->getMessageByID(*messageID) : nullptr)
            wrapper->setIsMySend(isOutgoingForMessage(message));
    }
    // Gives the data a reference to the attachment now on show, so a later build of this line
    // replaces it with the newer one.
    data->setImgCell(picture);
    Run run = Run::withAttachment(picture->attachment());
    run.append(kParagraphEnd, textAttribute());
    return run;
}

// Builds the line shown in place of the picture. Unlike the picture line it accepts a null cell,
// and the placeholder then simply carries no GIF data.
VMChatMessagesTextView::Run VMChatMessagesTextView::giphyPlaceHolderAttributeString(
    const std::shared_ptr<VMPTGiphyHeaderCell>& cell, const Text& messageID)
{
    ui::ImageRef image = VPBundleHelper::getImageByName("image_placeholder");
    if (!image || !isNonEmpty(messageID))
        return blankAttribuledString();
    auto placeholder = VMPTGiphyImageCell::initImageCell(image);
    placeholder->setMessageID(messageID);
    placeholder->setGiphyData(cell ? cell->giphyData() : nullptr);
    // Only status 1 registers the placeholder with the delegate for animation; status 3 gets the
    // same image standing still. Folding the run or refreshing its picture takes the registration
    // away again by message ID.
    if (placeholder->giphyData() && placeholder->giphyData()->downloadStatus() == 1)
        startDownloadGiphyAnimation(placeholder);
    return attachmentRun(placeholder);
}

// The logo is the same for every GIF, so the cell goes unused. Both the image and its file path
// must be found in the bundle, or the blank line is returned.
VMChatMessagesTextView::Run VMChatMessagesTextView::giphyLogoAttributedString(
    const std::shared_ptr<VMPTGiphyHeaderCell>& /*cell*/, const Text& messageID)
{
    ui::ImageRef image = VPBundleHelper::getImageByName("giphy");
    const std::string path = VPBundleHelper::resBundlePathForResource("giphy", "png");
    if (!image || path.empty())
        return blankAttribuledString();
    auto logo = VMPTIMImageCell::initImageCell(image);
    logo->setMessageID(messageID);
    // Preview and full picture both point to the bundled file and both are marked as downloaded,
    // since there is nothing to fetch for a logo.
    logo->setPreviewPath(path);
    logo->setPath(path);
    logo->setIsDownloaded(true);
    logo->setIsPreviewDownloaded(true);
    logo->setIsMySend(true);
    logo->setButtonType(0);
    logo->setHasNoMenu(true);
    return attachmentRun(logo);
}

void VMChatMessagesTextView::startDownloadGiphyAnimation(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
{
    if (auto delegate = listDelegate())
        delegate->addAnimatedCell(cell);
}

void VMChatMessagesTextView::removeDownloadGiphyAnimation(const std::string& messageID)
{
    if (auto delegate = listDelegate())
        delegate->removeAniatedCellByID(messageID);
}

// Guards the callers against a stale range: one that ends exactly at the end of the text passes,
// one that reaches beyond it gives null. In a text of 16 characters { 10, 6 } is accepted, in one
// of 15 it is not.
std::shared_ptr<VMPTGiphyData> VMChatMessagesTextView::giphyDataInRange(const std::shared_ptr<VMPTGiphyHeaderCell>& cell,
                                                                       base::Range range)
{
    if (!cell || !range.found() || range.max() > textStorage()->length())
        return nullptr;
    return cell->giphyData();
}

// Collects the attributes that mark text as part of this GIF run, read from the run's first
// character. Callers must do this before they edit, and they lay the result over the whole run
// afterwards so that newly inserted lines carry the same message ID and type as the header.
// Without a paragraph style or a text message ID there is no result, and the callers leave the
// text alone.
std::optional<ui::TextAttributes> VMChatMessagesTextView::giphyRunAttributes(const VMPTGiphyData& data,
                                                                            base::Range range)
{
    const ui::TextAttributes at = textStorage()->attributesAtIndex(range.location);
    const base::Value messageID = at.customValue(kMessageID);
    if (!at.paragraphStyle || !messageID.isString())
        return std::nullopt;
    ui::TextAttributes run;
    run.paragraphStyle = at.paragraphStyle;
    run.setCustom(kMessageID, messageID);
    run.setCustom(kUIType, base::Value(int64_t(kGiphy)));
    run.setCustom("xmppGuid", base::Value(data.guid().value_or("")));
    return run;
}

void VMChatMessagesTextView::expandOrCollapseGiphyImg(const std::shared_ptr<VMPTGiphyHeaderCell>& cell,
                                                      base::Range range)
{
    const auto data = giphyDataInRange(cell, range);
    const auto attributes = data ? giphyRunAttributes(*data, range) : std::nullopt;
    if (!attributes)
        return;
    const std::string messageID = attributes->customValue(kMessageID).stringValue();
    const auto& storage = textStorage();
    // Folding keeps the header and deletes the rest: { 10, 6 } loses { 12, 4 } and { 10, 2 }
    // remains. The animation is unregistered first, as its line is about to go.
    if (range.length >= kExpandedGiphyLength) {
        removeDownloadGiphyAnimation(messageID);
        cell->setIsCollapsed(true);
        storage->beginEditing();
        storage->deleteCharactersInRange({ range.location + kGiphyHeaderLength, range.length - kGiphyHeaderLength });
        storage->addAttributes(*attributes, { range.location, kGiphyHeaderLength });
        storage->endEditing();
        didChangeText();
    } else if (isNonEmpty(data->imageLocalPath())) {
        cell->setIsCollapsed(false);
        const Run picture = giphyImgAttributedString(cell, messageID);
        const Run logo = giphyLogoAttributedString(cell, messageID);
        // Lines are inserted only behind a bare header, so an unfolded run does not get them
        // twice. With a header at { 10, 2 } and a picture of 2 characters, the picture goes in at
        // 12, the logo at 14.
        if (range.length <= kGiphyHeaderLength && !picture.empty()) {
            // Asked before the edit, because the inserted lines make the text longer and the
            // answer afterwards could differ.
            const bool followsEnd = shouldAutoScroll();
            storage->beginEditing();
            storage->insertAttributedString(picture, range.max());
            storage->insertAttributedString(logo, range.max() + picture.length());
            storage->addAttributes(*attributes, { range.location, range.length + picture.length() + logo.length() });
            storage->endEditing();
            didChangeText();
            if (followsEnd)
                scrollToEndOfDocument();
        }
    }
    setNeedsDisplay(true);
}

// Swaps the line below the header for a newly built picture once the data has a local file.
// Without that file nothing happens.
void VMChatMessagesTextView::updateGiphyCellContent(const std::shared_ptr<VMPTGiphyHeaderCell>& cell, base::Range range)
{
    const auto data = giphyDataInRange(cell, range);
    const auto attributes = data && isNonEmpty(data->imageLocalPath()) ? giphyRunAttributes(*data, range) : std::nullopt;
    if (!attributes)
        return;
    const std::string messageID = attributes->customValue(kMessageID).stringValue();
    const Run picture = giphyImgAttributedString(cell, messageID);
    // A folded run has no picture line to replace, so only its layout is refreshed; the picture is
    // built again when the run is unfolded.
    if (range.length <= kGiphyHeaderLength || picture.empty()) {
        layoutManager()->invalidateLayoutForCharacterRange(range);
        return;
    }
    removeDownloadGiphyAnimation(messageID);
    const bool followsEnd = shouldAutoScroll();
    const auto& storage = textStorage();
    // The picture line starts right after the header and is taken to be 2 characters long, the
    // same number as the header: for a run at 10 that is { 12, 2 }. The logo line behind it stays.
    const base::Range shown { range.location + kGiphyHeaderLength, kGiphyHeaderLength };
    storage->beginEditing();
    storage->replaceCharactersInRange(shown, picture);
    storage->addAttributes(*attributes, { range.location, range.length - shown.length + picture.length() });
    storage->endEditing();
    didChangeText();
    layoutManager()->invalidateLayoutForCharacterRange(range);
    if (followsEnd)
        scrollToEndOfDocument();
}
