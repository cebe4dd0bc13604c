// Test main of the window tests on a real display: one QApplication on the X display
// named by DISPLAY (the test command starts a virtual one with xvfb-run).
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') {
        std::fprintf(stderr, "These window tests need an X display. Run them under a virtual one: "
                             "xvfb-run -a ctest -L display (Debian packages xvfb and xauth).\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
