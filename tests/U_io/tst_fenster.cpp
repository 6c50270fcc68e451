#include "Bilder.h"
#include "Eigene.h"
#include "Globale.h"
#include "Pacing.h"
#include "Treiber.h"
#include "Zufall.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// The rows of the window's state table.
const TFreigabe& NachStart = Freigabe(TZustand::NachStart);
const TFreigabe& OhneKreise = Freigabe(TZustand::OhneKreise);
const TFreigabe& MitKreisen = Freigabe(TZustand::MitKreisen);
const TFreigabe& Suche = Freigabe(TZustand::SucheLaeuft);
const TFreigabe& NachSuche = Freigabe(TZustand::NachSuche);
const TFreigabe& NachReset = Freigabe(TZustand::NachReset);

QRgb Hintergrund(const TF_Wendelhag& w)
{
    return w.palette().color(QPalette::Window).rgb();
}

/// A user at the real dialogs: answers each input box, from inside its own loop, with the
/// next action of a list ("<Esc>", "<Abbrechen>", "<OK>", "<Schließen>" for the close box,
/// or keys typed over the selected preset, then Enter) and confirms each message box with
/// Enter. A box beyond the list is left with Escape. Notes what every box showed.
class TBenutzer : public QObject
{
  public:
    explicit TBenutzer(QStringList aktionen) : FAktionen(std::move(aktionen))
    {
        FTakt.setInterval(0);
        connect(&FTakt, &QTimer::timeout, this, [this] { Takt(); });
        FTakt.start();
    }

    QStringList eingaben;  ///< "caption|prompt|selected text" of every input box
    QStringList meldungen; ///< "caption|text" of every message box
    QList<QMessageBox::Icon> symbole;

  private:
    void Takt()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            meldungen << box->windowTitle() + "|" + box->text();
            symbole << box->icon();
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        auto* box = qobject_cast<QInputDialog*>(modal);
        if (!box) return;
        auto* feld = box->findChild<QLineEdit*>();
        eingaben << box->windowTitle() + "|" + box->labelText() + "|" + feld->selectedText();
        const QString a = FAktionen.isEmpty() ? "<Esc>" : FAktionen.takeFirst();
        auto knopf = [box](QDialogButtonBox::StandardButton k) {
            return box->findChild<QDialogButtonBox*>()->button(k);
        };
        if (a == "<Esc>") {
            QTest::keyClick(feld, Qt::Key_Escape);
        } else if (a == "<Abbrechen>") {
            QTest::mouseClick(knopf(QDialogButtonBox::Cancel), Qt::LeftButton);
        } else if (a == "<OK>") {
            QTest::mouseClick(knopf(QDialogButtonBox::Ok), Qt::LeftButton);
        } else if (a == "<Schließen>") {
            box->close();
        } else {
            QTest::keyClicks(feld, a);
            QTest::keyClick(feld, Qt::Key_Return);
        }
    }

    QStringList FAktionen;
    QTimer FTakt;
};

/// Whether every pixel of a picture has this colour.
bool Einfarbig(const QImage& bild, QColor farbe)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != farbe.rgb()) return false;
    return true;
}

/// A clock for the generation that moves on 5 ms at every reading: a slice of 20 ms is then
/// four batches of attempts, however fast the machine.
std::chrono::steady_clock::time_point Uhrzeit{};
std::chrono::steady_clock::time_point FuenfMsJeBlick()
{
    return Uhrzeit += std::chrono::milliseconds(5);
}

/// What the window looks like at every pass of the messages while a generation runs.
struct TZwischenSlices
{
    std::vector<TFreigabe> knoepfe;
    std::vector<bool> warten; ///< whether the wait cursor shows
};

} // namespace

class TestFenster : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // Automatic runs here go as fast as they can; the pace has tests of its own.
        FGlobale.emplace(SoSchnellWieMoeglich, Aktuell, Kopie);
        UhrStellen(0);
    }
    void cleanup() { FGlobale.reset(); }

    void startZustand()
    {
        // After start-up exactly the generate buttons and "Ende" are enabled, "Ende" holds
        // the focus, and the window is laid out as designed.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.Freigaben(), NachStart);
        QCOMPARE(QApplication::focusWidget(), &w.BB_Ende);
        QCOMPARE(Titelzeile(w), QString("Wendelhag"));
        QCOMPARE(w.PB_Wendelhag.geometry(), QRect(56, 16, 377, 337));
        // The small box gives its top 32 pixels to "&Breitensuche"; its bottom stays.
        QCOMPARE(w.PB_Loesung.geometry(), QRect(480, 240, 241, 217));
        QCOMPARE(w.BB_Dauerlauf.geometry(), QRect(528, 104, 137, 25));
        QCOMPARE(w.BB_Breitensuche.geometry(), QRect(528, 200, 137, 25));
        QCOMPARE(w.BB_Dauerlauf.text(), QString("&automatisch"));
        QVERIFY(w.rect().contains(w.PB_Loesung.geometry()));
        QVERIFY(w.LB_Stand.text().isEmpty());
        // The tab order reads the window as a page: the rows of buttons top to bottom, each
        // left to right, then the sliders of the pace and the history under the maze.
        QWidget* tab[] = {&w.BB_Zufall,
                          &w.BB_Kreise,
                          &w.BB_start,
                          &w.BB_StartKreise,
                          &w.BB_Step,
                          &w.BB_Dauerlauf,
                          &w.BB_Reset,
                          &w.BB_Ende,
                          &w.BB_Breitensuche,
                          &w.PN_Tempo.TB_Tempo,
                          &w.PN_Verlauf.TB_Verlauf};
        auto naechster = [](QWidget* v) {
            do
                v = v->nextInFocusChain();
            while (!(v->focusPolicy() & Qt::TabFocus));
            return v;
        };
        for (int i = 0; i + 1 < 11; ++i)
            QCOMPARE(naechster(tab[i]), tab[i + 1]);
        QCOMPARE(naechster(tab[10]), tab[0]);
    }

    void breitensucheKnopf_data()
    {
        QTest::addColumn<bool>("taste"); // Alt+B, or a click
        QTest::newRow("click") << false;
        QTest::newRow("Alt+B") << true;
    }
    void breitensucheKnopf()
    {
        // "&Breitensuche" is a button like the two Starts: as large, on exactly in the states
        // where they are, started by its click or by Alt+B. Run to its end it names the
        // shortest way's length, and the small box shows that way as it shows a best way.
        QFETCH(bool, taste);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.BB_Breitensuche.text(), QString("&Breitensuche"));
        QCOMPARE(w.BB_Breitensuche.size(), w.BB_start.size());
        QVERIFY(!w.BB_Breitensuche.isEnabled());
        const TWendelhag m = Gebaut(6, 5, true, 9);
        Vorlegen(w, m, true);
        QVERIFY(w.BB_Breitensuche.isEnabled());
        const TFreigabe suche = Freigabe(TZustand::SucheLaeuft);
        bool imLauf = false;
        TTreiber t(w, [&](TTreiber& t) {
            if (!imLauf)
                imLauf = t.fenster.Freigaben() == suche && !t.fenster.BB_Breitensuche.isEnabled();
            if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
        });
        if (taste)
            QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
        else
            w.BB_Breitensuche.click();
        QTRY_COMPARE(w.Zustand(), TZustand::NachSuche);
        QVERIFY(imLauf);
        QCOMPARE(w.Suchlauf.Art(), &Breitensuche);
        QVERIFY(!w.BB_Breitensuche.isEnabled());
        const int laenge = KuerzesteLaenge(m);
        QVERIFY(laenge > 2);
        QVERIFY2(
            w.LB_Stand.text().startsWith(QString("Fertig: kürzester Weg %1 Zellen, ").arg(laenge)),
            qPrintable(w.LB_Stand.text()));
        // The small box: the maze with the way alone, the start on it, as the shortest-path
        // search shows its best way there.
        const auto klein = w.PB_Loesung.Labyrinth();
        QVERIFY(klein);
        QCOMPARE(Anzahl(*klein, Weg) + 1, laenge);
        QCOMPARE(Anzahl(*klein, Besucht) + Anzahl(*klein, Rand), 0);
        QCOMPARE(int(klein->Feld[m.StartX][m.StartY]), int(Weg));
        // The large box keeps the wave beside the way.
        const auto gross = w.PB_Wendelhag.Labyrinth();
        QCOMPARE(Anzahl(*gross, Weg) + 2, laenge);
        QVERIFY(Anzahl(*gross, Besucht) > 0);
        // After Reset it is on again, as both Starts are.
        w.BB_Reset.click();
        QCOMPARE(w.Zustand(), TZustand::NachReset);
        QVERIFY(w.BB_Breitensuche.isEnabled());
        QVERIFY(w.BB_start.isEnabled() && w.BB_StartKreise.isEnabled());
    }

    void tempoZeile()
    {
        // Under the status line: the label "&Tempo:", the slider and the text, where the
        // window's layout puts them, in the window's font and text colour; a window made
        // with the program's start-up pace shows 50 steps a second.
        TempoSetzen(StartTempo);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const TTempo& t = w.PN_Tempo;
        auto lage = [&](const QWidget& k) { return QRect(k.mapTo(&w, QPoint(0, 0)), k.size()); };
        QCOMPARE(lage(t.LB_Tempo), QRect(56, 420, 52, 25));
        QCOMPARE(lage(t.TB_Tempo), QRect(112, 420, 200, 25));
        QCOMPARE(lage(t.LB_Wert).topLeft(), QPoint(320, 420));
        QCOMPARE(lage(t.LB_Wert).height(), 25);
        QVERIFY(lage(t.LB_Wert).right() < w.PB_Loesung.geometry().left());
        QVERIFY(w.rect().contains(lage(t.LB_Wert)));
        QCOMPARE(t.LB_Tempo.text(), QString("&Tempo:"));
        QCOMPARE(t.LB_Tempo.buddy(), &t.TB_Tempo);
        QCOMPARE(t.TB_Tempo.orientation(), Qt::Horizontal);
        QCOMPARE(t.TB_Tempo.minimum(), 0);
        QCOMPARE(t.TB_Tempo.maximum(), 11);
        QCOMPARE(t.TB_Tempo.value(), 5);
        QCOMPARE(t.LB_Wert.text(), QString("50 Schritte/s"));
        for (const QLabel* l : {&t.LB_Tempo, &t.LB_Wert}) {
            QCOMPARE(l->font(), Fensterschrift());
            QCOMPARE(l->palette().color(l->foregroundRole()),
                     w.palette().color(QPalette::WindowText));
        }
    }

    void tempoStellen_data()
    {
        QTest::addColumn<int>("stelle");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QString>("text");
        const int tempi[] = {1,     2, 5, 10, 20, 50, 100, 200, 500, 1000, SoSchnellWieMoeglich,
                             Sofort};
        const char* texte[] = {"1 Schritt/s",      "2 Schritte/s",           "5 Schritte/s",
                               "10 Schritte/s",    "20 Schritte/s",          "50 Schritte/s",
                               "100 Schritte/s",   "200 Schritte/s",         "500 Schritte/s",
                               "1.000 Schritte/s", "so schnell wie möglich", "sofort"};
        for (int i = 0; i < 12; ++i)
            QTest::newRow(texte[i]) << i << tempi[i] << QString::fromUtf8(texte[i]);
    }
    void tempoStellen()
    {
        // Each of the twelve positions sets its pace and names it, digits grouped the German
        // way, in full within the text's width; a window made later shows the pace set.
        QFETCH(int, stelle);
        QFETCH(int, tempo);
        QFETCH(QString, text);
        TF_Wendelhag w;
        w.PN_Tempo.TB_Tempo.setValue(stelle == 0 ? 1 : 0);
        w.PN_Tempo.TB_Tempo.setValue(stelle);
        QCOMPARE(Tempo(), tempo);
        QCOMPARE(w.PN_Tempo.LB_Wert.text(), text);
        QVERIFY(QFontMetrics(Fensterschrift()).horizontalAdvance(text) <=
                w.PN_Tempo.LB_Wert.width());
        TF_Wendelhag spaeter;
        QCOMPARE(spaeter.PN_Tempo.TB_Tempo.value(), stelle);
        QCOMPARE(spaeter.PN_Tempo.LB_Wert.text(), text);
    }

    void tempoTasten()
    {
        // Alt+T gives the slider the focus; it takes the arrow keys, Page Up and Down (a
        // decade), Home and End, and the wheel one position a notch.
        TempoSetzen(StartTempo);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSlider& s = w.PN_Tempo.TB_Tempo;
        QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), &s);
        auto taste = [&](Qt::Key k) {
            QTest::keyClick(QApplication::focusWidget(), k);
            return s.value();
        };
        QCOMPARE(taste(Qt::Key_Right), 6);
        QCOMPARE(taste(Qt::Key_Left), 5);
        QCOMPARE(taste(Qt::Key_Up), 6);
        QCOMPARE(taste(Qt::Key_Down), 5);
        QCOMPARE(taste(Qt::Key_PageUp), 8);
        QCOMPARE(Tempo(), 500);
        QCOMPARE(taste(Qt::Key_PageDown), 5);
        QCOMPARE(taste(Qt::Key_End), 11);
        QCOMPARE(Tempo(), Sofort);
        QCOMPARE(taste(Qt::Key_Left), 10);
        QCOMPARE(Tempo(), SoSchnellWieMoeglich);
        QCOMPARE(taste(Qt::Key_Home), 0);
        QCOMPARE(Tempo(), 1);
        auto rad = [&](int delta) {
            const QPoint mitte = s.rect().center();
            QWheelEvent e(mitte, s.mapToGlobal(mitte), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&s, &e);
            return s.value();
        };
        QCOMPARE(rad(120), 1);
        QCOMPARE(rad(120), 2);
        QCOMPARE(rad(60), 2); // half a notch, as a fine wheel sends it
        QCOMPARE(rad(60), 3);
        QCOMPARE(rad(-120), 2);
        QCOMPARE(w.PN_Tempo.LB_Wert.text(), QString("5 Schritte/s"));
        // Enter on the slider with no search to step does nothing.
        QTest::keyClick(&s, Qt::Key_Return);
        QCOMPARE(s.value(), 2);
        QCOMPARE(w.Freigaben(), NachStart);
    }

    void pause_data()
    {
        QTest::addColumn<int>("wie");
        QTest::newRow("Einzelschritt") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Enter on the slider") << 2;
    }
    void pause()
    {
        // "Einzelschritt" or Enter, also with the focus on the slider, during automatic run
        // halts the search at its wait and the line says "angehalten"; from then on each
        // press releases one step; "&automatisch" goes on and the line drops the word. The
        // buttons stay those of a running search.
        QFETCH(int, wie);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        d.antworten = {"10", "10"};
        w.BB_Zufall.click();
        // A user who means the window as a whole, not one of its buttons, or the slider.
        if (wie == 1) w.setFocus();
        if (wie == 2) w.PN_Tempo.TB_Tempo.setFocus();
        auto druecken = [&] {
            if (wie == 0)
                w.BB_Step.click();
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        QStringList zeilen;     // the line after each pass from the pause on
        std::vector<bool> lauf; // automatic run after each pass
        TTreiber t(w, [&](TTreiber& t) {
            const std::size_t n = t.bilder.size();
            if (n == 2) t.fenster.BB_Dauerlauf.click();
            if (n == 12 || n == 16) druecken();
            if (n == 19) t.fenster.BB_Dauerlauf.click();
            if (n >= 12 && n <= 19) zeilen << t.fenster.LB_Stand.text();
            lauf.push_back(Dauerlauf);
        });
        w.BB_start.click();
        QVERIFY(t.bilder.size() > 40);
        auto gleich = [&](std::size_t a, std::size_t b) {
            return t.bilder[a - 1].Feld == t.bilder[b - 1].Feld;
        };
        // Automatic run: every pass a step.
        for (std::size_t n = 3; n < 12; ++n)
            QVERIFY(!gleich(n, n + 1));
        // Paused at pass 12: the same wait goes on until the press at pass 16 releases one
        // step; the next wait holds again.
        QVERIFY(!lauf[11]);
        for (std::size_t n = 12; n < 16; ++n)
            QVERIFY(gleich(n, n + 1));
        QVERIFY(!gleich(16, 17));
        QVERIFY(gleich(17, 18) && gleich(18, 19));
        for (int i = 0; i < 7; ++i)
            QVERIFY2(zeilen[i].endsWith(", angehalten"), qPrintable(zeilen[i]));
        QVERIFY(!zeilen[7].contains("angehalten"));
        // Going on, the search runs to its end without another press.
        for (std::size_t n = 19; n <= lauf.size(); ++n)
            QVERIFY(lauf[n - 1]);
        for (const auto& k : t.knoepfe)
            QCOMPARE(k, Suche);
        QCOMPARE(w.Freigaben(), NachSuche);
        QVERIFY(!w.LB_Stand.text().contains("angehalten"));
    }

    void groesseneingabe_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        const QString weit = "Die Breite muss zwischen 4 und 50 Räumen liegen.";
        const QString hoch = "Die Höhe muss zwischen 4 und 50 Räumen liegen.";
        QTest::newRow("accepted") << QStringList{"5", "5"} << 2 << "" << 11 << 11;
        QTest::newRow("width cancelled") << QStringList{"<Cancel>"} << 1 << "" << 0 << 0;
        QTest::newRow("height cancelled") << QStringList{"6", "<Cancel>"} << 2 << "" << 0 << 0;
        QTest::newRow("7 and 4") << QStringList{"7", "4"} << 2 << "" << 15 << 9;
        QTest::newRow("signs and blanks") << QStringList{" +6 ", "\t7"} << 2 << "" << 13 << 15;
        QTest::newRow("bad width")
            << QStringList{"abc"} << 1 << "'abc' is not a valid integer value." << 0 << 0;
        QTest::newRow("empty width")
            << QStringList{""} << 1 << "'' is not a valid integer value." << 0 << 0;
        QTest::newRow("bad height")
            << QStringList{"6", "x1"} << 2 << "'x1' is not a valid integer value." << 0 << 0;
        QTest::newRow("40 characters, whole")
            << QStringList{QString(40, '9')} << 1
            << "'" + QString(40, '9') + "' is not a valid integer value." << 0 << 0;
        QTest::newRow("41 characters, shortened")
            << QStringList{QString(20, 'a') + "b" + QString(20, 'c')} << 1
            << "'" + QString(20, 'a') + "…" + QString(19, 'c') + "' is not a valid integer value."
            << 0 << 0;
        QTest::newRow("300 characters, shortened")
            << QStringList{"5", "Anfang" + QString(286, '7') + "Schluss!"} << 2
            << "'Anfang" + QString(14, '7') + "…" + QString(11, '7') +
                   "Schluss!' is not a valid integer value."
            << 0 << 0;
        QTest::newRow("width 3") << QStringList{"3"} << 1 << weit << 0 << 0;
        QTest::newRow("width 51") << QStringList{"51"} << 1 << weit << 0 << 0;
        QTest::newRow("width -5") << QStringList{"-5"} << 1 << weit << 0 << 0;
        QTest::newRow("height 0") << QStringList{"5", "0"} << 2 << hoch << 0 << 0;
        QTest::newRow("long and narrow") << QStringList{"50", "4"} << 2
                                         << "Ein Wendelhag von 50 × 4 Räumen ließ sich nicht "
                                            "bauen: die Form ist zu langgestreckt. Bitte eine "
                                            "weniger langgestreckte Form wählen, mit Breite "
                                            "und Höhe näher beieinander."
                                         << 0 << 0;
    }
    void groesseneingabe()
    {
        // Both commands ask for width, then height, always with the preset "5" and the range
        // that can be built; a cancelled prompt ends the command silently, a refused answer is
        // told and ends it; either way no further prompt comes and maze, pictures, status
        // line and buttons stay as they were.
        QFETCH(QStringList, antworten);
        QFETCH(int, fragen);
        QFETCH(QString, meldung);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        for (bool kreise : {false, true}) {
            TF_Wendelhag w;
            TDialoge d;
            d.Anschliessen(w);
            TGrenze kurz; // a refusal after fewer attempts than the time bound allows
            kurz.Versuche = 200000;
            w.ErzeugenInScheiben().GrenzeSetzen(kurz);
            d.antworten = {"4", "4"};
            (kreise ? w.BB_Kreise : w.BB_Zufall).click(); // a maze that must survive a refusal
            w.LB_Stand.setText("Schritte: 3");
            const TWendelhag vorher = Aktuell;
            const QImage bild = w.PB_Wendelhag.Bild().copy();
            const QImage klein = w.PB_Loesung.Bild().copy();
            const TFreigabe knoepfe = w.Freigaben();
            d.fragen.clear();
            d.antworten = antworten;
            (kreise ? w.BB_Zufall : w.BB_Kreise).click();
            QCOMPARE(d.fragen.size(), fragen);
            QCOMPARE(d.fragen.value(0),
                     QString("Breite|Wie breit soll der Wendelhag sein (4-50)?|5"));
            if (fragen > 1)
                QCOMPARE(d.fragen.value(1),
                         QString("Höhe|Wie hoch soll der Wendelhag sein (4-50)?|5"));
            QCOMPARE(d.meldungen, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
            if (!meldung.isEmpty())
                QCOMPARE(d.symbole.value(0),
                         meldung.startsWith('\'') ? QMessageBox::Critical : QMessageBox::Warning);
            QCOMPARE(w.PB_Loesung.Bild(), klein);
            if (breite > 0) {
                QCOMPARE(Aktuell.Breite, breite);
                QCOMPARE(Aktuell.Hoehe, hoehe);
                QCOMPARE(w.Freigaben(), kreise ? OhneKreise : MitKreisen);
            } else {
                QVERIFY(Aktuell.Feld == vorher.Feld);
                QCOMPARE(Aktuell.Breite, vorher.Breite);
                QCOMPARE(w.PB_Wendelhag.Bild(), bild);
                QCOMPARE(w.LB_Stand.text(), QString("Schritte: 3"));
                QCOMPARE(w.Freigaben(), knoepfe);
            }
        }
    }

    void echteEingabebox()
    {
        // The real input box shows the preset selected; a typed answer is taken with Enter,
        // the untouched preset "5" with Enter or OK; a bad answer gets the error box.
        TF_Wendelhag w;
        w.show();
        TBenutzer b({"7", "", "<OK>", "<OK>", "abc"});
        w.BB_Zufall.click();
        QCOMPARE(Aktuell.Breite, 15);
        QCOMPARE(Aktuell.Hoehe, 11);
        w.BB_Kreise.click();
        QCOMPARE(Aktuell.Breite, 11);
        QCOMPARE(Aktuell.Hoehe, 11);
        QCOMPARE(w.Freigaben(), MitKreisen);
        const TWendelhag vorher = Aktuell;
        w.BB_Zufall.click();
        const QString breit = "Breite|Wie breit soll der Wendelhag sein (4-50)?|5";
        const QString hoch = "Höhe|Wie hoch soll der Wendelhag sein (4-50)?|5";
        QCOMPARE(b.eingaben, (QStringList{breit, hoch, breit, hoch, breit}));
        QCOMPARE(b.meldungen, QStringList{"Wendelhag|'abc' is not a valid integer value."});
        QCOMPARE(b.symbole, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY(Aktuell.Feld == vorher.Feld);
        QCOMPARE(w.Freigaben(), MitKreisen);
    }

    void echtesAbbrechen_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<bool>("hoehe");
        for (const char* wie : {"<Esc>", "<Abbrechen>", "<Schließen>"})
            for (bool hoehe : {false, true})
                QTest::addRow("%s at the %s prompt", wie, hoehe ? "height" : "width")
                    << QString(wie) << hoehe;
    }
    void echtesAbbrechen()
    {
        // Escape, "Abbrechen" or the close box on either real prompt end the command: no
        // further prompt, no message, and maze, pictures, status line and buttons as they
        // were.
        QFETCH(QString, wie);
        QFETCH(bool, hoehe);
        TF_Wendelhag w;
        w.show();
        TBenutzer b(hoehe ? QStringList{"4", "6", "7", wie} : QStringList{"4", "6", wie});
        w.BB_Zufall.click();
        QCOMPARE(Aktuell.Breite, 9);
        QCOMPARE(Aktuell.Hoehe, 13);
        w.LB_Stand.setText("Schritte: 3");
        const TWendelhag vorher = Aktuell;
        const QImage bild = w.PB_Wendelhag.Bild().copy();
        const QImage klein = w.PB_Loesung.Bild().copy();
        w.BB_Kreise.click();
        QCOMPARE(b.eingaben.size(), hoehe ? 4 : 3);
        QVERIFY(b.meldungen.isEmpty());
        QVERIFY(Aktuell.Feld == vorher.Feld);
        QCOMPARE(Aktuell.Breite, vorher.Breite);
        QCOMPARE(w.PB_Wendelhag.Bild(), bild);
        QCOMPARE(w.PB_Loesung.Bild(), klein);
        QCOMPARE(w.LB_Stand.text(), QString("Schritte: 3"));
        QCOMPARE(w.Freigaben(), OhneKreise);
    }

    void fokusNachDemErzeugen_data()
    {
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<bool>("maus");
        QTest::newRow("Zufalls-Wendelhag by Enter") << false << false;
        QTest::newRow("Zufalls-Wendelhag by mouse") << false << true;
        QTest::newRow("... mit Kreisen by Enter") << true << false;
        QTest::newRow("... mit Kreisen by mouse") << true << true;
    }
    void fokusNachDemErzeugen()
    {
        // After a generate command through the real prompts no button holds the focus, even
        // while the window is not active again yet: the window gets it back, and Enter,
        // keypad Enter and Space press nothing ("Einzelschritt", the default, is off).
        QFETCH(bool, kreise);
        QFETCH(bool, maus);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TBenutzer b({"", ""});
        QPushButton& knopf = kreise ? w.BB_Kreise : w.BB_Zufall;
        if (maus) {
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, knopf.geometry().center());
        } else {
            knopf.setFocus();
            QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        }
        QCOMPARE(b.eingaben.size(), 2);
        const TFreigabe danach = kreise ? MitKreisen : OhneKreise;
        QCOMPARE(w.Freigaben(), danach);
        QVERIFY(!w.isActiveWindow());
        QCOMPARE(w.focusWidget(), &w);
        // The offscreen platform leaves that to a window manager.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), &w);

        const TWendelhag m = Aktuell;
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        QTest::keyClick(w.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(w.windowHandle(), Qt::Key_Space);
        QTest::qWait(50);
        QCOMPARE(b.eingaben.size(), 2);
        QVERIFY(w.isVisible());
        QVERIFY(Aktuell.Feld == m.Feld);
        QCOMPARE(w.Freigaben(), danach);
    }

    void dunklerDesktop()
    {
        // A dark application palette, set before the window is built, leaves the window as
        // designed: the light grey face, black text, the status line's and the pace's too,
        // and both paint boxes empty in the face's colour, also the small one once a maze is
        // drawn.
        const QPalette vorher = QApplication::palette();
        const auto zurueck = qScopeGuard([&] { QApplication::setPalette(vorher); });
        QApplication::setPalette(QPalette(QColor(53, 53, 53), QColor(53, 53, 53)));
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), QColor(Qt::white));

        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QColor flaeche(240, 240, 240);
        QCOMPARE(w.palette().color(QPalette::Window), flaeche);
        for (const QWidget* teil :
             std::initializer_list<const QWidget*>{&w, &w.LB_Stand, &w.PN_Tempo.LB_Wert})
            QCOMPARE(teil->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(w.BB_Ende.palette().color(QPalette::ButtonText), QColor(Qt::black));
        QVERIFY(Einfarbig(w.PB_Wendelhag.Bild(), flaeche));
        QVERIFY(Einfarbig(w.PB_Loesung.Bild(), flaeche));

        w.BB_Kreise.click();
        w.LB_Stand.setText("Schritte: 3");
        QTest::qWait(50); // the paint boxes reach the screen within a frame
        const QImage schirm = w.grab().toImage();
        QVERIFY(Einfarbig(schirm.copy(w.PB_Loesung.geometry()), flaeche));
        QCOMPARE(QColor(schirm.pixel(20, 20)), flaeche);
        QCOMPARE(QColor(schirm.pixel(w.PB_Wendelhag.geometry().topLeft())), flaeche);
        // The status line: black letters on the face.
        const QImage zeile = schirm.copy(w.LB_Stand.geometry());
        int dunkelstes = 255;
        for (int y = 0; y < zeile.height(); ++y)
            for (int x = 0; x < zeile.width(); ++x)
                dunkelstes = std::min(dunkelstes, qGray(zeile.pixel(x, y)));
        QVERIFY(dunkelstes < 60);
        QCOMPARE(QColor(zeile.pixel(zeile.width() - 1, zeile.height() - 1)), flaeche);
    }

    void beschriftungenFrei()
    {
        // Every button is 137 × 25 and keeps its picture and caption at least 3 pixels from
        // its left and right edge, "Zufalls-Wendelhag" included.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (QPushButton* knopf : w.findChildren<QPushButton*>()) {
            QCOMPARE(knopf->size(), QSize(137, 25));
            const auto [links, rechts] = Randabstand(*knopf);
            QVERIFY2(links >= 3 && rechts >= 3, qPrintable(QString("%1: %2 px left, %3 px right")
                                                               .arg(knopf->text())
                                                               .arg(links)
                                                               .arg(rechts)));
        }
    }

    void knoepfeImAblauf()
    {
        // Every command moves the window to the state the table names for it, and the
        // controls are exactly those of that state's row: generate, switch kinds, search,
        // reset.
        TF_Wendelhag w;
        w.show();
        TDialoge d;
        d.Anschliessen(w);
        auto imZustand = [&w](TZustand z) {
            return w.Zustand() == z && w.Freigaben() == Freigabe(z);
        };
        QVERIFY(imZustand(TZustand::NachStart));
        w.BB_Zufall.click();
        QVERIFY(imZustand(TZustand::OhneKreise));
        w.BB_Kreise.click();
        QVERIFY(imZustand(TZustand::MitKreisen));
        w.BB_Zufall.click();
        QVERIFY(imZustand(TZustand::OhneKreise));

        TTreiber t(w);
        w.BB_start.click();
        QVERIFY(!t.knoepfe.empty());
        for (const auto& k : t.knoepfe)
            QCOMPARE(k, Suche);
        QVERIFY(imZustand(TZustand::NachSuche));
        QVERIFY(Dauerlauf == false);
        w.BB_Reset.click();
        QVERIFY(imZustand(TZustand::NachReset));

        w.BB_Kreise.click();
        t.knoepfe.clear();
        w.BB_StartKreise.click();
        QVERIFY(!t.knoepfe.empty());
        for (const auto& k : t.knoepfe)
            QCOMPARE(k, Suche);
        QVERIFY(imZustand(TZustand::NachSuche));
    }

    void dauerlaufBleibtBisReset()
    {
        // "&automatisch" runs the search to its end; automatic run stays on after it, and
        // "Reset" switches it off while the pictures stay.
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.click();
        TTreiber t(w, [](TTreiber& t) {
            if (t.bilder.size() == 3) t.fenster.BB_Dauerlauf.click();
        });
        w.BB_start.click();
        QVERIFY(t.bilder.size() > 3);
        QVERIFY(Dauerlauf);
        const QImage gross = w.PB_Wendelhag.Bild().copy();
        const QImage klein = w.PB_Loesung.Bild().copy();
        w.BB_Reset.click();
        QVERIFY(!Dauerlauf);
        QCOMPARE(w.PB_Wendelhag.Bild(), gross);
        QCOMPARE(w.PB_Loesung.Bild(), klein);
    }

    void kleinesNachGrossem()
    {
        // A smaller maze after a larger one leaves nothing of the larger one visible, and a
        // new maze wipes the small box: it never shows the last maze's way beside the new one.
        // A second maze of the same kind needs no detour: its button stays on.
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Kreise.click();
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_StartKreise.click();
        w.BB_Reset.click();
        QImage leer = w.PB_Loesung.Bild().copy();
        leer.fill(Hintergrund(w));
        QVERIFY(w.PB_Loesung.Bild() != leer);
        d.antworten = {"50", "50", "4", "4"};
        w.BB_Zufall.click();
        QVERIFY(w.BB_Zufall.isEnabled());
        w.BB_Zufall.click();
        const QImage& b = w.PB_Wendelhag.Bild();
        const int s = 337 / 9;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 9 * s + 1; x < b.width(); ++x)
                if (y >= 9 * s + 1 || x > 9 * s + 40) QCOMPARE(b.pixel(x, y), Hintergrund(w));
        QCOMPARE(w.PB_Loesung.Bild(), leer);
    }

    void tastatur()
    {
        // Enter presses the focused button; a button disabled while focused hands the focus
        // to the window, not to a neighbour; then Enter, the keypad's too, presses
        // "Einzelschritt" and Alt+A "&automatisch".
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TBenutzer b({"", ""});
        w.BB_Zufall.setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Aktuell.Breite, 11);
        QCOMPARE(w.Freigaben(), OhneKreise);
        w.activateWindow(); // as a window manager does once the prompt has gone
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), &w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // nothing to step
        QCOMPARE(w.Freigaben(), OhneKreise);

        w.BB_start.setFocus();
        int enter = 0;
        TTreiber t(w, [&](TTreiber& t) {
            if (t.bilder.size() < 4) {
                ++enter;
                if (enter == 2)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
                else
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                QTest::keyClick(&t.fenster, Qt::Key_A, Qt::AltModifier);
            }
        });
        QTest::keyClick(&w.BB_start, Qt::Key_Space);
        QCOMPARE(enter, 3);
        // Every Enter released a step: each pass met a new wait, after a new change.
        QVERIFY(t.bilder[0].Feld != t.bilder[1].Feld);
        QVERIFY(t.bilder[1].Feld != t.bilder[2].Feld);
        QVERIFY(t.bilder[2].Feld != t.bilder[3].Feld);
        QVERIFY(Dauerlauf);
        QCOMPARE(w.Freigaben(), NachSuche);
    }

    void enterNachTastenbefehl()
    {
        // "Ende" holds the focus of an empty window only: a maze generated by its key hands
        // a focus the program put there to the window, and Enter, the keypad's too, steps
        // the search started by its key, as after a generate command by the mouse.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), &w.BB_Ende);
        TBenutzer b({"", ""});
        // A button's key completes its press a moment later.
        QTest::keyClick(w.windowHandle(), Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(Aktuell.Breite, 11);
        w.activateWindow(); // as a window manager does once the prompt has gone
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), &w);
        int enter = 0;
        TTreiber t(w, [&](TTreiber& t) {
            if (t.bilder.size() < 4) {
                ++enter;
                QTest::keyClick(QApplication::focusWidget(),
                                enter == 2 ? Qt::Key_Enter : Qt::Key_Return,
                                enter == 2 ? Qt::KeypadModifier : Qt::NoModifier);
            } else {
                QTest::keyClick(&t.fenster, Qt::Key_A, Qt::AltModifier);
            }
        });
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(w.Freigaben(), NachSuche);
        QCOMPARE(enter, 3);
        QVERIFY(t.bilder[0].Feld != t.bilder[1].Feld);
        QVERIFY(t.bilder[2].Feld != t.bilder[3].Feld);
        QVERIFY(w.isVisible());
    }

    void automatischNachDemEnde()
    {
        // Alt+A completes its press a moment later; when the search has ended in that moment,
        // "&automatisch" is off and the press does nothing: after Reset the next search
        // still waits for a step. The key comes at the last wait, so the search is surely
        // over before the press completes, however slow the machine.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Vorlegen(w, AusBild({"####", "#SZ#", "####"}), false);
        // The completed press arrives as a click, after the window's own handler has seen it.
        int klicks = 0;
        connect(&w.BB_Dauerlauf, &QPushButton::clicked, &w, [&] { ++klicks; });
        TTreiber t(w, [](TTreiber& t) {
            if (t.bilder.size() == 2) QTest::keyClick(&t.fenster, Qt::Key_A, Qt::AltModifier);
            t.fenster.BB_Step.click();
        });
        w.BB_start.click();
        QCOMPARE(t.bilder.size(), std::size_t(2));
        QCOMPARE(w.Freigaben(), NachSuche);
        QVERIFY(!Dauerlauf);
        w.BB_Reset.click();
        QTRY_COMPARE_WITH_TIMEOUT(klicks, 1, 30000);
        QVERIFY(!Dauerlauf);
        QCOMPARE(w.Freigaben(), NachReset);
    }

    void schliessenWaehrendDerSuche_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<bool>("kreise");
        QTest::newRow("stepped, depth-first") << false << false;
        QTest::newRow("automatic, depth-first") << true << false;
        QTest::newRow("stepped, shortest") << false << true;
        QTest::newRow("automatic, shortest") << true << true;
    }
    void schliessenWaehrendDerSuche()
    {
        // Closing ends the search at once: no further repaint or wait, and the window goes.
        QFETCH(bool, automatisch);
        QFETCH(bool, kreise);
        TF_Wendelhag w;
        w.show();
        TDialoge d;
        d.Anschliessen(w);
        d.antworten = {"50", "50"};
        (kreise ? w.BB_Kreise : w.BB_Zufall).click();
        std::size_t beimSchliessen = 0;
        TTreiber t(w, [&](TTreiber& t) {
            if (t.bilder.size() == 5) {
                if (automatisch) t.fenster.BB_Dauerlauf.click();
                // Closes a few passes later, from a message of its own, as a user would.
                QTimer::singleShot(0, &t.fenster, [&] {
                    beimSchliessen = t.bilder.size();
                    t.fenster.BB_Ende.click();
                });
            } else if (!automatisch && t.bilder.size() < 5) {
                t.fenster.BB_Step.click();
            }
        });
        QElapsedTimer uhr;
        uhr.start();
        (kreise ? w.BB_StartKreise : w.BB_start).click();
        QVERIFY(uhr.elapsed() < 5000);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.SucheLaeuft());
        QVERIFY(beimSchliessen >= 5);
        QCOMPARE(t.bilder.size(), beimSchliessen);
        QVERIFY(Anzahl(Aktuell, Weg) > 0); // abandoned mid-way, nothing unwound visibly
        QVERIFY(!Abbruch);
    }

    void generierenInScheiben_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<bool>("gebaut");
        QTest::addColumn<qint64>("versuche"); // the bound of attempts
        QTest::newRow("4x8, built after several slices")
            << QStringList{"4", "8"} << false << true << qint64(10000000);
        QTest::newRow("4x8 with loops")
            << QStringList{"4", "8"} << true << true << qint64(10000000);
        QTest::newRow("50x4, refused") << QStringList{"50", "4"} << false << false << qint64(60000);
        QTest::newRow("4x30 with loops, refused")
            << QStringList{"4", "30"} << true << false << qint64(60000);
    }
    void generierenInScheiben()
    {
        // The attempts run in slices with the window's messages handled between them; then
        // every button but "Ende" is off and the wait cursor shows. A finished generation
        // leaves the buttons as its command has them; a refused one leaves buttons, maze and
        // picture as they were.
        QFETCH(QStringList, antworten);
        QFETCH(bool, kreise);
        QFETCH(bool, gebaut);
        QFETCH(qint64, versuche);
        TF_Wendelhag w;
        w.show();
        TDialoge d;
        d.Anschliessen(w);
        d.antworten = {"5", "5"};
        (kreise ? w.BB_Zufall : w.BB_Kreise).click(); // the other kind, so both buttons are on
        const TWendelhag vorher = Aktuell;
        const QImage bild = w.PB_Wendelhag.Bild().copy();
        const TFreigabe knoepfe = w.Freigaben();
        QCOMPARE(knoepfe, kreise ? OhneKreise : MitKreisen);

        w.ErzeugenInScheiben().ZeitgeberSetzen(FuenfMsJeBlick);
        TGrenze grenze;
        grenze.Versuche = versuche;
        grenze.Dauer = std::chrono::hours(1000);
        w.ErzeugenInScheiben().GrenzeSetzen(grenze);
        TZwischenSlices z;
        QTimer beobachter;
        beobachter.setInterval(0);
        connect(&beobachter, &QTimer::timeout, [&] {
            if (!w.ErzeugenInScheiben().Laeuft()) return;
            z.knoepfe.push_back(w.Freigaben());
            const QCursor* cursor = QApplication::overrideCursor();
            z.warten.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        });
        beobachter.start();
        d.antworten = antworten;
        (kreise ? w.BB_Kreise : w.BB_Zufall).click();
        beobachter.stop();

        // 4096 attempts a slice: several slices for either outcome.
        QVERIFY2(z.knoepfe.size() >= 3, qPrintable(QString::number(z.knoepfe.size())));
        for (std::size_t i = 0; i < z.knoepfe.size(); ++i) {
            QCOMPARE(z.knoepfe[i], Freigabe(TZustand::Generieren));
            QVERIFY(z.warten[i]);
        }
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!w.ErzeugenInScheiben().Laeuft());
        if (gebaut) {
            QVERIFY(d.meldungen.isEmpty());
            QCOMPARE(w.Freigaben(), kreise ? MitKreisen : OhneKreise);
            QCOMPARE(Aktuell.Breite, 2 * antworten[0].toInt() + 1);
            QCOMPARE(Aktuell.Hoehe, 2 * antworten[1].toInt() + 1);
            QVERIFY(w.PB_Wendelhag.Bild() != bild);
        } else {
            QCOMPARE(d.meldungen.size(), 1);
            QVERIFY(d.meldungen[0].startsWith(
                QString("Ein Wendelhag von %1 × %2 Räumen").arg(antworten[0], antworten[1])));
            QCOMPARE(w.Freigaben(), knoepfe);
            QVERIFY(Aktuell.Feld == vorher.Feld);
            QCOMPARE(Aktuell.Breite, vorher.Breite);
            QCOMPARE(w.PB_Wendelhag.Bild(), bild);
        }
    }

    void befehleWaehrendDerGenerierung()
    {
        // While a maze is generated, nothing but closing can start a command: the shortcuts
        // that copy, save, print, open, edit, undo and redo, a dropped file and the pictures'
        // menus do nothing, so no dialog runs inside the generation and eats its time bound,
        // and the generation ends with the maze it builds untouched.
        auto erzeugen = [](bool stoeren) {
            UhrStellen(0);
            TF_Wendelhag w;
            w.show();
            if (!QTest::qWaitForWindowActive(&w)) return std::make_pair(TWendelhag{}, -1);
            TDialoge d;
            d.Anschliessen(w);
            d.antworten = {"6", "5"};
            w.BB_Zufall.click(); // a maze that the commands could act on
            // A change, so that there is one to take back; the generation may replace it.
            w.Bearbeitung.AktionBearbeiten.trigger();
            Klicken(w, 2, 2);
            w.VerwerfenFrageSetzen([] { return TVerwerfen::Verwerfen; });
            int geoeffnet = 0;
            w.Ausgabe.DateiwahlSetzen([&](const QString&) { return ++geoeffnet, QString(); });
            w.Ausgabe.OeffnenwahlSetzen([&](const QString&) { return ++geoeffnet, QString(); });
            w.Ausgabe.VorschauSetzen([&](QPrinter&, const auto&) { ++geoeffnet; });
            for (QAction* a : {&w.Bearbeitung.AktionBearbeiten, &w.Bearbeitung.AktionRueckgaengig,
                               &w.Bearbeitung.AktionWiederholen})
                connect(a, &QAction::triggered, [&] { ++geoeffnet; });
            QTimer menues; // a menu that opens is counted and closed
            menues.setInterval(0);
            connect(&menues, &QTimer::timeout, [&] {
                if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    ++geoeffnet;
                    menue->close();
                }
            });
            menues.start();
            w.ErzeugenInScheiben().ZeitgeberSetzen(FuenfMsJeBlick);
            TGrenze grenze;
            grenze.Dauer = std::chrono::hours(1000);
            w.ErzeugenInScheiben().GrenzeSetzen(grenze);
            int paesse = 0;
            QTimer stoerer;
            stoerer.setInterval(0);
            connect(&stoerer, &QTimer::timeout, [&] {
                if (!w.ErzeugenInScheiben().Laeuft() || !stoeren) return;
                ++paesse;
                for (Qt::Key taste :
                     {Qt::Key_C, Qt::Key_S, Qt::Key_P, Qt::Key_O, Qt::Key_E, Qt::Key_Z, Qt::Key_Y})
                    QTest::keyClick(w.windowHandle(), taste, Qt::ControlModifier);
                geoeffnet += Ablegen(w, "/tmp/irgendein.wendelhag", false);
                for (TPaintBox* pb : {&w.PB_Wendelhag, &w.PB_Loesung}) {
                    QContextMenuEvent rechts(QContextMenuEvent::Mouse, pb->rect().center(),
                                             pb->mapToGlobal(pb->rect().center()));
                    QApplication::sendEvent(pb, &rechts);
                }
            });
            stoerer.start();
            QGuiApplication::clipboard()->clear();
            d.antworten = {"4", "12"}; // several slices of attempts
            w.BB_Kreise.click();
            stoerer.stop();
            menues.stop();
            w.ErzeugenInScheiben().ZeitgeberSetzen(nullptr);
            const bool geschrieben = !QGuiApplication::clipboard()->image().isNull();
            return std::make_pair(Aktuell, stoeren && paesse == 0 ? -1 : geoeffnet + geschrieben);
        };
        const auto [ruhig, ruhigGeoeffnet] = erzeugen(false);
        const auto [gestoert, geoeffnet] = erzeugen(true);
        QCOMPARE(ruhigGeoeffnet, 0);
        QCOMPARE(geoeffnet, 0); // and -1 had no pass of the messages seen a generation
        QCOMPARE(gestoert.Breite, 9);
        QCOMPARE(gestoert.Hoehe, 25);
        QVERIFY(gestoert.Feld == ruhig.Feld);
    }

    void zeitgrenzeDesProgramms_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<bool>("gebaut");
        QTest::newRow("10x50, refused") << QStringList{"10", "50"} << false;
        QTest::newRow("50x4, refused") << QStringList{"50", "4"} << false;
        QTest::newRow("4x8, built at the bound") << QStringList{"4", "8"} << true;
    }
    void zeitgrenzeDesProgramms()
    {
        // The program gives a shape six seconds on its clock: one too elongated to build is
        // refused at the first reading past them, not at one that merely reaches them, and a
        // shape built while the clock stands at them is built and not refused.
        QFETCH(QStringList, antworten);
        QFETCH(bool, gebaut);
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        d.antworten = {"5", "5"};
        w.BB_Kreise.click(); // a maze that must survive a refusal, and "Zufalls-Wendelhag" on
        const TWendelhag vorher = Aktuell;
        const TFreigabe knoepfe = w.Freigaben();

        // Half a second a reading; where the maze can be built, the clock stops at six
        // seconds, so that it is built there whatever attempts it takes. Well past the bound
        // the generation is ended, so that a missing bound fails here rather than hangs.
        using namespace std::chrono_literals;
        const auto anfang = std::chrono::steady_clock::time_point(1h);
        std::vector<std::chrono::milliseconds> blicke; // every reading, from the first on
        w.ErzeugenInScheiben().ZeitgeberSetzen([&] {
            auto t = std::chrono::milliseconds(500) * blicke.size();
            if (gebaut) t = std::min<std::chrono::milliseconds>(t, 6s);
            blicke.push_back(t);
            if (t > 60s) w.ErzeugenInScheiben().Abbrechen();
            return anfang + t;
        });
        d.antworten = antworten;
        w.BB_Zufall.click();

        QVERIFY(!w.ErzeugenInScheiben().Laeuft());
        if (gebaut) {
            QVERIFY(d.meldungen.isEmpty());
            QCOMPARE(Aktuell.Breite, 2 * antworten[0].toInt() + 1);
            QCOMPARE(Aktuell.Hoehe, 2 * antworten[1].toInt() + 1);
            QCOMPARE(w.Freigaben(), OhneKreise);
            // It went on at the bound: the clock stood there for more than one reading.
            QVERIFY(std::count(blicke.begin(), blicke.end(), 6s) > 1);
        } else {
            QCOMPARE(d.meldungen.size(), 1);
            QVERIFY(d.meldungen[0].startsWith(
                QString("Ein Wendelhag von %1 × %2 Räumen").arg(antworten[0], antworten[1])));
            QCOMPARE(blicke.back(), 6500ms);
            QVERIFY(Aktuell.Feld == vorher.Feld);
            QCOMPARE(Aktuell.Breite, vorher.Breite);
            QCOMPARE(w.Freigaben(), knoepfe);
        }
    }

    void endeWaehrendDerGenerierung_data()
    {
        QTest::addColumn<bool>("mitEnde"); // "Ende", or the window's close box
        QTest::addColumn<bool>("kreise");
        QTest::newRow("Ende") << true << false;
        QTest::newRow("close box") << false << true;
    }
    void endeWaehrendDerGenerierung()
    {
        // "Ende" or closing the window while a maze is generated ends the generation within
        // the pass of messages that saw it, with no maze, and the program's message loop
        // ends with exit status 0.
        QFETCH(bool, mitEnde);
        QFETCH(bool, kreise);
        TF_Wendelhag w;
        w.show();
        TDialoge d;
        d.Anschliessen(w);
        d.antworten = {"4", "4"};
        (kreise ? w.BB_Zufall : w.BB_Kreise).click();
        const TWendelhag vorher = Aktuell;
        const QImage bild = w.PB_Wendelhag.Bild().copy();

        // A shape that is practically never built, with no bound that could end it first.
        w.ErzeugenInScheiben().ZeitgeberSetzen(FuenfMsJeBlick);
        TGrenze ohneEnde;
        ohneEnde.Dauer = std::chrono::hours(1000);
        w.ErzeugenInScheiben().GrenzeSetzen(ohneEnde);
        d.antworten = {"50", "4"};
        int paesse = 0, danach = 0;
        QTimer beobachter;
        beobachter.setInterval(0);
        connect(&beobachter, &QTimer::timeout, [&] {
            if (!w.ErzeugenInScheiben().Laeuft()) return;
            ++paesse;
            if (paesse == 5) {
                if (mitEnde)
                    w.BB_Ende.click();
                else
                    w.close();
            } else if (paesse > 5) {
                ++danach;
            }
        });
        beobachter.start();
        // The command runs from the application's own loop, as in the program, which is to
        // end when the window closes; after 20 s the generation and the loop are ended with 99.
        QTimer::singleShot(0, &w, [&] { (kreise ? w.BB_Kreise : w.BB_Zufall).click(); });
        QTimer notbremse;
        notbremse.setSingleShot(true);
        connect(&notbremse, &QTimer::timeout, [&] {
            w.ErzeugenInScheiben().Abbrechen();
            QCoreApplication::exit(99);
        });
        notbremse.start(20000);
        const int status = QApplication::exec();
        beobachter.stop();

        QCOMPARE(status, 0);
        QCOMPARE(paesse, 5);
        QCOMPARE(danach, 0);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.ErzeugenInScheiben().Laeuft());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(d.meldungen.isEmpty());
        QVERIFY(Aktuell.Feld == vorher.Feld);
        QCOMPARE(Aktuell.Breite, vorher.Breite);
        QCOMPARE(w.PB_Wendelhag.Bild(), bild);
    }

    void zeileWaehrendDerGenerierung()
    {
        // A shape that takes seconds to be built or refused says on the status line that the
        // maze is being built, at every pass of the messages; a refused one leaves the line
        // as it was.
        TF_Wendelhag w;
        w.show();
        TDialoge d;
        d.Anschliessen(w);
        w.LB_Stand.setText("Schritte: 3");
        w.ErzeugenInScheiben().ZeitgeberSetzen(FuenfMsJeBlick);
        TGrenze grenze;
        grenze.Versuche = 3 * 4096;
        grenze.Dauer = std::chrono::hours(1000);
        w.ErzeugenInScheiben().GrenzeSetzen(grenze);
        QStringList zeilen;
        QTimer beobachter;
        beobachter.setInterval(0);
        connect(&beobachter, &QTimer::timeout, [&] {
            if (w.ErzeugenInScheiben().Laeuft()) zeilen << w.LB_Stand.text();
        });
        beobachter.start();
        d.antworten = {"50", "4"};
        w.BB_Zufall.click();
        beobachter.stop();
        QCOMPARE(d.meldungen.size(), 1);
        QVERIFY(zeilen.size() >= 2);
        for (const QString& z : zeilen)
            QCOMPARE(z, QString("Der Wendelhag wird gebaut …"));
        QCOMPARE(w.LB_Stand.text(), QString("Schritte: 3"));
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestFenster)
#include "tst_fenster.moc"
