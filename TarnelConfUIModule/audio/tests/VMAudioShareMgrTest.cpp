// The virtual audio device installer: nothing to install without the device
// files, the kernel extension tool by tool with a refusal ending it, the
// plug-in followed by the audio service restart, and the plug-in by one
// administrator script whose words stay whole.
#include "AudioDeviceShareTestSupport.h"

#include <wordexp.h>

#include "audio/VMAudioShareMgr.h"
#include "business/IQorShareAPI.h"
#include "sim/SimAudio.h"
#include "sim/SimShare.h"
#include "ui/SystemInfo.h"

namespace confui::test {
namespace {

// Both are installed places; the sources lie under plugInsFolder(). Installing the plug-in removes
// both of them first, so the extension does not stay beside the plug-in.
const std::string kKext = "/System/Library/Extensions/VelaAudioDevice.kext";
const std::string kPlugin = "/Library/Audio/Plug-Ins/HAL/VelaAudioDevice.driver";

using Words = std::vector<std::string>;

// The commands of the administrator script as the shell would split them.
std::vector<Words> shellCommandsOf(const std::string& script)
{
    const std::string head = "do shell script \"";
    // Looking for the whole prompt clause, not for a bare quote, keeps an escaped quote inside a
    // path from ending the shell text early.
    const size_t end = script.find("\" with prompt \"");
    // A script of another shape gives no commands, which the callers see as a mismatch with the
    // list they expect.
    if (script.rfind(head, 0) != 0 || end == std::string::npos)
        return {};
    std::string shell;
    for (size_t i = head.size(); i < end; ++i) {
        if (script[i] == '\\')
            ++i;
        shell += script[i];
    }
    std::vector<Words> commands;
    size_t from = 0;
    // The bound includes the size itself, so a text ending in " && " goes round once more with an
    // empty command. That adds an entry without words and spoils the count, and a dangling
    // separator cannot pass unnoticed.
    while (from <= shell.size()) {
        const size_t at = shell.find(" && ", from);
        const std::string command = shell.substr(from, at == std::string::npos ? std::string::npos : at - from);
        wordexp_t words {};
        // wordexp splits by the shell's quoting rules, so a badly quoted path comes out as several
        // words or as an error. WRDE_NOCMD turns a command substitution into an error instead of
        // running it.
        if (wordexp(command.c_str(), &words, WRDE_NOCMD) != 0)
            return {};
        // The words are copied into strings here because wordfree() releases the array they come
        // from.
        commands.emplace_back(words.we_wordv, words.we_wordv + words.we_wordc);
        wordfree(&words);
        if (at == std::string::npos)
            break;
        from = at + 4;
    }
    return commands;
}

// Fixture for the three ways of installing. It starts with a running coreaudiod as process 88, so
// the plug-in tests have a service to restart and know its number.
class AudioShareMgrTest : public AudioServiceTest {
protected:
    void SetUp() override
    {
        AudioServiceTest::SetUp();
        addProcess(88, "coreaudiod", kServiceUser);
    }
    // The minor version picks the way of installing: 9 takes the kernel extension, 12 the plug-in
    // tool by tool, 15 the plug-in by script. Call it before installAudioDevice().
    void onSystem(int minor) { ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, minor, 0 }); }
    VMAudioShareMgr& share() const { return *audio()->audioShareMgr(); }
    std::string plugInsFolder() const { return (bundle() / "Contents" / "PlugIns").string(); }
};

// The real bring-up makes the installer with the audio manager.
TEST_F(AudioShareMgrTest, TheAudioManagerOwnsTheInstallerAndForwardsToIt)
{
    // This has to be an ASSERT, since share() dereferences the same pointer further down.
    ASSERT_NE(audio()->audioShareMgr(), nullptr);
    // The two answers come from different interfaces: whether the device is installed from the
    // audio one, whether sharing is on from the share one.
    confApp().audio().answers().set(&IQorAudioAPI::IsAudioShareDeviceInstalled, true);
    confApp().share().answers().set(&IQorShareAPI::IsComputerAudioShareEnabled, true);
    EXPECT_TRUE(audio()->isAudioDeviceInstalled());
    EXPECT_TRUE(audio()->isAudioShareEnabled());
    EXPECT_EQ(share().getAudioDevicePluginSourceFilePath(), plugInsFolder() + "/VelaAudioDevice.driver");
    EXPECT_EQ(share().getAudioDeviceKextSourceFilePath(), plugInsFolder() + "/VelaAudioDevice.kext");

    struct Case {
        int minor;
        bool plugin;
        bool script;
    };
    // The versions sit on both sides of each change: the plug-in begins at 10 and the script at
    // 15, with 14 as the last version that has the plug-in without the script.
    for (const Case& c : { Case { 9, false, false }, Case { 10, true, false }, Case { 14, true, false }, Case { 15, true, true } }) {
        onSystem(c.minor);
        EXPECT_EQ(audio()->isSupportAudioSharePlugin(), c.plugin) << c.minor;
        EXPECT_EQ(audio()->isUseAppleScriptInstallPlugin(), c.script) << c.minor;
    }
}

TEST_F(AudioShareMgrTest, WithoutTheDeviceFilesNothingIsInstalledAndNoPasswordAsked)
{
    // One version for each way of installing, so the check for the source files is seen to come
    // before the first authorization in all three.
    for (int minor : { 9, 12, 15 }) {
        onSystem(minor);
        EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallSourceMissing) << minor;
        EXPECT_FALSE(audio()->installAudioDevice());
    }
    EXPECT_TRUE(recorder->log.empty());
    base::CodeBundle::setMainBundlePath("");
    EXPECT_EQ(share().getAudioDevicePluginSourceFilePath(), "");
    EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallSourceMissing);
}

TEST_F(AudioShareMgrTest, TheKernelExtensionIsInstalledToolByToolAndARefusalStopsIt)
{
    shipDevices();
    onSystem(9);
    const std::string source = plugInsFolder() + "/VelaAudioDevice.kext";
    // The order matters: the old extension is unloaded before it is deleted, and the new one is
    // loaded last, once owner and modes are set, because macOS wants extensions owned by
    // root:wheel and not writable by others. The two find runs give folders 0755, so they can be
    // entered, and plain files 0644.
    const Words executed = {
        "execute /sbin/kextunload " + kKext,
        "execute /bin/rm -rf " + kKext,
        "execute /bin/cp -r " + source + " /System/Library/Extensions",
        "execute /usr/sbin/chown -R root:wheel " + kKext,
        "execute /bin/chmod 0755 " + kKext,
        "execute /usr/bin/find " + kKext + " -type d -exec /bin/chmod 0755 {} ;",
        "execute /usr/bin/find " + kKext + " -type f -exec /bin/chmod 0644 {} ;",
        "execute /sbin/kextload " + kKext,
    };
    EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallDone);
    Words seen;
    // The log mixes authorize and execute entries; the order of the tools is compared on the
    // execute entries alone.
    for (const std::string& line : recorder->log)
        if (line.rfind("execute ", 0) == 0)
            seen.push_back(line);
    EXPECT_EQ(seen, executed);
    EXPECT_EQ(recorder->log.size(), 2 * executed.size()) << "each tool asked for first";
    EXPECT_FALSE(share().isCoreAudioJustKilled()) << "the extension needs no restart";

    // A refusal at any tool ends the install there.
    for (size_t refusedAt = 0; refusedAt < executed.size(); ++refusedAt) {
        // Cuts the tool's path out of the entry: "execute " is 8 characters long, so in "execute
        // /bin/rm -rf ..." the next space is at 15 and the 7 characters from 8 on are "/bin/rm".
        const std::string tool = executed[refusedAt].substr(8, executed[refusedAt].find(' ', 8) - 8);
        SCOPED_TRACE(tool + " #" + std::to_string(refusedAt));
        recorder->log.clear();
        recorder->authorizeAnswers.clear();
        recorder->authorizeAnswers[tool] = VMAuthentication::kErrAuthorizationCanceled;
        EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallRefused);
        ASSERT_FALSE(recorder->log.empty());
        EXPECT_EQ(recorder->log.back().rfind("authorize " + tool + " | To share your computer audio", 0), 0u);
        // An upper bound, not an equality, because refusals are set by tool and find runs twice.
        // With refusedAt 6 the refusal already strikes at step 5, leaving 11 entries where 13 are
        // allowed.
        EXPECT_LE(recorder->log.size(), 2 * refusedAt + 1) << "no later step";
    }

    // The loop leaves kextload refused; without this clearing the runs below would end in
    // kInstallRefused instead of showing what a failing tool does.
    recorder->authorizeAnswers.clear();
    for (const char* failing : { "/bin/cp", "/sbin/kextload" }) {
        recorder->executeAnswers.clear();
        recorder->executeAnswers[failing] = 1;
        EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallFailed) << failing;
    }
    recorder->executeAnswers.clear();
    recorder->executeAnswers["/usr/sbin/chown"] = 1;
    EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallDone) << "ownership may fail";
}

TEST_F(AudioShareMgrTest, ThePlugInIsCopiedAndTheAudioServiceRestarted)
{
    shipDevices();
    onSystem(12);
    const std::string prompt = " | To share your computer audio, Vela installs its audio device. Apps that are playing sound may need to be restarted.";
    EXPECT_TRUE(audio()->installAudioDevice());
    // One rm takes both old copies, so it needs a single authorization. The signal to coreaudiod
    // has no authorize entry of its own: it carries the prompt itself.
    EXPECT_EQ(recorder->log, (Words { "authorize /bin/rm" + prompt, "execute /bin/rm -rf " + kKext + " " + kPlugin,
                                      "authorize /bin/cp" + prompt,
                                      "execute /bin/cp -r " + plugInsFolder() + "/VelaAudioDevice.driver /Library/Audio/Plug-Ins/HAL",
                                      "signal 88 3" + prompt }));
    // The mark of a recent restart still stands after 2 seconds and is gone after 4. It has to run
    // out before the failed copy below, or the check there would see the old mark.
    advance(2.0);
    EXPECT_TRUE(audio()->isCoreAudioJustKilled());
    advance(2.0);
    EXPECT_FALSE(audio()->isCoreAudioJustKilled());

    recorder->executeAnswers["/bin/cp"] = 1;
    EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallFailed);
    EXPECT_FALSE(share().isCoreAudioJustKilled()) << "no restart after a failed copy";
    // The copy is still set to fail, but the refusal comes at the earlier rm and decides the
    // result.
    recorder->authorizeAnswers["/bin/rm"] = VMAuthentication::kErrAuthorizationCanceled;
    EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallRefused);
}

// One password prompt for one script; a path with a space and a quote stays
// one argument, and without a running audio service the script has no kill.
TEST_F(AudioShareMgrTest, ThePlugInByOneScriptKeepsEveryPathWhole)
{
    shipDevices();
    onSystem(15);
    const std::string source = plugInsFolder() + "/VelaAudioDevice.driver";
    EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallDone);
    ASSERT_EQ(recorder->log.size(), 1u);
    // Drops the recorder's seven-character prefix, because shellCommandsOf() accepts a script only
    // if it begins with "do shell script".
    const std::string script = recorder->log[0].substr(7);
    EXPECT_NE(script.find("\" with prompt \"To share your computer audio, Vela installs its audio device. Apps that are playing sound may need to be restarted. \" with administrator privileges"), std::string::npos);
    // Unlike the tool-by-tool way, the script removes the two old copies with separate commands,
    // and the restart is a kill inside the script, covered by the same password.
    EXPECT_EQ(shellCommandsOf(script), (std::vector<Words> { { "/bin/rm", "-rf", kKext },
                                                              { "/bin/rm", "-rf", kPlugin },
                                                              { "/bin/cp", "-r", source, "/Library/Audio/Plug-Ins/HAL" },
                                                              { "/bin/kill", "-9", "88" } }));
    EXPECT_TRUE(share().isCoreAudioJustKilled());

    // Takes process 88 away, so the installer finds no coreaudiod to restart.
    std::filesystem::remove_all(tempDir() / "proc" / "88");
    recorder->log.clear();
    EXPECT_EQ(share().installAudioDevice(), VMAudioShareMgr::kInstallDone);
    const std::vector<Words> commands = shellCommandsOf(recorder->log.at(0).substr(7));
    ASSERT_EQ(commands.size(), 3u) << "the three other commands still run";
    EXPECT_EQ(commands[2], (Words { "/bin/cp", "-r", source, "/Library/Audio/Plug-Ins/HAL" }));
    // An empty kill command would leave its mark in one of two ways: two spaces after the
    // separator, or the separator right before the closing quote.
    EXPECT_EQ(recorder->log[0].find("&&  "), std::string::npos);
    EXPECT_EQ(recorder->log[0].find("&& \""), std::string::npos) << "no dangling &&";

    struct Case {
        int32_t answer;
        int32_t result;
    };
    for (const Case& c : { Case { 2, VMAudioShareMgr::kInstallFailed }, Case { -128, VMAudioShareMgr::kInstallRefused },
                           Case { 1, VMAudioShareMgr::kInstallRefused } }) {
        // The first install marked a restart and no time has passed since, so the state is cleaned
        // before each answer; otherwise the last check could see that older mark.
        share().cleanUp();
        recorder->scriptAnswer = c.answer;
        EXPECT_EQ(share().installAudioDevice(), c.result) << c.answer;
        EXPECT_FALSE(share().isCoreAudioJustKilled()) << c.answer;
    }
}

} // namespace
} // namespace confui::test
