/*
 * Reads and writes the clipboard's text through Qt, making sure first that there is an application
 * object, which QGuiApplication::clipboard needs.
 */
#include "Platform/Foundation/Clipboard.h"

#include "Platform/Qt/Application.h"
#include "Platform/Qt/Strings.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {
namespace {

QClipboard& clipboard() {
    ensureApplication();
    return *QGuiApplication::clipboard();
}

} // namespace

std::string clipboardText() {
    return clipboard().text().toStdString();
}

void setClipboardText(std::string_view text) {
    clipboard().setText(toQString(text));
}

} // namespace platform
