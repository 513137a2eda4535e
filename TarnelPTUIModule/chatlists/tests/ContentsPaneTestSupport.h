#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/TimeZone.h"
#include "chatlists/VMChatGroupContentViewController.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatlists/contents/ContentsDayTree.h"
#include "chatlists/contents/VMChatFileItemInfoList.h"
#include "chatlists/tests/SharedFileTestSupport.h"
#include "messaging/VMChatFileItemInfo.h"
#include "ui/OutlineView.h"
#include "ui/Window.h"

namespace ptui::test {

// The contents pane of a chat, made by its real factory and shown in a
// window, over the simulated messenger: files are added with a share time
// into the chat (their place in its lists), the file content manager answers
// the next queries with the files a test names, local storage keeps 30 days.
class ContentsPaneTest : public SharedFileTest {
protected:
    using Pane = VMChatGroupContentViewController;
    using List = VMChatContentsList;
    // 14 Nov 2023 12:00 UTC and whole days around it.
    static constexpr int64_t kNoon = 1699963200000;
    static constexpr int64_t kDay = 86400000;
    static constexpr const char* kPeer = "bob@x";
    static constexpr const char* kRoom = "room@conf";
    static constexpr const char* kPrivateGroup = "team@conf";

    void SetUp() override
    {
        SharedFileTest::SetUp();
        base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("UTC"));
        messenger().setRetention(std::array<int64_t, 3> { 0, 0, 30 });
        messenger().addBuddy(QorString(kPeer)).setAnswer(&IVelaBuddy::GetScreenName, QorString("Bob"));
        window = makeWindow(ui::Rect(0, 0, 290, 500));
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        if (shown)
            shown->cleanUp();
        shown.reset();
        base::TimeZone::resetDefaultTimeZone();
        SharedFileTest::TearDown();
    }

    // The pane of a one-to-one chat with Bob, a room or a private group, in the window.
    std::shared_ptr<Pane> paneOf(const std::string& session, bool oneToOne, bool notRoom)
    {
        if (shown)
            shown->cleanUp();
        shown = Pane::initWithSessionID(session);
        shown->setIsNotRoom(notRoom);
        shown->setIsOneToOneChat(oneToOne);
        shown->view()->setFrame(window->contentView()->bounds());
        window->contentView()->addSubview(shown->view());
        m_session = session;
        return shown;
    }
    std::shared_ptr<Pane> oneToOnePane() { return paneOf(kPeer, true, true); }
    std::shared_ptr<Pane> roomPane() { return paneOf(kRoom, false, false); }
    std::shared_ptr<Pane> privateGroupPane() { return paneOf(kPrivateGroup, false, true); }

    // A file of Ann's shared into the pane's chat at `time` (ms); type 2 is
    // a document, 1, 4 and 5 pictures, 6 a code snippet.
    sim::SimFile& addFile(const std::string& id, int64_t time, int32_t type = 2, const std::string& owner = "ann@x")
    {
        sim::SimFile& file = files().addFile(QorString(id), QorString(m_session));
        file.setAnswer(&IVelaFileInterface::GetFileName, QorString(id + (type == 2 ? ".pdf" : ".png")));
        file.setAnswer(&IVelaFileInterface::GetOwnerJID, QorString(owner));
        file.setAnswer(&IVelaFileInterface::GetFileType, type);
        file.setAnswer(&IVelaFileInterface::GetTimeStamp, time);
        file.shareActions().add(time, QorString(m_session), QorString(id));
        return file;
    }
    // `count` documents, one a minute back from noon of `day` days ago; their ids.
    std::vector<std::string> addFiles(const std::string& prefix, int count, int day = 0, int32_t type = 2)
    {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            ids.push_back(prefix + std::to_string(i));
            addFile(ids.back(), kNoon - day * kDay - i * 60000LL, type);
        }
        return ids;
    }
    // What the next queries answer: these files, and whether a server search started.
    void answerWith(const std::vector<std::string>& ids, bool webSearch = false)
    {
        FileContentMgr::FileList list;
        for (const auto& id : ids)
            list.push_back({ QorString(id), QorString(m_session), QorString(id) });
        files().setQueryAnswer(list, webSearch);
    }
    // The list's tree as text: "day <ms>", "file <id>", "images <id> <id>", "separator".
    static std::vector<std::string> treeOf(const List& list)
    {
        std::vector<std::string> lines;
        for (const auto& group : list.root->childNodes()) {
            const int64_t number = contents_tree::groupNumber(*group);
            lines.push_back(number == 0 ? "separator" : "day " + std::to_string(number));
            for (const auto& row : group->childNodes()) {
                if (auto info = row->representedAs<VMChatFileItemInfo>()) {
                    lines.push_back("file " + contents_tree::webIDOf(*info));
                } else if (auto images = row->representedAs<VMChatFileItemInfoList>()) {
                    std::string line = "images";
                    for (const auto& image : images->items)
                        line += " " + contents_tree::webIDOf(*image);
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }
    static bool placeholderShows(const List& list, int64_t type)
    {
        return !list.loadingInfo->view()->isHidden() && list.loadingInfo->type() == type;
    }
    static double heightOfRow(const List& list, long row) { return list.outline->rectOfRow(row).size.height; }
    static void post(const char* name, base::Dictionary info) { SharedFileTest::post(name, std::move(info)); }

    ui::WindowRef window;
    std::shared_ptr<Pane> shown;

private:
    std::string m_session { kPeer };
};

} // namespace ptui::test
