#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

// Starts the recording converter, the program that turns a local meeting
// recording into a movie, with the recording folders to convert, and opens
// the audio file of a recording. The only place of the module that starts
// the converter: it lies among the main bundle's private frameworks, and a
// converter already running (known by its bundle identifier) is left alone.
// Every failure is silent: nothing is started and nothing is told.
//
// The converter reads its command line by position: the signed-on, play and
// open-folder flags, the file id, the share flag, then one folder per
// argument. The arguments reach it as they are, never through a shell.
class PTTranscodeLauncher : public base::Object {
public:
    static constexpr const char* kVelaUsAppName = "/Transcode.app";
    static constexpr const char* kOtherAppName = "/Pelto_Transcode.app";
    static constexpr const char* kVelaUsAppId = "com.vela.Transcode";
    static constexpr const char* kOtherAppId = "com.tessaly.Transcode";
    static constexpr const char* kAudioExtension = "m4a";

    static std::shared_ptr<PTTranscodeLauncher> create() { return std::shared_ptr<PTTranscodeLauncher>(new PTTranscodeLauncher()); }
    static PTTranscodeLauncher* sharedLauncher();
    // Puts `instance` in the shared one's place (null brings the default
    // back), so that a test can watch what is asked of it.
    static void setSharedForTesting(std::shared_ptr<PTTranscodeLauncher> instance);

    // Converts the folders (none: nothing), playing each when done if asked.
    virtual void launchTranscodeAppWithFilesArray(const std::vector<std::string>& files, int64_t fileID, bool shouldPlay);
    // Converts (and plays, when asked) the recording in one folder, file id 0.
    virtual void launchTranscodeAppWithFileName(const std::string& path, bool shouldPlay);
    // Opens the folder's first ".m4a" file (the extension exactly so) with
    // its default application.
    virtual void playAudioWithFile(const std::optional<std::string>& folder);

    // A running application has this edition's converter identifier: one
    // this process started, or any of the user's that holds its instance lock.
    static bool isTranscodeAppRunning();
    static std::string getTranscodeAppName();
    static std::string getTranscodeAppId();
    // The converter's place: the main bundle's private frameworks folder
    // with this edition's application name.
    static std::filesystem::path transcodeAppPath();
    // "1" or "0": the signed-in user reaches the service's web services.
    static std::string updateSignOnStringPSO();
    static bool isSingOn();
    // The converter's arguments after its program name.
    static std::vector<std::string> transcodeArguments(const std::vector<std::string>& files, const std::string& fileID,
                                                       bool shouldPlay);

protected:
    PTTranscodeLauncher() = default;

private:
    static void launch(const std::vector<std::string>& files, const std::string& fileID, bool shouldPlay);
};
