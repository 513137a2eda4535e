#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Timer.h"
#include "ui/Box.h"
#include "ui/MenuItem.h"
#include "ui/PopUpButton.h"
#include "ui/View.h"

class VMAudiolevelIndicator;
class VMButton;
class VMMultiLineTextField;
struct QorDeviceInfo_s;

// The speaker and microphone test of the audio test window: it rings each
// speaker and asks whether the user hears it ("No" moves to the next one,
// "Yes" to the microphones), then records each microphone until a pause and
// plays the recording back. When every entry of the device list was tried
// without a "Yes", a final page offers to test again or to join by phone.
// All sound work is the business layer's audio interface, fetched anew for
// each step; without it the steps do nothing.
class VMAudioWizardView : public ui::View {
public:
    // Test states.
    static constexpr int32_t kStateIdle = 0;
    static constexpr int32_t kStateSpeaker = 1;
    static constexpr int32_t kStateMic = 2;
    static constexpr int32_t kStateSpeakerDone = 3;
    static constexpr int32_t kStateMicDone = 4;
    // Steps of the microphone cycle.
    static constexpr int32_t kMicIdle = 0;
    static constexpr int32_t kMicRecording = 1;
    static constexpr int32_t kMicPlaying = 2;
    // Subview tags.
    static constexpr long kHeaderTag = 0;
    static constexpr long kQuestionTag = 1;
    static constexpr long kYesTag = 2;
    static constexpr long kNoTag = 3;
    static constexpr long kDeviceLabelTag = 4;
    static constexpr long kLevelLabelTag = 5;
    static constexpr uint32_t kNoHandle = 0xFFFFFFFF;

    static std::shared_ptr<VMAudioWizardView> create(const ui::Rect& frame);
    ~VMAudioWizardView() override;

    // ---- Asked by the window controller, the audio manager and the toolbar ----
    virtual void startAudioWizard();
    virtual void closeAudioWizard();
    virtual void cleanUp();
    virtual int32_t testState() const { return m_testState; }
    virtual bool isInTesting() const { return m_isInTesting; }
    // The test sound ended: the ringtone rings again, the recording cycle starts again.
    virtual void speakerPlayingFileEndCallback();
    virtual void resetSpeakers();
    virtual void resetMic();
    virtual void resetVolumLevel(int32_t level);
    virtual void resetMicLevel(int32_t level);
    virtual void micHasVoice(int32_t level);
    // Switches the device under test (the toolbar's device menus); null is
    // the system's device.
    virtual void changeSpeakerByDeviceID(const std::optional<std::string>& deviceId,
                                         const std::optional<std::string>& deviceName);
    virtual void chanegMicByDeviceID(const std::optional<std::string>& deviceId,
                                     const std::optional<std::string>& deviceName);
    bool acceptsFirstResponder() override { return true; }
    bool becomeFirstResponder() override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

    // ---- The answers ----
    void onYesClicked();
    void onNoClicked();
    void onSelectSpkDeviceChange(ui::MenuItem& item);
    void onSelectMicDeviceChange(ui::MenuItem& item);

    // ---- State ----
    int32_t testMicStatus() const { return m_testMicStatus; }
    bool isPlayingSound() const { return m_isPlayingSound; }
    int32_t hasVoice() const { return m_hasVoice; }
    int32_t currentSpeakerNumber() const { return m_currentSpeakerNumber; }
    int32_t currentMicNumber() const { return m_currentMicNumber; }
    int32_t speakerCount() const { return m_speakerCount; }
    int32_t micCount() const { return m_micCount; }
    const std::vector<std::string>& speakerDidTestArray() const { return m_speakerDidTestArray; }
    const std::vector<std::string>& micDidTestArray() const { return m_micDidTestArray; }
    int32_t testMicTime() const { return m_testMicTime; }
    int32_t playTime() const { return m_playTime; }
    const std::shared_ptr<base::Timer>& micRecordTimer() const { return m_micRecordTimer; }
    const ui::PopUpButtonRef& itemPopUpButton() const { return m_itemPopUpButton; }
    const std::shared_ptr<VMAudiolevelIndicator>& levelIndicator() const { return m_levelIndicator; }
    const std::shared_ptr<ui::Box>& line() const { return m_line; }

protected:
    VMAudioWizardView() : ui::View(ui::Rect()) { }
    explicit VMAudioWizardView(const ui::Rect& frame) : ui::View(frame) { }

private:
    // Pages (VMAudioWizardViewPages.cpp).
    void initSubViews();
    void addTextField(long tag, const ui::Rect& frame, const char* font, double size, bool bold, int red, int green, int blue);
    void addAnswerButton(long tag, const ui::Rect& frame, const char* title);
    void updateUIForTesting();
    void updateUIForTestingPSO();
    void updateUIForTestingSpeaker();
    void updateUIForTestingMicrophone();
    void updateTestTitleString();
    void updateUIWhenTestFinish();
    void updateUIWhenTestFinishPSO();
    void updateAccessibilityValues();
    void setAnswerButtons(const std::string& yes, const std::string& no);
    std::shared_ptr<VMMultiLineTextField> field(long tag);
    std::shared_ptr<VMButton> button(long tag);

    // Devices (VMAudioWizardViewDevices.cpp).
    void initSpeakers();
    void initMic();
    void fillPopUp(const std::vector<QorDeviceInfo_s>& devices, bool followsSystem, bool mic);
    bool onChangeSpeakerByDeviceId(const std::optional<std::string>& deviceId, const std::optional<std::string>& deviceName);
    bool onChangeMicByDeviceId(const std::optional<std::string>& deviceId, const std::optional<std::string>& deviceName);
    void noteDeviceSelected(const std::optional<std::string>& deviceId, bool mic);
    std::optional<std::string> getSelectSpeakDeviceId() const;
    std::optional<std::string> getSelectedMicId() const;
    std::optional<std::string> getDeviceIDByName(const std::string& name, bool mic) const;
    std::optional<std::string> getDeviceNameByID(const std::string& deviceId, bool mic) const;
    void switchToDefaultSpeaker();
    void switchToDefaultMic();
    void switchToNextSpeaker();
    void switchToNextMic();
    void switchToNextDevice(bool mic);
    bool selectDevice(bool mic, const std::optional<std::string>& deviceId, const std::optional<std::string>& deviceName);
    void startDeviceTest(bool mic);
    void onDeviceSelectedChanged();

    // Sound (VMAudioWizardViewSound.cpp).
    void startPlayingSound();
    void stopPlayingSound();
    void startRecordingMic();
    void stopRecrodingMic();
    void playRecordedMic();
    void stopPlayRecordedMic();
    void startTimer();
    void stopTimer();
    void onTimer();

    // Answers (VMAudioWizardView.cpp).
    bool checkWhetherFinishRunloopTest() const;
    void testSuccess();
    void testFail();

    int32_t m_testState { kStateIdle };
    int32_t m_testMicStatus { kMicIdle };
    bool m_isInTesting { false };
    bool m_isPlayingSound { false };
    int32_t m_hasVoice { 0 };
    int32_t m_currentSpeakerNumber { 0 };
    int32_t m_currentMicNumber { 0 };
    int32_t m_speakerCount { 0 };
    int32_t m_micCount { 0 };
    std::vector<std::string> m_speakerDidTestArray;
    std::vector<std::string> m_micDidTestArray;
    int32_t m_testMicTime { 0 };
    int32_t m_playTime { 0 };
    std::shared_ptr<base::Timer> m_micRecordTimer;
    uint32_t m_ringHandle { kNoHandle };
    bool m_isEnableOriginalSoundInput { false };
    ui::PopUpButtonRef m_itemPopUpButton;
    std::shared_ptr<VMAudiolevelIndicator> m_levelIndicator;
    std::shared_ptr<ui::Box> m_line;
};
