#include "mainwindow/PTTranscodeLauncher.h"

#include "base/Singleton.h"

namespace {
base::Singleton<PTTranscodeLauncher>& sharedPTTranscodeLauncher()
{
    static base::Singleton<PTTranscodeLauncher> instance([] { return PTTranscodeLauncher::create(); });
    return instance;
}
} // namespace

PTTranscodeLauncher* PTTranscodeLauncher::sharedLauncher() { return sharedPTTranscodeLauncher().get(); }

void PTTranscodeLauncher::setSharedForTesting(std::shared_ptr<PTTranscodeLauncher> instance) { sharedPTTranscodeLauncher().setForTesting(std::move(instance)); }
