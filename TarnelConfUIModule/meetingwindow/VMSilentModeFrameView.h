#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMLine.h"
#include "VCommonUI/VMMultiLineTextField.h"
#include "base/Subscriptions.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/TouchBar.h"
#include "ui/TouchBarItem.h"

class VMSilentModeHelper;

// The waiting-room screen: white, with a title, the meeting's topic, the
// host's logo and description when the waiting room is customised, and a
// button that opens the audio settings. Three layouts: the default one, and
// the customised one with or without a description. Not flipped.
class VMSilentModeFrameView : public ui::View, public ui::TouchBarDelegate {
public:
    // Widest the logo, rule and topic row is (logo + rule + topic + 60), and
    // widest the topic box is in the customised layouts.
    static constexpr double kDefaultLayoutTopicWidth = 522;
    static constexpr double kSimpleLayoutTopicWidth = 400;

    static std::shared_ptr<VMSilentModeFrameView> create(const ui::Rect& frame, const std::shared_ptr<VMSilentModeHelper>& helper);

    // Reads the waiting-room record and the topic again, then lays out.
    void updateUI();
    void relayoutUI();
    void drawRect(const ui::Rect& dirtyRect) override;
    // A double click toggles the meeting's full screen.
    void mouseDown(const ui::Event& event) override;
    void onTestAudioButtonClicked(ui::Button& sender);
    // A one-button touch bar with the test-audio button.
    std::shared_ptr<ui::TouchBar> makeTouchBar();
    std::shared_ptr<ui::TouchBarItem> makeItemForIdentifier(ui::TouchBar& touchBar, const std::string& identifier) override;
    void cleanup();

    int64_t waitRoomLayoutType() const { return m_waitRoomLayoutType; }
    const ui::TextFieldRef& meetingTitle() const { return m_meetingTitle; }
    const ui::ImageViewRef& logoView() const { return m_logoView; }
    const VMLineRef& splitLine() const { return m_splitLine; }
    const VMMultiLineTextFieldRef& meetingTopic() const { return m_meetingTopic; }
    const ui::ScrollViewRef& descriptScrollView() const { return m_descriptScrollView; }
    const std::shared_ptr<ui::TextView>& descriptTextView() const { return m_descriptTextView; }
    const VMButtonRef& testAudio() const { return m_testAudio; }

protected:
    explicit VMSilentModeFrameView(const ui::Rect& frame);

private:
    void initSubviews();
    void makeTitle();
    void makeLogoAndRule();
    void makeTopic();
    void makeDescription();
    void makeTestAudioButton();
    void readWaitingRoomRecord(ui::ImageRef& logo, std::string& title, std::string& description);
    void viewDidResize();

    void defaultLayout();
    void simpleLayoutWithoutDescriptView();
    void simpleLayoutWithDesriptView();
    // Rules shared by the customised layouts: the rule's visibility and the
    // topic's alignment; then where the row starts, sizing the topic box.
    void applyRowVisibility();
    double rowStartSizingTopic();
    // Places the logo at height y: at the row's x (moving it on) when the
    // topic shows, else centred.
    void placeLogo(double y, double& x);
    double getMaxHeigh() const;
    void placeTestAudioButton(double y);

    std::weak_ptr<VMSilentModeHelper> m_silentHelper;
    ui::TextFieldRef m_meetingTitle;
    ui::ImageViewRef m_logoView;
    VMLineRef m_splitLine;
    VMMultiLineTextFieldRef m_meetingTopic;
    ui::ScrollViewRef m_descriptScrollView;
    std::shared_ptr<ui::TextView> m_descriptTextView;
    VMButtonRef m_testAudio;
    int64_t m_waitRoomLayoutType { 0 };
    base::Subscriptions m_subscriptions;
};
