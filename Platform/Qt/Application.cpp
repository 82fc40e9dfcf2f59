#include "Platform/Qt/Application.h"

#include "Platform/Qt/HostWidget.h"

#include <QApplication>

#include <cstdio>

namespace platform {
namespace {

/// A program without a window has no need to hear that it has no desktop session, sound server or graphics card.
void printUnlessChatter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg) return;
    for (const QStringView absence : {u"XDG_RUNTIME_DIR", u"PulseAudioService", u"No RHI backend"}) {
        if (message.contains(absence)) return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void prepareApplication() {
    // The web engine, which is loaded later if at all, crashes without it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void ensureApplication() {
    if (QCoreApplication::instance()) return;

    static char name[] = "tavlo", option[] = "-platform", windowless[] = "offscreen";
    static char* arguments[] = {name, option, windowless, nullptr};
    static int count = 3;
    prepareApplication();
    qInstallMessageHandler(printUnlessChatter);
    new QApplication(count, arguments);
}

} // namespace platform
