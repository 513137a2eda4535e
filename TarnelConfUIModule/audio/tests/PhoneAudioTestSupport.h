#pragma once

// What the telephone audio tests put into the simulated meeting: dial-in,
// call-me and history records, and a short country list resource.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "AudioMeetingTestSupport.h"
#include "business/PhoneCountryRecord.h"
#include "sim/SimConfContext.h"
#include "sim/SimMeetingItem.h"
#include "ui/Image.h"

namespace confui::test {

// A record as the business layer hands it over: id, name, calling code,
// number, the dial-in number it stands for and its call type.
inline PhoneCountryRecord phoneRecord(const char* id, const char* name, const char* code, const char* number = "",
                                      const char* dialIn = "", int32_t type = 0)
{
    PhoneCountryRecord record;
    record.countryId = id;
    record.countryName = name;
    record.dialCode = code;
    record.number = number;
    record.extra = dialIn;
    record.type = type;
    return record;
}

// Points the resource folder at `folder` holding a "countrycode.txt" with
// the given text, while it lives.
class CountryResourceFolder {
public:
    CountryResourceFolder(const std::filesystem::path& folder, const std::string& text)
        : m_folder(folder)
    {
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "countrycode.txt", std::ios::binary) << text;
        const char* before = std::getenv(ui::Image::kResourceDirectoryVariable);
        m_before = before ? std::optional<std::string>(before) : std::nullopt;
        setenv(ui::Image::kResourceDirectoryVariable, m_folder.c_str(), 1);
    }
    ~CountryResourceFolder()
    {
        if (m_before)
            setenv(ui::Image::kResourceDirectoryVariable, m_before->c_str(), 1);
        else
            unsetenv(ui::Image::kResourceDirectoryVariable);
    }
    CountryResourceFolder(const CountryResourceFolder&) = delete;
    CountryResourceFolder& operator=(const CountryResourceFolder&) = delete;

private:
    std::filesystem::path m_folder;
    std::optional<std::string> m_before;
};

// The meeting of the telephone tests: the audio meeting (the user in a
// meeting of three, the real audio manager and join-audio window), whose
// item offers, before the meeting is ready, these dial-in numbers:
//   United States: two toll numbers and a toll-free one;
//   United Kingdom ("+44"): one toll-free number; the same id named "Great
//   Britain": one number; two records without an id: one number each;
// call-me to the United States, Germany and the United Kingdom, a call-me
// history of France (not reachable) and the United States, and the short
// country list kCountryFile as the "countrycode" resource.
class PhoneMeetingTest : public MeetingTest {
protected:
    static constexpr uint32_t kMyId = 16778240;
    static constexpr uint32_t kParticipantId = 123;
    static constexpr const char* kCountryFile = "1,United States,US\n44,United Kingdom,GB\n49,Germany\nxx,Nowhere,NW\n\n";

    // The country list is the module's resource from its start.
    void beforeStartUp() override
    {
        MeetingTest::beforeStartUp();
        m_resources.emplace(tempDir() / "phone-resources", kCountryFile);
    }
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        auto* item = confApp().confContext().meetingItem();
        item->setCallInCountries({
            phoneRecord("US", "United States", "+1", "+1", "+1 555 0100", 0),
            phoneRecord("US", "United States", "+1", "+1", "+1 555 0101", 0),
            phoneRecord("US", "United States", "+1", "+1", "+1 800 0102", 1),
            phoneRecord("GB", "United Kingdom", "+44", "+44", "+44 800 0100", 1),
            phoneRecord("GB", "Great Britain", "44", "44", "+44 20 0101", 0),
            phoneRecord("", "Nowhere", "0", "", "+0 1", 0),
            phoneRecord("", "Nowhere", "0", "", "+0 2", 0),
        });
        item->setCallOutCountries({ phoneRecord("US", "United States", "+1", "+1"), phoneRecord("DE", "Germany", "+49", "+49"),
                                    phoneRecord("GB", "United Kingdom", "+44", "+44") });
        item->setAnswer(&ITNMeetingItem::GetCallOutType, 2);
        confApp().setCallMeHistory({ phoneRecord("FR", "France", "33", "0611"),
                                     phoneRecord("US", "United States", "1", "5550100") });
        bringUpReadyMeeting(layer(), kMyId, main, ui);
        if (HasFatalFailure())
            return;
        confApp().user(kMyId)->info().participantId = kParticipantId;
        setAudio(2);
    }
    void TearDown() override
    {
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
        m_resources.reset();
    }

    std::shared_ptr<VMAudioMgr> audio() const { return ui->audioMgr(); }
    VMAudioInfoWindowController& controller() const { return *audio()->audioInfoWindowController(); }
    // The local user's audio: 0 computer, 1 telephone, 2 none.
    void setAudio(int32_t type)
    {
        confApp().audio().setAudioType(type);
        confApp().user(kMyId)->info().audioStatus.audioType = type;
    }

    std::shared_ptr<VMMainUIMgr> main;
    std::shared_ptr<VPConfUIMgr> ui;

private:
    std::optional<CountryResourceFolder> m_resources;
};

} // namespace confui::test
