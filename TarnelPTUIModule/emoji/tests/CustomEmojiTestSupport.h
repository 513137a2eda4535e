#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/test/Files.h"
#include "business/IPrivateStickerMgr.h"
#include "chatview/VMChatViewController.h"
#include "core/PTManagers.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMStickerInfo.h"
#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/UserDataFolder.h"
#include "emoji/VMEmojiItemData.h"
#include "sim/SimPTApp.h"
#include "ui/BitmapImageRep.h"
#include "ui/Window.h"

namespace ptui::test {

// The picker as the custom-emoji manager uses it: a window, and a record of
// what the manager told it.
class RecordingCustomPicker final : public VMChatEmojiWindowController {
public:
    static std::shared_ptr<RecordingCustomPicker> create()
    {
        return std::shared_ptr<RecordingCustomPicker>(new RecordingCustomPicker());
    }
    void loadWindow() override
    {
        auto window = ui::Window::create(ui::Rect(300, 300, 320, 440), ui::WindowStyle::Titled);
        window->setReleasedWhenClosed(false);
        setWindow(window);
    }
    void updateSyncServerProgress(uint64_t expected, uint64_t complete, uint64_t requested) override
    {
        told.push_back("progress " + counts(expected, complete, requested));
    }
    void updateSyncServerProgressWhenDownloadFailed(uint64_t expected, uint64_t complete, uint64_t requested) override
    {
        told.push_back("failed " + counts(expected, complete, requested));
    }
    void customEmojiViewScrollBottom() override { told.push_back("scroll bottom"); }
    void close() override { told.push_back("close"); }
    std::shared_ptr<VMChatViewController> chatViewController() override { return pane; }

    std::vector<std::string> told;
    std::shared_ptr<VMChatViewController> pane;

private:
    RecordingCustomPicker() = default;
    static std::string counts(uint64_t a, uint64_t b, uint64_t c)
    {
        return std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(c);
    }
};

// The pre-meeting module brought up with its own custom-emoji manager (the
// chat manager's), the simulated sticker store and file content manager,
// the user's data folder in the test's temporary folder and pictures
// written there. usePicker() gives the manager a recording picker.
class CustomEmojiTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;

    static constexpr int32_t kPng = VMCustomEmojiMgr::kFileTypePng;

    // The chat manager's own manager, made by the running client's maker.
    static std::shared_ptr<VMCustomEmojiMgr> manager() { return ptmanagers::chatMgr()->customEmojiMgr(); }
    static VMCutomEmojiDataSrcMgr& list() { return *manager()->customEmojiDataSrcMgr(); }
    sim::SimPrivateStickerMgr& stickers() { return ptApp().privateStickerMgr(); }
    sim::SimFileContentMgr& files() { return ptApp().fileContentMgr(); }

    // The chat manager's custom-emoji manager made again with a recording picker.
    RecordingCustomPicker& usePicker()
    {
        auto picker = RecordingCustomPicker::create();
        ptmanagers::chatMgr()->setCustomEmojiMgr(VMCustomEmojiMgr::create({ [picker] { return picker; } }));
        return *picker;
    }

    // A 4 x 4 PNG picture in the temporary folder.
    std::string writePicture(const std::string& name)
    {
        auto bitmap = ui::BitmapImageRep::create(4, 4);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                bitmap->setColorAt(x, y, { 200, uint8_t(60 * x), uint8_t(60 * y), 255 });
        const auto bytes = bitmap->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        const std::filesystem::path path = tempDir() / "pictures" / name;
        std::filesystem::create_directories(path.parent_path());
        base::test::writeFile(path, std::string(bytes->begin(), bytes->end()));
        return path.string();
    }

    // A sticker of the store and its chat file, of the type given, made at
    // `seconds` after 1970; with a picture, the file is downloaded there.
    sim::SimFile& addSticker(const std::string& id, int64_t seconds, const std::string& picture = {}, int32_t fileType = kPng)
    {
        stickers().addSticker(QorString(id.c_str()));
        auto& file = files().addFile(QorString(id.c_str()));
        file.setAnswer(&IVelaFileInterface::GetTimeStamp, seconds * 1000);
        file.setAnswer(&IVelaFileInterface::GetFileType, fileType);
        if (!picture.empty())
            downloaded(file, picture);
        return file;
    }
    static void downloaded(sim::SimFile& file, const std::string& picture)
    {
        file.setAnswer(&IVelaFileInterface::GetLocalPath, QorString(picture.c_str()));
        file.localState().downloaded = true;
    }
    static std::shared_ptr<VMStickerInfo> sticker(const std::string& id)
    {
        return VMStickerInfo::initWithStickerFileId(id);
    }
    // The file ids of the list, in its order.
    static std::vector<std::string> listed()
    {
        std::vector<std::string> ids;
        for (const auto& record : list().emojiItmeDataArray())
            ids.push_back(record->stickerFiledId());
        return ids;
    }
    static std::string stickerFolder(const std::string& jid)
    {
        return Qor::UserDataFolder().string() + "/" + jid + "/stickerInfo/";
    }
};

} // namespace ptui::test
