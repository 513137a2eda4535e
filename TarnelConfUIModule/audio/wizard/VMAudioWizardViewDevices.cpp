// The wizard's devices: the pop-up of speakers or microphones ("Same as
// System" first), selecting a device in the business layer and noting it as
// tried, the lookups by id and name, and moving to the default or the next
// device of a pass.
#include "audio/wizard/VMAudioWizardView.h"

#include <algorithm>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorAudioAPI.h"
#include "business/QorConfRecords.h"
#include "core/VMConfHelper.h"

namespace {

// The pre-meeting module's event that the audio device selection changed.
constexpr int32_t kBridgeDeviceType = 3;
constexpr int32_t kBridgeDeviceSelected = 16;

// This text is both the title of the pop-up's first item and the key of the system's device in the
// tried lists, so menu and lists must take it from here to match.
std::string sameAsSystem() { return VPBundleHelper::localizedString("Same as System"); }

// The list is fetched anew on each call, so two calls may differ when a device is plugged in or
// out between them. Without the audio interface it is empty.
std::vector<QorDeviceInfo_s> wizardDevices(bool mic)
{
    std::vector<QorDeviceInfo_s> devices;
    if (IQorAudioAPI* audio = VMConfHelper::getAudioApi())
        mic ? audio->GetMicList(devices) : audio->GetSpeakerList(devices);
    return devices;
}

bool followsSystem(IQorAudioAPI& audio, bool mic) { return mic ? audio.IsMicFollowSystem() : audio.IsSpeakerFollowSystem(); }

// An absent id or name becomes an empty text, which is how the system's device is passed to
// SelectSpeaker and SelectMic.
IQorAudioAPI::QorString wizardText(const std::optional<std::string>& text) { return IQorAudioAPI::QorString(text.value_or("")); }

// The reverse of wizardText: an empty text becomes an absent value, which the selecting methods
// take as the system's device.
std::optional<std::string> nonEmpty(const IQorAudioAPI::QorString& text)
{
    return text.IsEmpty() ? std::nullopt : std::optional<std::string>(text.GetString());
}

} // namespace

// ---- The pop-up ----

void VMAudioWizardView::initSpeakers()
{
    const std::vector<QorDeviceInfo_s> devices = wizardDevices(false);
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    // On this early return the count, the tried list and the pop-up keep what they held before.
    if (devices.empty() || !audio)
        return;
    // The count and the emptied list belong together: checkWhetherFinishRunloopTest compares them
    // to tell when the pass is over.
    m_speakerCount = static_cast<int32_t>(devices.size());
    m_speakerDidTestArray.clear();
    fillPopUp(devices, followsSystem(*audio, false), false);
}

void VMAudioWizardView::initMic()
{
    const std::vector<QorDeviceInfo_s> devices = wizardDevices(true);
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!devices.empty() && audio) {
        m_micCount = static_cast<int32_t>(devices.size());
        m_micDidTestArray.clear();
        fillPopUp(devices, followsSystem(*audio, true), true);
    }
    // The microphone cycle goes back to idle even when no device was listed.
    m_testMicStatus = kMicIdle;
}

// Equal names give two items: each is added as an item of its own.
void VMAudioWizardView::fillPopUp(const std::vector<QorDeviceInfo_s>& devices, bool follows, bool mic)
{
    // The menu items keep this action and the view keeps the pop-up, so a strong pointer here
    // would make a cycle that holds the view alive. The lock also makes a click do nothing once
    // the view is gone.
    auto me = std::weak_ptr<VMAudioWizardView>(self<VMAudioWizardView>());
    auto action = [me, mic](ui::MenuItem& item) {
        if (auto view = me.lock())
            mic ? view->onSelectMicDeviceChange(item) : view->onSelectSpkDeviceChange(item);
    };
    const char* selector = mic ? "onSelectMicDeviceChange:" : "onSelectSpkDeviceChange:";
    // A reference, so the assignments below change the member that the title and
    // switchToNextDevice read.
    int32_t& current = mic ? m_currentMicNumber : m_currentSpeakerNumber;
    // The final page disables the pop-up, so a new pass has to enable it again.
    m_itemPopUpButton->setEnabled(true);
    m_itemPopUpButton->removeAllItems();
    // "Same as System" has to be item 0, because switchToNextDevice reads the current item number
    // as the index of the next device in the list.
    m_itemPopUpButton->menu()->addItem(ui::MenuItem::create(sameAsSystem(), action, selector));
    if (follows) {
        m_itemPopUpButton->selectItemAtIndex(0);
        current = 0;
    }
    for (const QorDeviceInfo_s& device : devices) {
        if (device.deviceName.IsEmpty())
            continue;
        m_itemPopUpButton->menu()->addItem(ui::MenuItem::create(device.deviceName.GetString(), action, selector));
        // While the wizard follows the system, item 0 stays selected even if a device is marked as
        // selected too.
        if (device.isSelected && !follows) {
            // The item just added is the last one, so its index is the number of items less one.
            // With two devices and the second in use, the pop-up has three items and the current
            // number becomes 2.
            m_itemPopUpButton->selectItemAtIndex(m_itemPopUpButton->numberOfItems() - 1);
            current = static_cast<int32_t>(m_itemPopUpButton->numberOfItems() - 1);
        }
    }
}

// ---- Selecting ----

bool VMAudioWizardView::onChangeSpeakerByDeviceId(const std::optional<std::string>& deviceId,
                                                  const std::optional<std::string>& deviceName)
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!audio)
        return false;
    // The ringtone ends before the switch; the caller starts it again once the new speaker is
    // accepted.
    if (m_isPlayingSound)
        stopPlayingSound();
    const bool selected = audio->SelectSpeaker(wizardText(deviceId), wizardText(deviceName), 1) != 0;
    // A refused device is not noted as tried, and the pop-up and the current number stay as they
    // were.
    if (selected) {
        noteDeviceSelected(deviceId, false);
        // Without a name the "Same as System" item is chosen. The current number is then read back
        // from the pop-up, so it replaces whatever number the caller had set.
        m_itemPopUpButton->selectItemWithTitle(deviceName.value_or(sameAsSystem()));
        m_currentSpeakerNumber = static_cast<int32_t>(m_itemPopUpButton->indexOfSelectedItem());
        m_itemPopUpButton->setAccessibilityValue(m_itemPopUpButton->titleOfSelectedItem());
    }
    return selected;
}

bool VMAudioWizardView::onChangeMicByDeviceId(const std::optional<std::string>& deviceId, const std::optional<std::string>& deviceName)
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!audio)
        return false;
    if (m_testMicStatus == kMicRecording)
        stopRecrodingMic();
    else if (m_testMicStatus == kMicPlaying)
        stopPlayRecordedMic();
    // A microphone counts as selected only when the answer is 1, while for a speaker any answer
    // but 0 will do.
    const bool selected = audio->SelectMic(wizardText(deviceId), wizardText(deviceName), 1) == 1;
    if (selected) {
        noteDeviceSelected(deviceId, true);
        m_itemPopUpButton->selectItemWithTitle(deviceName.value_or(sameAsSystem()));
        m_currentMicNumber = static_cast<int32_t>(m_itemPopUpButton->indexOfSelectedItem());
        m_itemPopUpButton->setAccessibilityValue(m_itemPopUpButton->titleOfSelectedItem());
    }
    return selected;
}

// The entry is tried: its id, or "Same as System" for the system's device.
void VMAudioWizardView::noteDeviceSelected(const std::optional<std::string>& deviceId, bool mic)
{
    // An empty id counts as an absent one. switchToNextDevice builds its key from the same two
    // sources, and the two must agree for a tried entry to be recognised.
    const std::string key = deviceId && !deviceId->empty() ? *deviceId : sameAsSystem();
    std::vector<std::string>& tried = mic ? m_micDidTestArray : m_speakerDidTestArray;
    // Keys are kept once, because the end of a pass is judged by the size of this list; choosing a
    // device twice must not bring the end nearer.
    if (std::find(tried.begin(), tried.end(), key) == tried.end())
        tried.push_back(key);
    onDeviceSelectedChanged();
}

void VMAudioWizardView::onDeviceSelectedChanged()
{
    if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmPTData().eventChangedWithType(kBridgeDeviceType, kBridgeDeviceSelected, base::Value());
}

bool VMAudioWizardView::selectDevice(bool mic, const std::optional<std::string>& deviceId, const std::optional<std::string>& deviceName)
{
    return mic ? onChangeMicByDeviceId(deviceId, deviceName) : onChangeSpeakerByDeviceId(deviceId, deviceName);
}

// ---- Lookups ----

std::optional<std::string> VMAudioWizardView::getSelectSpeakDeviceId() const
{
    // The first named device marked as selected decides. If its id is empty the result is absent,
    // and startDeviceTest then asks for the system's device.
    for (const QorDeviceInfo_s& device : wizardDevices(false))
        if (!device.deviceName.IsEmpty() && device.isSelected)
            return nonEmpty(device.deviceId);
    return std::nullopt;
}

std::optional<std::string> VMAudioWizardView::getSelectedMicId() const
{
    for (const QorDeviceInfo_s& device : wizardDevices(true))
        if (!device.deviceId.IsEmpty() && device.isSelected)
            return nonEmpty(device.deviceId);
    return std::nullopt;
}

std::optional<std::string> VMAudioWizardView::getDeviceIDByName(const std::string& name, bool mic) const
{
    // If two devices share a name, the first one with an id is returned. A title that matches no
    // device, as "Same as System" normally does, gives an absent id and so leads to the system's
    // device.
    for (const QorDeviceInfo_s& device : wizardDevices(mic))
        if (!device.deviceName.IsEmpty() && device.deviceName.GetString() == name && !device.deviceId.IsEmpty())
            return device.deviceId.GetString();
    return std::nullopt;
}

std::optional<std::string> VMAudioWizardView::getDeviceNameByID(const std::string& deviceId, bool mic) const
{
    for (const QorDeviceInfo_s& device : wizardDevices(mic))
        if (!device.deviceName.IsEmpty() && device.deviceId.GetString() == deviceId)
            return device.deviceName.GetString();
    return std::nullopt;
}

// ---- The user's choice in the pop-up, or the toolbar's ----

void VMAudioWizardView::onSelectSpkDeviceChange(ui::MenuItem& item)
{
    stopPlayingSound();
    updateUIForTestingSpeaker();
    // Set before the selection so that the title names the chosen item even if the device is
    // refused; on success onChangeSpeakerByDeviceId sets it again.
    m_currentSpeakerNumber = static_cast<int32_t>(m_itemPopUpButton->menu()->indexOfItem(&item));
    const std::optional<std::string> id = getDeviceIDByName(item.title(), false);
    // The name goes along only with an id, so choosing "Same as System" sends both as empty.
    const std::optional<std::string> name = id && !id->empty() ? std::optional<std::string>(item.title()) : std::nullopt;
    if (selectDevice(false, id, name))
        startPlayingSound();
    updateTestTitleString();
}

void VMAudioWizardView::onSelectMicDeviceChange(ui::MenuItem& item)
{
    stopPlayRecordedMic();
    stopRecrodingMic();
    updateUIForTestingMicrophone();
    m_currentMicNumber = static_cast<int32_t>(m_itemPopUpButton->menu()->indexOfItem(&item));
    const std::optional<std::string> id = getDeviceIDByName(item.title(), true);
    // Unlike for speakers, the title is passed even without an id: "Same as System" arrives as an
    // absent id with that title as its name. The tried list goes by the id, so the entry is still
    // noted under the system's key.
    const std::optional<std::string> name = item.title().empty() ? std::nullopt : std::optional<std::string>(item.title());
    if (selectDevice(true, id, name))
        startRecordingMic();
    updateTestTitleString();
}

void VMAudioWizardView::changeSpeakerByDeviceID(const std::optional<std::string>& deviceId,
                                                const std::optional<std::string>& deviceName)
{
    stopPlayingSound();
    updateUIForTestingSpeaker();
    // No menu item is at hand here, so the current number comes from the pop-up after
    // onChangeSpeakerByDeviceId has selected the title.
    if (selectDevice(false, deviceId, deviceName))
        startPlayingSound();
    updateTestTitleString();
}

void VMAudioWizardView::chanegMicByDeviceID(const std::optional<std::string>& deviceId, const std::optional<std::string>& deviceName)
{
    stopPlayRecordedMic();
    stopRecrodingMic();
    updateUIForTestingMicrophone();
    if (selectDevice(true, deviceId, deviceName))
        startRecordingMic();
    updateTestTitleString();
}

// ---- Passes ----

void VMAudioWizardView::switchToDefaultSpeaker()
{
    // The reset comes before initSpeakers, which may replace the 0 with the item of the speaker in
    // use. The state is set early too, because updateTestTitleString at the end of startDeviceTest
    // depends on it.
    m_currentSpeakerNumber = 0;
    m_testState = kStateSpeaker;
    initSpeakers();
    updateUIForTestingSpeaker();
    startDeviceTest(false);
}

void VMAudioWizardView::switchToDefaultMic()
{
    // The same order as for speakers, with the voice mark of an earlier pass cleared first.
    m_hasVoice = 0;
    m_currentMicNumber = 0;
    m_testState = kStateMic;
    initMic();
    updateUIForTestingMicrophone();
    startDeviceTest(true);
}

// The device in use, or the system's when it follows the system.
void VMAudioWizardView::startDeviceTest(bool mic)
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!audio)
        return;
    // Left absent, the two stand for the system's device.
    std::optional<std::string> id;
    std::optional<std::string> name;
    if (!followsSystem(*audio, mic)) {
        id = mic ? getSelectedMicId() : getSelectSpeakDeviceId();
        name = id ? getDeviceNameByID(*id, mic) : std::nullopt;
    }
    // If the device is refused, nothing plays or records and the header keeps the plain text of
    // the page.
    if (!selectDevice(mic, id, name))
        return;
    mic ? startRecordingMic() : startPlayingSound();
    updateTestTitleString();
}

void VMAudioWizardView::switchToNextSpeaker()
{
    stopPlayingSound();
    switchToNextDevice(false);
}

void VMAudioWizardView::switchToNextMic()
{
    stopPlayRecordedMic();
    stopRecrodingMic();
    switchToNextDevice(true);
}

// Item k + 1 of the pop-up is entry k of the list (item 0 is "Same as
// System"); after the last item the pass wraps to "Same as System". An entry
// tried already is skipped with a "No" of its own.
void VMAudioWizardView::switchToNextDevice(bool mic)
{
    if (!VMConfHelper::getAudioApi())
        return;
    int32_t& current = mic ? m_currentMicNumber : m_currentSpeakerNumber;
    const std::vector<std::string>& tried = mic ? m_micDidTestArray : m_speakerDidTestArray;
    const long items = m_itemPopUpButton->numberOfItems();
    // Worked out before current changes, since the last step still needs to know which way was
    // taken. With devices A and B there are three items, so item 2 (B) wraps and item 1 (A) goes
    // on to devices[1], which is B.
    const bool wrapped = current == items - 1;
    std::optional<std::string> id;
    std::optional<std::string> name;
    if (wrapped) {
        m_itemPopUpButton->selectItemWithTitle(sameAsSystem());
        current = static_cast<int32_t>(m_itemPopUpButton->indexOfSelectedItem());
    } else {
        const std::vector<QorDeviceInfo_s> devices = wizardDevices(mic);
        // The list is newer than the pop-up and may have become shorter, so the index is checked
        // against it. The test for a negative number must come before the cast to an unsigned
        // type.
        if (current < 0 || static_cast<size_t>(current) >= devices.size())
            return;
        const QorDeviceInfo_s& device = devices[static_cast<size_t>(current)];
        if (device.deviceName.IsEmpty() || device.deviceId.IsEmpty())
            return;
        id = device.deviceId.GetString();
        name = device.deviceName.GetString();
    }
    const std::string key = id.value_or(sameAsSystem());
    // With A, B and C, a user who starts at "Same as System", picks B and answers "No" twice gets
    // C and then wraps to an entry already tried. onNoClicked then runs with current 0, checks
    // again whether the pass is over, and moves on to A.
    if (std::find(tried.begin(), tried.end(), key) != tried.end()) {
        // After a wrap current is already 0 and must stay there, or the first device would be
        // skipped.
        if (!wrapped)
            current += 1;
        onNoClicked();
        return;
    }
    // A successful selection also moves current to the new item, so the next "No" continues from
    // there.
    if (selectDevice(mic, id, name))
        mic ? startRecordingMic() : startPlayingSound();
}
