#pragma once

#include <cstdint>

// Every class of the utility library, declared once.
namespace Qor {

// Strings and files
template <class T>
class CStringT;
class CFileName;
class QorGUID;

// Archives and messages
class CQorArchiveObjHelper;
class CQorArchiveVarivant;
class CQorMessageHelper;
class QorMQ_Msg;

// The message queue
class IQorMessageQueueClient;
class IQorMessageQueueModule;
class IQorMessageQueueService;
class CQorMessageQueueModule;

// Settings, UI providers, timers and time
class IQorAppContext;
class IVelaAppPropData;
class ITNUIProvider;
class CTimerProc;
class Time;
class SourceLocation;

namespace Archive {
enum class ArchiveFieldKind : uint8_t;
struct ArchiveField;
struct ArchiveRecord;
class CQorArchivePackageTree;
class CQorArchiveServiceImp;
class CQorArchiveTreeNode;
} // namespace Archive

} // namespace Qor

// The channel between processes
namespace ttn_ipc {
class Channel;
class CIPCChannelThread;
class IPCFrameReader;
} // namespace ttn_ipc

namespace logging {
class LogMessage;
} // namespace logging
