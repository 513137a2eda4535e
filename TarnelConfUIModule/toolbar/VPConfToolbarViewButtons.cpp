// The meeting toolbar's button set: every button made once, with its tag,
// texts, images, colours, font and autoresizing.
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/tips/ToolbarTipText.h"

#include <string>

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/buttons/VMToolbarRecordButton.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/View.h"
#include "video/VPConfImageHelper.h"

namespace {

using namespace toolbar_tag;
namespace resize = ui::Autoresizing;

// The kind chooses the button's class, its colours and its look. The two switches over it name
// every kind and have no default, so a new kind needs a case in both; in setToolbarColours a kind
// without a branch of its own gets the grey titles.
enum class ToolbarButtonKind { Text, Toolbar, Arrow, Record, Leave };

struct ToolbarButtonEntry {
    long tag;
    ToolbarButtonKind kind;
    const char* title;
    // Null means no images at all: pressImage is read only when this is set, so the two go
    // together.
    const char* normalImage;
    const char* pressImage;
    // The width the frame starts with; the audio settings button is later fitted to its title.
    double width;
    uint32_t resizing;
};

// Both side margins may stretch, so a button with this mask keeps its width and floats when the
// toolbar grows, where MaxXMargin alone holds it to the left and MinXMargin alone to the right.
constexpr uint32_t kCentred = resize::MinXMargin | resize::MaxXMargin;
constexpr const char* kArrowNormal = "toolbar_uparrow_normal";
constexpr const char* kArrowPress = "toolbar_uparrow_press";

// In the order they are made (the chat and record buttons only when on).
constexpr ToolbarButtonEntry kToolbarButtons[] = {
    { kAudioSettings, ToolbarButtonKind::Text, "LN_Audio_Settings_15291", nullptr, nullptr, 130, resize::MaxXMargin | resize::HeightSizable },
    { kAudio, ToolbarButtonKind::Toolbar, "Audio", "toolbar_mute_voip_normal", "toolbar_mute_voip_press", 35, resize::MaxXMargin },
    { kAudioArrow, ToolbarButtonKind::Arrow, nullptr, kArrowNormal, kArrowPress, 20, resize::MaxXMargin },
    { kVideo, ToolbarButtonKind::Toolbar, "Start Video", "toolbar_stop_video_normal", "toolbar_stop_video_press", 35, resize::MaxXMargin },
    { kVideoArrow, ToolbarButtonKind::Arrow, nullptr, kArrowNormal, kArrowPress, 20, resize::MaxXMargin },
    { kInvite, ToolbarButtonKind::Toolbar, "Invite", "toolbar_invite_normal", "toolbar_invite_press", 70, kCentred },
    { kParticipants, ToolbarButtonKind::Toolbar, "Participants", "toolbar_participant_normal", "toolbar_participant_press", 112, kCentred },
    { kShare, ToolbarButtonKind::Toolbar, "LN_Share_21795", "toolbar_share_normal", "toolbar_share_press", 115, kCentred },
    { kShareArrow, ToolbarButtonKind::Arrow, nullptr, kArrowNormal, kArrowPress, 20, resize::MaxXMargin },
    { kChat, ToolbarButtonKind::Toolbar, "Chat", "toolbar_chat_normal", "toolbar_chat_press", 70, kCentred },
    { kRecord, ToolbarButtonKind::Record, "Record", "toolbar_start_recordlocal_normal", "toolbar_start_recordlocal_press", 80, kCentred },
    { kBreakoutRooms, ToolbarButtonKind::Toolbar, "Breakout Rooms", "toolbar_bo_normal", "toolbar_bo_press", 80, kCentred },
    { kQA, ToolbarButtonKind::Toolbar, "Q&A", "toolbar_qa_normal", "toolbar_qa_press", 78, kCentred },
    { kPolling, ToolbarButtonKind::Toolbar, "Polling", "toolbar_polling_normal", "toolbar_polling_press", 100, kCentred },
    { kSupport, ToolbarButtonKind::Toolbar, "Support", "toolbar_support_normal", "toolbar_support_press", 60, kCentred },
    { kMore, ToolbarButtonKind::Toolbar, "More", "toolbar_more_normal", "toolbar_more_press", 78, resize::MinXMargin },
    { kRaiseHand, ToolbarButtonKind::Toolbar, "Raise Hand", "toolbar_hand_normal", "toolbar_hand_press", 80, resize::HeightSizable },
    { kClosedCaption, ToolbarButtonKind::Toolbar, "Closed Caption", "toolbar_cc_normal", "toolbar_cc_press", 80, kCentred },
    { kLeave, ToolbarButtonKind::Leave, "End Meeting", "toolbar_leave_normal", "toolbar_leave_press", 65, resize::MinXMargin },
};

// "lucida grande" before the system's minor version 10, else "helvetica neue".
ui::FontRef toolbarFont(double size)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Version 9 gives the older font, 10 and above the newer one; without a helper the newer one
    // is taken too.
    const bool old = helper && helper->getSystemVersion() < 10;
    return ui::Font::fontWithNameOrSystemFont(old ? "lucida grande" : "helvetica neue", size);
}

// Text and Arrow are plain buttons, Record has a class of its own, to which initButtons casts
// back, and Toolbar and Leave break out to the return below the switch.
std::shared_ptr<VMButton> makeToolbarButton(ToolbarButtonKind kind, const ui::Rect& frame)
{
    switch (kind) {
    case ToolbarButtonKind::Text:
    case ToolbarButtonKind::Arrow:
        return VMButton::create(frame);
    case ToolbarButtonKind::Record:
        return VMToolbarRecordButton::create(frame);
    case ToolbarButtonKind::Toolbar:
    case ToolbarButtonKind::Leave:
        break;
    }
    return VMToolbarButton::create(frame);
}

// Hover and press share one white at 15 per cent opacity. An arrow has no title and returns before
// the title colours; Leave gets reds and returns before the greys. Colour parts run from 0 to 1,
// hence the division by a double: 220 / 255.0 is about 0.86, while an integer 220 / 255 would give
// 0.
void setToolbarColours(VMButton& button, ToolbarButtonKind kind)
{
    const auto highlight = ui::Color::colorWithCalibratedWhite(1.0, 0.15);
    button.setHoverBackgroundColor(highlight);
    button.setPressBackgoundColor(highlight);
    if (kind == ToolbarButtonKind::Arrow)
        return;
    if (kind == ToolbarButtonKind::Leave) {
        button.setNormalTitleColor(ui::Color::colorWithCalibratedRed(250 / 255.0, 60 / 255.0, 60 / 255.0, 1));
        button.setPressTitleColor(ui::Color::colorWithCalibratedRed(200 / 255.0, 25 / 255.0, 25 / 255.0, 1));
        return;
    }
    button.setNormalTitleColor(ui::Color::colorWithCalibratedRed(220 / 255.0, 220 / 255.0, 220 / 255.0, 1));
    button.setPressTitleColor(ui::Color::colorWithCalibratedRed(145 / 255.0, 145 / 255.0, 145 / 255.0, 1));
}

void setToolbarLook(VMButton& button, ToolbarButtonKind kind)
{
    switch (kind) {
    case ToolbarButtonKind::Text:
        button.setImagePosition(ui::ImagePosition::NoImage);
        button.setFont(ui::Font::fontWithNameOrSystemFont(".SFNSText", 14));
        button.setLeftMargin(18);
        button.setRightMargin(18);
        button.setVerticalAdjust(-2);
        // Starts hidden; the other kinds are left visible here.
        button.setHidden(true);
        break;
    case ToolbarButtonKind::Arrow:
        button.setImagePosition(ui::ImagePosition::ImageOnly);
        button.setLeftMargin(3);
        button.setRightMargin(3);
        button.setVerticalAdjust(-4);
        break;
    case ToolbarButtonKind::Leave:
        button.setImagePosition(ui::ImagePosition::NoImage);
        button.setFont(toolbarFont(13));
        button.setHorizontalAdjust(2);
        break;
    case ToolbarButtonKind::Toolbar:
    case ToolbarButtonKind::Record:
        button.setImagePosition(ui::ImagePosition::ImageAbove);
        button.setFont(toolbarFont(12));
        break;
    }
}

// Makes one button from its row. The frame starts at 0, 0 because the buttons are laid out later,
// by relayoutUI at the end of initButtons.
std::shared_ptr<VMButton> buildToolbarButton(const ToolbarButtonEntry& entry, double height)
{
    auto button = makeToolbarButton(entry.kind, ui::Rect(0, 0, entry.width, height));
    button->setTag(entry.tag);
    // Arrows have a null title, which must not reach the string lookup.
    if (entry.title)
        button->setTitle(VPBundleHelper::localizedString(entry.title));
    if (entry.normalImage) {
        button->setNormalImage(VPConfImageHelper::getConfImage(entry.normalImage));
        button->setPressImage(VPConfImageHelper::getConfImage(entry.pressImage));
    }
    setToolbarColours(*button, entry.kind);
    setToolbarLook(*button, entry.kind);
    button->setAutoresizingMask(entry.resizing);
    return button;
}

// Tooltips and accessibility texts set when the buttons are made.
void describeToolbarButton(VMButton& button)
{
    switch (button.tag()) {
    case kAudioSettings:
    case kAudio:
        button.setDisableTitleColor(ui::Color::grayColor());
        // Fitted here because title, font and margins have been set by now; the 130 in the table
        // is just the starting width. The Audio button shares the grey but is not fitted.
        if (button.tag() == kAudioSettings)
            button.widthToFit();
        break;
    case kInvite:
        button.setToolTip(toolbarTipWithShortcut("Invite", "\u2318I"));
        break;
    case kParticipants:
        button.setToolTip(toolbarTipWithShortcut("Participants", "\u2318U"));
        break;
    case kShare:
        button.setToolTip(toolbarTipWithShortcut("LN_Share_21795", "\u21E7\u2318S"));
        break;
    case kChat:
        button.setToolTip(toolbarTipWithShortcut("Chat", "\u21E7\u2318H"));
        break;
    case kAudioArrow:
    case kVideoArrow:
    case kShareArrow: {
        // An arrow shows no title, so a screen reader depends on this text. The last branch is the
        // Share arrow, the one tag left of the three cases.
        const char* text = button.tag() == kAudioArrow ? "Audio sub menu" : button.tag() == kVideoArrow ? "Video sub menu" : "Multiple Share sub menu";
        button.setAccessibilityDescription(VPBundleHelper::localizedString(text));
        button.setAccessibilityRole("");
        break;
    }
    default:
        break;
    }
}

} // namespace

void VPConfToolbarView::initButtons()
{
    // Read once from the view's current bounds and used for every button, so the view needs its
    // size before this runs.
    const double height = bounds().size.height;
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without a helper both features count as on. A button skipped in the loop is not made at all,
    // rather than hidden, so code that looks up kChat or kRecord has to cope with finding none.
    const bool chatOff = helper && helper->isChatOff();
    const bool recordOff = helper && helper->isRecordDisabled();
    for (const auto& entry : kToolbarButtons) {
        if ((entry.tag == kChat && chatOff) || (entry.tag == kRecord && recordOff))
            continue;
        auto made = buildToolbarButton(entry, height);
        // buildToolbarButton returns the base type; the cast reaches the stop-image setters of the
        // record class.
        if (entry.tag == kRecord)
            if (auto record = std::dynamic_pointer_cast<VMToolbarRecordButton>(made)) {
                record->setStopNormalImage(VPConfImageHelper::getConfImage("toolbar_record_stop_normal"));
                record->setStopPressImage(VPConfImageHelper::getConfImage("toolbar_record_stop_press"));
            }
        describeToolbarButton(*made);
        addButton(entry.tag, made);
    }
    // These updates need the finished set of buttons, so they follow the loop; relayoutUI comes
    // last so that the layout works on what they changed.
    updateShareButton();
    updateInviteButton();
    updateQAButton();
    updateChatButton();
    updateBOButton();
    relayoutUI();
}
