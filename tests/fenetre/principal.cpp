// SPDX-License-Identifier: MIT
// The entry point of the window tests: an application on the offscreen
// platform unless a display is named, kept alive when windows close, with
// Qt's texts in French as the program has them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QSettings>

#include "window/UPrinc.h"

namespace {

// Every test starts from no saved settings, in a folder of the tests' own:
// the user's are never read or written.
class ReglagesVierges : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { QSettings().clear(); }
};

}  // namespace

int main(int argc, char** argv) {
  // Runnable by hand too, where there is no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  morvello::InstalleTraductionQt();
  QCoreApplication::setOrganizationName(QStringLiteral("morvello-essais"));
  const QString reglages =
      QDir::temp().filePath(QStringLiteral("morvello-reglages-%1").arg(getpid()));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ReglagesVierges);
  const int code = RUN_ALL_TESTS();
  QDir(reglages).removeRecursively();
  return code;
}
