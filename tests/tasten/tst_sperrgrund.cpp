#include "Sperrgrund.h"

#include <QTest>

// Why a command is off: a sentence exactly where the state table has the command off, and
// none where it is on, so that a key pressed in vain always says why and a key that acts
// never says it did not.

class TestSperrgrund : public QObject
{
    Q_OBJECT

  private slots:
    void nurWoAus()
    {
        // Every state, every command with a button or a slider that keys move.
        for (std::size_t z = 0; z < ZustandAnzahl; ++z)
            for (TSteuer s :
                 {TSteuer::Zufall, TSteuer::Kreise, TSteuer::Start, TSteuer::StartKreise,
                  TSteuer::Breitensuche, TSteuer::Step, TSteuer::Dauerlauf, TSteuer::Reset,
                  TSteuer::Verlauf, TSteuer::Oeffnen, TSteuer::Bearbeiten}) {
                const bool an = Freigabe(TZustand(z))[std::size_t(s)];
                const QString grund = Sperrgrund(s, TZustand(z));
                QVERIFY2(grund.isEmpty() == an,
                         qPrintable(QString("%1/%2: %3").arg(z).arg(std::size_t(s)).arg(grund)));
                if (!an) QVERIFY(grund.endsWith(u'.'));
            }
        // Closing and the pace are never off: nothing to explain.
        QVERIFY(Sperrgrund(TSteuer::Ende, TZustand::SucheLaeuft).isEmpty());
        QVERIFY(Sperrgrund(TSteuer::Tempo, TZustand::Generieren).isEmpty());
    }

    void worte_data()
    {
        QTest::addColumn<int>("steuer");
        QTest::addColumn<int>("zustand");
        QTest::addColumn<QString>("text");
        auto zeile = [](const char* name, TSteuer s, TZustand z, const char* text) {
            QTest::newRow(name) << int(s) << int(z) << QString::fromUtf8(text);
        };
        zeile("Zufall, Suche", TSteuer::Zufall, TZustand::SucheLaeuft,
              "Zufalls-Wendelhag: Erst beendet Reset die laufende Suche.");
        zeile("Kreise, Bauen", TSteuer::Kreise, TZustand::Generieren,
              "„... mit Kreisen“: Der Wendelhag wird gerade gebaut.");
        zeile("Start, leer", TSteuer::Start, TZustand::NachStart,
              "Start (Tiefensuche) ist erst nach einem neuen Wendelhag möglich.");
        zeile("Start rechts, Suche", TSteuer::StartKreise, TZustand::SucheLaeuft,
              "Start (kürzester Weg): Es läuft schon eine Suche, Reset beendet sie.");
        zeile("Breitensuche, Rückblick", TSteuer::Breitensuche, TZustand::RueckblickNachSuche,
              "Breitensuche: Erst Reset, dann lässt sich derselbe Wendelhag noch einmal "
              "durchsuchen.");
        zeile("Einzelschritt, Wendelhag", TSteuer::Step, TZustand::MitKreisen,
              "Einzelschritt: Es läuft keine Suche, Start beginnt eine.");
        zeile("automatisch, nach der Suche", TSteuer::Dauerlauf, TZustand::NachSuche,
              "automatisch: Die Suche ist zu Ende, Bild↑ blickt zurück.");
        zeile("Reset, Reset", TSteuer::Reset, TZustand::NachReset, "Reset: Es läuft keine Suche.");
        zeile("Reset, Bauen", TSteuer::Reset, TZustand::Generieren,
              "Reset: Der Wendelhag wird gerade gebaut.");
        zeile("öffnen, Suche", TSteuer::Oeffnen, TZustand::SucheLaeuft,
              "Wendelhag öffnen: Erst beendet Reset die laufende Suche.");
        zeile("Bearbeiten, leer", TSteuer::Bearbeiten, TZustand::NachStart,
              "Bearbeiten ist erst nach einem neuen Wendelhag möglich.");
        zeile("Bearbeiten, nach der Suche", TSteuer::Bearbeiten, TZustand::NachSuche,
              "Bearbeiten: Erst Reset, dann lässt sich der Wendelhag ändern.");
        zeile("Verlauf, leer", TSteuer::Verlauf, TZustand::OhneKreise,
              "Verlauf: Es gibt noch keine Suche zum Ansehen.");
    }
    void worte()
    {
        // The sentences read as written: the command first, then what to do about it.
        QFETCH(int, steuer);
        QFETCH(int, zustand);
        QFETCH(QString, text);
        QCOMPARE(Sperrgrund(TSteuer(steuer), TZustand(zustand)), text);
    }

    void umkehren_data()
    {
        QTest::addColumn<bool>("rueckwaerts");
        QTest::addColumn<int>("zustand");
        QTest::addColumn<bool>("aenderung");
        QTest::addColumn<QString>("text");
        auto zeile = [](const char* name, bool r, TZustand z, bool a, const char* text) {
            QTest::newRow(name) << r << int(z) << a << QString::fromUtf8(text);
        };
        zeile("Rückgängig, geändert", true, TZustand::OhneKreise, true, "");
        zeile("Wiederholen, zurückgenommen", false, TZustand::NachReset, true, "");
        zeile("Rückgängig, nichts geändert", true, TZustand::MitKreisen, false,
              "Rückgängig: Es gibt keine Änderung zum Zurücknehmen.");
        zeile("Wiederholen, nichts zurückgenommen", false, TZustand::OhneKreise, false,
              "Wiederholen: Es gibt keine zurückgenommene Änderung.");
        // The state's reason comes first: a change there is, but the search holds the maze.
        zeile("Rückgängig, Suche", true, TZustand::SucheLaeuft, true,
              "Rückgängig: Es läuft eine Suche, Reset beendet sie.");
        zeile("Wiederholen, nach der Suche", false, TZustand::NachSuche, true,
              "Wiederholen: Erst Reset, dann lässt sich der Wendelhag ändern.");
        zeile("Rückgängig, Bauen", true, TZustand::Generieren, true,
              "Rückgängig: Der Wendelhag wird gerade gebaut.");
        zeile("Wiederholen, leer", false, TZustand::NachStart, false,
              "Wiederholen ist erst nach einem neuen Wendelhag möglich.");
    }
    void umkehren()
    {
        // Undo and redo say why exactly where they are off: the state forbids a change, or
        // there is none to take back or do again.
        QFETCH(bool, rueckwaerts);
        QFETCH(int, zustand);
        QFETCH(bool, aenderung);
        QFETCH(QString, text);
        QCOMPARE(Umkehrgrund(rueckwaerts, TZustand(zustand), aenderung), text);
    }
};

QTEST_MAIN(TestSperrgrund)
#include "tst_sperrgrund.moc"
