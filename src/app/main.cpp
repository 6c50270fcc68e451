#include "Einstellungen.h"
#include "Farbschema.h"
#include "Programmsymbol.h"
#include "Sprache.h"
#include "TF_Wendelhag.h"
#include "TSprachmenue.h"
#include "TSprachwahl.h"
#include "Zoom.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

/// The language to speak: the command line's, else the one chosen in the window before, else
/// the system's.
TSprache Startsprache(std::optional<TSprache> verlangt)
{
    return verlangt.value_or(GespeicherteSprache().value_or(SpracheDesSystems(QLocale::system())));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Programmicon());
    // Lets Wayland compositors and task bars match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("wendelhag"));

    // The language is known before anything is said; a word that names none is a typing error.
    const std::optional<QString> angabe = Sprachangabe(QApplication::arguments());
    const std::optional<TSprache> verlangt = angabe ? SpracheAusText(*angabe) : std::nullopt;
    if (angabe && !verlangt) {
        std::fprintf(stderr, "%s\n", Sprachfehler(*angabe).toLocal8Bit().constData());
        return 1;
    }

    // The command line's help and refusals speak the language, Qt's own words too; the
    // window takes the language over once it is made.
    std::optional<TSprachwahl> vorab;
    vorab.emplace().Setzen(Startsprache(verlangt));

    QCommandLineParser befehlszeile;
    befehlszeile.setApplicationDescription(QCoreApplication::translate(
        "Befehlszeile", "Wendelhag baut zufällige Irrgärten und zeigt, wie drei Suchen sie "
                        "durchlaufen. Im Fenster öffnet F1 die Hilfe."));
    befehlszeile.addHelpOption();
    befehlszeile.addPositionalArgument(
        QCoreApplication::translate("Befehlszeile", "DATEI"),
        QCoreApplication::translate("Befehlszeile",
                                    "Ein Wendelhag (.wendelhag), der gleich geöffnet wird."),
        QCoreApplication::translate("Befehlszeile", "[DATEI]"));
    const QCommandLineOption zoom = Zoomoption();
    befehlszeile.addOption(zoom);
    const QCommandLineOption farben = Farboption();
    befehlszeile.addOption(farben);
    const QCommandLineOption zuruecksetzen(
        QStringLiteral("zuruecksetzen"),
        QCoreApplication::translate(
            "Befehlszeile",
            "Vergisst die gespeicherten Einstellungen (Zoom, Tempo, Farben, Ordner, "
            "„Besuchte Zellen“, Größe und Platz des Fensters) und startet wie "
            "beim ersten Mal."));
    befehlszeile.addOption(zuruecksetzen);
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
    // Named on the command line, the scheme holds for this start; the one kept stays kept.
    const std::optional<TFarben> schema =
        befehlszeile.isSet(farben) ? FarbenAusWort(befehlszeile.value(farben)) : std::nullopt;
    if (befehlszeile.isSet(farben) && !schema) {
        std::fprintf(stderr, "%s\n",
                     Farbfehler(befehlszeile.value(farben)).toLocal8Bit().constData());
        return 1;
    }
    vorab.reset();

    if (befehlszeile.isSet(zuruecksetzen)) EinstellungenZuruecksetzen();
    TF_Wendelhag fenster;
    fenster.Sprachmenue.Setzen(Startsprache(verlangt));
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
