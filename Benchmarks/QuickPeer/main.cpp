// tavlo-quick-peer FOLDER COUNT: drags a Qt Quick grid of COUNT picture cards, whose pictures are FOLDER/COUNT-N.png,
// as the window benchmark drags the kit's results page, and prints the CPU seconds that the drag took.
#include "Benchmarks/Drag/Drag.h"
#include "Benchmarks/QuickPeer/RoundedCorners.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include <iostream>

using namespace benchmarks;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tavlo-quick-peer FOLDER COUNT STEPS\n";
        return EXIT_FAILURE;
    }
    // The renderer that draws on the processor, as the kit does.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    qmlRegisterType<RoundedCorners>("TavloPeer", 1, 0, "RoundedCorners");

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("pictureFolder", QUrl::fromLocalFile(argv[1]).toString());
    engine.rootContext()->setContextProperty("cardCount", std::atoi(argv[2]));
    engine.load(QUrl::fromLocalFile(TAVLO_PEER_QML));
    auto* const window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects()[0]);
    if (!window) return EXIT_FAILURE;

    const auto wait = [&](int milliseconds, bool untilFrame) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        if (untilFrame) QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // The first screen's pictures arrive.
    wait(2000, false);
    const double seconds = dragUp(*window, {195, 800}, std::atoi(argv[3]), 20, [&] { wait(100, true); });
    std::cout << "cpu_seconds " << seconds << '\n';
}
