/*
 * Reads audio settings through three helpers, each given the audio interface and a pointer to the
 * member function to call on it. A public getter fetches the interface and picks the query, so
 * speaker and microphone share the same handling. A missing interface ends as a plain default: "",
 * false or 0.
 */
#include "phone/VMSIPUtil.h"

#include <vector>

#include "business/IQorAudioAPI.h"
#include "core/VMPTHelper.h"

namespace {

using DeviceList = int32_t (IQorAudioAPI::*)(std::vector<QorDeviceInfo_s>&);
using DeviceText = Qor::CStringT<char> QorDeviceInfo_s::*;
using OptionQuery = bool (IQorAudioAPI::*)(int32_t&);
using VolumeQuery = bool (IQorAudioAPI::*)(float&, int32_t);

// The text of the first selected device that has one. The id and the name
// are looked up apart, so they may come from two selected devices when the
// first lacks one of them.
std::string selectedText(IQorAudioAPI* audio, DeviceList list, DeviceText text)
{
    if (!audio)
        return "";
    std::vector<QorDeviceInfo_s> devices;
    (audio->*list)(devices);
    // List order decides between several selected devices: the first one with a non-empty text
    // wins.
    for (const QorDeviceInfo_s& device : devices)
        if (device.isSelected != 0 && !(device.*text).IsEmpty())
            return (device.*text).str();
    return "";
}

bool optionOn(IQorAudioAPI* audio, OptionQuery query)
{
    // Starting from 0 makes the option read as off unless the query succeeds and writes exactly 1;
    // a value of 2 is off too.
    int32_t value = 0;
    return audio && (audio->*query)(value) && value == 1;
}

// A result of 0 may mean a volume of zero, a missing interface or a failed query, and the caller
// cannot tell which.
double volume(IQorAudioAPI* audio, VolumeQuery query)
{
    float value = 0;
    return audio && (audio->*query)(value, 0) ? static_cast<double>(value) : 0.0;
}

} // namespace

std::shared_ptr<VMSIPUtil> VMSIPUtil::create() { return std::shared_ptr<VMSIPUtil>(new VMSIPUtil()); }

// The pointer is handed on just as VMPTHelper gives it, so callers must allow for null.
IQorConfMgrAPI* VMSIPUtil::getConfAPI() const { return VMPTHelper::getConfApi(); }

IQorAudioAPI* VMSIPUtil::getAudioApi() const { return VMPTHelper::getAudioApi(); }

std::string VMSIPUtil::selectedSpeakerID() const
{
    return selectedText(getAudioApi(), &IQorAudioAPI::GetSpeakerList, &QorDeviceInfo_s::deviceId);
}

std::string VMSIPUtil::selectedSpeakerName() const
{
    return selectedText(getAudioApi(), &IQorAudioAPI::GetSpeakerList, &QorDeviceInfo_s::deviceName);
}

std::string VMSIPUtil::selectedMicID() const
{
    return selectedText(getAudioApi(), &IQorAudioAPI::GetMicList, &QorDeviceInfo_s::deviceId);
}

std::string VMSIPUtil::selectedMicName() const
{
    return selectedText(getAudioApi(), &IQorAudioAPI::GetMicList, &QorDeviceInfo_s::deviceName);
}

bool VMSIPUtil::isMicAGCEnabled() const { return optionOn(getAudioApi(), &IQorAudioAPI::GetMicAGCOption); }

bool VMSIPUtil::isMicAECEnabled() const { return optionOn(getAudioApi(), &IQorAudioAPI::GetMicAECOption); }

double VMSIPUtil::selectedSpeakerVolume() const { return volume(getAudioApi(), &IQorAudioAPI::GetSpeakerVolume); }

double VMSIPUtil::selectedMicVolume() const { return volume(getAudioApi(), &IQorAudioAPI::GetMicVolume); }
