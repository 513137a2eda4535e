#include "messaging/VMIMMsgSinkWrapper.h"

#include "base/Dispatch.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "business/IVelaPublicRoomSearch.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMIMChatUIEvents.h"
#include "messaging/VMIMUserListEvents.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/sink/VMIMMessageSink.h"

namespace {

constexpr int32_t kPublicRoomPageSize = 50;

} // namespace

std::shared_ptr<VMIMMsgSinkWrapper> VMIMMsgSinkWrapper::create()
{
    std::shared_ptr<VMIMMsgSinkWrapper> bridge(new VMIMMsgSinkWrapper());
    bridge->initUISink();
    bridge->initEvents();
    bridge->m_connectType = kNotConnected;
    return bridge;
}

VMIMMsgSinkWrapper::VMIMMsgSinkWrapper() = default;

// The sink goes first: its destructor hands the services a null sink.
VMIMMsgSinkWrapper::~VMIMMsgSinkWrapper() { m_imSink.reset(); }

// ---- The sink and the event objects ----

void VMIMMsgSinkWrapper::cleanup()
{
    uninitUISink();
    uninitEvents();
}

void VMIMMsgSinkWrapper::initUISink() { m_imSink = std::make_unique<VMIMMessageSink>(weakSelf<VMIMMsgSinkWrapper>()); }

void VMIMMsgSinkWrapper::uninitUISink() { m_imSink.reset(); }

void VMIMMsgSinkWrapper::initEvents()
{
    setUserListEvents(VMIMUserListEvents::create());
    setChatUIEvents(VMIMChatUIEvents::create());
}

void VMIMMsgSinkWrapper::uninitEvents()
{
    if (m_userListEvents) {
        m_userListEvents->cleanup();
        setUserListEvents(nullptr);
    }
    if (m_chatUIEvents) {
        m_chatUIEvents->cleanup();
        setChatUIEvents(nullptr);
    }
}

void VMIMMsgSinkWrapper::registerUISink()
{
    if (m_imSink)
        m_imSink->registerSink();
    facadeListsOutdated();
}

void VMIMMsgSinkWrapper::facadeListsOutdated()
{
    if (auto facade = ptmanagers::messengerAdapter())
        facade->keptListsOutdated();
}

void VMIMMsgSinkWrapper::unregisterUISink()
{
    if (m_imSink)
        m_imSink->unregisterSink();
    m_connectType = kNotConnected;
}

// ---- Threads ----

bool VMIMMsgSinkWrapper::isMainThread() { return base::RunLoop::isMainThread(); }

void VMIMMsgSinkWrapper::handToMain(std::function<void()> work)
{
    std::weak_ptr<VMIMMsgSinkWrapper> weak = weakSelf<VMIMMsgSinkWrapper>();
    base::dispatch::mainAsync([weak, work = std::move(work)] {
        if (auto self = weak.lock())
            work();
    });
}

// ---- Connection ----

// Nothing waits for either on the chat side; the messenger's data may have
// changed wholesale.
void VMIMMsgSinkWrapper::onDataReady()
{
    onMain([] { facadeListsOutdated(); });
}

void VMIMMsgSinkWrapper::onJIDUpdated()
{
    onMain([] { facadeListsOutdated(); });
}

void VMIMMsgSinkWrapper::onConnectRetrurn(uint32_t code)
{
    onMain([this, code] { connectionReported(code); });
}

// A failure before the first success is ignored. Every other report reaches
// the buddy list; a change of state also reaches the chat manager and
// rebuilds the chats list, and a change after the first success refreshes
// the last messages too.
void VMIMMsgSinkWrapper::connectionReported(uint32_t code)
{
    const uint64_t previous = m_connectType;
    if (code != 0 && previous == kNotConnected)
        return;
    m_connectType = code == 0 ? kConnected : kConnectFailed;
    if (m_userListEvents)
        m_userListEvents->onConnectRetrurn(code);
    if (m_connectType == previous)
        return;
    if (auto chat = ptmanagers::chatMgr())
        chat->onConnectedReturn(code);
    if (m_userListEvents)
        m_userListEvents->updateChatSessionList();
    if (previous != kNotConnected)
        refreshLastMessageLater();
}

void VMIMMsgSinkWrapper::updateChatsListLastMessage()
{
    onMain([this] { refreshLastMessageLater(); });
}

// A burst of requests refreshes once, half a second after the last of them.
void VMIMMsgSinkWrapper::refreshLastMessageLater()
{
    if (m_userListEvents)
        m_userListEvents->schedule("updateChatsListLastMessage", &VMIMUserListEvents::updateChatsListLastMessage);
}

// ---- Public rooms ----

bool VMIMMsgSinkWrapper::searchPublicRoom(IVelaPublicRoomSearch* search, const std::optional<std::string>& key)
{
    if (!search || !key || !m_imSink)
        return false;
    search->SetSink(m_imSink.get());
    return search->Search(IVelaPublicRoomSearch::QorString(key->c_str()), kPublicRoomPageSize);
}

bool VMIMMsgSinkWrapper::getNextPageOfPublicRooms(IVelaPublicRoomSearch* search)
{
    if (!search || !m_imSink)
        return false;
    search->SetSink(m_imSink.get());
    return search->GetNextPage();
}

void VMIMMsgSinkWrapper::onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex)
{
    onMain([this, count, fromIndex] {
        if (m_chatUIEvents)
            m_chatUIEvents->onPublicRoomSearchBackWithCount(count, fromIndex);
    });
}

void VMIMMsgSinkWrapper::OnJoinRoom(const std::string& roomID, int32_t result)
{
    onMain([this, roomID, result] { post("kIM_JoinPublicRoom_back", { { "roomID", roomID }, { "result", result } }); });
}

void VMIMMsgSinkWrapper::post(const char* name, base::Dictionary userInfo)
{
    base::NotificationCenter::defaultCenter()->post(name, base::Value(self<VMIMMsgSinkWrapper>()), std::move(userInfo));
}
