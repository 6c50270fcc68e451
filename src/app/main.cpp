#include "Programmsymbol.h"
#include "TF_Wendelhag.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Programmicon());
    // Lets Wayland compositors and task bars match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("wendelhag"));
    TF_Wendelhag fenster;
    fenster.show();
    return app.exec();
}
