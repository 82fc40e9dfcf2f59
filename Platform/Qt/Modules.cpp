/*
 * Makes web pages and media players through libraries loaded on first use, and runs Qt's event
 * loop for a given time. Each make function looks up its entry point once, and returns null
 * without one.
 */
#include "Platform/Qt/Modules.h"

#include "Platform/Qt/Application.h"
#include "Platform/Tree/Internal/Embedded.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <dlfcn.h>

namespace platform {
namespace {

/// Null, with a warning, when the module cannot be loaded. It is never unloaded.
template <class Function>
Function* entryPoint(const char* fileName, const char* symbol) {
    ensureApplication();
    Dl_info thisLibrary{};
    // The address of a function in this library yields the library's own path, so the module is
    // looked for in the same folder.
    dladdr(reinterpret_cast<void*>(&runEngines), &thisLibrary);
    const auto path = std::filesystem::path(thisLibrary.dli_fname).replace_filename(fileName);

    void* const module = dlopen(path.c_str(), RTLD_LAZY);
    void* const function = module ? dlsym(module, symbol) : nullptr;
    if (!function) qWarning("A view stays blank: %s", dlerror());
    return reinterpret_cast<Function*>(function);
}

} // namespace

std::unique_ptr<WebPage> WebPage::make(const Window& window, const Action& onChange) {
    ensureApplication();
    // An application made by ensureApplication has the attribute, so only a program's own can lack
    // it.
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
        qWarning("A web view stays blank: platform::prepareApplication was not called");
        return nullptr;
    }
    // A failed lookup is kept as well, so it is neither repeated nor warned about again.
    static auto* const make =
        entryPoint<decltype(platformMakeWebPage)>("libTavloPlatformWeb.so", "platformMakeWebPage");
    return std::unique_ptr<WebPage>(make ? make(window, onChange) : nullptr);
}

std::unique_ptr<MediaPlayer> MediaPlayer::make(const Url& url, Delegate& delegate) {
    static auto* const make =
        entryPoint<decltype(platformMakeMediaPlayer)>("libTavloPlatformVideo.so", "platformMakeMediaPlayer");
    return std::unique_ptr<MediaPlayer>(make ? make(url, delegate) : nullptr);
}

void runEngines(std::chrono::milliseconds duration) {
    ensureApplication();
    QEventLoop loop;
    // The quit is delivered by the loop itself, so even a duration of zero ends it after it has
    // started.
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace platform
