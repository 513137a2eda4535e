#pragma once

// A machine for the audio service tests: the process table read from a
// folder laid out like /proc (the system's audio service under its own user
// unless a test says otherwise), the administrator password prompt played by
// a recording backend, and the application standing in a bundle whose name
// holds a space and a quote.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AudioTipsTestSupport.h"
#include "VCommonUI/VMAuthentication.h"
#include "VCommonUI/VMAuthenticationRecorder.h"
#include "base/CodeBundle.h"
#include "base/ProcessTable.h"

namespace confui::test {

class AudioServiceTest : public AudioTipsTest {
protected:
    static constexpr int32_t kServiceUser = 202;
    static constexpr int32_t kOtherUser = 501;

    void SetUp() override
    {
        AudioTipsTest::SetUp();
        base::ProcessTable::shared()->setRoot(tempDir() / "proc");
        base::ProcessTable::shared()->setUserNameLookup([](uint32_t id) -> std::optional<std::string> {
            if (id == kServiceUser)
                return "_coreaudiod";
            if (id == kOtherUser)
                return "someone";
            return std::nullopt;
        });
        VMAuthentication::sharedAuthentication()->setBackend(recorder);
        base::CodeBundle::setMainBundlePath(bundle());
    }
    void TearDown() override
    {
        base::CodeBundle::resetMainBundlePath();
        AudioTipsTest::TearDown();
    }
    std::filesystem::path bundle() const { return tempDir() / "Apps" / "Vela's Meeting App.app"; }
    void addProcess(int32_t id, const std::string& name, int32_t userId)
    {
        const auto folder = tempDir() / "proc" / std::to_string(id);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "comm") << name << "\n";
        std::ofstream(folder / "status") << "Name:\t" << name << "\nUid:\t" << userId << "\t" << userId << "\t" << userId << "\t"
                                         << userId << "\n";
    }
    // The device files the application carries.
    void shipDevices()
    {
        for (const char* name : { "VelaAudioDevice.kext", "VelaAudioDevice.driver" })
            std::filesystem::create_directories(bundle() / "Contents" / "PlugIns" / name);
    }

    std::shared_ptr<VMAuthenticationRecorder> recorder { std::make_shared<VMAuthenticationRecorder>() };
};

} // namespace confui::test
