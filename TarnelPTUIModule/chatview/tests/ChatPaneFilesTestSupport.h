#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMChatPaneControls.h"
#include "business/IVelaMessenger.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"
#include "ui/BitmapImageRep.h"
#include "ui/OpenPanel.h"
#include "ui/Application.h"
#include "ui/SavePanel.h"

namespace ptui::test {

// The one-to-one chat with Bob, with the user's home in the test's folder
// (the pane keeps re-encoded pictures there), files to choose, and the file
// sends the messenger received.
class ChatPaneFilesTest : public ChatPaneMessagesTest {
protected:
    struct Sent {
        int32_t type;
        std::string path;
        int32_t previewSize;
    };

    void TearDown() override
    {
        ui::SavePanel::setScript({});
        ChatPaneMessagesTest::TearDown();
    }

    std::filesystem::path pictureFolder() const { return homeFolder() / "Library" / "Logs" / "pelto" / "image"; }
    // A file of that many bytes that takes no room on disk.
    std::filesystem::path sparseFile(const std::string& name, uintmax_t size)
    {
        auto path = tempDir() / name;
        std::ofstream(path).close();
        std::filesystem::resize_file(path, size);
        return path;
    }
    std::filesystem::path picture(const std::string& name, int width, int height)
    {
        auto bitmap = ui::BitmapImageRep::create(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap->setColorAt(x, y, { uint8_t(x), uint8_t(y), 90, 255 });
        auto data = *bitmap->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        auto path = tempDir() / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        return path;
    }
    // The user chooses these items in the next file panels and presses OK
    // (or Cancel, for none).
    void choose(std::vector<std::filesystem::path> paths, bool confirm = true)
    {
        ui::SavePanel::setScript([paths, confirm](ui::SavePanel& panel) {
            if (auto* open = dynamic_cast<ui::OpenPanel*>(&panel))
                open->selectURLs(paths);
            return confirm ? ui::ModalResponseCode::OK : ui::ModalResponseCode::Cancel;
        });
    }
    std::vector<Sent> sent()
    {
        std::vector<Sent> result;
        for (const auto& call : calls().calls(&IVelaMessenger::SendMessage)) {
            const ChatSendMessage_s& message = call.arg<0>();
            result.push_back({ message.messageType, std::string(message.filePath.GetString()), message.previewSize });
        }
        return result;
    }
    bool listShows(const std::string& text) { return list().string().find(text) != std::string::npos; }
};

} // namespace ptui::test
