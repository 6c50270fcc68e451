#include "../U_io/Treiber.h"
#include "Einstellungen.h"
#include "Farbschema.h"
#include "Hilfebilder.h"
#include "TBildausgabe.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QPaintEvent>
#include <QTest>
#include <QTextDocument>

#include <map>

Q_DECLARE_METATYPE(TFarben)

// "Farben" in the window: the menu and the setting, the pictures, files and the help in the
// scheme chosen, and a scheme switched during a search, which goes on as it would have.

namespace {

/// Paint events by widget since the last look.
class TMaler : public QObject
{
  public:
    std::map<QObject*, int> Anzahl;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) ++Anzahl[objekt];
        return false;
    }
};

bool Gleich(const TWendelhag& a, const TWendelhag& b)
{
    return a.Breite == b.Breite && a.Hoehe == b.Hoehe && a.Feld == b.Feld;
}

/// The pictures a search showed, each once, in the order the driver saw them.
std::vector<TWendelhag> Folge(const std::vector<TWendelhag>& bilder)
{
    std::vector<TWendelhag> folge;
    for (const TWendelhag& m : bilder)
        if (folge.empty() || !Gleich(folge.back(), m)) folge.push_back(m);
    return folge;
}

/// The colour in the middle of the square of cell (x, y) as the box last drew it.
QRgb Mitte(TPaintBox& pb, QPoint zelle)
{
    const QRect q = Zellquadrat(pb.Leinwand(), zelle);
    const int k = pb.Leinwand().Faktor;
    // The bottom row of a square carries no letter in any scheme's stamps at these sizes:
    // the middle of it is the square's own colour.
    return pb.Bild().pixel((q.left() + 1) * k, (q.bottom()) * k);
}

/// What a box of the same size shows when it draws its record afresh in `schema`.
QImage Frisch(TPaintBox& pb, const TFarbschema& schema)
{
    const TLeinwand& l = pb.Leinwand();
    TLeinwand neu = NeueLeinwand(pb.size(), l.Schrift, QColor::fromRgb(l.Hintergrund), l.Faktor);
    neu.Ruhe = l.Ruhe;
    SchemaSetzen(neu, schema);
    if (const auto m = pb.Labyrinth()) Zeichnen(*m, neu);
    return neu.Bild;
}

/// Runs passes of the event loop for a while without stepping the search.
void Warten(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// A maze of 6 × 5 rooms with loops, the same at every run.
TWendelhag Kreislabyrinth()
{
    return Gebaut(6, 5, true, 4711);
}

} // namespace

class TestFarbwahl : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // Every test starts from no kept settings, in the test's own place.
        EinstellungenZuruecksetzen();
    }

    void menue()
    {
        // "Farben" is a submenu of the large picture's context menu with the three schemes
        // as checkable entries; "Standard" is checked at first, and a choice checks itself
        // and draws the large picture in its colours at once.
        TF_Wendelhag w;
        Zeigen(w);
        Vorlegen(w, Kreislabyrinth(), true);
        QCOMPARE(w.Farbwahl.title(), QStringLiteral("Farben"));
        QStringList namen;
        for (QAction* a : w.Farbwahl.actions()) {
            QVERIFY(a->isCheckable());
            namen << a->text() + (a->isChecked() ? "|an" : "|aus");
        }
        QCOMPARE(namen, QStringList({"Standard|an", "Für Farbenblinde|aus", "Hoher Kontrast|aus"}));
        const QPoint ziel(Kreislabyrinth().ZielX, Kreislabyrinth().ZielY);
        QCOMPARE(Mitte(w.PB_Wendelhag, ziel), 0xffff0000u);
        w.Farbwahl.actions().at(1)->trigger();
        QVERIFY(w.Farbwahl.actions().at(1)->isChecked());
        QVERIFY(!w.Farbwahl.actions().at(0)->isChecked());
        QCOMPARE(Mitte(w.PB_Wendelhag, ziel), 0xffc0360cu);
        w.Farbwahl.actions().at(2)->trigger();
        QCOMPARE(Mitte(w.PB_Wendelhag, ziel), 0xffc87510u);
        QCOMPARE(w.Farbwahl.Farben(), TFarben::Kontrast);
    }

    void einstellung_data()
    {
        QTest::addColumn<QVariant>("gespeichert");
        QTest::addColumn<TFarben>("soll");
        QTest::newRow("keine") << QVariant() << TFarben::Standard;
        QTest::newRow("farbenblind") << QVariant("farbenblind") << TFarben::Farbenblind;
        QTest::newRow("kontrast") << QVariant("kontrast") << TFarben::Kontrast;
        QTest::newRow("unbekannt") << QVariant("lila") << TFarben::Standard;
        QTest::newRow("Name statt Wort") << QVariant("Hoher Kontrast") << TFarben::Standard;
        QTest::newRow("Zahl") << QVariant(2) << TFarben::Standard;
        QTest::newRow("Bytes") << QVariant(QByteArray("kontrast")) << TFarben::Standard;
    }

    void einstellung()
    {
        // The window starts in the scheme kept; a kept value that names no scheme, or is no
        // text, gives "Standard", with no message.
        QFETCH(QVariant, gespeichert);
        QFETCH(TFarben, soll);
        const QString schluessel = QStringLiteral("Bild/Farben");
        if (gespeichert.typeId() == QMetaType::QString)
            EinstellungSetzen(schluessel, gespeichert.toString());
        if (gespeichert.typeId() == QMetaType::Int)
            EinstellungSetzen(schluessel, gespeichert.toInt());
        if (gespeichert.typeId() == QMetaType::QByteArray)
            EinstellungSetzen(schluessel, gespeichert.toByteArray());
        TF_Wendelhag w;
        QCOMPARE(w.Farbwahl.Farben(), soll);
        QCOMPARE(w.PB_Wendelhag.Leinwand().Schema, Farbschema(soll));
        QCOMPARE(w.PB_Loesung.Leinwand().Schema, Farbschema(soll));
    }

    void behalten()
    {
        // A choice in the menu is kept for the next start; a scheme named on the command line
        // holds for its start only and leaves the kept one as it was; the reset forgets it.
        {
            TF_Wendelhag w;
            w.Farbwahl.actions().at(2)->trigger();
        }
        {
            TF_Wendelhag w;
            QCOMPARE(w.Farbwahl.Farben(), TFarben::Kontrast);
            w.Farbwahl.Setzen(TFarben::Farbenblind, false);
            QCOMPARE(w.PB_Wendelhag.Leinwand().Schema, Farbschema(TFarben::Farbenblind));
        }
        TF_Wendelhag w;
        QCOMPARE(w.Farbwahl.Farben(), TFarben::Kontrast);
        // "Einstellungen zurücksetzen" brings back "Standard", now and at the next start.
        w.Merker.AktionZuruecksetzen.trigger();
        QCOMPARE(w.Farbwahl.Farben(), TFarben::Standard);
        QVERIFY(w.Farbwahl.actions().at(0)->isChecked());
        QCOMPARE(w.PB_Wendelhag.Leinwand().Schema, Farbschema(TFarben::Standard));
        TF_Wendelhag danach;
        QCOMPARE(danach.Farbwahl.Farben(), TFarben::Standard);
    }

    void ueberall()
    {
        // Whatever shows or takes the maze follows the scheme: a copy, a file or a page
        // (their motif), the comparison's pictures and the help's legend, also when the
        // scheme changes while they are open.
        TF_Wendelhag w;
        w.Farbwahl.Setzen(TFarben::Farbenblind, false);
        Zeigen(w);
        const TWendelhag m = Kreislabyrinth();
        Vorlegen(w, m, true);
        const QPoint ziel(m.ZielX, m.ZielY);

        w.Ausgabe.Kopieren(w.PB_Wendelhag);
        const QImage kopie = QGuiApplication::clipboard()->image();
        QVERIFY(!kopie.isNull());
        const QRect q = Zellquadrat(w.PB_Wendelhag.Leinwand(), ziel);
        const int k = w.PB_Wendelhag.Leinwand().Faktor;
        // The copy holds the grid alone, from its top-left grid line.
        const QPoint imBild = (q.bottomLeft() - w.PB_Wendelhag.Leinwand().Versatz) * k;
        QCOMPARE(kopie.pixel(imBild + QPoint(1, 0)), 0xffc0360cu);

        const std::optional<TMotiv> motiv = MotivVon(w.PB_Wendelhag);
        QVERIFY(motiv);
        QCOMPARE(motiv->Schema, Farbschema(TFarben::Farbenblind));
        const QImage datei =
            Dateibild(motiv->Labyrinth, 24, motiv->Schrift, motiv->Grund, motiv->Schema);
        QCOMPARE(datei.pixel((m.ZielX - 1) * 24 + 2, m.ZielY * 24 - 2), 0xffc0360cu);

        w.Vergleich.Zeigen();
        QVERIFY(w.Vergleich.Fenster());
        for (const auto& spalte : w.Vergleich.Fenster()->Spalten)
            QCOMPARE(spalte->PB_Bild.Leinwand().Schema, Farbschema(TFarben::Farbenblind));

        w.Hilfe.Zeigen();
        auto legende = [&] {
            const QVariant bild = w.Hilfe.Fenster()->document()->resource(
                QTextDocument::ImageResource, QUrl(QStringLiteral("hilfe/ziel.png")));
            const QImage ziel = bild.value<QImage>();
            return ziel.pixel(2 * int(ziel.devicePixelRatio()), ziel.height() - 3);
        };
        QCOMPARE(legende(), 0xffc0360cu);

        w.Farbwahl.actions().at(2)->trigger();
        QCOMPARE(legende(), 0xffc87510u);
        for (const auto& spalte : w.Vergleich.Fenster()->Spalten)
            QCOMPARE(spalte->PB_Bild.Leinwand().Schema, Farbschema(TFarben::Kontrast));
        QCOMPARE(MotivVon(w.PB_Wendelhag)->Schema, Farbschema(TFarben::Kontrast));
        w.Farbwahl.actions().at(0)->trigger();
        QCOMPARE(legende(), 0xffff0000u);
    }

    void gleichesErgebnis_data()
    {
        QTest::addColumn<TFarben>("farben");
        QTest::newRow("farbenblind") << TFarben::Farbenblind;
        QTest::newRow("kontrast") << TFarben::Kontrast;
    }

    void gleichesErgebnis()
    {
        // No scheme changes what is generated or searched: from the same clock "... mit
        // Kreisen" builds the same maze in every scheme, and the breadth-first search shows
        // the same pictures and ends with the same line as in "Standard".
        QFETCH(TFarben, farben);
        struct TLauf
        {
            TWendelhag Labyrinth;
            std::vector<TWendelhag> Bilder;
            QString Stand;
        };
        auto laufen = [](TFarben f) {
            TLauf lauf;
            TF_Wendelhag w;
            w.Farbwahl.Setzen(f, false);
            Zeigen(w);
            TDialoge d;
            d.Anschliessen(w);
            d.antworten = {"8", "6"};
            UhrStellen(20270104);
            w.BB_Kreise.click();
            lauf.Labyrinth = w.Vorlage();
            TTreiber t(w);
            w.BB_Breitensuche.click();
            lauf.Bilder = Folge(t.bilder);
            lauf.Stand = w.Suchlauf.StandText();
            return lauf;
        };
        const TLauf standard = laufen(TFarben::Standard);
        const TLauf anders = laufen(farben);
        QCOMPARE(standard.Labyrinth.Breite, 17);
        QCOMPARE(standard.Labyrinth.Hoehe, 13);
        QVERIFY(Gleich(anders.Labyrinth, standard.Labyrinth));
        QVERIFY(standard.Bilder.size() > 20);
        QCOMPARE(anders.Bilder.size(), standard.Bilder.size());
        for (std::size_t i = 0; i < anders.Bilder.size(); ++i)
            QVERIFY2(Gleich(anders.Bilder[i], standard.Bilder[i]), qPrintable(QString::number(i)));
        QVERIFY(standard.Stand.startsWith(QStringLiteral("Fertig: kürzester Weg")));
        QCOMPARE(anders.Stand, standard.Stand);
    }

    void waehrendDerSuche_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<TFarben>("farben");
        for (const char* art : {"schrittweise", "angehalten", "automatisch"})
            for (const TFarben f : {TFarben::Farbenblind, TFarben::Kontrast})
                QTest::addRow("%s, %s", art, qPrintable(Farbwort(f))) << QString(art) << f;
    }

    void waehrendDerSuche()
    {
        // A scheme switched while a search waits for its next step, stepped, paused or running
        // automatically at 1 step a second, takes no step, paints each picture on the screen
        // exactly once, in the new scheme, and the search shows the very pictures it shows
        // unswitched.
        QFETCH(QString, art);
        QFETCH(TFarben, farben);
        const TWendelhag m = Kreislabyrinth();
        QVERIFY(m.Breite > 0);

        std::vector<TWendelhag> ohne;
        QString standOhne;
        {
            TF_Wendelhag w;
            Zeigen(w);
            Vorlegen(w, m, true);
            TTreiber t(w);
            w.BB_StartKreise.click();
            ohne = Folge(t.bilder);
            standOhne = w.Suchlauf.StandText();
        }
        QVERIFY(ohne.size() > 40);

        TF_Wendelhag w;
        Zeigen(w);
        Vorlegen(w, m, true);
        if (art == "automatisch") w.PN_Tempo.TB_Tempo.setValue(0); // 1 step a second
        TMaler maler;
        w.PB_Wendelhag.installEventFilter(&maler);
        w.PB_Loesung.installEventFilter(&maler);
        int schritte = 0;
        bool umgeschaltet = false;
        std::map<QObject*, int> gemalt;
        bool grossFrisch = false, kleinFrisch = false, stehtStill = false;
        TTreiber t(w, [&](TTreiber& t) {
            if (umgeschaltet) {
                t.fenster.BB_Step.click();
                return;
            }
            // Stepped by hand up to a picture with a best way in the small box, then left
            // waiting, paused or running by itself.
            if (!t.fenster.PB_Loesung.ZeigtLabyrinth() || schritte < 30) {
                ++schritte;
                t.fenster.BB_Step.click();
                return;
            }
            if (art != "schrittweise" && schritte < 1000) {
                t.fenster.BB_Dauerlauf.click();
                // Einzelschritt during the automatic run pauses it.
                if (art == "angehalten") t.fenster.BB_Step.click();
                schritte = 1000;
                return;
            }
            // Whatever was due reaches the screen first; then, while the search waits for its
            // next step (the automatic run's too), the switch, and a look at what it paints.
            Warten(100);
            const TWendelhag davor = Aktuell;
            maler.Anzahl.clear();
            t.fenster.Farbwahl.Setzen(farben, false);
            Warten(300);
            gemalt = maler.Anzahl;
            grossFrisch =
                t.fenster.PB_Wendelhag.Bild() == Frisch(t.fenster.PB_Wendelhag, Farbschema(farben));
            kleinFrisch =
                t.fenster.PB_Loesung.Bild() == Frisch(t.fenster.PB_Loesung, Farbschema(farben));
            stehtStill = Gleich(davor, Aktuell);
            umgeschaltet = true;
            // The automatic run is paused; from here on every step is released by hand.
            t.fenster.BB_Step.click();
        });
        w.BB_StartKreise.click();
        QVERIFY(umgeschaltet);
        QCOMPARE(gemalt[&w.PB_Wendelhag], 1);
        QCOMPARE(gemalt[&w.PB_Loesung], 1);
        // The switch itself takes no step and draws both pictures in the new scheme.
        QVERIFY(stehtStill);
        QVERIFY(grossFrisch);
        QVERIFY(kleinFrisch);
        const std::vector<TWendelhag> mit = Folge(t.bilder);
        QCOMPARE(mit.size(), ohne.size());
        for (std::size_t i = 0; i < mit.size(); ++i)
            QVERIFY2(Gleich(mit[i], ohne[i]), qPrintable(QString::number(i)));
        QCOMPARE(w.Suchlauf.StandText(), standOhne);
        // To its end the search draws in the new scheme.
        QCOMPARE(w.PB_Wendelhag.Bild(), Frisch(w.PB_Wendelhag, Farbschema(farben)));
    }
};

QTEST_MAIN(TestFarbwahl)
#include "tst_farbwahl.moc"
