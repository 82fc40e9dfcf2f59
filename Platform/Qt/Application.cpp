#include "Platform/Qt/Application.h"

#include "Platform/Qt/HostWidget.h"

#include <QApplication>

namespace platform {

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
    new QApplication(count, arguments);
}

} // namespace platform
