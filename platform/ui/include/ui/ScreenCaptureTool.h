#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The desktop's screen capture program, run as a child process and waited
// for while the user selects an area of the screen or cancels. Which program
// runs is a setting (kDefaultProgram until another is set: the host or a
// test sets its own); the arguments are the caller's.
//
// The pasteboard lives in this process, so the program cannot write it: when
// the arguments ask for the result on the clipboard (kClipboardArgument), the
// picture the program writes to its standard output (PNG, JPEG, BMP or GIF,
// at most kMaxPictureBytes) is put on the general pasteboard once it has
// ended. A program that writes nothing (a cancelled selection) or something
// that is not a picture leaves the pasteboard as it was.
class ScreenCaptureTool final {
public:
    static constexpr const char* kDefaultProgram = "/usr/sbin/screencapture";
    static constexpr const char* kClipboardArgument = "-c";
    static constexpr size_t kMaxPictureBytes = 256u * 1024 * 1024;

    static ScreenCaptureTool* sharedTool();

    std::filesystem::path program() const;
    // An empty path restores kDefaultProgram.
    void setProgram(std::filesystem::path program);

    // Runs the program with the arguments (no shell) and waits until it
    // ends. Its wait status; nullopt when it could not start.
    std::optional<int> runAndWait(const std::vector<std::string>& arguments);

private:
    mutable std::mutex m_mutex;
    std::filesystem::path m_program { kDefaultProgram };
};

} // namespace ui
