#include "Zustand.h"

#include <QTest>

// The window's state table, cell by cell, written out as a picture: what each state enables
// is what the program's guards are, so a cell that changes must change here on purpose.

namespace {

// Columns, in the order of TSteuer:
//   Z Zufalls-Wendelhag, K ... mit Kreisen, S Start (left), W Start (right), E Einzelschritt,
//   A automatisch, R Reset, X Ende, P copy/save/print, T Tempo, V Verlauf, O opening,
//   B Bearbeiten, Q Breitensuche. "+" on, "." off.
//                                   ZKSWEARXPTVOBQ
const char* const Soll[ZustandAnzahl] = {
    /* after start-up            */ "++.....+++.+..",
    /* after a maze without loops*/ "++++...+++.+++",
    /* after a maze with loops   */ "++++...+++.+++",
    /* while a search runs       */ "....+++++++...",
    // A new maze or a file comes at once after a search; searching the same maze again
    // still takes Reset.
    /* after a search            */ "++....++++++..",
    /* after Reset               */ "++++...+++++++",
    /* while generating          */ ".......+.+....",
    /* after a search, looking b.*/ "++..++++++++..",
    /* after Reset, looking back */ "++++++.+++++++",
};

} // namespace

class TestZustand : public QObject
{
    Q_OBJECT

  private slots:
    void tafel()
    {
        for (std::size_t z = 0; z < ZustandAnzahl; ++z) {
            const TFreigabe& an = Freigabe(TZustand(z));
            const QByteArray soll(Soll[z]);
            QCOMPARE(soll.size(), qsizetype(SteuerAnzahl));
            for (std::size_t s = 0; s < SteuerAnzahl; ++s)
                QVERIFY2(an[s] == (soll[qsizetype(s)] == '+'),
                         qPrintable(QString("%1, column %2")
                                        .arg(QString::fromUtf8(Zustandsname(TZustand(z))))
                                        .arg(s)));
        }
    }
};

QTEST_MAIN(TestZustand)
#include "tst_zustand.moc"
