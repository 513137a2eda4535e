/*
 * Checks the simulated conference module through the interface that callers get from the message
 * service. Tests set up state on the simulated objects behind confApp(), then ask through api()
 * and compare, or call through api() and read the state back. A third path is the call log, which
 * keeps the arguments of each call, so a test can tell that a call was made and with what. Getters
 * depend on two switches, whether a meeting is running and whether a single part is available, and
 * answer null when either is off. Much of the rest pins down edge answers: unknown ids, empty
 * strings, refused calls and preset out values.
 */
#include "sim/SimConfApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

#include "sim/test/BusinessTest.h"
#include "ui/View.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

class SimConfAppTest : public test::BusinessTest {
protected:
    // The interface as a module finds it: by module and class name on the service.
    IQorConfMgrAPI& api()
    {
        // Looks the module up anew on each call and dereferences it unchecked, so it needs a layer
        // that has ConfApp registered.
        auto* module = QorMQ_GetService()->GetModule("com.velaus.module.ConfApp");
        return *static_cast<IQorConfMgrAPI*>(module->QueryInterface("velaus.class.IQorConfMgrAPI"));
    }
};

// The video object's second table is reached by a static_cast, as callers do.
TEST_F(SimConfAppTest, BothVideoTablesAreWired)
{
    IQorVideoAPI* video = api().GetVideoObj();
    // The cast moves the pointer to the other base, so each table is tried with a real call:
    // HasLockedUser through the control base, IsHideSelfView through the preference base. A wrong
    // offset would land in a different method.
    IQorVideoPreferenceAPI& preference = *static_cast<IQorVideoPreferenceAPI*>(video);
    static_cast<IQorVideoControlAPI*>(video)->HasLockedUser();
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::HasLockedUser), 1u);
    confApp().video().setHideSelfView(true);
    EXPECT_TRUE(preference.IsHideSelfView());
    EXPECT_FALSE(preference.IsHideNoVideoUsers());
}

// The history goes out as it was set, repeats and all; a failed read leaves
// the caller's list alone, and a failed clear keeps the entries.
TEST_F(SimConfAppTest, JoinHistoryIsHandedOutAsItStands)
{
    confApp().setJoinHistory({ { "123456789", "Daily" }, { "123456789", "" }, { "my.room", "" } });
    std::vector<std::pair<QorString, QorString>> history;
    ASSERT_TRUE(api().GetJoinMeetingHistory(history));
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[1].first.str(), "123456789");
    EXPECT_EQ(history[2].second.str(), "");

    confApp().setJoinHistoryFails(true);
    // The list starts with an entry of its own, so that clearing or filling it in the failed read
    // would show.
    std::vector<std::pair<QorString, QorString>> untouched { { QorString("x"), QorString("y") } };
    EXPECT_FALSE(api().GetJoinMeetingHistory(untouched));
    EXPECT_EQ(untouched.size(), 1u);

    confApp().setClearJoinHistoryFails(true);
    // Zero means failure here. The switch is turned off again afterwards to show that the same
    // entries can still be cleared, and both attempts, the failed one included, count as calls.
    EXPECT_EQ(api().ClearJoinMeetingHistory(), 0);
    EXPECT_EQ(confApp().joinHistory().size(), 3u);
    confApp().setClearJoinHistoryFails(false);
    EXPECT_NE(api().ClearJoinMeetingHistory(), 0);
    EXPECT_TRUE(confApp().joinHistory().empty());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ClearJoinMeetingHistory), 2u);
}

TEST_F(SimConfAppTest, JoiningCallsAreRecordedWithTheirArguments)
{
    api().JoinMeetingByID(1, QorString("123456789"), true, false);
    // The spaces around the name must survive, since the simulation keeps what it is given without
    // trimming. The remembered name is a separate value, so "Ann" does not overwrite " Ann ".
    api().SetScreenName(1, QorString(" Ann "));
    api().RememberScreenName(QorString("Ann"));
    api().ReplyMeetingInfo(QorString("secret"), QorString("Ann"), false);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::JoinMeetingByID).arguments, std::tuple(1, QorString("123456789"), true, false));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::ReplyMeetingInfo).arguments, std::tuple(QorString("secret"), QorString("Ann"), false));
    EXPECT_EQ(confApp().screenName(), " Ann ");
    EXPECT_EQ(confApp().rememberedScreenName(), "Ann");

    confApp().confContext().setMyDisplayName("Saved");
    IQorConfContext* context = api().GetConfContext();
    EXPECT_EQ(context->GetMyDisplayName().str(), "Saved");
    EXPECT_EQ(context->GetPresetJoinText().str(), "");
    // Here the preference base is reached by implicit conversion, which adjusts the pointer just
    // as the static_cast does.
    IQorVideoPreferenceAPI* video = api().GetVideoObj();
    video->SetTurnOffVideoWhenJoin(true);
    EXPECT_TRUE(confApp().video().turnOffVideoWhenJoin());
    EXPECT_TRUE(video->IsTurnOffVideoWhenJoin());
}

TEST_F(SimConfAppTest, WithoutARunningMeetingEverySubInterfaceAndUserIsNull)
{
    // The user is added before the meeting is switched off, so a null for "user 7" comes from the
    // switch and not from a missing user. The same user is found again below without being added
    // twice.
    confApp().addUser(7);
    confApp().setMeetingRunning(false);
    IQorConfMgrAPI& a = api();
    // The getters return unrelated pointer types; const void* lets them share one table. Each is
    // called twice, once for null and once for not null, so a getter that is null in both states
    // cannot pass.
    const std::vector<std::pair<const char*, std::function<const void*()>>> getters = {
        { "status", [&] { return a.GetConfStatusObj(); } },
        { "audio", [&] { return a.GetAudioObj(); } },
        { "video", [&] { return a.GetVideoObj(); } },
        { "share", [&] { return a.GetShareObj(); } },
        { "annotation", [&] { return a.GetAnnotationObj(0); } },
        { "record", [&] { return a.GetRecordObj(); } },
        { "qa", [&] { return a.GetQAComponent(); } },
        { "raise hand", [&] { return a.GetRaiseHandInWebinar(); } },
        { "webinar chat", [&] { return a.GetChatInWebinar(); } },
        { "chat", [&] { return a.GetChatComponent(); } },
        { "attention", [&] { return a.GetAttentionTrackMgr(); } },
        { "feedback", [&] { return a.GetFeedbackMgr(); } },
        { "poll", [&] { return a.GetPollObj(); } },
        { "breakout", [&] { return a.GetBOMgr(); } },
        { "users", [&] { return a.GetUserList(); } },
        { "remote control users", [&] { return a.GetRemoteControlUserList(); } },
        { "context", [&] { return a.GetConfContext(); } },
        { "user 7", [&] { return a.GetUserById(7); } },
    };
    for (const auto& [name, get] : getters)
        EXPECT_EQ(get(), nullptr) << name;

    confApp().setMeetingRunning(true);
    for (const auto& [name, get] : getters)
        EXPECT_NE(get(), nullptr) << name;
}

TEST_F(SimConfAppTest, APartMadeAbsentIsNullWhileTheOthersStay)
{
    // Withholds one part while the meeting runs on, so the null comes from this switch alone.
    // Making it available again brings back the same object.
    confApp().setPartAvailable(ConfPart::ConfStatus, false);
    EXPECT_EQ(api().GetConfStatusObj(), nullptr);
    EXPECT_NE(api().GetConfContext(), nullptr);
    confApp().setPartAvailable(ConfPart::ConfStatus, true);
    EXPECT_EQ(api().GetConfStatusObj(), &confApp().confStatus());
}

TEST_F(SimConfAppTest, UsersCompareAsTheSameOnlyWhenEqualOrLinked)
{
    confApp().confStatus().setMyUserId(16778240);
    confApp().confStatus().linkSameUser(16778240, 16779264);
    IQorConfStatus& status = *api().GetConfStatusObj();
    struct Case {
        uint32_t a, b;
        bool same;
    };
    // The link is tried from both sides, so it must hold in either direction. The last case shows
    // that id 0 does not stand for the local user.
    const Case cases[] = {
        { 5, 5, true }, { 5, 6, false }, { 16778240, 16779264, true }, { 16779264, 16778240, true }, { 0, 16778240, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(status.IsSameUser(c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_TRUE(status.IsMyself(16778240));
    // The link carries over to IsMyself: 16779264 was never set as the local id, yet counts as it
    // through the link to 16778240.
    EXPECT_TRUE(status.IsMyself(16779264)) << "the same user under the id it rejoined with";
    EXPECT_FALSE(status.IsMyself(5));
}

TEST_F(SimConfAppTest, UsersAreFoundByIdUntilRemoved)
{
    SimUser& user = confApp().addUser(7);
    user.setPicturePaths("/pics/7.png", "/pics/7-big.png");
    // Returning the existing user keeps the picture paths set above and keeps references that a
    // test already holds in use.
    EXPECT_EQ(&confApp().addUser(7), &user) << "adding an id again answers the existing user";

    IQorUser* found = api().GetUserById(7);
    ASSERT_EQ(found, &user);
    EXPECT_EQ(found->GetPicturePath(), QorString("/pics/7.png"));
    EXPECT_TRUE(found->IsPictureDownloaded());
    EXPECT_EQ(api().GetUserById(8), nullptr);

    confApp().removeUser(7);
    EXPECT_EQ(api().GetUserById(7), nullptr);
}

TEST_F(SimConfAppTest, TheParticipantListKeepsJoinOrderAndAnswersLeftUsersById)
{
    confApp().addUser(9);
    // Setting the local user's id also puts that user in the list, so the order is 9, 3, 5 and the
    // count is 3.
    confApp().setMyUserId(3);
    // The capability answer is set for this user alone, which makes it the one the remote control
    // list picks out below.
    confApp().addUser(5).answers().set(&IQorUser::GetCapabilities, 0x01u);
    IQorUserList* list = api().GetUserList();
    ASSERT_EQ(list->GetUserCount(), 3);
    EXPECT_EQ(list->GetUserAt(0)->GetUserId(), 9u);
    EXPECT_EQ(list->GetUserAt(2)->GetUserId(), 5u);
    EXPECT_EQ(list->GetUserAt(3), nullptr);
    // The index is signed, so the lower end is checked as well as the one past the last entry.
    EXPECT_EQ(list->GetUserAt(-1), nullptr);
    EXPECT_EQ(list->GetPeerUser(0, 0, 0), nullptr) << "three users have no peer";

    IQorUserList* remote = api().GetRemoteControlUserList();
    ASSERT_EQ(remote->GetUserCount(), 1) << "only the user with capability bit 0";
    EXPECT_EQ(remote->GetUserAt(0)->GetUserId(), 5u);

    confApp().removeUser(9);
    EXPECT_EQ(list->GetUserCount(), 2);
    // With 9 gone, 3 and 5 remain. 3 is the local user, so the peer is 5. A peer is answered for
    // two users, not for three.
    EXPECT_EQ(list->GetPeerUser(0, 0, 0)->GetUserId(), 5u);
    ASSERT_NE(list->GetLeftUserById(9), nullptr);
    EXPECT_EQ(list->GetLeftUserById(9)->GetUserId(), 9u);
    // A user still present is not a left one, so the two lookups do not overlap: 9 is found by the
    // one, 5 by the other.
    EXPECT_EQ(list->GetLeftUserById(5), nullptr) << "still in the meeting";
}

TEST_F(SimConfAppTest, PlainQueriesAnswerWhatTheTestSetAndMarksAreReadBack)
{
    EXPECT_FALSE(api().GetConfContext()->IsChatOff());
    // A query without state of its own answers a default, here false, until a test sets another
    // answer. The count of 2 below includes the call made before that.
    confApp().confContext().answers().set(&IQorConfContext::IsChatOff, true);
    confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, QorString("123"));
    EXPECT_TRUE(api().GetConfContext()->IsChatOff());
    EXPECT_EQ(api().GetConfContext()->GetMeetingNumber(), QorString("123"));
    EXPECT_EQ(calls().count(&IQorConfContext::IsChatOff), 2u);

    // In contrast to the queries above, this mark is written through the interface itself, with an
    // int, and read back as a bool.
    EXPECT_FALSE(api().IsConnectVOIPTipDone());
    api().SetConnectVOIPTipDone(1);
    EXPECT_TRUE(api().IsConnectVOIPTipDone());
}

TEST_F(SimConfAppTest, AnnotationObjectsAreOnePerShareView)
{
    // The address of any variable will do as a view, since the object is looked up by the pointer.
    // Null has an object of its own, which stays apart from the one for this view.
    int view = 0;
    IQorAnnotationAPI* own = api().GetAnnotationObj(nullptr);
    EXPECT_EQ(api().GetAnnotationObj(nullptr), own);
    IQorAnnotationAPI* ofView = api().GetAnnotationObj(&view);
    EXPECT_NE(ofView, own);
    EXPECT_EQ(api().GetAnnotationObj(&view), ofView);
    // Withholding the part also covers a view whose annotation object was already handed out.
    confApp().setPartAvailable(ConfPart::Annotation, false);
    EXPECT_EQ(api().GetAnnotationObj(&view), nullptr);
}

TEST_F(SimConfAppTest, ShareSourcesExistForSharingUsersOnly)
{
    confApp().share().setSharing(7, true);
    IQorShareSource* source = api().GetShareObj()->GetShareSourceByUserId(7);
    EXPECT_NE(source, nullptr);
    // Setting the same state again must not make a new source, because a caller may still hold the
    // pointer from the first time.
    confApp().share().setSharing(7, true);
    EXPECT_EQ(api().GetShareObj()->GetShareSourceByUserId(7), source) << "still the same share";
    EXPECT_EQ(api().GetShareObj()->GetShareSourceByUserId(8), nullptr);
    confApp().share().setSharing(7, false);
    EXPECT_EQ(api().GetShareObj()->GetShareSourceByUserId(7), nullptr);
}

// A share's content size is kept per source; a source without one has none.
TEST_F(SimConfAppTest, ContentSizesAreAnsweredPerSource)
{
    confApp().share().setContentSize(7, 1920, 1080);
    // The form with one value stores the packed size as it is, which allows values that no real
    // width and height would give.
    confApp().share().setContentSize(1, 0xFFFFFFFFu);
    IQorShareAPI* share = api().GetShareObj();
    // Height is in the upper 16 bits and width in the lower: 1080 is 0x0438 and 1920 is 0x0780,
    // together 0x04380780. Swapping the two would give 0x07800438.
    EXPECT_EQ(share->GetShareContentSize(7), 0x04380780u);
    EXPECT_EQ(share->GetShareContentSize(1), 0xFFFFFFFFu);
    EXPECT_EQ(share->GetShareContentSize(8), 0u);
    EXPECT_EQ(calls().last(&IQorShareAPI::GetShareContentSize).arguments, std::tuple(8u));
    // Sizes are kept per source, so one fixed answer for the whole method is refused with an
    // exception; otherwise a test could set it and wrongly expect it to count.
    EXPECT_THROW(confApp().share().answers().set(&IQorShareAPI::GetShareContentSize, 5u), std::logic_error);
}

TEST_F(SimConfAppTest, AUsersShareStatusIsWhatTheTestSet)
{
    SimUser& user = confApp().addUser(7);
    user.info().shareStatus.isSharing = 1;
    user.info().shareStatus.isVideoShare = 1;
    // Reads back through the interface pointer, not the simulated user, so it checks what a caller
    // would get. The status is changed in place through info() before.
    const QorShareStatus_s* status = static_cast<IQorUser*>(confApp().user(7))->GetShareStatus();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->isSharing, 1);
    EXPECT_EQ(status->isVideoShare, 1);
}

TEST_F(SimConfAppTest, CommandsAnswerWhatWasSetAndAreLoggedWithTheirArguments)
{
    // One result serves both command methods; it stays set until changed and is not used up by the
    // first call.
    confApp().setCommandResult(3);
    EXPECT_EQ(api().HandleUserCmd(4, 16778240), 3);
    EXPECT_EQ(api().HandleConfCmd(9), 3);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(4, 16778240u));
    // The text form of a logged call holds the interface, a number after the hash sign, the method
    // and its arguments, which helps when a log is read by eye.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).text, "IQorConfMgrAPI#11 HandleConfCmd(9)");
}

// The mute-everybody command goes to all users as id -1, and is logged so.
TEST_F(SimConfAppTest, MuteEverybodyIsRecordedWithTheAllUsersId)
{
    // As an unsigned 32-bit id, -1 is 0xFFFFFFFF. It is logged as one call with that id, not as
    // one call per user.
    api().HandleUserCmd(48, 0xFFFFFFFFu);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(48, 0xFFFFFFFFu));
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 1u);
}

TEST_F(SimConfAppTest, EveryWithheldSubInterfaceIsNullThroughItsGetter)
{
    struct Case {
        ConfPart part;
        std::function<const void*(IQorConfMgrAPI&)> get;
    };
    const Case cases[] = {
        { ConfPart::ConfStatus, [](IQorConfMgrAPI& a) { return a.GetConfStatusObj(); } },
        { ConfPart::ConfContext, [](IQorConfMgrAPI& a) { return a.GetConfContext(); } },
        { ConfPart::Audio, [](IQorConfMgrAPI& a) { return a.GetAudioObj(); } },
        { ConfPart::Video, [](IQorConfMgrAPI& a) { return a.GetVideoObj(); } },
        { ConfPart::RaiseHandInWebinar, [](IQorConfMgrAPI& a) { return a.GetRaiseHandInWebinar(); } },
        { ConfPart::QAComponent, [](IQorConfMgrAPI& a) { return a.GetQAComponent(); } },
        { ConfPart::Record, [](IQorConfMgrAPI& a) { return a.GetRecordObj(); } },
        { ConfPart::UserList, [](IQorConfMgrAPI& a) { return a.GetUserList(); } },
        { ConfPart::PrivacyConsent, [](IQorConfMgrAPI& a) { return a.GetPrivacyConsent(); } },
    };
    // Each part is withheld and given back before the next one, so a switch wired to the wrong
    // getter fails for its own entry and the number in the message tells which part it was.
    for (const Case& c : cases) {
        confApp().setPartAvailable(c.part, false);
        EXPECT_EQ(c.get(api()), nullptr) << static_cast<int>(c.part);
        confApp().setPartAvailable(c.part, true);
        EXPECT_NE(c.get(api()), nullptr) << static_cast<int>(c.part);
    }
}

TEST_F(SimConfAppTest, ParticipantsAnswerEveryFieldTheTestGaveThem)
{
    SimUser& user = confApp().addUser(7);
    user.info().screenName = "Ada";
    user.info().host = true;
    user.info().handRaised = true;
    user.info().silentModeState = 2;
    // The zero audio type is written out because zero is a meaningful answer here, to be read back
    // like the others. Fields left alone keep their defaults, as the co-host check shows.
    user.info().audioStatus.audioType = 0;
    user.info().audioStatus.isMuted = true;
    user.info().videoStatus.isSending = 1;

    IQorUser* found = api().GetUserById(7);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetUserId(), 7u);
    EXPECT_EQ(found->GetScreenName(), QorString("Ada"));
    EXPECT_TRUE(found->IsHost());
    EXPECT_FALSE(found->IsCoHost());
    EXPECT_TRUE(found->IsHandRaised());
    EXPECT_EQ(found->GetSilentModeState(), 2);
    ASSERT_NE(found->GetAudioStatus(), nullptr);
    EXPECT_EQ(found->GetAudioStatus()->audioType, 0);
    EXPECT_TRUE(found->GetAudioStatus()->isMuted);
    EXPECT_EQ(found->GetVideoStatus()->isSending, 1);
    EXPECT_EQ(api().GetUserCount(0, 0), 1);
}

// One participant is pinned per window; a pin replaces the last one and
// (0, 0) unpins.
TEST_F(SimConfAppTest, PinsAreKeptPerWindow)
{
    IQorVideoControlAPI& video = *api().GetVideoObj();
    // Starts at 0, so the 1 expected below proves that the call wrote it even though nobody is
    // pinned.
    int32_t selected = 0;
    EXPECT_EQ(video.GetSelectedUser(selected), 0u);
    EXPECT_EQ(selected, 1) << "the out value is preset to 1";
    EXPECT_FALSE(video.HasLockedUser());

    // The order matters: the pin of 8 in the second window falls between two pins in the main one,
    // so the later pin of 9 has to replace 7 and leave 8 alone.
    video.LockUser(1, 7);
    video.LockUserFor2ndScreen(1, 8);
    video.LockUser(1, 9);
    EXPECT_TRUE(video.HasLockedUser());
    EXPECT_FALSE(video.IsUserLocked(7)) << "replaced by the later pin";
    EXPECT_TRUE(video.IsUserLocked(9));
    EXPECT_TRUE(video.IsUserLockedFor2ndScreen(8));
    EXPECT_FALSE(video.IsUserLockedFor2ndScreen(9));
    EXPECT_EQ(video.GetSelectedUser(selected), 9u);
    // With a pin, the out value carries the same id as the return value; the preset of 1 shows up
    // only without one.
    EXPECT_EQ(selected, 9);

    // Unpinning clears the main window only. HasLockedUser turns false although 8 is still pinned
    // in the second window, so it speaks for the main window alone.
    video.LockUser(0, 0);
    EXPECT_FALSE(video.HasLockedUser());
    EXPECT_TRUE(video.IsUserLockedFor2ndScreen(8)) << "the second window keeps its pin";
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::LockUser).arguments, std::tuple(0, 0u));
}

// The speaker view shows the active speaker, or the pinned user while there is one.
TEST_F(SimConfAppTest, TheActiveVideoOfAWindowIsTheSpeakerOrItsPinnedUser)
{
    // Uses the simulated object and not the interface, because speakerChanged is the test's way to
    // say who talks.
    auto& video = confApp().video();
    video.speakerChanged(5);
    EXPECT_EQ(video.GetActiveUserOfMainWindow(), 5u);
    EXPECT_EQ(video.GetActiveUserOf2ndScreen(), 5u);
    EXPECT_EQ(video.GetActiveVideoUser(1), 5u);
    video.LockUser(1, 9);
    EXPECT_EQ(video.GetActiveUserOfMainWindow(), 9u);
    // The speaker change is taken in while 9 is pinned: the second window and GetActiveVideoUser
    // already answer 6, and the main window answers 6 as soon as the pin goes.
    video.speakerChanged(6);
    EXPECT_EQ(video.GetActiveUserOfMainWindow(), 9u) << "the pin holds the window";
    EXPECT_EQ(video.GetActiveUserOf2ndScreen(), 6u);
    EXPECT_EQ(video.GetActiveVideoUser(1), 6u);
    video.LockUser(0, 0);
    EXPECT_EQ(video.GetActiveUserOfMainWindow(), 6u) << "unpinned: the speaker again";
}

TEST_F(SimConfAppTest, SpotlightsAndVideoPreferencesFollowTheirSetters)
{
    IQorVideoAPI* video = api().GetVideoObj();
    IQorVideoControlAPI& control = *video;
    IQorVideoPreferenceAPI& preferences = *static_cast<IQorVideoPreferenceAPI*>(video);
    // The first argument switches the spotlight on with 1 and off with 0; the second names the
    // user.
    control.SpotlightVideo(1, 7);
    EXPECT_TRUE(control.IsSpotlightVideo(7));
    control.SpotlightVideo(0, 7);
    EXPECT_FALSE(control.IsSpotlightVideo(7));

    preferences.SetHideSelfView(true);
    preferences.SetShowVideoAsGallery(true);
    EXPECT_TRUE(preferences.IsHideSelfView());
    EXPECT_TRUE(preferences.IsShowVideoAsGallery());

    confApp().video().setCameras({ { "cam-1", "FaceTime", 0, 1 }, { "cam-2", "USB", 0, 0 } });
    std::vector<QorDeviceInfo_s> cameras;
    // The return value is the number of cameras and must agree with the filled list, which the
    // next line indexes without a check of its own.
    EXPECT_EQ(control.GetCameraList(cameras), 2);
    EXPECT_EQ(cameras[1].deviceName, QorString("USB"));
}

TEST_F(SimConfAppTest, AudioKeepsDevicesLevelsAndOriginalSound)
{
    SimAudio& sim = confApp().audio();
    sim.setMics({ { "mic-1", "Built-in", 0, 1 } });
    // Only the microphone is set to follow the system. The speaker's flag is checked as well, so
    // that one shared flag for both would fail.
    sim.setMicFollowSystem(true);
    sim.setMicLevel(40);
    IQorAudioAPI& audio = *api().GetAudioObj();
    std::vector<QorDeviceInfo_s> mics;
    EXPECT_EQ(audio.GetMicList(mics), 1);
    EXPECT_EQ(mics[0].deviceId, QorString("mic-1"));
    EXPECT_TRUE(audio.IsMicFollowSystem());
    EXPECT_FALSE(audio.IsSpeakerFollowSystem());
    EXPECT_EQ(audio.GetMicLevel(), 40);
    EXPECT_EQ(audio.GetAudioType(), 2) << "no audio until a test joins it";

    audio.SetOriginalSoundOn(true);
    audio.SetOriginalSoundMicId("mic-1");
    EXPECT_TRUE(audio.IsOriginalSoundOn());
    EXPECT_EQ(audio.GetOriginalSoundMicId(), QorString("mic-1"));
    // The plain string passed above was converted on the way in, so the log holds it as a
    // QorString and must be compared with one.
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetOriginalSoundMicId).arguments, std::tuple(QorString("mic-1")));
}

TEST_F(SimConfAppTest, WebinarHandsAreLoweredByIdTextOrForOneself)
{
    IVelaRaiseHandInWebinar& hands = *api().GetRaiseHandInWebinar();
    confApp().raiseHandInWebinar().setAttendeeHandRaised(16778240, true);
    confApp().raiseHandInWebinar().setAttendeeHandRaised(9, true);
    hands.RaiseMyHand();
    EXPECT_TRUE(hands.IsMyHandRaised());
    // The two attendees make 2. The local user's own hand is kept apart and does not count, or
    // this would be 3.
    EXPECT_EQ(hands.GetRaisedHandCount(), 2);

    // Zero means success. The id arrives as decimal text and has to be a number from end to end:
    // "9x" must not be read as 9, which would lower the hand of an attendee who is really there.
    EXPECT_EQ(hands.LowerHand("16778240"), 0);
    EXPECT_EQ(hands.GetRaisedHandCount(), 1);
    EXPECT_NE(hands.LowerHand("9x"), 0) << "not a user id: nothing changes";
    EXPECT_EQ(hands.GetRaisedHandCount(), 1);
    // Empty text stands for the local user, whose hand goes down.
    hands.LowerHand("");
    EXPECT_FALSE(hands.IsMyHandRaised());
}

TEST_F(SimConfAppTest, WebinarAttendeesAreFoundThroughTheirMessagingId)
{
    confApp().qaComponent().addAttendee(12, "ada@xmpp", "Ada");
    IVelaQAComponent& qa = *api().GetQAComponent();
    // Two steps lead from a user id to the attendee: id to messaging id, then messaging id to
    // attendee. An unknown id gives an empty text, and an empty text finds nobody, so a failed
    // first step ends in null without a check between.
    const QorString jid = qa.GetJIDByUserId(12);
    EXPECT_EQ(jid, QorString("ada@xmpp"));
    IVelaQABuddy* attendee = qa.GetAttendeeByJID(jid);
    ASSERT_NE(attendee, nullptr);
    EXPECT_EQ(attendee->GetScreenName(), QorString("Ada"));
    EXPECT_EQ(attendee->GetUserId(), 12u);
    EXPECT_TRUE(qa.GetJIDByUserId(13).IsEmpty());
    EXPECT_EQ(qa.GetAttendeeByJID(""), nullptr);
}

TEST_F(SimConfAppTest, StatusAndContextAnswerTheirMeetingState)
{
    confApp().confStatus().setLiveStreamChannels({ { "yt", "YouTube", "", 0, 0 } });
    confApp().confStatus().setElapsedSeconds(1, 3725);
    confApp().confContext().flags().e2eEncrypted = true;
    IQorConfStatus& status = *api().GetConfStatusObj();
    std::vector<QorLiveStreamChannel_s> channels;
    EXPECT_EQ(status.GetLiveStreamChannels(channels), 1);
    EXPECT_EQ(channels[0].name, QorString("YouTube"));
    // A refusal still fills the list; a YES may come with no channels.
    confApp().confStatus().setLiveStreamChannelsAnswer(0);
    // Emptied first, so that the one entry found afterwards must come from the refused call.
    channels.clear();
    EXPECT_EQ(status.GetLiveStreamChannels(channels), 0);
    EXPECT_EQ(channels.size(), 1u);
    confApp().confStatus().setLiveStreamChannels({});
    confApp().confStatus().setLiveStreamChannelsAnswer(1);
    // The list still holds the entry from the call before, so finding it empty shows that the call
    // replaces the contents and does not append.
    EXPECT_EQ(status.GetLiveStreamChannels(channels), 1);
    EXPECT_TRUE(channels.empty());
    EXPECT_EQ(status.GetElapsedSeconds(1), 3725);
    // Elapsed time is kept per argument: 3725 was set for 1, so 2 still answers 0.
    EXPECT_EQ(status.GetElapsedSeconds(2), 0);
    // Nobody was added as a host in this test; true is the simulation's default.
    EXPECT_TRUE(status.HasHostInMeeting());
    EXPECT_TRUE(api().GetConfContext()->IsE2EEncrypted());
    EXPECT_FALSE(api().GetConfContext()->IsWebinar());

    // Zero is the plain answer here, so that the window was asked for is read from the counter and
    // the log.
    EXPECT_EQ(api().ShowInviteWindow(3, 0), 0);
    EXPECT_EQ(confApp().inviteWindowShows(), 1);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::ShowInviteWindow).arguments, std::tuple(3, 0));
}

TEST_F(SimConfAppTest, OptionsFollowTheirSettersAndTheWaitingRoomIsAbsentUnlessSet)
{
    EXPECT_EQ(api().GetWaitingRoomInfo(), nullptr);
    confApp().setWaitingRoom(QorWaitingRoomInfo_s { 1, "Welcome", "Please wait", "/tmp/logo.png" });
    ASSERT_NE(api().GetWaitingRoomInfo(), nullptr);
    EXPECT_EQ(api().GetWaitingRoomInfo()->layoutType, 1);

    api().SetPopupChatWindowEnable(true);
    api().SetProjectorMode(1);
    EXPECT_TRUE(api().IsPopupChatWindowEnabled());
    // The chat and participant window options are separate, so switching one on must leave the
    // other off.
    EXPECT_FALSE(api().IsPopupParticipantWindowEnabled());
    EXPECT_EQ(api().GetProjectorMode(), 1);
    EXPECT_TRUE(api().CanStartMyVideo());

    ASSERT_NE(api().GetPrivacyConsent(), nullptr);
    // Disagreeing is kept as answer 2, which the simulated object hands back to the test.
    api().GetPrivacyConsent()->Disagree();
    EXPECT_EQ(confApp().privacyConsent().answer(), 2);
}

TEST_F(SimConfAppTest, AWebinarAttendeeIsRemovedOnceByMessagingId)
{
    confApp().qaComponent().addAttendee(12, "ada@xmpp", "Ada");
    // The empty id is tried while an attendee is there, so it must not match by accident. The
    // second removal of the same id fails because the first one took the attendee out of the Q&A
    // component too.
    EXPECT_FALSE(api().RemoveWebinarAttendee(""));
    EXPECT_TRUE(api().RemoveWebinarAttendee("ada@xmpp"));
    EXPECT_FALSE(api().RemoveWebinarAttendee("ada@xmpp"));
    EXPECT_EQ(api().GetQAComponent()->GetAttendeeByJID("ada@xmpp"), nullptr);
}

TEST_F(SimConfAppTest, AViewKeepsWhatTheVideoCallsLeftInItUntilItsRenderIsDestroyed)
{
    IQorVideoAPI* video = api().GetVideoObj();
    auto host = ui::View::create({ 0, 0, 160, 90 });
    ui::View& view = *host;
    // Height comes before width in this call: 90, then 160, as the width checked below confirms.
    // The state is kept under the address of the view, so host has to stay alive while it is used.
    video->ShowActiveUserVideo(&view, 7, 90, 160);
    const unsigned char record[32] = { 1, 2, 3 };
    EXPECT_TRUE(video->AddPicture(&view, 1, record, 32, 1));
    // A length of 32 is taken and 16 is refused. The refused picture has another key, so had it
    // been stored the size below would be 2.
    EXPECT_FALSE(video->AddPicture(&view, 2, record, 16, 1)) << "only whole records";
    EXPECT_FALSE(video->AddPicture(nullptr, 1, record, 32, 1));

    const sim::SimVideo::ViewState* state = confApp().video().viewState(&view);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->userId, 7u);
    EXPECT_EQ(state->width, 160);
    ASSERT_EQ(state->pictures.size(), 1u);
    // The bytes themselves are kept under the picture's key: the third byte of the record is 3.
    EXPECT_EQ(state->pictures.at(1)[2], 3);

    video->HideVideo(&view, true);
    // Hiding keeps the state and only clears its showing flag; DestroyRender is what removes it.
    // The state is fetched again each time, since the earlier pointer must not be used once the
    // render is destroyed.
    EXPECT_FALSE(confApp().video().viewState(&view)->showing);
    video->DestroyRender(&view);
    EXPECT_EQ(confApp().video().viewState(&view), nullptr);
}

TEST_F(SimConfAppTest, TheViewPortTypeIsWrittenOnlyForAKnownUser)
{
    // Zero is a valid type here as well as the return value for failure, so a caller must go by
    // the return value. The out variable starts at 2 to show that the unknown user 8 leaves it
    // alone and that user 7 overwrites it with 0.
    confApp().video().setViewPortType(7, 0);
    int32_t type = 2;
    EXPECT_EQ(api().GetVideoObj()->GetViewPortType(8, type), 0);
    EXPECT_EQ(type, 2);
    EXPECT_NE(api().GetVideoObj()->GetViewPortType(7, type), 0);
    EXPECT_EQ(type, 0);
}

} // namespace
} // namespace sim
