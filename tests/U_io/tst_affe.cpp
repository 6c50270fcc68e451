#include "../ausgabe/Bediener.h"
#include "Bilder.h"
#include "Eigene.h"
#include "Globale.h"
#include "Kreistest.h"
#include "Pacing.h"
#include "TF_Wendelhag.h"
#include "Zoom.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <set>

// A monkey on the real window: random buttons by mouse and keyboard, random answers to the
// prompts, the real dialogs some of the time, the paint boxes' menus and the shortcuts that
// copy, save and print (whose dialogs it cancels), maze files good and bad opened and
// dropped, the maze changed with the mouse, changes taken back and done again, the question
// before a changed maze goes answered every way, and the window closed at random moments,
// also in the middle of a search; it looks back through searches, zooms and opens and closes
// the help. After every action the window must still be in one of the states the program
// knows, with every control inside it, and the maze must be the last one generated, opened
// or changed by hand, or what a search makes of it.

namespace {

using TKnoepfe = TFreigabe;

/// Whether the controls are those of a row of the window's state table, and of the row of
/// the state the window says it is in.
bool ImZustand(const TF_Wendelhag& w)
{
    return w.Freigaben() == Freigabe(w.Zustand());
}

bool Spalte(const TF_Wendelhag& w, TSteuer s)
{
    return Freigabe(w.Zustand())[std::size_t(s)];
}

/// Whether the open cells (all but walls) of a maze contain a cycle: more joins between
/// neighbours than a forest of its parts could have.
bool Kreis(const TWendelhag& m)
{
    int offen = 0, kanten = 0, teile = 0;
    std::set<std::pair<int, int>> gesehen;
    for (int x = 1; x <= m.Breite; ++x)
        for (int y = 1; y <= m.Hoehe; ++y) {
            if (m.Feld[x][y] == Wand) continue;
            ++offen;
            kanten += (m.Feld[x + 1][y] != Wand && x < m.Breite) +
                      (m.Feld[x][y + 1] != Wand && y < m.Hoehe);
            if (gesehen.count({x, y})) continue;
            ++teile;
            std::vector<std::pair<int, int>> offenListe{{x, y}};
            gesehen.insert({x, y});
            while (!offenListe.empty()) {
                const auto [a, b] = offenListe.back();
                offenListe.pop_back();
                for (auto [na, nb] : {std::pair{a + 1, b}, {a - 1, b}, {a, b + 1}, {a, b - 1}})
                    if (na >= 1 && nb >= 1 && na <= m.Breite && nb <= m.Hoehe &&
                        m.Feld[na][nb] != Wand && gesehen.insert({na, nb}).second)
                        offenListe.push_back({na, nb});
            }
        }
    return kanten > offen - teile;
}

QString Knopfname(int i)
{
    static const char* namen[] = {"Zufall",        "Kreise",      "Start links", "Start rechts",
                                  "Einzelschritt", "automatisch", "Reset",       "Ende"};
    return namen[i];
}

std::array<QPushButton*, 8> KnoepfeVon(TF_Wendelhag& w)
{
    return {&w.BB_Zufall, &w.BB_Kreise,    &w.BB_start, &w.BB_StartKreise,
            &w.BB_Step,   &w.BB_Dauerlauf, &w.BB_Reset, &w.BB_Ende};
}

/// What a prompt's answer should do, decided without the program's own conversion:
/// blanks and tabs around an optional sign and decimal digits.
std::optional<long long> AlsZahl(const QString& text)
{
    static const QRegularExpression zahl("^[ \\t]*([+-]?)([0-9]+)[ \\t]*$");
    const auto treffer = zahl.match(text);
    if (!treffer.hasMatch()) return std::nullopt;
    QString ziffern = treffer.captured(2);
    while (ziffern.size() > 1 && ziffern.startsWith('0'))
        ziffern.remove(0, 1);
    if (ziffern.size() > 10) return std::nullopt;
    long long wert = ziffern.toLongLong();
    if (treffer.captured(1) == "-") wert = -wert;
    if (wert < INT32_MIN || wert > INT32_MAX) return std::nullopt;
    return wert;
}

/// An answer as the conversion message shows it: whole up to 40 characters, otherwise its
/// first 20 and last 19 around "…" (the monkey's answers hold no surrogate pairs).
QString ImFehlertext(const QString& antwort)
{
    if (antwort.size() <= 40) return antwort;
    return antwort.left(20) + QString::fromUtf8("…") + antwort.right(19);
}

bool Offen(std::uint8_t c)
{
    return c != Wand;
}

class TAffe : public QObject
{
    // Maze files and changes by hand.
    struct TDatei
    {
        QString pfad;
        std::optional<TWendelhag> labyrinth; ///< what a good file holds
        bool imDialog = true;                ///< exists, so the open dialog takes it
    };
    /// What the last action tried that may change the maze.
    struct TVersuch
    {
        bool an = false;          ///< editing was on
        bool ungesichert = false; ///< a changed maze was not saved
        bool oeffnenAn = false;   ///< opening was on
        QString datei;            ///< the file it tried to open
        bool abgelegt = false;    ///< by a drop
        bool weiter = false;      ///< the question let the changed maze go, or it was saved
        bool maus = false, klick = false;
        std::vector<QPoint> zellen; ///< the stroke's cells
        bool rueckgaengig = false, wiederholen = false;
    };
    struct TSpeichern
    {
        QString pfad;
        TWendelhag labyrinth;
        int nr = 0;
        std::size_t stufe = 0;
    };

  public:
    TAffe(std::uint32_t saat, int aktionen) : FZufall(saat), FRest(aktionen)
    {
        FTakt.setInterval(0);
        connect(&FTakt, &QTimer::timeout, this, [this] { Takt(); });
        FTakt.start();
        // Menus and dialogs get a timer of their own: a timer does not fire inside the loops
        // that its own handler opened, and a right click inside a search opens one from Takt.
        FDialogTakt.setInterval(0);
        connect(&FDialogTakt, &QTimer::timeout, this, [this] { Dialoge(); });
        FDialogTakt.start();
        DateienAnlegen();
    }

    QString fehler;       ///< the first broken rule, with the action that broke it
    int fenster = 0;      ///< windows opened
    int suchen = 0;       ///< searches started
    int gebaut = 0;       ///< mazes generated
    int echteDialoge = 0; ///< prompts answered in the real input box
    int menues = 0;       ///< context menus opened
    int ausgaben = 0;     ///< save dialogs and print previews cancelled
    int geschlossenInSuche = 0;
    int zooms = 0;       ///< zoom changes
    int hilfen = 0;      ///< times the help was opened
    int pausen = 0;      ///< automatic runs paused by "Einzelschritt"
    int fortgesetzt = 0; ///< paused runs that went on with "&automatisch"
    int rueckblicke = 0; ///< looks back from the last frame
    int geoeffnet = 0;   ///< maze files opened
    int abgelehnt = 0;   ///< maze files refused
    int bearbeitet = 0;  ///< changes by the mouse
    int zurueck = 0;     ///< changes taken back
    int vor = 0;         ///< changes done again
    int gefragt = 0;     ///< questions before a changed maze went
    int gesichert = 0;   ///< changed mazes saved when asked

    void Laufen()
    {
        while (FRest > 0 && fehler.isEmpty()) {
            if (!FFenster || !FFenster->isVisible()) NeuesFenster();
            --FRest;
            QElapsedTimer uhr;
            uhr.start();
            Aktion(false);
            if (qEnvironmentVariableIsSet("AFFE_ZEIT") && uhr.elapsed() > 300)
                qInfo() << uhr.elapsed() << "ms" << FLetzteAktion << FAntworten;
            Pruefen();
            QCoreApplication::processEvents();
            Pruefen();
        }
        FFenster.reset();
    }

  private:
    // --- random choices ---

    int Wurf(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FZufall); }
    bool Chance(int prozent) { return Wurf(100) < prozent; }

    QString Antwort()
    {
        // Small sizes mostly, so that searches end; every kind of refusal now and then.
        // After a 50 mostly another one: 50 × 50 is built at once, while a long narrow shape
        // costs the whole time bound before it is refused.
        if (!FAntworten.isEmpty() && FAntworten.back() == "50" && Chance(80)) return "50";
        if (!FAntworten.isEmpty() && Chance(80)) {
            const int vorige = FAntworten.back().toInt();
            if (vorige >= 8 && vorige <= 50)
                return QString::number(std::max(4, vorige - 2 + Wurf(5)));
        }
        const int art = Wurf(1000);
        if (art < 3) return "50";
        if (art < 550) return QString::number(4 + Wurf(4));
        if (art < 620) return QString::number(8 + Wurf(8));
        if (art < 990) {
            static const QStringList sonst = {"0",
                                              "3",
                                              "51",
                                              "-5",
                                              "-4",
                                              "2147483647",
                                              "-2147483648",
                                              "2147483648",
                                              " +5 ",
                                              "\t6",
                                              "7\t",
                                              "- 5",
                                              "+-5",
                                              "--5",
                                              "+",
                                              "-",
                                              "abc",
                                              "5x",
                                              "x5",
                                              "5.0",
                                              "0x5",
                                              QString::fromUtf8("五"),
                                              QString::fromUtf8("５"),
                                              QString::fromUtf8("äöü"),
                                              QString::fromUtf8("Ⅻ"),
                                              "",
                                              "   ",
                                              QString(40, '9'),
                                              QString(40, '0') + "5",
                                              "%1",
                                              "'",
                                              "<Cancel>",
                                              "<Cancel>",
                                              "<Cancel>"};
            return sonst[Wurf(int(sonst.size()))];
        }
        QString lang;
        for (int i = 0; i < 300; ++i)
            lang += QChar(u"09az äß#%\t"[Wurf(11)]);
        return lang;
    }

    // --- the window ---

    void NeuesFenster()
    {
        FFenster.reset();
        // In the program a closed window ends the process; a new window here starts where a
        // new process would, with nothing released and no automatic run. The pace a new
        // process starts with is mostly too slow for the monkey's searches to get far.
        Weiter = Dauerlauf = false;
        TempoSetzen(Chance(30) ? StartTempo : Chance(30) ? Sofort : SoSchnellWieMoeglich);
        SpeichernPruefen();
        FFenster = std::make_unique<TF_Wendelhag>();
        ++fenster;
        FStufen = {TWendelhag{}};
        FStufe = 0;
        FGesichert = 0;
        ++FLabyrinthNr;
        FTitel = "Wendelhag";
        FVersuch = {};
        TF_Wendelhag& w = *FFenster;
        const auto knoepfe = KnoepfeVon(w);
        for (int i = 0; i < 8; ++i) {
            // `released` comes right before every `clicked`, from whatever path the click
            // takes, and the window's handlers run at `clicked`, before this monkey's slot:
            // what `released` sees is the state the handler starts from. A disabled button
            // may still signal (a mnemonic's click arrives late); its handler must not act.
            connect(knoepfe[i], &QPushButton::released, this, [this, i, k = knoepfe[i]] {
                FVorKlick[i] = {k->isEnabled(),
                                FFenster->Freigaben(),
                                Weiter,
                                Dauerlauf,
                                FFenster->isVisible(),
                                FFragen,
                                FFenster->SucheLaeuft(),
                                FFenster->LB_Stand.text().endsWith(", angehalten")};
            });
            connect(knoepfe[i], &QPushButton::clicked, this, [this, i] {
                const TVorKlick& v = FVorKlick[i];
                if (!v.frei && (v.knoepfe != FFenster->Freigaben() || v.weiter != Weiter ||
                                v.dauerlauf != Dauerlauf || v.sichtbar != FFenster->isVisible() ||
                                v.fragen != FFragen))
                    Fehler("der Handler von " + Knopfname(i) + " lief, obwohl der Knopf aus war");
                if (i == 5 && v.frei) FAutomatischGedrueckt = true;
                // "Einzelschritt" in automatic run pauses it, and the line says so.
                if (i == 4 && v.frei && v.dauerlauf && v.suche) {
                    ++pausen;
                    // While the class is asked where the search goes, the line is the
                    // question's.
                    if (Dauerlauf || (!FFenster->Vorhersage.FrageOffen() &&
                                      !FFenster->LB_Stand.text().endsWith(", angehalten")))
                        Fehler("Einzelschritt hielt den automatischen Lauf nicht an");
                }
                if (i == 5 && v.frei && v.angehalten) {
                    ++fortgesetzt;
                    if (!Dauerlauf || FFenster->LB_Stand.text().endsWith(", angehalten"))
                        Fehler("automatisch setzte den angehaltenen Lauf nicht fort");
                }
            });
        }
        w.show();
        if (!QTest::qWaitForWindowActive(&w)) Fehler("das Fenster wurde nicht aktiv");
        DialogeWaehlen();
    }

    void DialogeWaehlen()
    {
        // The real dialogs now and then; their nested loops are where Takt answers them.
        FEcht = Chance(15);
        if (FEcht) {
            FFenster->FrageSetzen({});
            FFenster->MeldungSetzen({});
            FFenster->VerwerfenFrageSetzen({});
            FFenster->Ausgabe.OeffnenwahlSetzen({});
            return;
        }
        FFenster->VerwerfenFrageSetzen([this] {
            Verwerfengefragt();
            const int a = Chance(50) ? 0 : Chance(60) ? 1 : 2;
            FVersuch.weiter = a == 1;
            return a == 0   ? TVerwerfen::Speichern
                   : a == 1 ? TVerwerfen::Verwerfen
                            : TVerwerfen::Abbrechen;
        });
        FFenster->Ausgabe.OeffnenwahlSetzen([this](const QString&) {
            ++FOeffnenGefragt;
            if (Chance(10)) return QString();
            const TDatei& d = FDateien[std::size_t(Wurf(int(FDateien.size())))];
            FVersuch.datei = d.pfad;
            return d.pfad;
        });
        FFenster->FrageSetzen(
            [this](const QString&, const QString&, const QString&) -> std::optional<QString> {
                const QString a = Antwort();
                Gefragt();
                FAntworten << a;
                if (a == "<Cancel>") return std::nullopt;
                return a;
            });
        FFenster->MeldungSetzen(
            [this](QMessageBox::Icon, const QString& text) { FMeldungen << text; });
    }

    /// A prompt is up: the first of a command keeps maze and buttons as the command found
    /// them.
    void Gefragt()
    {
        if (FAntworten.isEmpty()) {
            FVorBefehl = Aktuell;
            FKnoepfeVorBefehl = FFenster->Freigaben();
        }
        ++FFragen;
        if (FFenster->SucheLaeuft()) Fehler("eine Frage während einer Suche");
        if (!FAntworten.isEmpty() && FAntworten.back() == "<Cancel>")
            Fehler("nach Abbrechen kam noch eine Frage");
    }

    // --- actions ---

    void Aktion(bool inSuche)
    {
        TF_Wendelhag& w = *FFenster;
        QWindow* fenster = w.windowHandle();
        const auto knoepfe = KnoepfeVon(w);
        FVorigeAktion = std::exchange(FLetzteAktion, {});
        FVersuch = {};
        // "Vergleich …" from the menu opened the comparison: the user looks at it and closes
        // it (Escape stops a computation first, the next one closes the window).
        if (TVergleichsfenster* v = w.Vergleich.Fenster(); v && v->isVisible()) {
            FLetzteAktion = "Esc im Vergleich";
            QTest::keyClick(v, Qt::Key_Escape);
            if (v->isVisible()) QTest::keyClick(v, Qt::Key_Escape);
            if (v->isVisible()) return Fehler("Esc schloss den Vergleich nicht");
            w.activateWindow();
            if (!QTest::qWaitForWindowActive(&w)) Fehler("das Fenster wurde nicht aktiv");
            return;
        }
        FVersuch.an = w.Bearbeitung.An();
        FVersuch.ungesichert = Ungesichert();
        FVersuch.oeffnenAn = Spalte(w, TSteuer::Oeffnen);
        // The own-maze actions come in runs, as a user who edits does several changes.
        FEigenesFolge = Chance(inSuche ? 3 : FEigenesFolge ? 70 : 10);
        if (FEigenesFolge) return Eigenes(w);
        const int art = Wurf(100);
        const bool angehalten = w.LB_Stand.text().endsWith(", angehalten");
        if (inSuche && !Dauerlauf && angehalten && art < 15) {
            FLetzteAktion = "automatisch nach der Pause";
            QTest::mouseClick(fenster, Qt::LeftButton, {}, w.BB_Dauerlauf.geometry().center());
        } else if (inSuche && !Dauerlauf && art < 60) {
            FLetzteAktion = "Einzelschritt mit der Maus";
            QTest::mouseClick(fenster, Qt::LeftButton, {}, w.BB_Step.geometry().center());
        } else if (inSuche && Dauerlauf && art < 15) {
            FLetzteAktion = "Einzelschritt im automatischen Lauf";
            QTest::mouseClick(fenster, Qt::LeftButton, {}, w.BB_Step.geometry().center());
        } else if (art < 60) {
            const int i = Wurf(8);
            FLetzteAktion = "Maus auf " + Knopfname(i);
            // Through the window, as the platform delivers it: a disabled button must let
            // the click go nowhere.
            Fragend(i, [&] {
                QTest::mouseClick(fenster, Qt::LeftButton, {}, knoepfe[i]->geometry().center());
            });
        } else if (art < 70) {
            FLetzteAktion = "Enter";
            QTest::keyClick(fenster, Qt::Key_Return);
        } else if (art < 76) {
            FLetzteAktion = "Leertaste";
            QTest::keyClick(fenster, Qt::Key_Space);
        } else if (art < 79) {
            FLetzteAktion = "Alt+A";
            QTest::keyClick(fenster, Qt::Key_A, Qt::AltModifier);
        } else if (art < 80) {
            // The remote's key for the automatic run, whatever holds the focus.
            const Qt::Key k = Chance(50) ? Qt::Key_B : Qt::Key_Period;
            FLetzteAktion = "Taste " + QKeySequence(k).toString();
            QTest::keyClick(fenster, k);
        } else if (art < 82) {
            // A button's own key; where the button is off, the line says why and nothing else
            // happens. The key clicks a moment after it is pressed.
            static const std::pair<int, Qt::Key> tasten[] = {
                {0, Qt::Key_Z}, {1, Qt::Key_K}, {2, Qt::Key_S}, {3, Qt::Key_W}, {6, Qt::Key_R}};
            const auto [i, k] = tasten[Wurf(5)];
            FLetzteAktion = "Alt+" + QKeySequence(k).toString() + " für " + Knopfname(i);
            // Shortcuts act in the active window only, which a dialog may have left elsewhere.
            if (QApplication::activeWindow() != &w) {
                w.activateWindow();
                QApplication::setActiveWindow(&w);
            }
            Fragend(i, [&] {
                QTest::keyClick(fenster, k, Qt::AltModifier);
                QTest::qWait(150);
            });
        } else if (art < 85) {
            Tempo(w);
        } else if (art < 88) {
            Verlauf(w);
        } else if (art < 90) {
            FLetzteAktion = "Tab";
            QTest::keyClick(fenster, Qt::Key_Tab, Chance(20) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (art < 93) {
            Zoomen(w);
        } else if (art < 95) {
            const int i = Wurf(8);
            FLetzteAktion = "click() auf " + Knopfname(i);
            Fragend(i, [&] { knoepfe[i]->click(); });
        } else if (art < 96) {
            FLetzteAktion = "Fenster schließen";
            if (inSuche) ++geschlossenInSuche;
            Fragend(7, [&] { w.close(); });
        } else if (Chance(40)) {
            // What leaves the window: a box's context menu, or a shortcut on the large box.
            const int i = Wurf(5);
            if (i < 2) {
                FMenueBox = i == 0 ? &w.PB_Wendelhag : &w.PB_Loesung;
                FLetzteAktion = i == 0 ? "Rechtsklick groß" : "Rechtsklick klein";
                ++menues;
                Schnappschuss(w);
                QTest::mouseClick(fenster, Qt::RightButton, {}, FMenueBox->geometry().center());
            } else {
                const Qt::Key taste = std::array{Qt::Key_C, Qt::Key_S, Qt::Key_P}[i - 2];
                FLetzteAktion = "Strg+" + QKeySequence(taste).toString();
                QTest::keyClick(fenster, taste, Qt::ControlModifier);
            }
        } else if (Chance(30)) {
            Hilfe(w);
        } else if (!inSuche && Chance(50)) {
            // A pause lets what the buttons delay by themselves arrive, as it would between
            // a user's presses.
            FLetzteAktion = "Pause";
            QTest::qWait(Wurf(150));
        } else {
            FLetzteAktion = "Dialoge wechseln";
            DialogeWaehlen();
        }
    }

    /// A command that may replace the maze (a generate button, "Ende", closing, by the index
    /// of its button) asks first exactly when a changed maze would go unsaved.
    template <class TTun> void Fragend(int knopf, TTun tun)
    {
        TF_Wendelhag& w = *FFenster;
        const auto knoepfe = KnoepfeVon(w);
        const bool befehl = knopf == 0 || knopf == 1 || knopf == 7;
        const bool soll =
            befehl && knoepfe[std::size_t(knopf)]->isEnabled() && w.isVisible() && Ungesichert();
        const int vorher = gefragt, schliessen = FSchliessen;
        tun();
        // A close from inside one of the command's dialogs asks for itself.
        if (befehl && FSchliessen == schliessen && soll != (gefragt > vorher))
            Fehler(soll ? "ein geänderter Wendelhag ging ohne Frage"
                        : "gefragt, obwohl der Befehl nichts verwerfen konnte");
    }

    /// Maze files and changes by hand: Ctrl+O, a dropped file, Ctrl+E, a click or a drag on
    /// the large box, undo and redo by their keys, or the large box's menu.
    void Eigenes(TF_Wendelhag& w)
    {
        // The offscreen platform leaves the active window where a dialog was; a window
        // manager would have made the window active again, and its shortcuts act only then.
        if (w.isVisible() && QApplication::activeWindow() != &w) {
            w.activateWindow();
            QApplication::setActiveWindow(&w);
        }
        QWindow* fenster = w.windowHandle();
        // Taking changes back makes doing them again likely.
        int art = Wurf(100);
        if (FVorigeAktion == "Strg+Z" && Chance(60)) art = 85;
        if (FVorigeAktion.startsWith("Maus ab") && Chance(25)) art = 70;
        if (art < 12) {
            FLetzteAktion = "Strg+O";
            Schnappschuss(w);
            const int vorher = FOeffnenGefragt;
            QTest::keyClick(fenster, Qt::Key_O, Qt::ControlModifier);
            if (!FEcht && (FOeffnenGefragt > vorher) != FVersuch.oeffnenAn)
                Fehler("Strg+O öffnet, obwohl Öffnen aus ist, oder nicht, obwohl es an ist");
        } else if (art < 22) {
            const TDatei& d = FDateien[std::size_t(Wurf(int(FDateien.size())))];
            FLetzteAktion = "Ablegen " + QFileInfo(d.pfad).fileName();
            Schnappschuss(w);
            FVersuch.datei = d.pfad;
            FVersuch.abgelegt = true;
            const bool soll = FVersuch.oeffnenAn && d.pfad.endsWith(".wendelhag");
            const bool fragen = soll && d.labyrinth && Ungesichert();
            const int vorher = gefragt, schliessen = FSchliessen;
            if (Ablegen(w, d.pfad) != soll)
                return Fehler("das Fenster nahm eine Datei, obwohl Öffnen aus ist, oder "
                              "nicht, obwohl es an ist");
            // A close from inside the refusal's message box asks for itself.
            if (FSchliessen == schliessen && fragen != (gefragt > vorher))
                Fehler(fragen ? "eine abgelegte Datei ersetzte einen geänderten Wendelhag ohne "
                                "Frage"
                              : "gefragt, obwohl nichts Geändertes verloren ginge");
        } else if (art < 32) {
            FLetzteAktion = "Strg+E";
            const bool vorher = w.Bearbeitung.An();
            QTest::keyClick(fenster, Qt::Key_E, Qt::ControlModifier);
            if (w.Bearbeitung.An() != (Spalte(w, TSteuer::Bearbeiten) && !vorher))
                return Fehler("Strg+E schaltete das Bearbeiten nicht um, wo es an ist, oder an, "
                              "wo es aus ist");
            // What is changed is the maze itself, not a search's picture of it.
            if (w.Bearbeitung.An() &&
                (w.Suchlauf.Verlauf().Da() || !::Gleich(Aktuell, w.Vorlage())))
                Fehler("beim Bearbeiten zeigt das Bild nicht den Wendelhag selbst");
        } else if (art < 66) {
            Strich(w);
        } else if (art < 80) {
            FLetzteAktion = "Strg+Z";
            FVersuch.rueckgaengig = true;
            QTest::keyClick(fenster, Qt::Key_Z, Qt::ControlModifier);
        } else if (art < 92) {
            const bool y = Chance(60);
            FLetzteAktion = y ? "Strg+Y" : "Strg+Umschalt+Z";
            FVersuch.wiederholen = true;
            QTest::keyClick(fenster, y ? Qt::Key_Y : Qt::Key_Z,
                            y ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            FMenueBox = &w.PB_Wendelhag;
            FLetzteAktion = "Rechtsklick groß, eigene Einträge";
            ++menues;
            Schnappschuss(w);
            FMenueEigene = true;
            QTest::mouseClick(fenster, Qt::RightButton, {}, FMenueBox->geometry().center());
            FMenueEigene = false;
        }
    }

    /// A click, or a drag from a random cell or from the start or the goal through
    /// neighbouring cells, on the large box.
    void Strich(TF_Wendelhag& w)
    {
        const TWendelhag& m = FStufen[FStufe];
        if (m.Breite == 0) return;
        // Mostly with editing on: a user ends a search with Reset and switches editing on
        // to change the maze.
        if (!Spalte(w, TSteuer::Bearbeiten) && !w.SucheLaeuft() && w.BB_Reset.isEnabled() &&
            Chance(50))
            w.BB_Reset.click();
        if (!w.Bearbeitung.An() && Spalte(w, TSteuer::Bearbeiten) && Chance(70)) {
            QTest::keyClick(w.windowHandle(), Qt::Key_E, Qt::ControlModifier);
            if (!w.Bearbeitung.An()) return Fehler("Strg+E schaltete das Bearbeiten nicht an");
            FVersuch.an = true;
        }
        QPoint zelle(1 + Wurf(m.Breite), 1 + Wurf(m.Hoehe));
        if (Chance(30)) zelle = Chance(50) ? QPoint(m.StartX, m.StartY) : QPoint(m.ZielX, m.ZielY);
        std::vector<QPoint> zellen{zelle};
        const bool klick = Chance(55);
        for (int i = klick ? 0 : 1 + Wurf(6); i > 0; --i) {
            static const QPoint schritte[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            const QPoint n = zellen.back() + schritte[Wurf(4)];
            if (n.x() >= 1 && n.y() >= 1 && n.x() <= m.Breite && n.y() <= m.Hoehe)
                zellen.push_back(n);
        }
        FLetzteAktion = QString("Maus ab %1,%2 über %3 Zellen")
                            .arg(zelle.x())
                            .arg(zelle.y())
                            .arg(zellen.size());
        FVersuch.maus = true;
        FVersuch.klick = zellen.size() == 1;
        FVersuch.zellen = zellen;
        Ziehen(w, zellen);
    }

    /// The question before a changed maze goes: only when one would.
    void Verwerfengefragt()
    {
        ++gefragt;
        if (!Ungesichert()) Fehler("gefragt, obwohl kein geänderter Wendelhag verloren ginge");
    }

    /// Whether the maze as changed differs from the one last saved, or, never saved, from
    /// the one generated or opened, by the monkey's own count of the changes.
    bool Ungesichert() const { return FGesichert != int(FStufe); }

    void Schnappschuss(TF_Wendelhag& w) { FVorOeffnen = Anblick(w); }

    /// A new maze, generated or opened: the changes count from here.
    void NeuesLabyrinth(const TWendelhag& m, const QString& titel)
    {
        FStufen = {m};
        FStufe = 0;
        FGesichert = 0;
        ++FLabyrinthNr;
        FStand = m;
        FTitel = titel;
    }

    /// Maze files in a folder of the monkey's own: good ones with the maze each holds, bad
    /// ones, one missing, a folder, and a picture, which is no maze file.
    void DateienAnlegen()
    {
        auto gut = [this](const QString& name, const QByteArray& text,
                          const std::vector<std::string>& bild) {
            FDateien.push_back({Roh(FOrdner.filePath(name), text), AusBild(bild), true});
        };
        auto ausBild = [](const std::vector<std::string>& bild) {
            QByteArray text = "Wendelhag 1\n";
            for (std::size_t y = 1; y + 1 < bild.size(); ++y)
                text += QByteArray::fromStdString(bild[y].substr(1, bild[y].size() - 2))
                            .replace(' ', '.') +
                        "\n";
            return text;
        };
        gut("baum.wendelhag", ausBild(Baum), Baum);
        gut("ring.wendelhag", ausBild(Ring), Ring);
        gut("abgeschnitten.wendelhag", ausBild(Abgeschnitten), Abgeschnitten);
        // Written by another editor: a byte-order mark, CR LF, spaces for floor, no last line
        // end, start and goal inside.
        gut("klein.wendelhag", "\xEF\xBB\xBFWendelhag 1\r\n; ein Raum\r\n.S.\r\n. .\r\n#Z#",
            {"#####", "# S #", "#   #", "##Z##", "#####"});
        auto schlecht = [this](const QString& name, const QByteArray& text) {
            FDateien.push_back({Roh(FOrdner.filePath(name), text), std::nullopt, true});
        };
        schlecht("zeichen.wendelhag", "Wendelhag 1\nS.x\n..Z\n...\n");
        schlecht("zwei.wendelhag", "Wendelhag 1\nS.S\n..Z\n...\n");
        schlecht("binaer.wendelhag", QByteArray("Wendelhag 1\nS\0Z\n", 16));
        schlecht("bild.png", "\x89PNG\r\n");
        FDateien.push_back({FOrdner.filePath("fehlt.wendelhag"), std::nullopt, false});
        QDir().mkpath(FOrdner.filePath("ordner.wendelhag"));
        FDateien.push_back({FOrdner.filePath("ordner.wendelhag"), std::nullopt, false});
    }

    /// A maze file saved when the question asked for it holds the maze as changed; for the
    /// window, the maze is saved then, and the title names the file.
    void SpeichernPruefen()
    {
        if (!FSpeichern) return;
        const TSpeichern s = *std::exchange(FSpeichern, std::nullopt);
        const TGelesen g = WendelhagLaden(s.pfad);
        if (!g.Labyrinth) return; // the command was cancelled in the dialog after all
        if (!::Gleich(*g.Labyrinth, s.labyrinth))
            return Fehler("die gespeicherte Datei hält einen anderen Wendelhag");
        ++gesichert;
        if (s.nr != FLabyrinthNr) return;
        FGesichert = int(s.stufe);
        FTitel = QFileInfo(s.pfad).fileName() + " – Wendelhag";
    }

    /// The maze the window starts its searches from is the one the monkey expects: the one
    /// generated or opened, changed only by the changes it made and took back.
    void VorlagePruefen()
    {
        TF_Wendelhag& w = *FFenster;
        const TVersuch v = std::exchange(FVersuch, TVersuch{});
        const TWendelhag& jetzt = w.Vorlage();
        const TDatei* datei = nullptr;
        for (const TDatei& d : FDateien)
            if (!v.datei.isEmpty() && d.pfad == v.datei) datei = &d;
        const bool gereicht =
            datei && v.oeffnenAn && (!v.abgelegt || v.datei.endsWith(".wendelhag"));
        if (gereicht && datei->labyrinth && (!v.ungesichert || v.weiter)) {
            // Opened, also when it is the maze shown: its changes count from here.
            if (!::Gleich(jetzt, *datei->labyrinth))
                return Fehler("eine gute Datei wurde nicht geöffnet: " + v.datei);
            NeuesLabyrinth(jetzt, QFileInfo(datei->pfad).fileName() + " – Wendelhag");
            ++geoeffnet;
            if (w.Zustand() != (Kreis(jetzt) ? TZustand::MitKreisen : TZustand::OhneKreise))
                Fehler("nach dem Öffnen nicht der Zustand, den die Kreise verlangen");
            return;
        }
        if (::Gleich(jetzt, FStufen[FStufe])) {
            if (!gereicht || datei->labyrinth) return;
            // Refused: one message that names the file, and nothing else changed.
            const QString anfang = "Der Wendelhag „" + QDir::toNativeSeparators(v.datei) +
                                   "“ ließ sich nicht öffnen. ";
            const qsizetype n = FMeldungen.size();
            if (n == 0 || !FMeldungen.back().startsWith(anfang))
                return Fehler("keine Meldung für die abgelehnte Datei " + v.datei + ": " +
                              FMeldungen.join(" / "));
            FMeldungen.removeLast();
            if (FVorOeffnen) {
                const QStringList u = Unterschiede(*FVorOeffnen, Anblick(w));
                if (!u.isEmpty()) return Fehler("eine abgelehnte Datei änderte " + u.join(", "));
            }
            ++abgelehnt;
            return;
        }
        if (v.rueckgaengig && FStufe > 0 && ::Gleich(jetzt, FStufen[FStufe - 1])) {
            --FStufe;
            ++zurueck;
        } else if (v.wiederholen && FStufe + 1 < FStufen.size() &&
                   ::Gleich(jetzt, FStufen[FStufe + 1])) {
            ++FStufe;
            ++vor;
        } else if (v.maus && v.an) {
            const QString falsch = Geaendert(FStufen[FStufe], jetzt, v);
            if (!falsch.isEmpty())
                return Fehler("die Maus änderte den Wendelhag falsch: " + falsch);
            FStufen.resize(FStufe + 1);
            if (FGesichert > int(FStufe)) FGesichert = -1;
            FStufen.push_back(jetzt);
            ++FStufe;
            ++bearbeitet;
        } else {
            return Fehler("der Wendelhag änderte sich ohne Grund");
        }
        FStand = jetzt;
        // After a change the window is as after a new maze, in the row its loops call for.
        if (w.Zustand() != (Kreis(jetzt) ? TZustand::MitKreisen : TZustand::OhneKreise) ||
            w.Suchlauf.Verlauf().Da())
            Fehler("nach einer Änderung nicht der Zustand eines neuen Wendelhags");
    }

    /// What is wrong with the change a stroke made from `vorher` to `jetzt`: the size, the
    /// frame and the codes as they were, one start and one goal where the record says, only
    /// cells of the stroke changed (and where start or goal left), a click turns one cell.
    static QString Geaendert(const TWendelhag& vorher, const TWendelhag& jetzt, const TVersuch& v)
    {
        if (jetzt.Breite != vorher.Breite || jetzt.Hoehe != vorher.Hoehe) return "Größe";
        std::set<std::pair<int, int>> strich;
        for (const QPoint& p : v.zellen)
            strich.insert({p.x(), p.y()});
        strich.insert({vorher.StartX, vorher.StartY});
        strich.insert({vorher.ZielX, vorher.ZielY});
        int starts = 0, ziele = 0, anders = 0;
        for (int x = 0; x <= jetzt.Breite + 1; ++x)
            for (int y = 0; y <= jetzt.Hoehe + 1; ++y) {
                const auto c = jetzt.Feld[x][y];
                if (c == Weg || c > Ziel) return "Zellcode";
                starts += c == Start;
                ziele += c == Ziel;
                if (c == vorher.Feld[x][y]) continue;
                ++anders;
                if (x == 0 || y == 0 || x > jetzt.Breite || y > jetzt.Hoehe) return "Rahmen";
                if (!strich.count({x, y})) return QString("Zelle %1,%2 abseits").arg(x).arg(y);
            }
        if (starts != 1 || ziele != 1) return "nicht genau ein Start und ein Ziel";
        if (jetzt.Feld[jetzt.StartX][jetzt.StartY] != Start ||
            jetzt.Feld[jetzt.ZielX][jetzt.ZielY] != Ziel)
            return "Start oder Ziel nicht, wo gemeldet";
        if (v.klick) {
            const QPoint p = v.zellen.front();
            const auto a = vorher.Feld[p.x()][p.y()];
            if (anders != 1 || jetzt.Feld[p.x()][p.y()] != (a == Wand ? Frei : Wand))
                return "ein Klick drehte nicht genau seine Zelle um";
        }
        return {};
    }

    /// Moves through the history: the window's keys (Backspace, a presentation remote's
    /// Page Up/Down and arrows, with Shift to a better way), the slider's keys after Alt+V,
    /// or a click on the slider.
    void Verlauf(TF_Wendelhag& w)
    {
        QWindow* fenster = w.windowHandle();
        const int art = Wurf(10);
        const bool vorher = w.Suchlauf.ImRueckblick();
        if (art < 4) {
            static const Qt::Key tasten[] = {Qt::Key_Backspace, Qt::Key_PageUp, Qt::Key_PageDown,
                                             Qt::Key_Left, Qt::Key_Right};
            const Qt::Key k = tasten[Wurf(5)];
            // With Shift, Page Down and Up go to the next and the previous better way.
            const bool umschalt = k != Qt::Key_Backspace && Chance(20);
            FLetzteAktion = QString(umschalt ? "Umschalt+" : "") + "Verlaufstaste " +
                            QKeySequence(k).toString();
            QTest::keyClick(fenster, k, umschalt ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (art < 7) {
            static const Qt::Key tasten[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,
                                             Qt::Key_PageDown, Qt::Key_Left};
            const Qt::Key k = tasten[Wurf(5)];
            FLetzteAktion = "Alt+V, Taste " + QKeySequence(k).toString();
            QTest::keyClick(fenster, Qt::Key_V, Qt::AltModifier);
            QTest::keyClick(fenster, k);
        } else {
            const QRect s = QRect(w.PN_Verlauf.TB_Verlauf.mapTo(&w, QPoint(0, 0)),
                                  w.PN_Verlauf.TB_Verlauf.size());
            const QPoint wo(s.left() + Wurf(s.width()), s.center().y());
            FLetzteAktion = "Klick auf den Verlauf bei " + QString::number(wo.x());
            QTest::mouseClick(fenster, Qt::LeftButton, {}, wo);
        }
        if (!vorher && w.Suchlauf.ImRueckblick()) ++rueckblicke;
    }

    /// Zooms by key or by Ctrl with the wheel over any control.
    void Zoomen(TF_Wendelhag& w)
    {
        const int vorher = w.Zoom.Prozent();
        if (Chance(60)) {
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {
                {Qt::Key_Plus, Qt::ControlModifier},
                {Qt::Key_Plus, Qt::ControlModifier},
                {Qt::Key_Equal, Qt::ControlModifier},
                {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
                {Qt::Key_Minus, Qt::ControlModifier},
                {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier},
                {Qt::Key_0, Qt::ControlModifier}};
            const auto [taste, mit] = tasten[Wurf(7)];
            FLetzteAktion = "Zoomtaste " + QKeySequence(taste | mit).toString();
            QTest::keyClick(w.windowHandle(), taste, mit);
        } else {
            const auto steuer = w.findChildren<QWidget*>();
            QWidget* ziel = steuer[Wurf(int(steuer.size()))];
            const int delta = (Wurf(2) ? 1 : -1) * (Chance(70) ? 120 : 60);
            FLetzteAktion = "Strg+Rad " + QString::number(delta);
            const QPoint mitte = ziel->rect().center();
            QWheelEvent e(mitte, ziel->mapToGlobal(mitte), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(ziel, &e);
        }
        if (w.Zoom.Prozent() != vorher) ++zooms;
    }

    /// Opens the help with F1, or closes it with Esc, or leaves it by clicking into the main
    /// window again.
    void Hilfe(TF_Wendelhag& w)
    {
        THilfefenster* h = w.Hilfe.Fenster();
        if (h && h->isVisible() && Chance(60)) {
            FLetzteAktion = "Esc in der Hilfe";
            QTest::keyClick(h, Qt::Key_Escape);
            if (h->isVisible()) Fehler("Esc schloss die Hilfe nicht");
            return;
        }
        FLetzteAktion = "F1";
        // Keys go to the active window: a user who pressed F1 before looks at the help now.
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) return Fehler("das Fenster wurde nicht aktiv");
        QTest::keyClick(w.windowHandle(), Qt::Key_F1);
        if (!w.Hilfe.Fenster() || !w.Hilfe.Fenster()->isVisible())
            return Fehler("F1 öffnete die Hilfe nicht");
        ++hilfen;
        if (Chance(50)) w.activateWindow();
    }

    /// Moves the pace's slider by keyboard, wheel or directly; mostly towards the fast end,
    /// so that automatic runs still get far.
    void Tempo(TF_Wendelhag& w)
    {
        QSlider& s = w.PN_Tempo.TB_Tempo;
        const int art = Wurf(10);
        if (art < 6) {
            static const Qt::Key tasten[] = {Qt::Key_End,  Qt::Key_End,      Qt::Key_End,
                                             Qt::Key_Left, Qt::Key_Right,    Qt::Key_PageUp,
                                             Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home};
            const Qt::Key k = tasten[Wurf(9)];
            FLetzteAktion = "Alt+T, Taste " + QString::number(k, 16);
            QTest::keyClick(w.windowHandle(), Qt::Key_T, Qt::AltModifier);
            QTest::keyClick(w.windowHandle(), k);
        } else if (art < 8) {
            const int delta = (Wurf(2) ? 1 : -1) * (Chance(70) ? 120 : 40);
            FLetzteAktion = "Rad " + QString::number(delta);
            const QPoint mitte = s.rect().center();
            QWheelEvent e(mitte, s.mapToGlobal(mitte), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&s, &e);
        } else {
            const int stelle = Chance(70) ? 7 + Wurf(5) : Wurf(int(Tempi.size()));
            FLetzteAktion = "Tempo-Stelle " + QString::number(stelle);
            s.setValue(stelle);
        }
    }

    /// Runs at every pass of the message pump: inside a search's waits and inside the real
    /// dialogs' loops.
    void Takt()
    {
        if (!FFenster || !fehler.isEmpty()) return;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
        TF_Wendelhag& w = *FFenster;
        if (!w.SucheLaeuft() || Abbruch) {
            FSuchePaesse = 0;
            return;
        }
        if (FSuchePaesse++ == 0) {
            ++suchen;
            FAutomatischGedrueckt = false;
        }
        Pruefen();
        if (Dauerlauf && !FAutomatischGedrueckt)
            Fehler("die Suche läuft von selbst, ohne dass automatisch gedrückt wurde");
        // A search that will not end soon, or actions used up: the window goes, as it may.
        if (FRest <= 0 || FSuchePaesse > 3000) {
            w.close();
            return;
        }
        // In automatic run every step is a pass; acting on only some keeps the budget for
        // the rest of the run.
        // At "sofort" a pass comes only once a frame: each of them counts.
        if (Dauerlauf && ::Tempo() != Sofort && !Chance(3)) return;
        --FRest;
        Aktion(true);
        Pruefen();
    }

    /// Runs at every pass of the message pump too: works the menu or dialog on top.
    void Dialoge()
    {
        if (!FFenster) return;
        if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (!fehler.isEmpty()) {
                menue->close();
                return;
            }
            return Menue(menue);
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // After a broken rule everything goes, so that the run can end.
        if (!fehler.isEmpty()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        Dialog(modal);
    }

    /// A paint box's context menu: the picture's entries (and the worksheets' in the large
    /// box's), enabled exactly while the box shows a maze; opening where its column is on;
    /// in the large box's, "Bearbeiten" where its column is, and undo and redo where there
    /// is a change to take back or do again. Mostly left with Escape, sometimes an entry is
    /// chosen; after an own-maze action mostly one of the window's own.
    void Menue(QMenu* menue)
    {
        const TF_Wendelhag& w = *FFenster;
        const bool gross = FMenueBox == &w.PB_Wendelhag;
        const bool zeigt = FMenueBox && FMenueBox->Labyrinth().has_value();
        const TZustand z = w.Zustand();
        QStringList soll{"Bild kopieren|" + An(zeigt), "Bild speichern …|" + An(zeigt),
                         "Drucken …|" + An(zeigt)};
        if (gross)
            soll << "Arbeitsblatt speichern …|" + An(zeigt)
                 << "Arbeitsblatt drucken …|" + An(zeigt);
        soll << "Wendelhag öffnen …|" + An(Spalte(w, TSteuer::Oeffnen));
        if (gross)
            soll << "Bearbeiten|" + An(Spalte(w, TSteuer::Bearbeiten))
                 << "Rückgängig|" + An(Umkehrbar(z, FStufe > 0))
                 << "Wiederholen|" + An(Umkehrbar(z, FStufe + 1 < FStufen.size()))
                 // Predicting is a mode of its own, on at any time.
                 << "Vorhersage|an"
                 << "Besuchte Zellen|an"
                 // The panel beside the maze shows and hides at any time.
                 << "Ablauf|an"
                 << "Vergleich …|" + An(w.Vorlage().Breite > 0)
                 // The runs of this maze to look back through: none while a search runs.
                 << (w.SucheLaeuft() ? "Verlauf von|aus" : "Verlauf von|?")
                 // The colours can be changed at any time, during a search too.
                 << (w.SucheLaeuft() ? "Farben|an" : "Farben|?")
                 // The language changes at any time, also during a search.
                 << (w.SucheLaeuft() ? "Sprache|an" : "Sprache|?")
                 // The defaults come back at any time.
                 << "Einstellungen zurücksetzen|an";
        QStringList ist;
        QList<QAction*> frei, eigene;
        for (QAction* a : menue->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                ist << a->text() + "|" + (w.SucheLaeuft() ? An(a->isEnabled()) : "?");
                continue;
            }
            ist << a->text() + "|" + An(a->isEnabled());
            if (!a->isEnabled()) continue;
            frei << a;
            if (ist.size() > 5) eigene << a;
        }
        if (ist != soll)
            return Fehler("das Kontextmenü zeigt " + ist.join(", ") + " statt " + soll.join(", "));
        const QList<QAction*>& wahl = FMenueEigene && !eigene.isEmpty() ? eigene : frei;
        if (wahl.isEmpty() || Chance(FMenueEigene ? 15 : 40)) {
            QTest::keyClick(menue, Qt::Key_Escape);
            return;
        }
        QAction* a = wahl[Wurf(int(wahl.size()))];
        FVersuch.rueckgaengig = a->text() == "Rückgängig";
        FVersuch.wiederholen = a->text() == "Wiederholen";
        menue->setActiveAction(a);
        QTest::keyClick(menue, Qt::Key_Return);
    }

    static QString An(bool an) { return an ? "an" : "aus"; }

    /// Closes the window from a handler of the dialog timer. Closing may ask first, and
    /// the question may open the save dialog: a timer of its own works them, as the dialog
    /// timer does not fire in the loops its own handler opens.
    void Schliessen()
    {
        QTimer innen;
        innen.setInterval(0);
        connect(&innen, &QTimer::timeout, this, [this] { Dialoge(); });
        innen.start();
        ++FSchliessen;
        FFenster->close();
    }

    void Dialog(QWidget* modal)
    {
        if (auto* box = qobject_cast<QInputDialog*>(modal)) {
            auto* feld = box->findChild<QLineEdit*>();
            if (!feld) return Fehler("die Eingabebox hat kein Feld");
            if (box->textValue() != "5" || feld->selectedText() != "5")
                return Fehler("die Eingabebox zeigt nicht die ausgewählte Vorgabe 5");
            ++echteDialoge;
            Gefragt();
            // A click on the blocked main window must go nowhere.
            if (Chance(20)) {
                const auto knoepfe = KnoepfeVon(*FFenster);
                QTest::mouseClick(FFenster->windowHandle(), Qt::LeftButton, {},
                                  knoepfe[Wurf(8)]->geometry().center());
            }
            if (Chance(5)) Schliessen();
            const QString a = Antwort();
            if (a == "<Cancel>") {
                FAntworten << a;
                const int wie = Wurf(3);
                if (wie == 0) {
                    QTest::keyClick(feld, Qt::Key_Escape);
                } else if (wie == 1) {
                    auto* knoepfe = box->findChild<QDialogButtonBox*>();
                    if (!knoepfe) return Fehler("die Eingabebox hat keine Knöpfe");
                    QTest::mouseClick(knoepfe->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                } else {
                    box->close(); // as the close box does
                }
                return;
            }
            // Plain ASCII is typed over the selection; anything else is pasted.
            bool ascii = std::all_of(a.begin(), a.end(), [](QChar c) { return c.unicode() < 128; });
            if (ascii && a.size() < 60) {
                if (a.isEmpty()) QTest::keyClick(feld, Qt::Key_Delete);
                QTest::keyClicks(feld, a);
            } else {
                feld->insert(a);
            }
            FAntworten << box->textValue();
            QTest::keyClick(feld, Qt::Key_Return);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->text() == VerwerfenFrage()) {
            // The real question: each of its three buttons, or Escape.
            Verwerfengefragt();
            const int a = Wurf(4);
            if (a == 3) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            const QString knopf = QStringList{"Speichern", "Verwerfen", "Abbrechen"}[a];
            FVersuch.weiter = a == 1;
            for (QAbstractButton* k : box->buttons())
                if (k->text() == knopf) return QTest::mouseClick(k, Qt::LeftButton);
            return Fehler("die Frage hat keinen Knopf " + knopf);
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            FMeldungen << box->text();
            if (Chance(5)) Schliessen();
            if (Chance(50))
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->accept();
            return;
        }
        if (modal->objectName() == "Arbeitsblattfrage") {
            // The worksheet's title and task: taken as proposed, or cancelled.
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (!dialog) return Fehler("die Frage des Arbeitsblatts ist kein Dialog");
            ++ausgaben;
            if (Chance(5)) Schliessen();
            if (Chance(50))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->accept();
            return;
        }
        if (auto* datei = qobject_cast<QFileDialog*>(modal)) {
            const QString titel = datei->windowTitle();
            if (titel == "Wendelhag öffnen" && Chance(70)) {
                // Only files that exist: the dialog itself refuses others.
                std::vector<const TDatei*> da;
                for (const TDatei& d : FDateien)
                    if (d.imDialog) da.push_back(&d);
                FVersuch.datei = da[std::size_t(Wurf(int(da.size())))]->pfad;
                if (!Eintippen(datei, FVersuch.datei))
                    Fehler("der Dateidialog hat kein Namensfeld");
                return;
            }
            if (titel == "Wendelhag speichern" && Chance(85)) {
                // A name of its own each time, so that no file is replaced.
                const QString pfad =
                    FOrdner.filePath(QString("affe-%1.wendelhag").arg(++FSpeicherNr));
                FSpeichern = TSpeichern{pfad, FStufen[FStufe], FLabyrinthNr, FStufe};
                FVersuch.weiter = true;
                if (!Eintippen(datei, pfad)) Fehler("der Dateidialog hat kein Namensfeld");
                return;
            }
            if (!QStringList{"Bild speichern", "Arbeitsblatt speichern", "Wendelhag öffnen",
                             "Wendelhag speichern"}
                     .contains(titel))
                return Fehler("der Dateidialog heißt " + titel);
            ++ausgaben;
            if (Chance(5)) Schliessen();
            if (Chance(50))
                QTest::keyClick(datei, Qt::Key_Escape);
            else
                datei->reject();
            return;
        }
        if (auto* vorschau = qobject_cast<QPrintPreviewDialog*>(modal)) {
            ++ausgaben;
            if (Chance(5)) Schliessen();
            if (Chance(50))
                QTest::keyClick(vorschau, Qt::Key_Escape);
            else
                vorschau->reject();
            return;
        }
        Fehler("unbekannter modaler Dialog " + QString(modal->metaObject()->className()));
    }

    // --- the rules ---

    void Fehler(const QString& text)
    {
        if (!fehler.isEmpty()) return;
        fehler =
            text + " (nach: " + FLetzteAktion + ", noch " + QString::number(FRest) + " Aktionen)";
        if (FFenster) Schliessen();
    }

    void Pruefen()
    {
        if (!FFenster || !fehler.isEmpty()) return;
        if (!ImZustand(*FFenster)) {
            QString z;
            for (bool b : FFenster->Freigaben())
                z += b ? '1' : '0';
            return Fehler("Knopfzustand " + z + " ist nicht die Zeile \"" +
                          QString::fromUtf8(Zustandsname(FFenster->Zustand()).data(),
                                            qsizetype(Zustandsname(FFenster->Zustand()).size())) +
                          "\" der Tabelle");
        }
        const TTempo& tempo = FFenster->PN_Tempo;
        if (::Tempo() != Tempi[std::size_t(tempo.TB_Tempo.value())] ||
            tempo.LB_Wert.text() != TempoText(::Tempo()))
            return Fehler("der Schieber zeigt ein anderes Tempo, als gilt");
        // Zoomed or not, every control lies inside the window, and the modal dialogs and
        // the help leave the zoom at a step.
        if (std::find(Zoomstufen.begin(), Zoomstufen.end(), FFenster->Zoom.Prozent()) ==
            Zoomstufen.end())
            return Fehler("ein Zoom außerhalb der Stufen");
        for (const QWidget* k : FFenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!k->isWindow() && !FFenster->rect().contains(k->geometry()))
                return Fehler(
                    QString("%1 liegt außerhalb des Fensters").arg(k->metaObject()->className()));
        if (FFenster->isVisible() && FFenster->LB_Stand.text().endsWith(", angehalten") &&
            (!FFenster->SucheLaeuft() || Dauerlauf))
            return Fehler("\"angehalten\", obwohl keine Suche angehalten ist");
        // Looking back shows an earlier frame and says so; the search waits meanwhile.
        const TF_Wendelhag& w = *FFenster;
        if (w.Suchlauf.ImRueckblick() != w.Suchlauf.StandText().endsWith(", Rückblick"))
            return Fehler("die Zeile sagt nicht, ob ein früheres Bild gezeigt wird");
        if (w.Suchlauf.ImRueckblick() && w.SucheLaeuft() && Dauerlauf)
            return Fehler("die Suche läuft, während ein früheres Bild gezeigt wird");
        // (A live search's row follows the screen's pace: it may be a frame behind.)
        if (w.isVisible() && w.Suchlauf.Verlauf().Da() &&
            (w.Suchlauf.ImRueckblick() || !w.SucheLaeuft()) &&
            w.PN_Verlauf.TB_Verlauf.value() !=
                int(w.Suchlauf.GezeigtesBild() - w.Suchlauf.Verlauf().Erstes()))
            return Fehler("der Verlauf zeigt ein anderes Bild, als die Bilder zeigen");
        if (w.Suchlauf.Verlauf().Da() != w.PN_Verlauf.TB_Verlauf.isEnabled() &&
            w.Zustand() != TZustand::Generieren)
            return Fehler(
                "der Verlauf ist an, obwohl es keinen gibt, oder aus, obwohl es einen gibt");
        if (!FAntworten.isEmpty() && !FFenster->SucheLaeuft() && !QApplication::activeModalWidget())
            return Erzeugung();
        if (!FAntworten.isEmpty()) return; // a command still asking
        if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
            SpeichernPruefen();
            VorlagePruefen();
            if (!fehler.isEmpty()) return;
            const TZustand z = w.Zustand();
            if (w.Bearbeitung.AktionRueckgaengig.isEnabled() != Umkehrbar(z, FStufe > 0) ||
                w.Bearbeitung.AktionWiederholen.isEnabled() !=
                    Umkehrbar(z, FStufe + 1 < FStufen.size()))
                return Fehler("Rückgängig oder Wiederholen ist an, wo es nichts zu tun gibt, oder "
                              "aus, wo es etwas gibt");
            // The unsaved mark stands right after the name: "Wendelhag*", "a.wendelhag* – …".
            QString titel = FTitel;
            if (Ungesichert())
                titel.insert(titel.indexOf(" – ") < 0 ? titel.size() : titel.indexOf(" – "), '*');
            if (w.isVisible() && Titelzeile(w) != titel)
                return Fehler("der Titel ist " + Titelzeile(w) + " statt " + titel);
        }
        // Editing only where the table allows it, and the line says how it goes.
        if (w.Bearbeitung.An() &&
            (!Spalte(w, TSteuer::Bearbeiten) ||
             w.LB_Stand.text() !=
                 "Bearbeiten: Klicken ändert eine Zelle, S und Z lassen sich ziehen"))
            return Fehler("Bearbeiten ist an, wo es aus sein sollte, oder die Zeile sagt es nicht");
        if (!NurSuche(FStand, Aktuell))
            return Fehler("das Labyrinth hat sich ohne Erzeugung anders als durch eine Suche "
                          "verändert");
    }

    /// Judges a finished generate command by its answers and messages.
    void Erzeugung()
    {
        const QStringList antworten = std::exchange(FAntworten, {});
        const QStringList meldungen = std::exchange(FMeldungen, {});
        if (antworten.back() == "<Cancel>") {
            // A cancelled prompt ends the command, quietly, with nothing changed.
            if (!meldungen.isEmpty())
                return Fehler("Meldung nach Abbrechen: " + meldungen.join(" / "));
            if (!Gleich(FVorBefehl, Aktuell)) return Fehler("Abbrechen änderte das Labyrinth");
            if (FFenster->Freigaben() != FKnoepfeVorBefehl)
                return Fehler("Abbrechen schaltete die Knöpfe um");
            return;
        }
        QString erwartet;
        std::optional<long long> groesse[2];
        for (int i = 0; i < antworten.size() && erwartet.isEmpty(); ++i) {
            groesse[i] = AlsZahl(antworten[i]);
            if (!groesse[i])
                erwartet = "'" + ImFehlertext(antworten[i]) + "' is not a valid integer value.";
            else if (*groesse[i] < 4 || *groesse[i] > 50)
                erwartet = QString(i == 0 ? "Die Breite" : "Die Höhe") +
                           " muss zwischen 4 und 50 Räumen liegen.";
        }
        if (!erwartet.isEmpty()) {
            if (meldungen != QStringList{erwartet})
                return Fehler("erwartet die Meldung \"" + erwartet +
                              "\", gesehen: " + meldungen.join(" / "));
            if (!Gleich(FVorBefehl, Aktuell))
                return Fehler("eine abgelehnte Eingabe änderte das Labyrinth");
            if (FFenster->Freigaben() != FKnoepfeVorBefehl)
                return Fehler("eine abgelehnte Eingabe schaltete die Knöpfe um");
            return;
        }
        if (antworten.size() != 2) return Fehler("nicht nach Breite und Höhe gefragt");
        const int w = int(*groesse[0]), h = int(*groesse[1]);
        if (Gleich(FVorBefehl, Aktuell)) {
            // Only a shape that cannot be built may leave the maze as it was, and says so.
            if (meldungen.size() != 1 || !meldungen[0].contains("ließ sich nicht bauen"))
                return Fehler(
                    QString("%1 × %2 blieb ohne Labyrinth und ohne Meldung").arg(w).arg(h));
            return;
        }
        if (!meldungen.isEmpty())
            return Fehler("Meldung trotz neuem Labyrinth: " + meldungen.join(" / "));
        const bool kreise = FFenster->Zustand() == TZustand::MitKreisen;
        const QString fehlerText = Gueltig(Aktuell, w, h, kreise);
        if (!fehlerText.isEmpty())
            return Fehler(QString("das neue Labyrinth %1 × %2 ist falsch: ").arg(w).arg(h) +
                          fehlerText);
        NeuesLabyrinth(Aktuell, "Wendelhag");
        ++gebaut;
    }

    static bool Gleich(const TWendelhag& a, const TWendelhag& b)
    {
        return a.Breite == b.Breite && a.Hoehe == b.Hoehe && a.Feld == b.Feld &&
               a.StartX == b.StartX && a.StartY == b.StartY && a.ZielX == b.ZielX &&
               a.ZielY == b.ZielY;
    }

    /// A finished maze of w × h rooms: walls where they belong, one start and one goal on
    /// the border, every open cell reachable, no Weg; without loops a tree.
    static QString Gueltig(const TWendelhag& m, int w, int h, bool kreise)
    {
        if (m.Breite != 2 * w + 1 || m.Hoehe != 2 * h + 1) return "Größe";
        int offen = 0, starts = 0, ziele = 0, kanten = 0;
        for (int x = 0; x <= m.Breite + 1; ++x)
            for (int y = 0; y <= m.Hoehe + 1; ++y) {
                const auto c = m.Feld[x][y];
                if (c > Ziel) return "Zellcode";
                if (c == Weg) return "Weg in einem neuen Labyrinth";
                const bool rand = x <= 1 || y <= 1 || x >= m.Breite || y >= m.Hoehe;
                if ((x == 0 || y == 0 || x > m.Breite || y > m.Hoehe) && c != Wand)
                    return "Rahmen offen";
                if (x % 2 && y % 2 && c != Wand) return "Pfosten offen";
                if (x % 2 == 0 && y % 2 == 0 && rand == false && c == Wand) return "Raum zu";
                if (rand && c != Wand && c != Start && c != Ziel) return "Randlinie offen";
                starts += c == Start;
                ziele += c == Ziel;
                if (!Offen(c)) continue;
                ++offen;
                kanten += Offen(m.Feld[x + 1][y]) + Offen(m.Feld[x][y + 1]);
            }
        if (starts != 1 || ziele != 1) return "nicht genau ein Start und ein Ziel";
        if (m.Feld[m.StartX][m.StartY] != Start || m.Feld[m.ZielX][m.ZielY] != Ziel)
            return "Start oder Ziel nicht, wo gemeldet";
        const int zellen = 2 * w * h + 1 + (kreise ? w : 0);
        if (offen != zellen) return QString("%1 offene Zellen statt %2").arg(offen).arg(zellen);
        if (kanten != offen - 1 + (kreise ? w : 0)) return "Kreise, wo keine sein sollen";
        // Every open cell is reached from the start.
        std::vector<std::pair<int, int>> offenListe{{m.StartX, m.StartY}};
        std::set<std::pair<int, int>> erreicht{{m.StartX, m.StartY}};
        while (!offenListe.empty()) {
            const auto [x, y] = offenListe.back();
            offenListe.pop_back();
            for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
                if (Offen(m.Feld[nx][ny]) && erreicht.insert({nx, ny}).second)
                    offenListe.push_back({nx, ny});
        }
        if (int(erreicht.size()) != offen) return "nicht alles erreichbar";
        return {};
    }

    /// Whether `jetzt` is `vorher` with at most a search's changes: walls, goal and size
    /// as they were, only open cells turned Weg or Frei, or, by the breadth-first search
    /// (Space on its button), Besucht or Rand, and the Weg cells one simple way from the
    /// start.
    static bool NurSuche(const TWendelhag& vorher, const TWendelhag& jetzt)
    {
        if (jetzt.Breite != vorher.Breite || jetzt.Hoehe != vorher.Hoehe ||
            jetzt.StartX != vorher.StartX || jetzt.StartY != vorher.StartY ||
            jetzt.ZielX != vorher.ZielX || jetzt.ZielY != vorher.ZielY)
            return false;
        int wege = 0;
        for (int x = 0; x < 103; ++x)
            for (int y = 0; y < 103; ++y) {
                const auto a = vorher.Feld[x][y], b = jetzt.Feld[x][y];
                const bool innen = x <= vorher.Breite + 1 && y <= vorher.Hoehe + 1;
                if (a == b) {
                    wege += b == Weg && innen;
                    continue;
                }
                const bool welle = b == Besucht || b == Rand;
                if (!innen || (a != Frei && a != Start && a != Weg) ||
                    (b != Frei && b != Weg && !welle))
                    return false;
                wege += b == Weg;
            }
        if (wege == 0) return true;
        // At its end a search shows the start of the way as "S" again.
        TWendelhag weg = jetzt;
        if (weg.Feld[weg.StartX][weg.StartY] == Start) {
            weg.Feld[weg.StartX][weg.StartY] = Weg;
            ++wege;
        }
        return EinfacherWeg(weg, weg.StartX, weg.StartY, wege);
    }

    /// Whether the `wege` Weg cells of m are one simple way starting at (x, y). The way
    /// being tried may touch itself at its tip, so a walk may have to try two branches.
    static bool EinfacherWeg(const TWendelhag& m, int x, int y, int wege)
    {
        if (m.Feld[x][y] != Weg) return false;
        std::set<std::pair<int, int>> besucht;
        std::function<bool(int, int)> weiter = [&](int x, int y) {
            // Walks straight on while there is one way on; branches only where there are two.
            std::vector<std::pair<int, int>> hier;
            for (;;) {
                besucht.insert({x, y});
                hier.push_back({x, y});
                std::vector<std::pair<int, int>> naechste;
                for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
                    if (nx >= 0 && ny >= 0 && nx < 103 && ny < 103 && m.Feld[nx][ny] == Weg &&
                        !besucht.count({nx, ny}))
                        naechste.push_back({nx, ny});
                if (naechste.empty()) {
                    if (int(besucht.size()) == wege) return true;
                    break;
                }
                if (naechste.size() == 1) {
                    std::tie(x, y) = naechste[0];
                    continue;
                }
                for (auto [nx, ny] : naechste)
                    if (weiter(nx, ny)) return true;
                break;
            }
            for (const auto& p : hier)
                besucht.erase(p);
            return false;
        };
        return weiter(x, y);
    }

    std::mt19937 FZufall;
    int FRest;
    std::unique_ptr<TF_Wendelhag> FFenster;
    QTimer FTakt;
    QTimer FDialogTakt;
    TPaintBox* FMenueBox = nullptr; ///< the box whose menu was asked for last
    bool FEcht = false;
    QStringList FAntworten;       ///< answers given to the prompts of the command under way
    QStringList FMeldungen;       ///< messages shown since
    TWendelhag FStand = Aktuell;  ///< the maze as generated, opened or changed last
    TWendelhag FVorBefehl;        ///< the maze as the generate command under way found it
    TKnoepfe FKnoepfeVorBefehl{}; ///< its buttons then
    int FSchliessen = 0;          ///< closes from inside a dialog, which ask for themselves
    struct TVorKlick
    {
        bool frei = true;
        TKnoepfe knoepfe{};
        bool weiter = false, dauerlauf = false, sichtbar = false;
        int fragen = 0;
        bool suche = false, angehalten = false;
    };
    std::array<TVorKlick, 8> FVorKlick{};
    int FFragen = 0; ///< prompts shown so far
    bool FAutomatischGedrueckt = false;
    int FSuchePaesse = 0;
    QString FLetzteAktion;
    QString FVorigeAktion;

    // Maze files and changes by hand.
    QTemporaryDir FOrdner;
    std::vector<TDatei> FDateien;
    /// The maze as generated or opened, then after every change the mouse made; the window's
    /// changes to take back are those before FStufe, to do again those after it.
    std::vector<TWendelhag> FStufen{TWendelhag{}};
    std::size_t FStufe = 0;
    int FGesichert = 0;   ///< FStufe when saved last; -1 when that left the changes
    int FLabyrinthNr = 0; ///< counts the mazes generated and opened
    QString FTitel = "Wendelhag";
    TVersuch FVersuch;
    std::optional<TSpeichern> FSpeichern; ///< the file the question's save dialog was given
    int FSpeicherNr = 0;
    std::optional<TAnblick> FVorOeffnen; ///< the window before an attempt to open a file
    int FOeffnenGefragt = 0;             ///< files asked for by Ctrl+O
    bool FMenueEigene = false;           ///< the menu is opened for the window's own entries
    bool FEigenesFolge = false;          ///< the last action was one with own mazes
};

} // namespace

class TestAffe : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // The offscreen platform says this for every input box; thousands of lines would
        // bury what matters.
        static QtMessageHandler vorher = nullptr;
        vorher =
            qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& k, const QString& s) {
                if (!s.contains("propagateSizeHints")) vorher(t, k, s);
            });
    }

    void affe_data()
    {
        QTest::addColumn<uint>("saat");
        QTest::addColumn<int>("aktionen");
        QTest::newRow("seed 1") << 1u << 4000;
        QTest::newRow("seed 71271") << 71271u << 4000;
        QTest::newRow("seed 3") << 20240611u << 4000;
    }
    void affe()
    {
        // Whatever a user presses, types, opens, drops, changes or closes, in whatever order:
        // the controls are always in a state of the table, undo and redo on exactly where
        // there is a change to take back or do again, no handler runs for a disabled button,
        // a search starts stepping and pauses when stepped in automatic run, the slider names
        // the pace that holds, opening and drops act only where the table allows them, a
        // refused file changes nothing and says why, the title names the file shown, a
        // changed maze goes only after the question, and the maze is the last one generated
        // (a valid one of the size typed), opened or changed by a stroke, or what a search
        // made of it.
        QFETCH(uint, saat);
        QFETCH(int, aktionen);
        const TGlobale globale;
        TAffe affe(saat, aktionen);
        affe.Laufen();
        qInfo("%d Fenster, %d Labyrinthe, %d Suchen (%d in der Suche geschlossen, %d angehalten, "
              "%d fortgesetzt, %d Rückblicke), %d echte Eingaben, %d Kontextmenüs, "
              "%d Ausgabedialoge abgebrochen, %d Zoomwechsel, %d Hilfen",
              affe.fenster, affe.gebaut, affe.suchen, affe.geschlossenInSuche, affe.pausen,
              affe.fortgesetzt, affe.rueckblicke, affe.echteDialoge, affe.menues, affe.ausgaben,
              affe.zooms, affe.hilfen);
        QVERIFY2(affe.fehler.isEmpty(), qPrintable(affe.fehler));
        // A monkey that never got past the prompts would prove little.
        QVERIFY(affe.gebaut > 10);
        QVERIFY(affe.suchen > 5);
        QVERIFY(affe.geschlossenInSuche > 0);
        QVERIFY(affe.pausen > 0);
        QVERIFY(affe.fortgesetzt > 0);
        QVERIFY(affe.rueckblicke > 0);
        QVERIFY(affe.echteDialoge > 0);
        QVERIFY(affe.menues > 0);
        QVERIFY(affe.ausgaben > 0);
        QVERIFY(affe.zooms > 10);
        QVERIFY(affe.hilfen > 0);
        qInfo("%d geöffnet, %d abgelehnt, %d Änderungen, %d zurückgenommen, %d wiederholt, "
              "%d Fragen, %d gespeichert",
              affe.geoeffnet, affe.abgelehnt, affe.bearbeitet, affe.zurueck, affe.vor, affe.gefragt,
              affe.gesichert);
        QVERIFY(affe.geoeffnet > 0);
        QVERIFY(affe.abgelehnt > 0);
        QVERIFY(affe.bearbeitet > 5);
        QVERIFY(affe.zurueck > 0);
        QVERIFY(affe.vor > 0);
        QVERIFY(affe.gefragt > 0);
        QVERIFY(affe.gesichert > 0);
    }
};

QTEST_MAIN(TestAffe)
#include "tst_affe.moc"
