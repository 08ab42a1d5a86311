#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    // The name of a test that crashes or hangs must already be out.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
