// SPDX-License-Identifier: MIT
// The entry point of the window tests: an application on the offscreen
// platform unless a display is named, kept alive when windows close, with
// Qt's texts in French as the program has them.
#include <gtest/gtest.h>

#include <QApplication>

#include "window/UPrinc.h"

int main(int argc, char** argv) {
  // Runnable by hand too, where there is no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  morvello::InstalleTraductionQt();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
