#include "Einstellungen.h"
#include "Farbschema.h"
#include "Programmsymbol.h"
#include "Sprache.h"
#include "TF_Wendelhag.h"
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
    // Installed before the first dialog exists, which takes its button texts when it is built,
    // and before the command line is read, whose help it translates too.
    QTranslator qtDeutsch;
    QtDeutschEinsetzen(qtDeutsch);

    QCommandLineParser befehlszeile;
    befehlszeile.setApplicationDescription(
        QStringLiteral("Wendelhag baut zufällige Irrgärten und zeigt, wie zwei Suchen sie "
                       "durchlaufen. Im Fenster öffnet F1 die Hilfe."));
    befehlszeile.addHelpOption();
    befehlszeile.addPositionalArgument(
        QStringLiteral("DATEI"),
        QStringLiteral("Ein Wendelhag (.wendelhag), der gleich geöffnet wird."),
        QStringLiteral("[DATEI]"));
    const QCommandLineOption zoom = Zoomoption();
    befehlszeile.addOption(zoom);
    const QCommandLineOption farben = Farboption();
    befehlszeile.addOption(farben);
    const QCommandLineOption zuruecksetzen(
        QStringLiteral("zuruecksetzen"),
        QStringLiteral("Vergisst die gespeicherten Einstellungen (Zoom, Tempo, Ordner, „Besuchte "
                       "Zellen“, Größe und Platz des Fensters) und startet wie beim ersten Mal."));
    befehlszeile.addOption(zuruecksetzen);
    befehlszeile.process(app);
    // A zoom that is not one of the steps is a typing error: said, not guessed at.
    const std::optional<int> prozent = ZoomAusText(befehlszeile.value(zoom));
    if (!prozent) {
        std::fprintf(stderr, "%s\n",
                     Zoomfehler(befehlszeile.value(zoom)).toLocal8Bit().constData());
        return 1;
    }
    // Named on the command line, the scheme holds for this start; the one kept stays kept.
    const std::optional<TFarben> schema =
        befehlszeile.isSet(farben) ? FarbenAusWort(befehlszeile.value(farben)) : std::nullopt;
    if (befehlszeile.isSet(farben) && !schema) {
        std::fprintf(stderr, "%s\n",
                     Farbfehler(befehlszeile.value(farben)).toLocal8Bit().constData());
        return 1;
    }

    if (befehlszeile.isSet(zuruecksetzen)) EinstellungenZuruecksetzen();
    TF_Wendelhag fenster;
    // An option given wins over what was kept, for this start.
    TMerker::TVorgaben vorgaben;
    if (befehlszeile.isSet(zoom)) vorgaben.Zoom = *prozent;
    fenster.Merker.Einlesen(vorgaben);
    if (schema) fenster.Farbwahl.Setzen(*schema, false);
    fenster.show();
    // A maze file named on the command line, as a file manager passes it, opens at once.
    DateiBeimStart(fenster, befehlszeile.positionalArguments());
    return app.exec();
}
