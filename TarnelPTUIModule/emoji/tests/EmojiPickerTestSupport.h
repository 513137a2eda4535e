#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMChatPaneControls.h"
#include "base/NotificationCenter.h"
#include "base/Value.h"
#include "base/test/Files.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "business/IVelaMessengerUI.h"
#include "chatlists/VMCollectionView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/PTManagers.h"
#include "emoji/SharedEmojiPicker.h"
#include "emoji/VMChatEmojiListView.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMGiphyMgr.h"
#include "emoji/toolbars/VMChatEmojiToolbarView.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/BitmapImageRep.h"
#include "ui/Window.h"

namespace ptui::test {

// A chat window that records what the picker hands it, serving one session.
class RecordingPickWindow final : public VMChatWindowController {
public:
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(100, 100, 700, 500), ui::WindowStyle::Titled)); }
    std::string currentSessionID() override { return session; }
    void addEmoji(const base::Dictionary& emoji) override { added.push_back(emoji); }

    std::string session;
    std::vector<base::Dictionary> added;
};

// The pre-meeting module brought up with the user "me@x" ("Alex Morgan"),
// the chat with Bob open in the chat manager's own chat window, the picker
// the running client made, and eight GIFs the messenger knows (their
// pictures not yet downloaded). The messenger starts every GIF request it is
// asked for; its replies are raised through its sink.
class EmojiPickerTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;
    static constexpr const char* kBob = "bob@x";
    static constexpr int kGifs = 8;

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Alex Morgan"));
        messenger().setAnswer(&IVelaMessenger::GetGiphyOption, int32_t(1));
        messenger().setAnswer(&IVelaMessenger::GetChatOption, int32_t(1));
        for (auto operation : { &IVelaMessenger::SearchGiphy, &IVelaMessenger::GetTrendingGiphy })
            messenger().setAnswer(operation, int32_t(1));
        messenger().setAnswer(&IVelaMessenger::DownloadGiphy, int32_t(1));
        messenger().setAnswer(&IVelaMessenger::CancelGiphyDownload, int32_t(1));
        auto& bob = messenger().addBuddy(kBob);
        bob.setAnswer(&IVelaBuddy::GetScreenName, QorString("Bob"));
        messenger().addSession(kBob).setAnswer(&IVelaChatSession::GetSessionBuddy, static_cast<IVelaBuddy*>(&bob));
        for (int i = 0; i < kGifs; ++i)
            addGif(i);
        chats().openSessionWindow(kBob);
        // The first opening makes the chat window; its list is there once the window is.
        chats().chatWindowController()->window();
        chats().openSessionWindow(kBob);
    }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    static VMChatMgr& chats() { return *ptmanagers::chatMgr(); }
    static VMChatEmojiWindowController& picker() { return *emoji_picker::sharedPicker(); }
    static VMGiphyMgr& gifs() { return *picker().giphyMgr(); }
    static VMCollectionView& gifGrid() { return *picker().giphyEmojiGridView(); }
    static std::shared_ptr<VMChatViewController> bobPane() { return chats().getChatViewControllerBySessionId(kBob); }
    static bool pickerShown() { return picker().window()->isVisible(); }
    static VMChatEmojiListView& content() { return dynamic_cast<VMChatEmojiListView&>(*picker().window()->contentView()); }

    // Opens the picker over Bob's emoji button, as the pane does when the pointer rests on it.
    void openPicker()
    {
        auto pane = bobPane();
        ASSERT_NE(pane, nullptr);
        pane->showEmojiWnd(pane->emojiButton().get());
        ASSERT_TRUE(pickerShown());
    }

    static std::string gifID(int i) { return "gif" + std::to_string(i); }
    std::string picturePath(int i, bool big) const
    {
        return (tempDir() / "gifs" / (gifID(i) + (big ? "-big.png" : ".png"))).string();
    }
    // A 4 x 4 picture written at the path.
    static void writePicture(const std::string& path)
    {
        auto bitmap = ui::BitmapImageRep::create(4, 4);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                bitmap->setColorAt(x, y, { uint8_t(40 * x), 120, uint8_t(40 * y), 255 });
        const auto bytes = bitmap->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        base::test::writeFile(path, std::string(bytes->begin(), bytes->end()));
    }
    // The messenger's record of a GIF; with `onDisk`, both its pictures are downloaded.
    void addGif(int i, bool onDisk = false)
    {
        GiphyInfo_s info;
        info.id = QorString(gifID(i));
        info.url = QorString("https://media.example/" + gifID(i) + "/small.gif");
        info.bigURL = QorString("https://media.example/" + gifID(i) + "/big.gif");
        if (onDisk) {
            writePicture(picturePath(i, false));
            writePicture(picturePath(i, true));
            info.localPath = QorString(picturePath(i, false));
            info.bigLocalPath = QorString(picturePath(i, true));
        }
        messenger().addGiphy(info);
    }
    void cacheTrending(bool onDisk)
    {
        std::vector<QorString> ids;
        for (int i = 0; i < kGifs; ++i) {
            addGif(i, onDisk);
            ids.emplace_back(gifID(i));
        }
        messenger().setTrendingGiphyIDs(ids);
    }

    // ---- The messenger's replies, as its sink posts them ----
    static void post(const char* name, base::Dictionary info)
    {
        base::NotificationCenter::defaultCenter()->post(name, {}, std::move(info));
    }
    static void listReply(const std::string& requestID, const std::vector<std::string>& ids, int32_t result = 0)
    {
        if (result == 0 && !ids.empty()) {
            base::Array list(ids.begin(), ids.end());
            post("kIM_GiphyInfoGot", { { "_giphy_id_list", list }, { "_req_id", requestID } });
            return;
        }
        post("kIM_GiphyInfoGot", { { "_result", int64_t(result) }, { "_req_id", requestID },
                                   { "_giphy_id_list_size", int64_t(ids.size()) } });
    }
    static void downloaded(const std::string& requestID, const std::string& giphyID, const std::string& path,
                           int32_t result = 0, const std::string& session = {})
    {
        post("kIM_GiphyDownloaded", { { "_result", int64_t(result) }, { "_session_id", session }, { "_giphy_id", giphyID },
                                      { "_req_id", requestID }, { "_local_path", path } });
    }
    static std::vector<std::string> eightIDs()
    {
        std::vector<std::string> ids;
        for (int i = 0; i < kGifs; ++i)
            ids.push_back(gifID(i));
        return ids;
    }
    // The downloads asked for so far: "<id> small" or "<id> big".
    std::vector<std::string> downloadsAsked()
    {
        std::vector<std::string> asked;
        for (const auto& call : calls().calls(&IVelaMessenger::DownloadGiphy)) {
            const GiphyDownload_s& request = call.template arg<0>();
            asked.push_back(request.giphyID.str() + (request.isBigPicture ? " big" : " small"));
        }
        return asked;
    }
    // The request id the messenger gave the download asked for at that position.
    std::string requestOfDownload(size_t n)
    {
        return gifs().downloadingRequestIDs().at(n);
    }
};

} // namespace ptui::test
