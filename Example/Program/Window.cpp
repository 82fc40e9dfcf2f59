#include "Example/Program/Window.h"

#include "Example/App/App.h"
#include "Platform/Qt/HostWidget.h"
#include "tavlocore/Core.h"

#include <QApplication>
#include <QLoggingCategory>

#include <iostream>
#include <thread>

namespace example {
namespace {

bool catalogueHasAnswered = false;

/// Waits for the catalogue's answer, as the event loop would.
void awaitCatalogue() {
    while (!catalogueHasAnswered) {
        if (!MainQueue::shared().runDue()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// Qt aborts when it finds no display, after several warnings. While it starts, one line and a status will do.
void exitOnFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type != QtFatalMsg) return;
    // A mistake in the catalogue is the one to tell, as it would stop the app on any display.
    awaitCatalogue();
    std::cerr << "tavlo-example: cannot open a display; --screenshot needs none\n";
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int runInWindow(
    const StartScreen& screen, Size size, const std::filesystem::path& catalogue, const tavlo::AnswerPace& pace) {
    // The catalog shows that it is loading meanwhile; the other screens need the catalogue to open on.
    tavlo::setAnswerPace(pace);
    const auto navigation = launch(startScreens().front());
    loadCatalogueInBackground(catalogue, [&screen, navigation](const LoadResult& loaded) {
        catalogueHasAnswered = true;
        if (!loaded) {
            std::cerr << "tavlo-example: " << loaded.error << '\n';
            std::_Exit(EXIT_FAILURE);
        }
        screen.open(*navigation);
    });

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
    HostWidget window(appView(navigation));
    window.setWindowTitle("Tavlo");
    window.resize(int(size.width), int(size.height));
    window.show();
    return QApplication::exec();
}

} // namespace example
