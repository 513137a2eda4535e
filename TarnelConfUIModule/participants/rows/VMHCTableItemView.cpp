// A participant row: its views, built once in a fixed order and found again
// by their tags, and its teardown.
#include "participants/VMHCTableItemView.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMIconButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "participants/rows/VMAttentionTrackIcon.h"
#include "participants/rows/VMHCImageView.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Menu.h"
#include "ui/TextField.h"
#include "video/VPConfImageHelper.h"

namespace {

// Takes channels from 0 to 255. The divisor has to be floating point: 52 becomes about 0.204,
// where integer division would give 0.
ui::ColorRef rowDeviceRGB(int red, int green, int blue, double alpha = 1)
{
    return ui::Color::colorWithDeviceRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

// A hidden state icon; a key names its description and tool tip, an image
// name its first image.
std::shared_ptr<VMHCImageView> rowIcon(long tag, double size, const char* descriptionKey = nullptr,
                                       const char* imageName = nullptr)
{
    auto icon = VMHCImageView::create(ui::Rect(0, 0, size, size));
    icon->setTag(tag);
    icon->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    icon->setHidden(true);
    if (descriptionKey) {
        icon->setDescription(VPBundleHelper::localizedString(descriptionKey));
        // Read back from the icon, so that the tool tip and the spoken description stay the same
        // text.
        icon->setToolTip(icon->description());
    }
    if (imageName)
        icon->setImage(VPConfImageHelper::getConfImage(imageName));
    return icon;
}

// The blue look of the row's buttons (Remove has its own).
void rowBlueLook(VMButton& button)
{
    button.setButtonStyle(VMButton::kStyleRounded);
    button.setCornerRadius(3);
    button.setNormalTitleColor(ui::Color::whiteColor());
    button.setBackgroundColor(rowDeviceRGB(81, 140, 219));
    button.setPressBackgoundColor(rowDeviceRGB(60, 108, 168));
}

void rowRemoveLook(VMButton& button)
{
    button.setButtonStyle(VMButton::kStyleRounded);
    button.setCornerRadius(3);
    // The build affects just the opacity of the title; background and border are the same in both
    // cases.
    const double alpha = VMProductBuildMgr::isBuildForVelaUs() ? 1 : 0.95;
    button.setNormalTitleColor(rowDeviceRGB(100, 160, 225, alpha));
    button.setBackgroundColor(ui::Color::whiteColor());
    button.setPressBackgoundColor(rowDeviceRGB(60, 108, 168));
    button.setBorderColor(ui::Color::colorWithSRGBRed(91 / 255.0, 153 / 255.0, 218 / 255.0, 1));
    button.setBorderWidth(1);
}

} // namespace

std::shared_ptr<VMHCTableItemView> VMHCTableItemView::create(const ui::Rect& frame)
{
    // The row is held by a shared pointer before its subviews are built, because addButtons() asks
    // the row for a pointer to itself to bind the button actions.
    auto row = std::shared_ptr<VMHCTableItemView>(new VMHCTableItemView(frame));
    row->initSubviews();
    return row;
}

// Covers rows that were not torn down explicitly; after an earlier cleanUp() this call returns at
// once.
VMHCTableItemView::~VMHCTableItemView() { cleanUp(); }

void VMHCTableItemView::initSubviews()
{
    // The width of 100 is just a start, since the mask lets the area grow with the row.
    m_tipAreaView = ui::Control::create(ui::Rect(0, 0, 100, frame().size.height));
    m_tipAreaView->setTag(kTipAreaTag);
    m_tipAreaView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_tipAreaView->setHidden(true);
    // Ordered below its siblings, so that the icons and buttons added next are not covered by it.
    addSubview(m_tipAreaView, ui::WindowOrderingMode::Below, nullptr);
    addIconViews();
    addButtons();
}

void VMHCTableItemView::addIconViews()
{
    auto attention = VMAttentionTrackIcon::create();
    attention->setTag(kAttentionTag);
    // The flexible right margin keeps the mark, like the avatar below, at the row's left side; the
    // icons from rowIcon() have a flexible left margin and stay at the right.
    attention->setAutoresizingMask(ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin | ui::Autoresizing::MaxXMargin);
    attention->setHidden(true);
    addSubview(attention);

    auto avatar = VMPTRoundImageView::create(ui::Rect(0, 0, 30, 30));
    avatar->setTag(kAvatarTag);
    avatar->setAutoresizingMask(ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin | ui::Autoresizing::MaxXMargin);
    avatar->setHidden(true);
    addSubview(avatar);

    auto name = ui::TextField::create(ui::Rect(0, 0, 30, 16));
    name->setTag(kNameTag);
    name->setStringValue("unknow");
    name->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Regular", 13));
    name->setDrawsBackground(false);
    name->setTextColor(rowDeviceRGB(52, 52, 52));
    // A plain label: neither border nor bezel takes room from the name.
    name->setBordered(false);
    name->setBezeled(false);
    name->setEditable(false);
    name->setSelectable(false);
    // Fits the field to the placeholder text, so this has to come after the text and the font are
    // set.
    name->sizeToFit();
    // A name too long for the field ends in an ellipsis instead of being cut off or wrapped.
    name->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    name->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin);
    addSubview(name);

    // This icon gets a state label, not a description, and no first image; the audio and video
    // icons below start without an image too.
    auto recording = rowIcon(kRecordTag, 20);
    recording->setStateLable(VPBundleHelper::localizedString("LN_Plist_Accessibility_Recording_20044"));
    recording->setToolTip(recording->stateLable());
    addSubview(recording);
    addSubview(rowIcon(kShareAudioTag, 24, "LN_Plist_Accessibility_Share_Audio_21795", "plist_sharing_audio"));
    addSubview(rowIcon(kAudioTag, 26));
    addSubview(rowIcon(kVideoTag, 26));
    addSubview(rowIcon(kHandTag, 26, nullptr, "hostcontrol_hand"));
    addSubview(rowIcon(kCaptionTag, 26, "LN_Plist_Accessibility_CloseCaption_20044", "hostcontrol_cc"));
}

void VMHCTableItemView::addButtons()
{
    struct RowButton {
        long tag;
        const char* title;
        double width;
        bool titleOnly;
    };
    // Titles are keys for localizedString(), in either the plain or the LN_ form. The width is in
    // points, and titleOnly switches the button's image off. A new row here also needs a tag that
    // cleanUp() walks over.
    const RowButton buttons[] = {
        { kAdmitButtonTag, "Admit", 70, false },
        { kRemoveButtonTag, "Remove", 70, false },
        { kHandButtonTag, "Raise Hand", 80, true },
        { kMuteButtonTag, "Mute", 80, true },
        { kRenameButtonTag, "Rename", 100, true },
        { kPromoteButtonTag, "Promote to Panelist", 70, false },
        { kChatButtonTag, "LN_Chat_15291", 70, false },
        { kAllowTalkButtonTag, "LN_Allow_Talk_15291", 70, false },
    };
    auto owner = self<VMHCTableItemView>();
    for (const auto& kind : buttons) {
        auto button = VMButton::create(ui::Rect(0, 0, kind.width, 20));
        button->setTag(kind.tag);
        button->setTitle(VPBundleHelper::localizedString(kind.title));
        if (kind.tag == kRemoveButtonTag)
            rowRemoveLook(*button);
        else
            rowBlueLook(*button);
        if (kind.titleOnly)
            button->setImagePosition(ui::ImagePosition::NoImage);
        // These two drop the width of 70 from the table and take the width of their localized
        // title, with 50 as the minimum. It must run after setTitle(), which supplies the text to
        // measure.
        if (kind.tag == kChatButtonTag || kind.tag == kAllowTalkButtonTag)
            button->widthToFitWithMinWidth(50, 0);
        button->setAutoresizingMask(ui::Autoresizing::MinXMargin);
        // The buttons start hidden, as the icons do; showViewWithTag() reveals one by its tag.
        button->setHidden(true);
        // Every button of the table and the More button below go to the same handler, so the tag
        // is what tells them apart.
        ui::bindAction(button, owner, &VMHCTableItemView::onButtonClick, "onButtonClick:");
        addSubview(button);
    }
    // Built outside the table because it is another class, with an icon and margins of its own. It
    // takes the blue look first and then turns its border on.
    auto more = VMIconButton::create(ui::Rect(0, 0, 65, 20));
    more->setTag(kMoreButtonTag);
    more->setTitle(VPBundleHelper::localizedString("More"));
    rowBlueLook(*more);
    more->setBordered(true);
    more->setIcon(VPConfImageHelper::getConfImage("plist_more2"));
    more->setMarginsLeft(8, 2, 8);
    more->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    more->setHidden(true);
    ui::bindAction(more, owner, &VMHCTableItemView::onButtonClick, "onButtonClick:");
    addSubview(more);
}

// Stores the identity only; no view of the row is updated here. An absent jid stays distinct from
// an empty one.
void VMHCTableItemView::setUserInfo(const std::optional<std::string>& jid, uint32_t userId)
{
    m_userJid = jid;
    m_userId = userId;
}

void VMHCTableItemView::setMoreMenu(ui::MenuRef menu) { m_moreMenu = std::move(menu); }

void VMHCTableItemView::hideViewWithTag(long tag)
{
    // A tag without a view is ignored, and a view already hidden is not touched again.
    if (auto view = viewWithTag(tag); view && !view->isHidden())
        view->setHidden(true);
}

void VMHCTableItemView::showViewWithTag(long tag)
{
    auto view = viewWithTag(tag);
    if (!view)
        return;
    auto image = std::dynamic_pointer_cast<ui::ImageView>(view);
    // An image view without an image is hidden by this call, even if it was visible before, so no
    // blank icon appears. A view of another kind is simply shown.
    view->setHidden(image && !image->image());
}

void VMHCTableItemView::cleanUp()
{
    if (m_cleanedUp)
        return;
    // Set before the teardown starts, so that a call coming back in from one of the steps below
    // returns at once.
    m_cleanedUp = true;
    m_userJid.reset();
    closeMenuIfNeed();
    if (m_tipAreaView) {
        m_tipAreaView->removeFromSuperview();
        m_tipAreaView = nullptr;
    }
    // Walks every number between the two tags, so an icon is removed here only if its tag lies in
    // that range. Numbers without a view are skipped.
    for (long tag = kAttentionTag; tag <= kCaptionTag; ++tag) {
        if (auto view = viewWithTag(tag))
            view->removeFromSuperview();
    }
    for (long tag = kMuteButtonTag; tag <= kAllowTalkButtonTag; ++tag) {
        auto view = viewWithTag(tag);
        // The button's own cleanUp() runs while it is still in the row. The removal below tests
        // the view rather than the cast, so a view that is no VMButton is taken out as well.
        if (auto button = std::dynamic_pointer_cast<VMButton>(view))
            button->cleanUp();
        if (view)
            view->removeFromSuperview();
    }
}
