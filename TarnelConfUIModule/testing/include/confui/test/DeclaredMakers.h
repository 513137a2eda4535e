#pragma once

// The module's own manager factory with the makers of managers the module
// does not build yet (the declared Q&A manager), and of the
// annotation managers (made with a test's own stand-ins of the windows not
// built yet), handing out a test's own: the module's own UI manager makes everything else
// as it always does. A fixture installs it before the module is brought up
// (in beforeStartUp) and uninstalls it once the module is down, or has the
// meeting's UI made again with it (remakeMeetingUI).
//
//   void beforeStartUp() override
//   {
//       MeetingTest::beforeStartUp();
//       DeclaredMakers makers;
//       makers.qaMgr(std::make_shared<AttendeeQA>());
//       makers.install();
//   }
//   void TearDown() override { MeetingTest::TearDown(); DeclaredMakers::uninstall(); }

#include <functional>
#include <memory>

#include "confui/test/UIMgrFactoryStandIn.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"

class VMAnnotationMgr;
class VMQAUIMgr;

namespace confui::test {

class DeclaredMakers {
public:
    using AnnotationMaker = std::function<std::shared_ptr<VMAnnotationMgr>(const ui::ViewRef& shareView)>;

    void qaMgr(std::shared_ptr<VMQAUIMgr> manager) { m_factory->swap(&VPConfUIMgrFactory::createQAMgr, std::move(manager)); }
    // One annotation manager per share view, as the module asks for them.
    void annotationMgrs(AnnotationMaker maker) { m_factory->answerWith(&VPConfUIMgrFactory::createAnnotationMgr, std::move(maker)); }

    // The next UI manager the module makes uses these makers.
    void install() const { VPConfUIMgr::setCreationFactory(m_factory); }
    static void uninstall() { VPConfUIMgr::setCreationFactory(nullptr); }
    // In a meeting the module brought up: its UI manager is cleaned up as at
    // the meeting's end, and its start-up object makes the meeting's UI
    // again, on a UI manager of its own that uses these makers.
    void remakeMeetingUI() const
    {
        if (auto current = managers::uiMgr()) {
            current->cleanUp();
            VPConfUIMgr::uninitUIMgr();
        }
        install();
        if (auto* loader = VPConfUILoader::sharedInstance())
            loader->createUI();
        uninstall();
    }

private:
    std::shared_ptr<UIMgrFactoryStandIn> m_factory { UIMgrFactoryStandIn::create() };
};

} // namespace confui::test
