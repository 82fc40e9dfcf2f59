#include "Example/Program/Window.h"

#include "Example/App/App.h"
#include "Platform/Qt/HostWidget.h"

#include <QApplication>
#include <QLoggingCategory>

#include <iostream>

namespace example {
namespace {

/// Qt aborts when it finds no display, after several warnings. While it starts, one line and a status will do.
void exitOnFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type != QtFatalMsg) return;
    std::cerr << "tavlo-example: cannot open a display; --screenshot needs none\n";
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int runInWindow(const StartScreen& screen, Size size) {
    char name[] = "tavlo-example";
    char* arguments[] = {name, nullptr};
    int count = 1;

    prepareApplication();
    qInstallMessageHandler(exitOnFatal);
    const QApplication application(count, arguments);
    qInstallMessageHandler(nullptr);
    // Qt's video decoder and its web engine would print their every step.
    QLoggingCategory::setFilterRules("default.debug=false\nqt.webenginecontext.info=false");

    // The pages are built as they come on screen, in a window that has its size by then.
    HostWidget window(appView(launch(screen)));
    window.setWindowTitle("Tavlo");
    window.resize(int(size.width), int(size.height));
    window.show();
    return QApplication::exec();
}

} // namespace example
