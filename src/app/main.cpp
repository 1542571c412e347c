/*
 * Opens the main window and runs Qt's event loop; the desktop, declared last, is destroyed before
 * the application.
 */
#include <QApplication>

#include "app/desktop.h"
#include "toolkit/environment.h"
#include "toolkit/event_yield.h"

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  ondrax::PrepareToolkit();
  ondrax::EventYield yield;
  ondrax::Desktop desktop(yield);
  desktop.Show(ondrax::FormId::kMain);
  return QApplication::exec();
}
