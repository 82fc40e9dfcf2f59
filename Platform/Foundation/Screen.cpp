/*
 * Keeps the process's one changeable Screen, made on first use.
 */
#include "Platform/Foundation/Screen.h"

namespace platform {

Screen& Screen::main() {
    static Screen screen;
    return screen;
}

} // namespace platform
