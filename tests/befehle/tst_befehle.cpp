#include "Befehle.h"

#include <QTest>

#include <set>

// The table of the window's commands: the names it gives keys, the key of each command, and
// the rows themselves.

class TestBefehle : public QObject
{
    Q_OBJECT

  private slots:
    void tastenname_data()
    {
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<QString>("name");
        QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C) << "Strg+C";
        QTest::newRow("Alt+A") << QKeySequence(Qt::ALT | Qt::Key_A) << "Alt+A";
        QTest::newRow("Alt+F4") << QKeySequence(Qt::ALT | Qt::Key_F4) << "Alt+F4";
        QTest::newRow("Shift+F5") << QKeySequence(Qt::SHIFT | Qt::Key_F5) << "Umschalt+F5";
        QTest::newRow("Ctrl+Shift+Z")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "Strg+Umschalt+Z";
        QTest::newRow("Ctrl+Plus") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << "Strg++";
        QTest::newRow("Ctrl+Minus") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << "Strg+-";
        QTest::newRow("Ctrl+Equal") << QKeySequence(Qt::CTRL | Qt::Key_Equal) << "Strg+=";
        QTest::newRow("Ctrl+0") << QKeySequence(Qt::CTRL | Qt::Key_0) << "Strg+0";
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "F1";
        QTest::newRow("F11") << QKeySequence(Qt::Key_F11) << "F11";
        QTest::newRow("Return") << QKeySequence(Qt::Key_Return) << "Enter";
        QTest::newRow("keypad Enter") << QKeySequence(Qt::Key_Enter) << "Enter";
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape) << "Esc";
        QTest::newRow("Space") << QKeySequence(Qt::Key_Space) << "Leertaste";
        QTest::newRow("Backspace") << QKeySequence(Qt::Key_Backspace) << "Rücktaste";
        QTest::newRow("Tab") << QKeySequence(Qt::Key_Tab) << "Tab";
        QTest::newRow("PageUp") << QKeySequence(Qt::Key_PageUp) << "Bild↑";
        QTest::newRow("PageDown") << QKeySequence(Qt::Key_PageDown) << "Bild↓";
        QTest::newRow("Home") << QKeySequence(Qt::Key_Home) << "Pos1";
        QTest::newRow("End") << QKeySequence(Qt::Key_End) << "Ende";
        QTest::newRow("Left") << QKeySequence(Qt::Key_Left) << "←";
        QTest::newRow("Right") << QKeySequence(Qt::Key_Right) << "→";
        QTest::newRow("Up") << QKeySequence(Qt::Key_Up) << "↑";
        QTest::newRow("Down") << QKeySequence(Qt::Key_Down) << "↓";
        QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << "Entf";
        QTest::newRow("B") << QKeySequence(Qt::Key_B) << "B";
        QTest::newRow("keypad Ctrl+Plus")
            << QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))
            << "Strg+Num++";
        QTest::newRow("two keys") << QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_C)
                                  << "Strg+K, Strg+C";
        QTest::newRow("none") << QKeySequence() << "";
    }
    void tastenname()
    {
        // Keys are named as a German keyboard labels them and as the help writes them, the
        // modifiers in the order Strg, Alt, Umschalt.
        QFETCH(QKeySequence, taste);
        QFETCH(QString, name);
        QCOMPARE(Tastenname(taste), name);
    }

    void tasteUndHinweis_data()
    {
        QTest::addColumn<int>("steuer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<QString>("ende");
        // Every button has a key of its own, named at the end of its tooltip.
        QTest::newRow("Zufall") << int(TSteuer::Zufall) << "&Zufalls-Wendelhag"
                                << QKeySequence(Qt::ALT | Qt::Key_Z) << "in Räumen. (Alt+Z)";
        QTest::newRow("Kreise") << int(TSteuer::Kreise) << "... mit &Kreisen"
                                << QKeySequence(Qt::ALT | Qt::Key_K) << "kürzesten Weg. (Alt+K)";
        QTest::newRow("Start") << int(TSteuer::Start) << "&Start"
                               << QKeySequence(Qt::ALT | Qt::Key_S) << "zum Ziel. (Alt+S)";
        QTest::newRow("StartKreise") << int(TSteuer::StartKreise) << "Start"
                                     << QKeySequence(Qt::ALT | Qt::Key_W) << "den besten. (Alt+W)";
        QTest::newRow("Step") << int(TSteuer::Step) << "Einzelschritt"
                              << QKeySequence(Qt::Key_Return) << "(Enter, auch Bild↓ oder →)";
        QTest::newRow("Dauerlauf")
            << int(TSteuer::Dauerlauf) << "&automatisch" << QKeySequence(Qt::ALT | Qt::Key_A)
            << "(Alt+A; B oder . startet und hält an)";
        QTest::newRow("Reset") << int(TSteuer::Reset) << "&Reset"
                               << QKeySequence(Qt::ALT | Qt::Key_R) << "neuer bauen. (Alt+R)";
        QTest::newRow("Ende") << int(TSteuer::Ende) << "Ende" << QKeySequence(Qt::ALT | Qt::Key_F4)
                              << "(Alt+F4)";
        QTest::newRow("Breitensuche")
            << int(TSteuer::Breitensuche) << "&Breitensuche" << QKeySequence(Qt::ALT | Qt::Key_B)
            << "Zelle für Zelle. (Alt+B)";
    }
    void tasteUndHinweis()
    {
        // Each button's row gives its caption, its key (the caption's Alt key, or one the
        // window or the desktop takes) and a tooltip that names that key by its name.
        QFETCH(int, steuer);
        QFETCH(QString, text);
        QFETCH(QKeySequence, taste);
        QFETCH(QString, ende);
        const TBefehl* b = Befehl(TSteuer(steuer));
        QVERIFY(b);
        QCOMPARE(QString::fromUtf8(b->Text), text);
        QVERIFY(b->Bild);
        QVERIFY(!b->Bild().isNull());
        QCOMPARE(Taste(*b), taste);
        const QString hinweis = Hinweis(*b, Taste(*b));
        QVERIFY2(hinweis.endsWith(ende), qPrintable(hinweis));
        QVERIFY(!hinweis.contains('%'));
    }

    void hinweisNenntDieGegebeneTaste()
    {
        // A slider's tooltip names the key it is given, the Alt key of a caption made in
        // another room, wherever the tooltip names a key.
        const TBefehl* tempo = Befehl(TSteuer::Tempo);
        QVERIFY(tempo);
        QVERIFY(Taste(*tempo).isEmpty());
        const QString hinweis = Hinweis(*tempo, QKeySequence(Qt::ALT | Qt::Key_X));
        QVERIFY2(hinweis.endsWith("(Alt+X, dann ← →, Bild↑ Bild↓, Pos1 Ende oder das Mausrad)"),
                 qPrintable(hinweis));
        const TBefehl* verlauf = Befehl(TSteuer::Verlauf);
        QVERIFY(verlauf);
        QVERIFY(Hinweis(*verlauf, QKeySequence(Qt::ALT | Qt::Key_V))
                    .endsWith("Umschalt+Bild↑ springen zum nächsten und zum vorigen. (Alt+V, dann "
                              "Pos1 Ende)"));
    }

    void tastenSindFrei()
    {
        // No two commands share a key, and none takes a key that the window gives elsewhere:
        // the pictures' and the zoom's, editing's, the help's, the panels', full screen's, the
        // sliders' captions and the remote's.
        const QList<QKeySequence> vergeben{Qt::Key_F1,
                                           Qt::Key_F2,
                                           Qt::Key_F3,
                                           Qt::Key_F4,
                                           Qt::Key_F5,
                                           Qt::Key_F11,
                                           Qt::SHIFT | Qt::Key_F5,
                                           Qt::Key_Escape,
                                           Qt::Key_B,
                                           Qt::Key_Period,
                                           Qt::Key_PageUp,
                                           Qt::Key_PageDown,
                                           Qt::Key_Left,
                                           Qt::Key_Right,
                                           Qt::SHIFT | Qt::Key_PageUp,
                                           Qt::SHIFT | Qt::Key_PageDown,
                                           Qt::Key_Backspace,
                                           Qt::ALT | Qt::Key_T,
                                           Qt::ALT | Qt::Key_V,
                                           Qt::CTRL | Qt::Key_C,
                                           Qt::CTRL | Qt::Key_S,
                                           Qt::CTRL | Qt::Key_P,
                                           Qt::CTRL | Qt::Key_O,
                                           Qt::CTRL | Qt::Key_E,
                                           Qt::CTRL | Qt::Key_Z,
                                           Qt::CTRL | Qt::Key_Y,
                                           Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
                                           Qt::CTRL | Qt::Key_Plus,
                                           Qt::CTRL | Qt::Key_Equal,
                                           Qt::CTRL | Qt::Key_Minus,
                                           Qt::CTRL | Qt::Key_0};
        QList<QKeySequence> gesehen;
        int knoepfe = 0;
        for (const TBefehl& b : Befehle()) {
            if (!b.Bild) continue;
            ++knoepfe;
            const QKeySequence t = Taste(b);
            QVERIFY2(!t.isEmpty(), b.Text);
            QVERIFY2(!gesehen.contains(t), b.Text);
            QVERIFY2(!vergeben.contains(t), b.Text);
            gesehen << t;
        }
        QCOMPARE(knoepfe, 9);
    }

    void zeilen()
    {
        // One row a command, in the order of the state table's columns; the commands whose
        // actions live in their own rooms have none.
        std::set<std::size_t> gesehen;
        std::size_t vorher = 0;
        for (const TBefehl& b : Befehle()) {
            const auto spalte = static_cast<std::size_t>(b.Steuer);
            QVERIFY(gesehen.insert(spalte).second);
            QVERIFY(gesehen.size() == 1 || spalte > vorher);
            vorher = spalte;
            QCOMPARE(Befehl(b.Steuer), &b);
            // A tooltip that names a key gets one: from the row, or from its slider's caption.
            QVERIFY(QString::fromUtf8(b.Hinweis).contains("%1") ==
                    (!Taste(b).isEmpty() || b.Bild == nullptr));
        }
        QCOMPARE(gesehen.size(), std::size_t(11));
        QVERIFY(!Befehl(TSteuer::Ausgabe));
        QVERIFY(!Befehl(TSteuer::Oeffnen));
        QVERIFY(!Befehl(TSteuer::Bearbeiten));
    }
};

QTEST_MAIN(TestBefehle)
#include "tst_befehle.moc"
