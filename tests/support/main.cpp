/*
 * Runs the tests on Qt's offscreen platform. The variables are set before QApplication is built,
 * since Qt reads the platform and scale settings there.
 */
#include <gmock/gmock.h>

#include <QApplication>

#include "toolkit/environment.h"

int main(int argc, char* argv[]) {
  testing::InitGoogleMock(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_PLATFORMTHEME", "");
  qputenv("QT_SCALE_FACTOR", "1");
  qputenv("QT_LOGGING_RULES", "default.warning=false");  // The offscreen platform is talkative.
  qputenv("LC_ALL", "C.UTF-8");
  const QApplication application(argc, argv);
  ondrax::PrepareToolkit();
  return RUN_ALL_TESTS();
}
