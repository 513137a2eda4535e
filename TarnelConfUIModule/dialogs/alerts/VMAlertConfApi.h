#pragma once

class IQorConfMgrAPI;

// The conference interface the module's sink holds, or null before it is
// bound (or without a sink): what the in-meeting dialogs call.
IQorConfMgrAPI* alertConfApi();
