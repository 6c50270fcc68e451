#include "Programmsymbol.h"
#include "Sprache.h"
#include "TF_Wendelhag.h"
#include "TSprachmenue.h"
#include "Zoom.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Programmicon());
    // Lets Wayland compositors and task bars match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("wendelhag"));

    // The language is known before anything is said: the command line's, else the one chosen
    // in the window before, else the system's. A word that names none is a typing error.
    const std::optional<QString> angabe = Sprachangabe(QApplication::arguments());
    const std::optional<TSprache> verlangt = angabe ? SpracheAusText(*angabe) : std::nullopt;
    if (angabe && !verlangt) {
        std::fprintf(stderr, "%s\n", Sprachfehler(*angabe).toLocal8Bit().constData());
        return 1;
    }
    TF_Wendelhag fenster;
    // Set before the command line is read, whose help it translates too.
    fenster.Sprachmenue.Setzen(
        verlangt.value_or(GespeicherteSprache().value_or(SpracheDesSystems(QLocale::system()))));

    QCommandLineParser befehlszeile;
    befehlszeile.setApplicationDescription(QCoreApplication::translate(
        "Befehlszeile", "Wendelhag baut zufällige Irrgärten und zeigt, wie zwei Suchen sie "
                        "durchlaufen. Im Fenster öffnet F1 die Hilfe."));
    befehlszeile.addHelpOption();
    befehlszeile.addPositionalArgument(
        QCoreApplication::translate("Befehlszeile", "DATEI"),
        QCoreApplication::translate("Befehlszeile",
                                    "Ein Wendelhag (.wendelhag), der gleich geöffnet wird."),
        QCoreApplication::translate("Befehlszeile", "[DATEI]"));
    const QCommandLineOption zoom = Zoomoption();
    befehlszeile.addOption(zoom);
    befehlszeile.addOption(
        QCommandLineOption(QStringLiteral("sprache"), Sprachhilfe(), QStringLiteral("de|en")));
    befehlszeile.process(app);
    // A zoom that is not one of the steps is a typing error: said, not guessed at.
    const std::optional<int> prozent = ZoomAusText(befehlszeile.value(zoom));
    if (!prozent) {
        std::fprintf(stderr, "%s\n",
                     Zoomfehler(befehlszeile.value(zoom)).toLocal8Bit().constData());
        return 1;
    }

    fenster.Zoom.Setzen(*prozent);
    fenster.show();
    // A maze file named on the command line, as a file manager passes it, opens at once.
    DateiBeimStart(fenster, befehlszeile.positionalArguments());
    return app.exec();
}
