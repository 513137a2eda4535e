// VMScreenshot, the project's stand-in of the screenshot application that the
// pre-meeting module starts for a chat. It is started with one argument: the
// name of the connection to answer on, or "launchFromHotkey" for a capture of
// the global shortcut, which answers nobody. It "captures" at once, without a
// screen: the picture of the file named by VELA_SCREENSHOT_PICTURE, else a
// small built-in picture, and calls captureDidSucceed: with it on the
// connection's root object. VELA_SCREENSHOT_RESULT chooses another outcome:
// "failed" calls captureFailed, "noise" sends bytes that are no picture.
// Exit status: 0 when the module took the call, 1 when it did not, 2 for a
// wrong command line.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "base/LocalConnection.h"

namespace {

constexpr const char* kHotkeyArgument = "launchFromHotkey";

// 64 x 40: a light picture with a blue frame and a dark band.
constexpr unsigned char kBuiltInPicture[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x28, 0x08, 0x02, 0x00, 0x00, 0x00, 0xc1, 0xac, 0x6b,
    0xbe, 0x00, 0x00, 0x00, 0x4e, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xd9, 0x41, 0x0d, 0x00,
    0x20, 0x0c, 0x03, 0xc0, 0x39, 0x41, 0x04, 0x36, 0x11, 0x8b, 0x02, 0x82, 0x89, 0x25, 0xcb, 0x96,
    0x6b, 0x6a, 0xe0, 0x5e, 0x7d, 0x34, 0xd6, 0x79, 0xad, 0x1b, 0x43, 0x00, 0xb7, 0x61, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xa6, 0x00, 0x76, 0xc3, 0x00, 0x00, 0x00, 0x00, 0x00,
    0xe4, 0x01, 0x2c, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x1d, 0xc0, 0x4b,
    0x59, 0xd6, 0x0f, 0xd8, 0x18, 0x2d, 0x3b, 0x74, 0xbd, 0xb2, 0xf0, 0x00, 0x00, 0x00, 0x00, 0x49,
    0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string picture()
{
    const std::string file = environment("VELA_SCREENSHOT_PICTURE");
    if (file.empty())
        return std::string(reinterpret_cast<const char*>(kBuiltInPicture), sizeof(kBuiltInPicture));
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

base::LocalConnectionCall outcome()
{
    const std::string result = environment("VELA_SCREENSHOT_RESULT");
    if (result == "failed")
        return { "captureFailed", "" };
    if (result == "noise")
        return { "captureDidSucceed:", "these bytes are no picture" };
    return { "captureDidSucceed:", picture() };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "VMScreenshot: expected one argument, the connection's name or " << kHotkeyArgument << "\n";
        return 2;
    }
    const std::string name = argv[1];
    if (name == kHotkeyArgument)
        return 0;
    const auto reply = base::LocalConnection::sendCall(name, outcome());
    if (reply != base::LocalConnection::Reply::Performed) {
        std::cerr << "VMScreenshot: \"" << name << "\" did not take the picture (" << static_cast<char>(reply) << ")\n";
        return 1;
    }
    return 0;
}
