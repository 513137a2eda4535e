#pragma once

#include <memory>
#include <string_view>

#include "confui/test/StandIn.h"
#include "core/uimgr/VPConfUIMgrFactory.h"

namespace confui::test {

// The UI manager's factory of tests: the real VPConfUIMgrFactory, each
// create* handing out what the test swapped in, else making the real one
// (see StandIn.h):
//
//   auto factory = UIMgrFactoryStandIn::create();
//   factory->swap(&VPConfUIMgrFactory::createMainUIMgr, MainUIMgrStandIn::create());
//   factory->watchThrough(&VPConfUIMgrFactory::createAudioMgr, [&] { made.push_back("audio"); });
//   auto ui = UIMgrStandIn::install(factory);
//
// A swapped create* hands out the same object every time it is called.
class UIMgrFactoryStandIn final : public StandIn<VPConfUIMgrFactory> {
public:
    using Factory = VPConfUIMgrFactory;

    // Replacements go on the returned factory, so it is created first, swapped next and passed to
    // the UI manager last. A swap made after the manager has asked for a part does not reach that
    // part.
    static std::shared_ptr<UIMgrFactoryStandIn> create();

    // Every operation of the factory, through the replacements.
    std::shared_ptr<VMUserMeetingPreferences> createUserMeetingPreferences() override { return route(&Factory::createUserMeetingPreferences, [&] { return Factory::createUserMeetingPreferences(); }); }
    // The qualified Factory:: call in the lambda turns virtual dispatch off. A plain
    // createLayoutMgr() there would land in this override again and recurse without end.
    std::shared_ptr<VPConfLayoutMgr> createLayoutMgr() override { return route(&Factory::createLayoutMgr, [&] { return Factory::createLayoutMgr(); }); }
    std::shared_ptr<VMMeetingDisplayStyleHelper> createDisplayStyleHelper() override { return route(&Factory::createDisplayStyleHelper, [&] { return Factory::createDisplayStyleHelper(); }); }
    std::shared_ptr<VMSilentModeHelper> createSilentModeHelper() override { return route(&Factory::createSilentModeHelper, [&] { return Factory::createSilentModeHelper(); }); }
    std::shared_ptr<VPConfVideoThumbnailViewBarController> createThumbnailVideos() override { return route(&Factory::createThumbnailVideos, [&] { return Factory::createThumbnailVideos(); }); }
    std::shared_ptr<VMEventMonitorMgr> createEventMonitorMgr() override { return route(&Factory::createEventMonitorMgr, [&] { return Factory::createEventMonitorMgr(); }); }
    std::shared_ptr<VPAlertManager> createAlertManager() override { return route(&Factory::createAlertManager, [&] { return Factory::createAlertManager(); }); }
    // A watchThrough hook runs before the real create*, so a list it appends to shows the order in
    // which parts were asked for, but the hook cannot see the object made after it.
    std::shared_ptr<VMAudioMgr> createAudioMgr() override { return route(&Factory::createAudioMgr, [&] { return Factory::createAudioMgr(); }); }
    std::shared_ptr<VMRecordMgr> createRecordMgr() override { return route(&Factory::createRecordMgr, [&] { return Factory::createRecordMgr(); }); }
    std::shared_ptr<VMQAUIMgr> createQAMgr() override { return route(&Factory::createQAMgr, [&] { return Factory::createQAMgr(); }); }
    std::shared_ptr<VMCastrelMgr> createCastrelMgr() override { return route(&Factory::createCastrelMgr, [&] { return Factory::createCastrelMgr(); }); }
    std::shared_ptr<VMMainUIMgr> createMainUIMgr() override { return route(&Factory::createMainUIMgr, [&] { return Factory::createMainUIMgr(); }); }
    std::shared_ptr<VMAuxUIMgr> createAuxUIMgr() override { return route(&Factory::createAuxUIMgr, [&] { return Factory::createAuxUIMgr(); }); }
    std::shared_ptr<VMNotificationCenter> createNotificationCenter() override { return route(&Factory::createNotificationCenter, [&] { return Factory::createNotificationCenter(); }); }
    // Swapping in nullptr stores an empty pointer, which is a replacement like any other: route()
    // finds it and hands out null instead of falling back to the base's createChatMgr.
    std::shared_ptr<VPConfChatMgr> createChatMgr() override { return route(&Factory::createChatMgr, [&] { return Factory::createChatMgr(); }); }
    std::shared_ptr<VMShareMgr> createShareMgr() override { return route(&Factory::createShareMgr, [&] { return Factory::createShareMgr(); }); }
    std::shared_ptr<VPConfSendingSharingController> createSharingSendingController() override { return route(&Factory::createSharingSendingController, [&] { return Factory::createSharingSendingController(); }); }
    std::shared_ptr<VMBreakoutSessionMgr> createBOMgr() override { return route(&Factory::createBOMgr, [&] { return Factory::createBOMgr(); }); }
    std::shared_ptr<VMClosedCaptionMgr> createClosedCaptionMgr() override { return route(&Factory::createClosedCaptionMgr, [&] { return Factory::createClosedCaptionMgr(); }); }
    std::shared_ptr<VMPinVideoMgr> createPinVideoMgr() override { return route(&Factory::createPinVideoMgr, [&] { return Factory::createPinVideoMgr(); }); }
    std::shared_ptr<VMLiveStreamMgr> createLiveStreamMgr() override { return route(&Factory::createLiveStreamMgr, [&] { return Factory::createLiveStreamMgr(); }); }
    std::shared_ptr<VMFitBarMgr> createFitBarMgr() override { return route(&Factory::createFitBarMgr, [&] { return Factory::createFitBarMgr(); }); }
    // shareView travels twice: the lambda captures it for the real call, and the trailing argument
    // carries it to the replacement. Without that argument route() would call a one-parameter
    // function with none, which does not compile.
    std::shared_ptr<VMAnnotationMgr> createAnnotationMgr(const ui::ViewRef& shareView) override { return route(&Factory::createAnnotationMgr, [&] { return Factory::createAnnotationMgr(shareView); }, shareView); }
    std::shared_ptr<VMStatusBarMenuMgr> createStatusBarMenuMgr() override { return route(&Factory::createStatusBarMenuMgr, [&] { return Factory::createStatusBarMenuMgr(); }); }
    std::shared_ptr<VMConfStyleHelper> createConfStyleHelper() override { return route(&Factory::createConfStyleHelper, [&] { return Factory::createConfStyleHelper(); }); }
    std::shared_ptr<VMMeetingMenuMgr> createMeetingMenuMgr() override { return route(&Factory::createMeetingMenuMgr, [&] { return Factory::createMeetingMenuMgr(); }); }
    std::shared_ptr<VMAttentionTrackMgr> createATMgr() override { return route(&Factory::createATMgr, [&] { return Factory::createATMgr(); }); }
    // One replacement serves all names, so answer(..., false) says false for each of them. To pick
    // by name use answerWith: a function returning manager != "chat" gives false for "chat" and
    // true for "audio", and the base makes neither.
    bool makeDeclared(std::string_view manager) override { return route(&Factory::makeDeclared, [&] { return Factory::makeDeclared(manager); }, manager); }
    // With no result to give, this one may be watched, which leaves the base's clean-up out. A
    // hook that keeps the name copies it into a std::string, since a string_view does not own its
    // characters.
    void cleanUpDeclared(std::string_view manager) override { route(&Factory::cleanUpDeclared, [&] { Factory::cleanUpDeclared(manager); }, manager); }
    std::shared_ptr<VMShortcuts> createShortcuts() override { return route(&Factory::createShortcuts, [&] { return Factory::createShortcuts(); }); }

};

} // namespace confui::test
