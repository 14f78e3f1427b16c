// The editor: splash, main window with its settings and the default vector
// font, then the event loop. An optional argument names the project to open.
#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>

#include "app/AppIcon.h"
#include "app/MainWindow.h"
#include "app/Splash.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Norvik");
  QApplication::setApplicationName("Varn2006");
  // No display name: the window system would add it to every title, which
  // already begins with the program's name.
  QApplication::setWindowIcon(varn::AppIcon());
  // Qt's own dialogs (open, save, colour, font) and buttons speak Turkish
  // like the rest of the program; the locale stays as it is, so numbers
  // keep their decimal point.
  QTranslator qtTurkish;
  if (qtTurkish.load("qtbase_tr", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTurkish);
  }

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
