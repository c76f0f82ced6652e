/*
 * Test entry point: IsolateUserDirs runs once, before gtest reads its arguments or runs any test.
 */
#include <gtest/gtest.h>

#include "tests/support/isolated_home.h"

using namespace zonero;

int main(int argc, char** argv) {
    zonero::test::IsolateUserDirs();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
