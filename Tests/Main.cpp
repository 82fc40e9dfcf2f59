#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Prices read the same on every machine.
    setenv("LC_ALL", "C.UTF-8", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
