#include "Programmsymbol.h"
#include "Sprache.h"
#include "TF_Wendelhag.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Programmicon());
    // Lets Wayland compositors and task bars match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("wendelhag"));
    // Installed before the first dialog exists, which takes its button texts when it is built.
    QTranslator qtDeutsch;
    QtDeutschEinsetzen(qtDeutsch);
    TF_Wendelhag fenster;
    fenster.show();
    // A maze file named on the command line, as a file manager passes it, opens at once.
    DateiBeimStart(fenster, app.arguments().mid(1));
    return app.exec();
}
