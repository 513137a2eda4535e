// The wizard's pages: the subviews made once, the texts and places of the
// speaker page, the microphone page and the final page, and what assistive
// technology reads on each.
#include "audio/wizard/VMAudioWizardView.h"

#include <cmath>
#include <string_view>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMMultiLineTextField.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/wizard/VMAudiolevelIndicator.h"
#include "core/MeetingManagers.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace {

constexpr double kButtonY = 162;
constexpr double kButtonWidth = 108;
constexpr double kButtonHeight = 28;
// The question is 50 points high from 200, so it ends at 250, where the header begins.
constexpr ui::Point kQuestionOrigin { 13, 200 };
constexpr ui::Point kHeaderOrigin { 13, 250 };
// The question is hidden on the final page, so the header moves down into its place.
constexpr ui::Point kFinishedHeaderOrigin { 13, 220 };

// Dividing by 255.0 and not 255 keeps the fraction; with whole numbers every channel below 255
// would become 0.
ui::ColorRef wizardColor(int red, int green, int blue) { return ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, 1); }

ui::FontRef wizardFont(const char* name, double size, bool bold)
{
    // The bold flag matters only for the system font used when the named one can't be had; a named
    // font carries its weight in its name.
    if (auto font = ui::Font::fontWithName(name, size))
        return font;
    return bold ? ui::Font::boldSystemFontOfSize(size) : ui::Font::systemFontOfSize(size);
}

// The key's text with each "%ld" filled by the next number.
std::string formatCounts(std::string_view key, std::initializer_list<long> numbers)
{
    std::string text = VPBundleHelper::localizedString(key);
    size_t from = 0;
    for (long number : numbers) {
        // The search goes on behind the digits just inserted. For "%ld of %ld" with 3 and 2 the
        // first round gives "3 of %ld" and the second "3 of 2". Numbers are used in the order the
        // marks stand in the text, so a translation has to keep that order; numbers beyond the
        // last mark are dropped.
        const size_t at = text.find("%ld", from);
        if (at == std::string::npos)
            break;
        const std::string digits = std::to_string(number);
        text.replace(at, 3, digits);
        from = at + digits.size();
    }
    return text;
}

} // namespace

std::shared_ptr<VMMultiLineTextField> VMAudioWizardView::field(long tag)
{
    // The result is null if no view has the tag or if the view is of another type. The page
    // methods use it directly, so they count on initSubViews having run.
    return std::dynamic_pointer_cast<VMMultiLineTextField>(viewWithTag(tag));
}

std::shared_ptr<VMButton> VMAudioWizardView::button(long tag) { return std::dynamic_pointer_cast<VMButton>(viewWithTag(tag)); }

void VMAudioWizardView::addTextField(long tag, const ui::Rect& frame, const char* font, double size, bool bold, int red,
                                     int green, int blue)
{
    auto text = VMMultiLineTextField::create(frame);
    text->setTag(tag);
    text->setSelectable(false);
    text->setEditable(false);
    text->setBordered(false);
    text->setDrawsBorder(false);
    text->setDrawsBackground(false);
    // The bold flag is passed on for the fallback font only, so a semibold label may appear in the
    // regular system font.
    text->setFont(wizardFont(font, size, bold));
    text->setTextColor(wizardColor(red, green, blue));
    text->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    addSubview(text);
}

void VMAudioWizardView::addAnswerButton(long tag, const ui::Rect& frame, const char* title)
{
    auto answer = VMButton::create(frame);
    answer->setTag(tag);
    // The title is a key for the string table, not text ready to be shown.
    answer->setTitle(VPBundleHelper::localizedString(title));
    answer->setFont(wizardFont("SFProText-Bold", 12, false));
    answer->setBackgroundColor(ui::Color::whiteColor());
    answer->setPressBackgoundColor(wizardColor(46, 140, 255));
    answer->setPressTitleColor(ui::Color::whiteColor());
    answer->setBorderColor(wizardColor(99, 99, 117));
    answer->setBezelStyle(ui::BezelStyle::RegularSquare);
    answer->setButtonStyle(VMButton::kStyleRounded);
    addSubview(answer);
}

// Laid out for a view 460 points wide; the answer buttons sit either side of the middle.
void VMAudioWizardView::initSubViews()
{
    const double width = bounds().size.width;
    addTextField(kHeaderTag, { 13, 250, 435, 40 }, "SFProText-Semibold", 13, false, 250, 110, 38);
    field(kHeaderTag)->setAlignment(ui::TextAlignment::Center);
    field(kHeaderTag)->setStringValue(VPBundleHelper::localizedString("LN_Testing_Speaker_38961"));
    addTextField(kQuestionTag, { 13, 200, 435, 50 }, "SFProText-Semibold", 20, true, 35, 35, 51);
    field(kQuestionTag)->setAlignment(ui::TextAlignment::Center);
    field(kQuestionTag)->setStringValue(VPBundleHelper::localizedString("LN_Do_You_Hear_A_Ringtone_38961"));
    // At a width of 460 the middle is 230, so "Yes" starts at 230 - 108 - 10 = 112 and "No" at
    // 240, the same places that updateUIForTesting sets as fixed numbers.
    addAnswerButton(kYesTag, { std::floor(width / 2) - kButtonWidth - 10, kButtonY, kButtonWidth, kButtonHeight }, "Yes");
    // This title lasts until updateUIForTesting puts "No" in its place when the wizard starts.
    addAnswerButton(kNoTag, { std::floor(width / 2) + 10, kButtonY, kButtonWidth, kButtonHeight }, "NO");
    auto me = self<VMAudioWizardView>();
    ui::bindAction(button(kYesTag), me, &VMAudioWizardView::onYesClicked, "onYesClicked:");
    ui::bindAction(button(kNoTag), me, &VMAudioWizardView::onNoClicked, "onNoClicked:");

    m_line = ui::Box::create({ 5, 122, width - 10, 2 });
    m_line->setBoxType(ui::BoxType::Separator);
    m_line->setBorderColor(wizardColor(237, 237, 244));
    addSubview(m_line);
    addTextField(kDeviceLabelTag, { 10, 60, 120, 40 }, "SFProText-Regular", 13, false, 70, 70, 89);
    field(kDeviceLabelTag)->setAlignment(ui::TextAlignment::Right);
    // The pop-up starts out empty; fillPopUp gives it its items at the start of a speaker or
    // microphone pass.
    m_itemPopUpButton = ui::PopUpButton::create({ 152, 72, 260, 20 });
    m_itemPopUpButton->setFont(wizardFont("SFProText-Regular", 13, false));
    m_itemPopUpButton->setBordered(false);
    addSubview(m_itemPopUpButton);
    addTextField(kLevelLabelTag, { 10, 21, 120, 40 }, "SFProText-Regular", 13, false, 70, 70, 89);
    field(kLevelLabelTag)->setAlignment(ui::TextAlignment::Right);
    m_levelIndicator = VMAudiolevelIndicator::create({ 152, 32, 260, 20 });
    // The indicator's scale runs from 0 to 10, and the final page sets it back to 0.
    m_levelIndicator->setMinValue(0);
    m_levelIndicator->setMaxValue(10);
    addSubview(m_levelIndicator);
}

// Both arguments are keys and are translated here, so a caller must not pass text that is already
// translated.
void VMAudioWizardView::setAnswerButtons(const std::string& yes, const std::string& no)
{
    button(kYesTag)->setTitle(VPBundleHelper::localizedString(yes));
    button(kNoTag)->setTitle(VPBundleHelper::localizedString(no));
}

// The start of a pass: the question and both answers back in place.
void VMAudioWizardView::updateUIForTesting()
{
    // Undoes the 20-point font of the final page.
    field(kHeaderTag)->setFont(wizardFont("SFProText-Semibold", 13, false));
    auto question = field(kQuestionTag);
    question->setHidden(false);
    question->setStringValue(VPBundleHelper::localizedString("LN_Do_You_Hear_A_Ringtone_38961"));
    question->setTextColor(wizardColor(35, 35, 51));
    // The titles must be set before updateUIForTestingPSO runs, since it shows the second button
    // only when its title is "No".
    setAnswerButtons("Yes", "No");
    auto yes = button(kYesTag);
    yes->setBackgroundColor(ui::Color::whiteColor());
    yes->setNormalTitleColor(ui::Color::blackColor());
    yes->setBorderColor(wizardColor(99, 99, 117));
    // The final page fits both buttons to longer titles, so width and place are put back here, not
    // just the text.
    yes->setFrame({ 112, kButtonY, kButtonWidth, kButtonHeight });
    button(kNoTag)->setFrame({ 240, kButtonY, kButtonWidth, kButtonHeight });
    updateUIForTestingPSO();
    updateAccessibilityValues();
}

void VMAudioWizardView::updateUIForTestingPSO()
{
    auto no = button(kNoTag);
    // Brings back the button that updateUIWhenTestFinishPSO hid when there was no phone to offer.
    if (no->isHidden() && no->title() == VPBundleHelper::localizedString("No"))
        no->setHidden(false);
}

void VMAudioWizardView::updateUIForTestingSpeaker()
{
    auto question = field(kQuestionTag);
    question->setHidden(false);
    question->setStringValue(VPBundleHelper::localizedString("LN_Do_You_Hear_A_Ringtone_38961"));
    question->setFrameOrigin(kQuestionOrigin);
    // The plain header comes first; updateTestTitleString replaces it with the counted one when
    // the current item is not the first.
    field(kHeaderTag)->setStringValue(VPBundleHelper::localizedString("LN_Testing_Speaker_38961"));
    field(kHeaderTag)->setFrameOrigin(kHeaderOrigin);
    field(kDeviceLabelTag)->setStringValue(VPBundleHelper::localizedString("Speaker") + ":");
    field(kLevelLabelTag)->setStringValue(VPBundleHelper::localizedString("Output Level:"));
    updateAccessibilityValues();
}

void VMAudioWizardView::updateUIForTestingMicrophone()
{
    // The question is not unhidden here as it is on the speaker page; updateUIForTesting and
    // updateTestTitleString do that for the microphone.
    auto question = field(kQuestionTag);
    question->setStringValue(VPBundleHelper::localizedString("LN_Speak_And_Pause_Do_You_Hear_Replay_38961"));
    question->setFrameOrigin(kQuestionOrigin);
    field(kHeaderTag)->setStringValue(VPBundleHelper::localizedString("LN_Testing_Microphone_38961"));
    field(kHeaderTag)->setFrameOrigin(kHeaderOrigin);
    field(kDeviceLabelTag)->setStringValue(VPBundleHelper::localizedString("Microphone") + ":");
    field(kLevelLabelTag)->setStringValue(VPBundleHelper::localizedString("Input Level:"));
    updateAccessibilityValues();
}

// "Testing speaker 2 of 3": the pop-up's entries count, "Same as System" included.
void VMAudioWizardView::updateTestTitleString()
{
    field(kQuestionTag)->setHidden(false);
    const long items = m_itemPopUpButton->numberOfItems();
    auto header = field(kHeaderTag);
    auto label = field(kDeviceLabelTag);
    if (m_testState == kStateSpeaker || m_testState == kStateMic) {
        const bool mic = m_testState == kStateMic;
        const int32_t current = mic ? m_currentMicNumber : m_currentSpeakerNumber;
        // The first item gets the plain header. With two devices there are three items, so the
        // first device, item 1, gives the numbers 3 and 2.
        header->setStringValue(current != 0 ? formatCounts(mic ? "LN_Have_%ld_Mics_Now_Testing_%ld_38961"
                                                               : "LN_Have_%ld_Speakers_Now_Testing_%ld_38961",
                                                           { items, current + 1 })
                                            : VPBundleHelper::localizedString(mic ? "LN_Testing_Microphone_38961"
                                                                                  : "LN_Testing_Speaker_38961"));
        // The label counts from 1 even for the first item, whose header carries no number.
        label->setStringValue(formatCounts(mic ? "LN_Microphone_%ld_38961" : "LN_Speaker_%ld_38961", { current + 1 }));
    } else {
        // Reached, for example, when the toolbar changes the device while the final page is up,
        // because that call leaves the state as it is.
        header->setStringValue(VPBundleHelper::localizedString("LN_Testing_38961"));
    }
    header->setFrameOrigin(kHeaderOrigin);
    updateAccessibilityValues();
}

// The final page: test again, or join by phone; the pair centred with a
// 20-point gap.
void VMAudioWizardView::updateUIWhenTestFinish()
{
    field(kQuestionTag)->setHidden(true);
    auto header = field(kHeaderTag);
    // The header depends on the test that is just ending, so this must be called before
    // onNoClicked moves to a done state; in other states the header would be empty.
    header->setStringValue(m_testState == kStateSpeaker ? VPBundleHelper::localizedString("LN_Tested_All_Speakers_38961")
                           : m_testState == kStateMic   ? VPBundleHelper::localizedString("LN_Tested_All_Mic_38961")
                                                        : std::string());
    header->setFont(wizardFont("SFProText-Semibold", 20, true));
    header->setFrameOrigin(kFinishedHeaderOrigin);
    setAnswerButtons("LN_Test_Again_38961", "LN_Join_Audio_By_Phone_38961");
    auto again = button(kYesTag);
    auto phone = button(kNoTag);
    // The natural widths are measured first, and each button then gets 25 points more, which is
    // the 50 in the sum below.
    again->sizeToFit();
    phone->sizeToFit();
    const double w2 = again->frame().size.width;
    const double w3 = phone->frame().size.width;
    // For widths of 100 and 150 in a view of 460, x is (460 - 300 - 20) / 2 = 70. The first button
    // then runs from 70 to 195 and the second from 215 to 390, which leaves 70 points on the right
    // as well.
    const double x = std::floor((bounds().size.width - (w2 + w3 + 50) - 20) / 2);
    again->setFrame({ x, again->frame().origin.y, w2 + 25, kButtonHeight });
    phone->setFrame({ x + w2 + 25 + 20, phone->frame().origin.y, w3 + 25, kButtonHeight });
    // Comes after the frames are set, because it centres the first button by its final width.
    updateUIWhenTestFinishPSO();
    m_levelIndicator->setDoubleValue(0);
    // No device can be picked from the final page; fillPopUp enables the pop-up again when a new
    // pass lists its devices.
    m_itemPopUpButton->setEnabled(false);
    updateAccessibilityValues();
}

// Without telephone audio there is no phone to offer: "Test again" alone, centred.
void VMAudioWizardView::updateUIWhenTestFinishPSO()
{
    auto audio = managers::audioMgr();
    auto phone = button(kNoTag);
    // One kind of telephone audio is enough to keep the button. Without the audio manager it is
    // hidden as well. The title check leaves the button alone while it is still the "No" of a
    // test.
    if ((audio && (audio->isSupportCallMe() || audio->isSupportDialIn()))
        || phone->title() != VPBundleHelper::localizedString("LN_Join_Audio_By_Phone_38961"))
        return;
    phone->setHidden(true);
    auto again = button(kYesTag);
    ui::Rect frame = again->frame();
    // The first button keeps its width and only moves: at 125 points in a view of 460 it starts at
    // 167, which is 167.5 rounded down.
    frame.origin.x = std::floor((bounds().size.width - frame.size.width) / 2);
    again->setFrame(frame);
}

void VMAudioWizardView::updateAccessibilityValues()
{
    // The accessibility values are copies of the shown texts and don't follow them, so a method
    // that changes a text or title has to see that this runs afterwards.
    for (long tag : { kHeaderTag, kQuestionTag, kDeviceLabelTag, kLevelLabelTag })
        if (auto text = field(tag))
            text->setAccessibilityValue(text->stringValue());
    for (long tag : { kYesTag, kNoTag })
        if (auto answer = button(tag))
            answer->setAccessibilityValue(answer->title());
}
