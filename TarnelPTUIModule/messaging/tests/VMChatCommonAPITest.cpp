// The chat views' shared helpers: size texts, button commands, quoted
// bodies, avatars and the image check.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "MessengerTestSupport.h"
#include "business/IVelaBuddy.h"
#include "messaging/ChatIMOpenPanel.h"
#include "messaging/VMChatCommonAPI.h"
#include "messaging/VPFriend.h"
#include "messaging/body/ChatCommandText.h"
#include "ui/BitmapImageRep.h"
#include "ui/Button.h"

namespace ptui::test {
namespace {

TEST(VMChatCommonAPISizeTest, SizesReadInKilobytesBelowAMegabyte)
{
    // Kilobytes are cut to whole numbers, so 1048575 bytes read 1023KB, but any size from 1 byte
    // up shows at least 1KB. From 1048576 bytes on the text has two decimals, as in 1572864 /
    // 1048576 = 1.50. There is no larger unit: 5368709120 bytes, which also exceeds 32 bits, read
    // 5120.00MB.
    const std::pair<uint64_t, const char*> cases[] = {
        { 0, "0KB" },       { 1, "1KB" },          { 1024, "1KB" },          { 1025, "1KB" },
        { 2048, "2KB" },    { 1048575, "1023KB" }, { 1048576, "1.00MB" },    { 1572864, "1.50MB" },
        { 5368709120, "5120.00MB" },
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(VMChatCommonAPI::formattedSizeStringWith(size), text) << size;
}

// Wraps the text under the "string" key, where the helper looks for the command. No value means
// the text was not accepted as a command.
std::optional<base::Dictionary> commandOf(const std::string& text)
{
    return VMChatCommonAPI::commonAppCommandInfoFromInfo(base::Dictionary { { "string", text } });
}

// The two numbers have the same type and stand side by side, so swapping them compiles without
// complaint. The first follows the quoted argument or the HTTP form, the second the command name:
// 0 for sendMsg, 1 for copyMsg, 2 for sendHttpMsg.
base::Dictionary expectedCommand(int32_t type, int32_t commandType, const char* body, bool isPost)
{
    return { { "type", type }, { "bodyMessage", body }, { "isPost", isPost }, { "commandType", commandType } };
}

TEST(VMChatCommonAPICommandTest, ButtonCommandsAreReadWithTheirQuotedBody)
{
    struct Case {
        const char* text;
        std::optional<base::Dictionary> command;
    };
    // A leading '1' or '2' is taken as the type and removed from the body. Any other first
    // argument is not split off: sendMsg('3','x') falls back to type 2 with everything between the
    // outermost quotes, 3','x, as its body. When two command names appear, sendMsg wins over
    // copyMsg. An HTTP command needs GET or POST plus a body, and an empty body rejects the
    // command.
    const Case cases[] = {
        { "sendMsg('1','hello')", expectedCommand(1, 0, "hello", true) },
        { "copyMsg(\"2\",\"hi\")", expectedCommand(2, 1, "hi", true) },
        { "sendMsg('3','x')", expectedCommand(2, 0, "3','x", true) },
        { "sendMsg(  'plain'  )", expectedCommand(2, 0, "plain", true) },
        { "sendHttpMsg('POST','x')", expectedCommand(3, 2, "x", true) },
        { "sendHttpMsg(\"GET\",\"https://a/b\")", expectedCommand(3, 2, "https://a/b", false) },
        { "sendHttpMsg('PUT','x')", std::nullopt },
        { "sendHttpMsg('GET')", std::nullopt },
        { "sendMsg copyMsg('1','both')", expectedCommand(1, 0, "both", true) },
        { "sendMsg('1','')", std::nullopt },
        { "sendMsg('1')", std::nullopt },
        { "sendMsg(ab)", std::nullopt },
        { "sendMsg)('1','x'(", std::nullopt },
        { "sendMsg()", std::nullopt },
        { "openUrl('1','x')", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandOf(c.text), c.command) << c.text;
    // Missing info and info without a "string" entry both give no command, just as an empty text
    // does.
    EXPECT_EQ(VMChatCommonAPI::commonAppCommandInfoFromInfo(std::nullopt), std::nullopt);
    EXPECT_EQ(VMChatCommonAPI::commonAppCommandInfoFromInfo(base::Dictionary {}), std::nullopt);
}

TEST(VMChatCommonAPICommandTest, TheQuotedBodyLiesBetweenTheOutermostQuotes)
{
    // A pair of quotes with nothing between gives an empty body, while a lone quote gives none.
    // The command reader is stricter, since sendMsg('1','') is refused.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        { "say 'a \"b\" c' now", "a \"b\" c" }, { "\"x\" and \"y\"", "x\" and \"y" }, { "it's", std::nullopt },
        { "''", "" },                           { "no quotes", std::nullopt },        { "\"", std::nullopt },
    };
    for (const auto& [text, body] : cases)
        EXPECT_EQ(VMChatCommonAPI::getBodyMessageFromString(text), body) << text;
}

TEST(VMChatCommonAPICommandTest, GarbledCommandsNeverGiveABodyFromOutsideTheirText)
{
    // The fixed seed and the plain modulo draws repeat the same 5000 texts on each run, so a
    // failure can be reproduced.
    std::mt19937 random(87);
    // Built from the letters, brackets and quotes of the real commands, so that random texts come
    // closer to the parser's accepting paths than arbitrary characters would.
    const std::string alphabet = "sendMsgcopyHttpPOSTGET()'\",12 x";
    for (int i = 0; i < 5000; ++i) {
        std::string text(random() % 40, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        // Texts that give no command pass as they are. One that does must have a non-empty body
        // that occurs in the text itself, which catches offsets that run outside it.
        if (const auto found = chat_command::appCommand(text)) {
            EXPECT_FALSE(found->bodyMessage.empty()) << text;
            EXPECT_NE(text.find(found->bodyMessage), std::string::npos) << text;
        }
    }
}

// The module up over the simulated messenger, for what needs the facade or the window system.
class VMChatCommonAPIAvatarTest : public MessengerFacadeTest {
protected:
    std::string writePicture()
    {
        const auto path = tempDir() / "photo.png";
        const auto data = ui::BitmapImageRep::create(8, 8)->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the path is handed to a reader.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data->data()), static_cast<std::streamsize>(data->size()));
        return path.string();
    }
};

TEST_F(VMChatCommonAPIAvatarTest, ADownloadedPhotoElseAnAvatarDrawnFromTheName)
{
    const std::string photo = writePicture();
    struct Case {
        const char* what;
        bool downloaded;
        std::optional<std::string> path;
        std::optional<std::string> name;
        bool image;
    };
    // The photo counts only when it is flagged as downloaded and has a path, otherwise the name
    // decides. The first case has no name, so its image can only come from the file. The last has
    // a usable file that is not flagged and an empty name, so it yields nothing.
    const Case cases[] = {
        { "a downloaded photo", true, photo, std::nullopt, true },
        { "a photo not downloaded, with a name", false, photo, "Ann", true },
        { "a downloaded photo without a path", true, "", "Ann", true },
        { "neither photo nor name", false, photo, "", false },
    };
    for (const Case& c : cases) {
        auto contact = VPFriend::init();
        contact->setJID("ann@x");
        contact->setIsPhotoDownloaded(c.downloaded);
        contact->setPhotoUrl(c.path);
        contact->setFriendName(c.name);
        EXPECT_EQ(VMChatCommonAPI::getUserAvatarByFriendInfo(contact) != nullptr, c.image) << c.what;
    }
    EXPECT_EQ(VMChatCommonAPI::getUserAvatarByFriendInfo(nullptr), nullptr);

    // The lookup by ID needs a contact the messenger knows, and an unknown ID gives null.
    contact("bob@x", "Bob");
    EXPECT_NE(VMChatCommonAPI::getUserAvatarByID("bob@x"), nullptr);
    EXPECT_EQ(VMChatCommonAPI::getUserAvatarByID("nobody@x"), nullptr);
}

TEST_F(VMChatCommonAPIAvatarTest, OnlyAFileThatLoadsAsAnImageIsValid)
{
    const std::string photo = writePicture();
    // The name ends in .png but the content is text, which shows that the content decides and not
    // the extension.
    std::ofstream(tempDir() / "notes.png") << "not a picture";
    EXPECT_TRUE(VMChatCommonAPI::isValidImage(photo));
    EXPECT_FALSE(VMChatCommonAPI::isValidImage((tempDir() / "notes.png").string()));
    EXPECT_FALSE(VMChatCommonAPI::isValidImage((tempDir() / "missing.png").string()));
    EXPECT_FALSE(VMChatCommonAPI::isValidImage(tempDir().string())) << "a folder";
    EXPECT_FALSE(VMChatCommonAPI::isValidImage(""));
}

TEST_F(VMChatCommonAPIAvatarTest, TheOpenPanelsOKButtonFollowsTheChatsChoice)
{
    auto panel = ui::OpenPanel::openPanel();
    // Both directions are set explicitly, so the result does not depend on the state a new panel's
    // button starts in.
    ChatIMOpenPanel::enableOKButton(*panel, false);
    EXPECT_FALSE(panel->okButton()->isEnabled());
    ChatIMOpenPanel::enableOKButton(*panel, true);
    EXPECT_TRUE(panel->okButton()->isEnabled());
}

} // namespace
} // namespace ptui::test
