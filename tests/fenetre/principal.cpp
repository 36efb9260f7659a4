// SPDX-License-Identifier: MIT
// The entry point of the window tests: an application on the offscreen
// platform unless a display is named, kept alive when windows close.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Runnable by hand too, where there is no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
