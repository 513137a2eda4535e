/*
 * Shows a notice bar whose colour, icon, text and links follow from a numeric type. setNotifyInfo
 * is the way in: it stores the type, rebuilds the text storage and, through buildText, has
 * updateLayout measure it. drawRect and the click handling then read the same storage, layout and
 * offset, so a click lands on the character that was drawn. Clicks either go to the delegate or
 * open the URL stored on the text. The spinner type skips the text and uses a progress indicator,
 * which is started and stopped by separate calls. Texts with a file name read it while being
 * built, so it has to be set before the type.
 */
#include "chatwindows/VMChatNotifyView.h"

#include "VCommonUI/VMPTCenterImageAttachmentCell.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/UserDefaults.h"
#include "core/PTManagers.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GlyphDrawing.h"
#include "ui/GraphicsContext.h"
#include "ui/LayoutManager.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"
#include "ui/Workspace.h"

namespace {

constexpr double kNotifyCloseButtonSide = 16;
// Room given to the text while it is measured; updateLayout then shrinks the container to the
// height used.
constexpr double kNotifyLayoutHeight = 500;
// The hosts of the two retention links; settings, so that a deployment points them at its own site.
constexpr const char* kNotifyWebHostKey = "VMChatServiceWebHost";
constexpr const char* kNotifyHelpHostKey = "VMChatServiceHelpHost";
constexpr const char* kNotifyDefaultWebHost = "https://vela.us";
constexpr const char* kNotifyDefaultHelpHost = "https://support.vela.us";

// Takes components from 0 to 255 and scales them to 0 to 1, so 155 becomes about 0.61. The same
// numbers passed to notifySRGB are read in another colour space, so the two are not
// interchangeable.
ui::ColorRef notifyRGB(double r, double g, double b) { return ui::Color::colorWithCalibratedRed(r / 255, g / 255, b / 255, 1); }
ui::ColorRef notifySRGB(double r, double g, double b) { return ui::Color::colorWithSRGBRed(r / 255, g / 255, b / 255, 1); }

// A stored empty string counts as unset and gives the fallback, so a link is not built without a
// host.
std::string notifyHost(const char* key, const char* fallback)
{
    const auto stored = base::UserDefaults::standardUserDefaults()->stringForKey(key);
    return stored && !stored->empty() ? *stored : std::string(fallback);
}

ui::TextAttributes notifyTextAttributes(double size, ui::ColorRef color)
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(size);
    attributes.foregroundColor = std::move(color);
    return attributes;
}

ui::ColorRef notifyBackground(uint64_t type)
{
    switch (type) {
    case 1:
        return notifyRGB(200, 245, 155);
    case VMChatNotifyView::kSpinner:
        return ui::Color::whiteColor();
    case VMChatNotifyView::kCannotLoad:
    case VMChatNotifyView::kNoConnection:
    case VMChatNotifyView::kConnecting:
    case VMChatNotifyView::kRetention:
    case VMChatNotifyView::kRetentionWithSettings:
    case VMChatNotifyView::kDecryptGeneric:
    case VMChatNotifyView::kDecryptNamed:
        return notifyRGB(255, 241, 195);
    // A type without a case of its own gets this colour, so a new neutral notice needs its own
    // entry above.
    default:
        return notifyRGB(255, 210, 220);
    }
}

// Null means that the notice has no icon, and setNotifyInfo then starts from empty text.
const char* notifyIconName(uint64_t type)
{
    switch (type) {
    case 1:
        return "SUCCESS";
    case 2:
    case 3:
        return "FAIL";
    case VMChatNotifyView::kRetention:
    case VMChatNotifyView::kRetentionWithSettings:
        return "timed";
    default:
        return nullptr;
    }
}

// "<name>" + space + text when there is a name; the text alone otherwise.
std::string notifyWithNamePrefix(const std::string& name, const char* key)
{
    const std::string text = VPBundleHelper::localizedString(key);
    return name.empty() ? text : "\"" + name + "\" " + text;
}

// The plain text of the types that are one run of one font and colour.
std::pair<std::string, ui::TextAttributes> notifyPlainText(uint64_t type, const std::string& name)
{
    const auto dark = notifyRGB(58, 60, 62);
    const auto slate = notifySRGB(70, 70, 89);
    switch (type) {
    case 1:
        return { notifyWithNamePrefix(name, "has been sent out."), notifyTextAttributes(12, ui::Color::blackColor()) };
    case 2:
        return { notifyWithNamePrefix(name, "failed to send"), notifyTextAttributes(12, ui::Color::blackColor()) };
    case 3:
        return { notifyWithNamePrefix(name, "is not a supported file format."),
                 notifyTextAttributes(12, ui::Color::blackColor()) };
    case 4:
        return { VPBundleHelper::localizedString("The file size exceeds the limitation (512MB) and cannot be uploaded."),
                 notifyTextAttributes(12, dark) };
    case 6:
        return { VPBundleHelper::localizedString(
                     "You won't receive message notifications from this group unless you are mentioned."),
                 notifyTextAttributes(12, dark) };
    case VMChatNotifyView::kNoConnection:
        return { VPBundleHelper::localizedString("LN_Unable_Connect_Internet_33447"), notifyTextAttributes(13, slate) };
    case VMChatNotifyView::kConnecting:
        return { VPBundleHelper::localizedString("Connecting..."), notifyTextAttributes(13, slate) };
    case VMChatNotifyView::kDecryptGeneric:
    case VMChatNotifyView::kDecryptNamed:
        return { VMChatNotifyView::decryptionText(type, name), notifyTextAttributes(12, slate) };
    // For the remaining types the stored name is itself the whole message.
    default:
        return { name, notifyTextAttributes(12, ui::Color::blackColor()) };
    }
}

} // namespace

std::shared_ptr<VMChatNotifyView> VMChatNotifyView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatNotifyView>(new VMChatNotifyView(frame));
}

VMChatNotifyView::~VMChatNotifyView() = default;

std::string VMChatNotifyView::learnMoreURL()
{
    return notifyHost(kNotifyHelpHostKey, kNotifyDefaultHelpHost) + "/knowledge/articles/115005516426";
}

std::string VMChatNotifyView::imSettingsURL()
{
    return notifyHost(kNotifyWebHostKey, kNotifyDefaultWebHost) + "/account/im/setting";
}

void VMChatNotifyView::makeTextSystem()
{
    // The three objects are made together, so an existing storage means that the layout manager
    // and container exist too. The width given here is provisional; updateLayout sets the real
    // one.
    if (m_content)
        return;
    m_content = ui::TextStorage::create();
    m_layoutManager = ui::LayoutManager::create();
    m_textContainer = ui::TextContainer::create({ frame().size.width, kNotifyLayoutHeight });
    m_layoutManager->addTextContainer(m_textContainer);
    m_content->addLayoutManager(m_layoutManager);
}

// Rebuilds the whole notice for the type. It leaves the progress indicator alone, so a caller that
// moves away from the spinner type must also call stopAnimation.
void VMChatNotifyView::setNotifyInfo(uint64_t type)
{
    m_notifyInfo = type;
    // The old text stays in the storage, but drawRect skips it for this type. The button is hidden
    // here because this path does not reach isShowButton.
    if (type == kSpinner) {
        if (m_closeButton)
            m_closeButton->setHidden(true);
        return;
    }
    makeTextSystem();
    m_content->deleteCharactersInRange({ 0, m_content->length() });
    // Forgets the previous link range, which would otherwise point into text that is now
    // different.
    m_actionRange = { base::kNotFound, 0 };
    if (const char* icon = notifyIconName(type)) {
        ui::TextAttachment attachment;
        attachment.cell = VMPTCenterImageAttachmentCell::create(VPBundleHelper::getImageByName(icon),
                                                                type >= kRetention ? 13 : 12);
        // The icon replaces the content and must go in first, since the text is appended behind
        // it. Its 13 or 12 goes with the font size of that text.
        m_content->setAttributedString(ui::AttributedString::withAttachment(attachment));
    }
    buildText(type);
}

void VMChatNotifyView::buildText(uint64_t type)
{
    if (type == kRetention || type == kRetentionWithSettings) {
        // Without a time there is no sentence to show, so alignment and layout are skipped.
        if (!buildRetentionText(type))
            return;
    } else if (type == kCannotLoad) {
        buildTryAgainText();
    } else {
        auto [text, attributes] = notifyPlainText(type, m_fileName);
        m_content->appendAttributedString(ui::AttributedString(text, attributes));
    }
    ui::ParagraphStyle paragraph;
    // Depends on the numeric order of the types: those from kNoConnection to
    // kRetentionWithSettings are left aligned, and a new type numbered in between would be too.
    paragraph.setAlignment(type >= kNoConnection && type <= kRetentionWithSettings ? ui::TextAlignment::Left
                                                                                    : ui::TextAlignment::Center);
    ui::TextAttributes aligned;
    aligned.paragraphStyle = paragraph;
    m_content->addAttributes(aligned, { 0, m_content->length() });
    // Has to run before updateLayout, because isShowButton may create the button that is placed
    // there. In a bar 400 wide, an offset of 30 puts the text between 30 and 370, and the 16 wide
    // button takes 370 to 386.
    m_offset = isShowButton() ? 30 : 10;
    updateLayout();
}

// Returns false, with nothing appended, when there is no messenger or its time string is empty.
// Otherwise it appends the sentence, the settings link and the "or" text for
// kRetentionWithSettings, and the link to learn more.
bool VMChatNotifyView::buildRetentionText(uint64_t type)
{
    auto messenger = ptmanagers::messengerAdapter();
    const std::string time = messenger ? messenger->localStorageTimeString() : std::string();
    if (time.empty())
        return false;
    const std::string removed = base::stringWithFormat(VPBundleHelper::localizedString("LN_Msg_Removed_%@_33477"), { time });
    const std::string settings = VPBundleHelper::localizedString("LN_Changed_Settings_33477");
    const std::string learnMore = VPBundleHelper::localizedString("LN_Msg_Learn_More_33477");
    const auto attributes = notifyTextAttributes(13, notifySRGB(70, 70, 89));
    auto link = [&](const std::string& text, const std::string& url) {
        ui::TextAttributes linked = attributes;
        linked.foregroundColor = notifySRGB(222, 170, 0);
        // The URL travels with the characters, so mouseDown needs no ranges for these links and a
        // translation may have any length.
        linked.setCustom(kURLAttribute, base::Value(url));
        m_content->appendAttributedString(ui::AttributedString(text, linked));
    };
    m_content->appendAttributedString(ui::AttributedString(removed + " ", attributes));
    if (type == kRetentionWithSettings) {
        link(settings, imSettingsURL());
        m_content->appendAttributedString(
            ui::AttributedString(std::string(" ").append(VPBundleHelper::localizedString("LN_Or_33477")).append(" "), attributes));
    }
    link(learnMore, learnMoreURL());
    // This closing space has no URL, so a click that resolves to it opens nothing.
    m_content->appendAttributedString(ui::AttributedString(" ", attributes));
    return true;
}

void VMChatNotifyView::buildTryAgainText()
{
    const std::string unable = VPBundleHelper::localizedString("LN_Unable_Load_Content_33447");
    const std::string tryAgain = VPBundleHelper::localizedString("LN_Try_Again_33447");
    const auto attributes = notifyTextAttributes(13, notifySRGB(70, 70, 89));
    // Replaces the content instead of appending, so the text starts at 0, as the range computed
    // below assumes. An icon in front would shift that range by one.
    m_content->setAttributedString(ui::AttributedString(
        base::stringWithFormat("%@ %@", { unable, tryAgain }) + " ", attributes));
    // With no link text the range stays not found, and mouseDown ignores clicks on the notice.
    if (tryAgain.empty())
        return;
    // Counted in UTF-16 units, with 1 for the space between the parts. "Unable to load." has 15
    // units and "Try again" has 9, which gives {16, 9}; the closing space at 25 stays outside.
    m_actionRange = { base::utf16Length(unable) + 1, base::utf16Length(tryAgain) };
    ui::TextAttributes underlined;
    underlined.underlineStyle = 1;
    m_content->addAttributes(underlined, m_actionRange);
}

// More than a query: it creates the button the first time one is needed and shows or hides it to
// match the type. The test is a numeric range, so types from kRetention to kDecryptNamed have the
// button.
bool VMChatNotifyView::isShowButton()
{
    const bool show = m_notifyInfo >= kRetention && m_notifyInfo <= kDecryptNamed;
    if (show && !m_closeButton) {
        m_closeButton = ui::Button::create(ui::Rect(0, 0, kNotifyCloseButtonSide, kNotifyCloseButtonSide));
        m_closeButton->setBordered(false);
        m_closeButton->setImage(VPBundleHelper::getImageByName("Clear_press"));
        m_closeButton->setAlternateImage(VPBundleHelper::getImageByName("Clear_normal"));
        m_closeButton->setBezelColor(notifyRGB(255, 240, 180));
        m_closeButton->setAutoresizingMask(ui::Autoresizing::MinXMargin);
        // The view holds the button and the button holds this action; a strong reference here
        // would keep the view alive for good.
        std::weak_ptr<VMChatNotifyView> weakSelf = self<VMChatNotifyView>();
        m_closeButton->setAction([weakSelf](const auto&) {
            if (auto bar = weakSelf.lock())
                bar->close();
        }, "close:");
        addSubview(m_closeButton);
    }
    if (m_closeButton)
        m_closeButton->setHidden(!show);
    return show;
}

// Just tells the delegate, which has to take the bar away; without a delegate the click has no
// effect.
void VMChatNotifyView::close()
{
    if (auto listener = delegate())
        listener->closeNotifyView();
}

// Works from the present bounds, so it must run again after a resize for the text to wrap to the
// new width.
void VMChatNotifyView::updateLayout()
{
    const ui::Rect box = bounds();
    if (m_content && m_content->length() > 0) {
        const double width = box.size.width - 2 * m_offset;
        // Measured at the generous height first, then cut to the height used, which textOrigin
        // needs to centre the text.
        m_textContainer->setContainerSize({ width, kNotifyLayoutHeight });
        m_glyphRange = m_layoutManager->glyphRangeForTextContainer(m_textContainer.get());
        m_heightOfContainer = m_layoutManager->usedRectForTextContainer(m_textContainer.get()).size.height;
        m_textContainer->setContainerSize({ width, m_heightOfContainer });
    }
    if (m_closeButton)
        m_closeButton->setFrameOrigin({ box.size.width - 30, (box.size.height - kNotifyCloseButtonSide) / 2 });
}

// Used for both drawing and hit testing, so a change here moves them together. With bounds 40 high
// and a container of 16, y is (40 - 16) / 2 - 2 = 10.
ui::Point VMChatNotifyView::textOrigin() const
{
    const double containerHeight = m_textContainer ? m_textContainer->containerSize().height : 0;
    return { m_offset, (bounds().size.height - containerHeight) / 2 - 2 };
}

void VMChatNotifyView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(notifyBackground(m_notifyInfo));
    context->fillRect(dirtyRect);
    // Until a layout has produced a glyph range, the background is drawn alone.
    if (m_notifyInfo == kSpinner || !m_layoutManager || !m_glyphRange.found())
        return;
    ui::drawGlyphsForGlyphRange(*m_layoutManager, m_glyphRange, textOrigin(), this);
}

// Turns a point in the view into a character index by taking off the text origin first. A point
// outside the used rectangle gives no index, so the empty parts of the bar do not act as links.
std::optional<uint64_t> VMChatNotifyView::characterAtPoint(ui::Point point)
{
    if (!m_layoutManager || !m_content || m_content->length() == 0)
        return std::nullopt;
    const ui::Point origin = textOrigin();
    const ui::Point inContainer { point.x - origin.x, point.y - origin.y };
    const ui::Rect used = m_layoutManager->usedRectForTextContainer(m_textContainer.get());
    if (!ui::rectContainsPoint(used, inContainer))
        return std::nullopt;
    double fraction = 0;
    return m_layoutManager->characterIndexForPoint(inContainer, m_textContainer.get(), &fraction);
}

void VMChatNotifyView::mouseDown(const ui::Event& event)
{
    ui::View::mouseDown(event);
    if (m_notifyInfo != kCannotLoad && m_notifyInfo != kRetention && m_notifyInfo != kRetentionWithSettings)
        return;
    // The event is in window coordinates; the null view stands for the window as the source.
    const auto index = characterAtPoint(convertPointFromView(event.locationInWindow(), nullptr));
    if (!index)
        return;
    if (m_notifyInfo == kCannotLoad) {
        if (m_actionRange.found() && m_actionRange.containsLocation(*index))
            if (auto listener = delegate())
                listener->reqestNewPageAfterOnlineAgain();
        return;
    }
    // The index must lie inside the text before an attribute is read at it.
    if (*index >= m_content->length())
        return;
    // Text without a link has no string here, so clicking it does nothing.
    const base::Value url = m_content->valueOfAttribute(kURLAttribute, *index);
    if (url.isString() && !url.stringValue().empty())
        ui::Workspace::sharedWorkspace()->openURL(url.stringValue());
}

void VMChatNotifyView::addAnimation()
{
    // Made once and then reused; stopAnimation hides the indicator without removing it.
    if (m_progress)
        return;
    m_progress = ui::ProgressIndicator::create(ui::Rect(0, 0, 24, 24));
    m_progress->setStyle(ui::ProgressIndicatorStyle::Spinning);
    m_progress->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin
                                    | ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin);
    addSubview(m_progress, ui::WindowOrderingMode::Above, nullptr);
    const ui::Rect box = bounds();
    // Centres the 24 unit square: a 300 by 40 bar puts it at (138, 8). The flexible margins on all
    // four sides hold it there when the bar is resized.
    m_progress->setFrameOrigin({ (box.size.width - 24) / 2, (box.size.height - 24) / 2 });
}

// Does nothing unless setNotifyInfo has already set the spinner type.
void VMChatNotifyView::startAnimation()
{
    if (m_notifyInfo != kSpinner)
        return;
    addAnimation();
    if (m_progress->isHidden())
        m_progress->setHidden(false);
    m_progress->startAnimation();
}

void VMChatNotifyView::stopAnimation()
{
    // Hidden doubles as the mark for stopped, so a second call is harmless and startAnimation has
    // to show the indicator again.
    if (!m_progress || m_progress->isHidden())
        return;
    m_progress->stopAnimation();
    m_progress->setHidden(true);
}

// Cuts 2n + 2 UTF-16 units from the middle of the name, puts three dots there, and returns it in
// quotes with its extension. With n = 4 and a base of 20 units, e is 5 and the tail starts at 15,
// so 5 units stay on either side. An odd length leaves the tail one longer.
std::optional<std::string> VMChatNotifyView::getTruncatingNameString(uint64_t n) const
{
    if (m_fileName.empty())
        return std::nullopt;
    const size_t dot = m_fileName.rfind('.');
    // A dot in first place does not start an extension, so ".profile" is all base; "a.tar.gz"
    // splits into "a.tar" and "gz".
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string base = hasExtension ? m_fileName.substr(0, dot) : m_fileName;
    const std::string extension = hasExtension ? m_fileName.substr(dot + 1) : std::string();
    const uint64_t length = base::utf16Length(base);
    // Too short to lose that many units, so there is no shortened form. The check also keeps the
    // unsigned subtraction for e from going below zero.
    if (length < 2 * n + 2)
        return std::nullopt;
    const uint64_t e = length / 2 - n - 1;
    const std::string head = base::substringWithRange(base, { 0, e });
    const uint64_t tailStart = e + 2 * n + 2;
    const std::string tail = base::substringWithRange(base, { tailStart, length - std::min(length, tailStart) });
    const std::string shortened = base::stringWithFormat("%@...%@", { head, tail });
    return "\"" + (hasExtension ? shortened + "." + extension : shortened) + "\"";
}
