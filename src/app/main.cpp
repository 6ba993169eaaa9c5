#include "mainwin/unMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  orv::TfmMain window;
  window.show();
  return QApplication::exec();
}
