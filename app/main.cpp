// The editor: splash, main window with its settings and the default vector
// font, then the event loop. An optional argument names the project to open.
#include <QApplication>
#include <QPainter>
#include <QSplashScreen>
#include <QTimer>

#include "app/MainWindow.h"
#include "app/Splash.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Norvik");
  QApplication::setApplicationName("Varn2006");
  QApplication::setApplicationDisplayName("Varn 2006");

  QSplashScreen splash(varn::SplashPicture());
  splash.show();
  QApplication::processEvents();

  std::optional<std::filesystem::path> argument;
  if (argc > 1) argument = std::filesystem::path(argv[1]);
  varn::TVarnMDIFrm window(argument);
  if (!window.LoadDefaultFont()) return 1;
  window.show();
  splash.finish(&window);
  return QApplication::exec();
}
