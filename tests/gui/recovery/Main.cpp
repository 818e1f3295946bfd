// The program's own application object, so its error handler is the one tested.
#include <gtest/gtest.h>

#include "shell/Application.h"

int main(int argc, char** argv) {
    qm::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
