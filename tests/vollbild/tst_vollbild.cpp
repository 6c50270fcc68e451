#include "Globale.h"
#include "Treiber.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

// Full screen: F11 and F5 switch it on, Escape, F11 and Shift+F5 off; in it the maze takes
// the screen's height at every zoom, the rows stand beside it, every control stays whole and
// apart, and leaving brings the window back to where it was. Runs on screens of its own
// (CMakeLists.txt).

namespace {

/// Every control the user sees: the buttons, the pictures, the status line and the rows'
/// children, in the window's coordinates.
QList<QPair<QWidget*, QRect>> Sichtbar(TF_Wendelhag& w)
{
    QList<QPair<QWidget*, QRect>> teile;
    for (const TSoll& s : Layout(w)) {
        QList<QWidget*> sichtbar{s.steuer};
        if (s.steuer == &w.PN_Tempo || s.steuer == &w.PN_Verlauf)
            sichtbar = s.steuer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* teil : sichtbar)
            teile.append({teil, QRect(teil->mapTo(&w, QPoint()), teil->size())});
    }
    return teile;
}

/// Switches full screen by a key the active window gets, and waits until it has the screen's
/// size.
void Taste(TF_Wendelhag& w, QWidget& ziel, int taste, Qt::KeyboardModifiers mod, bool an)
{
    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    QTest::keyClick(&ziel, Qt::Key(taste), mod);
    QTRY_COMPARE(w.Vollbild.An(), an);
    if (an) QTRY_COMPARE(w.size(), w.screen()->geometry().size());
    QCoreApplication::processEvents();
}

/// The rows of the large picture that the maze covers, from its top grid line to its bottom one.
int Gezeichnet(TPaintBox& pb)
{
    const TLeinwand& l = pb.Leinwand();
    const QRect erste = Zellquadrat(l, QPoint(1, 1));
    const QRect letzte = Zellquadrat(l, QPoint(l.Breite, l.Hoehe));
    if (erste.isEmpty() || letzte.isEmpty()) return 0;
    return letzte.bottom() + 1 - (erste.top() - 1) + 1;
}

} // namespace

class TestVollbild : public QObject
{
    Q_OBJECT

  private slots:
    void init() { FGlobale.emplace(SoSchnellWieMoeglich, Aktuell, Kopie); }
    void cleanup() { FGlobale.reset(); }

    void hoeheBeiJedemZoom_data()
    {
        QTest::addColumn<QSize>("raeume");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("zeilen"); // the rows the maze covers, grid lines and all
        // The rows of the screen that the maze covers in full screen, measured, by maze and
        // zoom (at 250 % a screen of 1280 × 800 allows 200 %). Its grid fills its box at a
        // pitch between two whole ones; the column beside it holds the controls. On 1920 ×
        // 1080 the box has 1048 rows: a maze as high as wide or higher fills them at every
        // zoom, 50 × 50 above 95 % of the screen; 15 × 10 keeps 1047 up to 175 % and 1036
        // at 250 %, where the column needs the width of one button. A wide maze (50 × 20)
        // fills the width beside the column instead. On 1280 × 800 the 768 rows are filled
        // wherever the width allows.
        struct TZeile
        {
            QSize raeume;
            std::array<int, 4> zeilen; // at 100, 150, 175 and 250 %
        };
        const bool gross = QGuiApplication::primaryScreen()->size().height() == 1080;
        const std::vector<TZeile> tabelle = gross ? std::vector<TZeile>{
            {QSize(15, 15), {1048, 1048, 1048, 1048}},
            {QSize(15, 10), {1047, 1047, 1047, 1036}},
            {QSize(50, 20), { 675,  675,  663,  621}},
            {QSize(50, 50), {1048, 1048, 1048, 1048}},
            {QSize(10, 15), {1047, 1047, 1047, 1047}},
        } : std::vector<TZeile>{
            {QSize(15, 15), { 768,  768,  768,  768}},
            {QSize(15, 10), { 693,  693,  672,  649}},
            {QSize(50, 20), { 415,  415,  403,  389}},
            {QSize(50, 50), { 768,  768,  768,  682}},
            {QSize(10, 15), { 767,  767,  767,  767}},
        };
        const std::array<int, 4> zooms{100, 150, 175, 250};
        for (const TZeile& z : tabelle)
            for (std::size_t i = 0; i < zooms.size(); ++i)
                QTest::addRow("%d x %d, %d %%", z.raeume.width(), z.raeume.height(), zooms[i])
                    << z.raeume << zooms[i] << z.zeilen[i];
    }
    void hoeheBeiJedemZoom()
    {
        // In full screen the large box takes the screen's height but its margins, at every
        // zoom, and the maze in it fills as much of that height as the width beside the
        // column of controls allows; the text grows, the maze does not shrink with it.
        QFETCH(QSize, raeume);
        QFETCH(int, prozent);
        QFETCH(int, zeilen);
        TF_Wendelhag w;
        Zeigen(w);
        w.Zoom.Setzen(prozent);
        Vorlegen(w, Gebaut(raeume.width(), raeume.height(), true, 7), true);
        Taste(w, w, Qt::Key_F11, Qt::NoModifier, true);
        const int hoch = w.screen()->geometry().height();
        QCOMPARE(w.PB_Wendelhag.geometry().height(), hoch - 32);
        QVERIFY(w.PB_Wendelhag.height() >= 0.95 * hoch);
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        QCOMPARE(Gezeichnet(w.PB_Wendelhag), zeilen);
        if (hoch == 1080 && raeume == QSize(50, 50)) QVERIFY(zeilen >= 1026);
    }

    void allesGanzUndDaneben_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<QSize>("raeume");
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<bool>("daneben");
        // The larger the zoom, the less room the column leaves the small picture; beside a
        // wide maze its squares may shrink to 3 pixels. At 200 % on a screen of 1280 × 800
        // (the most it allows) the column beside a narrower maze still holds every control.
        QTest::newRow("100 %, 50 x 50") << 100 << QSize(50, 50) << true << true;
        QTest::newRow("175 %, 25 x 25") << 175 << QSize(25, 25) << false << true;
        QTest::newRow("175 %, 15 x 10") << 175 << QSize(15, 10) << true << true;
        QTest::newRow("100 %, 15 x 10") << 100 << QSize(15, 10) << true << true;
        QTest::newRow("250 % or the most the screen allows, 15 x 10")
            << 250 << QSize(15, 10) << true << true;
    }
    void allesGanzUndDaneben()
    {
        // On a screen wider than high the status line and both rows stand in the right
        // column under the small picture; every control lies on the screen, apart from the
        // others, the buttons and the rows' heights as large as the zoom makes them, every part
        // at least half as wide as at 100 %;
        // the status line's letters are as large as the buttons'.
        QFETCH(int, prozent);
        QFETCH(QSize, raeume);
        QFETCH(bool, kreise);
        QFETCH(bool, daneben);
        TF_Wendelhag w;
        Zeigen(w);
        w.Zoom.Setzen(prozent);
        const int zoom = w.Zoom.Prozent();
        Vorlegen(w, Gebaut(raeume.width(), raeume.height(), kreise, 5), kreise);
        // A search that has run gives the small picture and the history something to show.
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_Breitensuche.click();
        Taste(w, w, Qt::Key_F5, Qt::NoModifier, true);
        QTRY_VERIFY(w.PB_Loesung.Labyrinth());

        const QRect gross = w.PB_Wendelhag.geometry();
        const QRect klein = w.PB_Loesung.geometry();
        for (QWidget* zeile :
             {static_cast<QWidget*>(&w.LB_Stand), static_cast<QWidget*>(&w.PN_Tempo),
              static_cast<QWidget*>(&w.PN_Verlauf)}) {
            if (daneben) {
                QVERIFY(zeile->geometry().left() > gross.right());
                QVERIFY(zeile->geometry().top() > klein.bottom());
            } else {
                QVERIFY(zeile->geometry().top() > gross.bottom());
            }
        }
        QVERIFY(w.LB_Stand.geometry().bottom() < w.PN_Tempo.geometry().top());
        QVERIFY(w.PN_Tempo.geometry().bottom() < w.PN_Verlauf.geometry().top());
        QVERIFY(klein.height() >= 2 * (2 * raeume.height() + 1) + 1);

        const QList<QPair<QWidget*, QRect>> teile = Sichtbar(w);
        const QRect schirm(QPoint(), w.screen()->geometry().size());
        for (qsizetype i = 0; i < teile.size(); ++i) {
            const auto& [teil, lage] = teile[i];
            const QString name = QString::fromLatin1(teil->metaObject()->className());
            QVERIFY2(schirm.contains(lage), qPrintable(name + " leaves the screen"));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(
                    !lage.intersects(teile[j].second),
                    qPrintable(name + " lies on " + teile[j].first->metaObject()->className()));
        }
        // The buttons as wide as designed, 137 at 100 %, and as high as the zoom makes their
        // 25 or, where that is less, as their text needs; the rows' parts at least half as
        // wide as their 200, 156 and 418 at 100 %, as high as the zoom makes their 25 and 20.
        for (QPushButton* knopf : {&w.BB_Zufall, &w.BB_Ende}) {
            QCOMPARE(knopf->width(), Skaliert(137, zoom));
            QVERIFY(knopf->height() <= Skaliert(25, zoom));
            QVERIFY(knopf->height() >= std::min(knopf->sizeHint().height(), Skaliert(25, zoom)));
        }
        QCOMPARE(w.PN_Tempo.LB_Tempo.height(), Skaliert(25, zoom));
        QVERIFY(w.PN_Tempo.TB_Tempo.width() >= 100);
        QVERIFY(w.PN_Tempo.LB_Wert.width() >= 78);
        QVERIFY(w.PN_Verlauf.TB_Verlauf.width() >= 100);
        QVERIFY(w.PN_Verlauf.LB_Schritt.width() >= 209);
        QCOMPARE(w.PN_Verlauf.LB_Schritt.height(), Skaliert(20, zoom));
        // The text says what the step did, whole.
        QVERIFY(w.LB_Stand.height() >= w.LB_Stand.heightForWidth(w.LB_Stand.width()));
        QVERIFY(QFontInfo(w.LB_Stand.font()).pixelSize() >=
                QFontInfo(w.BB_Step.font()).pixelSize());
    }

    void massBleibtBeimText()
    {
        // In full screen at 250 % the maze keeps its size while the status line's text changes
        // within three lines, as a search's does from step to step, and beside the
        // shortest-path search's longer line; a longer text still makes it give
        // way, every control staying whole and apart; a short text after it leaves the maze as
        // it is, and a maze of another size gets the whole height again. On a smaller screen
        // the maze is as wide as the screen allows and the column has rows to spare.
        if (QGuiApplication::primaryScreen()->size().height() != 1080)
            QSKIP("the column has room for any text beside a maze as wide as the screen");
        TF_Wendelhag w;
        Zeigen(w);
        w.Zoom.Setzen(250);
        Vorlegen(w, Gebaut(15, 10, true, 7), true);
        Taste(w, w, Qt::Key_F11, Qt::NoModifier, true);
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        const int voll = Gezeichnet(w.PB_Wendelhag);
        const QFontMetrics fm(w.LB_Stand.font());
        auto zeilen = [&](const QString& text) {
            return fm.boundingRect(QRect(0, 0, w.LB_Stand.width(), 10000), Qt::TextWordWrap, text)
                       .height() /
                   fm.lineSpacing();
        };
        // The longest beginning of a search's text that the column shows in three lines.
        QString drei;
        for (const QString& wort :
             QStringLiteral("Fertig: Weg gefunden, 147 Zellen, 440 Schritte, Vorhersage an, 2 von "
                            "3 richtig, die Tiefensuche probiert immer zuerst rechts")
                 .split(u' ')) {
            const QString mehr = drei.isEmpty() ? wort : drei + u' ' + wort;
            if (zeilen(mehr) > 3) break;
            drei = mehr;
        }
        QCOMPARE(zeilen(drei), 3);
        for (const QString& text :
             {QStringLiteral("3 Schritte"), QStringLiteral("81 Schritte, Weg 53 Zellen, vorwärts"),
              drei,
              // The shortest-path search's line at every step, five lines in this column: the
              // buttons as high as their text leave room for it.
              QStringLiteral("1 Schritt, Weg 1 Zelle, noch kein bester Weg, 0 Wege "
                             "abgeschnitten, vorwärts"),
              QStringLiteral("3 Schritte")}) {
            w.LB_Stand.setText(text);
            QTRY_VERIFY(w.LB_Stand.height() >= w.LB_Stand.heightForWidth(w.LB_Stand.width()));
            QCoreApplication::processEvents();
            QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
            QCOMPARE(Gezeichnet(w.PB_Wendelhag), voll);
        }

        const QString lang = QStringLiteral(
            "3 Schritte, Weg 3 Zellen, vorwärts, falsch – die Tiefensuche probiert immer zuerst "
            "rechts, dann oben, links, unten\nVorhersagen: 1 von 2 richtig\nWohin geht die "
            "Suche als Nächstes? Zelle anklicken oder Pfeiltaste.");
        w.LB_Stand.setText(lang);
        QTRY_VERIFY(Gezeichnet(w.PB_Wendelhag) < voll);
        QVERIFY(w.LB_Stand.height() >= w.LB_Stand.heightForWidth(w.LB_Stand.width()));
        const QList<QPair<QWidget*, QRect>> teile = Sichtbar(w);
        for (qsizetype i = 0; i < teile.size(); ++i) {
            QVERIFY(w.rect().contains(teile[i].second));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(!teile[i].second.intersects(teile[j].second),
                         qPrintable(QString::fromLatin1(teile[i].first->metaObject()->className()) +
                                    " lies on " + teile[j].first->metaObject()->className()));
        }
        const int gewichen = Gezeichnet(w.PB_Wendelhag);
        w.LB_Stand.setText(QStringLiteral("3 Schritte"));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        QCOMPARE(Gezeichnet(w.PB_Wendelhag), gewichen);

        Vorlegen(w, Gebaut(15, 15, true, 7), true);
        Vorlegen(w, Gebaut(15, 10, true, 7), true);
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        QCOMPARE(Gezeichnet(w.PB_Wendelhag), voll);
    }

    void tafelImVollbild_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("175 %") << 175;
        QTest::newRow("250 % or the most the screen allows") << 250;
    }
    void tafelImVollbild()
    {
        // In full screen the rule panel (F4) takes the room the column leaves the small
        // picture, wide enough for its longest line at the zoom, apart from every other
        // control; the maze gives way for it as far as it must, and takes its size back when
        // the panel goes.
        QFETCH(int, prozent);
        TF_Wendelhag w;
        Zeigen(w);
        w.Zoom.Setzen(prozent);
        const int zoom = w.Zoom.Prozent();
        Vorlegen(w, Gebaut(15, 10, true, 7), true);
        Taste(w, w, Qt::Key_F11, Qt::NoModifier, true);
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        const int ohne = Gezeichnet(w.PB_Wendelhag);

        QTest::keyClick(&w, Qt::Key_F4);
        QVERIFY(w.Ablauf.Tafel.isVisible());
        QCoreApplication::processEvents();
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        const QRect tafel = w.Ablauf.Tafel.geometry();
        QVERIFY(tafel.width() >= Skaliert(200, zoom));
        QVERIFY(tafel.left() > w.PB_Wendelhag.geometry().right());
        QVERIFY(w.rect().contains(tafel));
        for (const auto& [teil, lage] : Sichtbar(w))
            if (teil != &w.PB_Loesung)
                QVERIFY2(!lage.intersects(tafel),
                         qPrintable(QString::fromLatin1(teil->metaObject()->className()) +
                                    " lies under the panel"));
        QVERIFY(Gezeichnet(w.PB_Wendelhag) <= ohne);

        QTest::keyClick(&w, Qt::Key_F4);
        QVERIFY(!w.Ablauf.Tafel.isVisible());
        QCoreApplication::processEvents();
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        QCOMPARE(Gezeichnet(w.PB_Wendelhag), ohne);
    }

    void zurueckWieVorher_data()
    {
        QTest::addColumn<int>("aus"); // the key that leaves
        QTest::addColumn<bool>("umschalt");
        QTest::addColumn<bool>("maximiert");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << false;
        QTest::newRow("F11") << int(Qt::Key_F11) << false << false;
        QTest::newRow("Shift+F5") << int(Qt::Key_F5) << true << false;
        QTest::newRow("maximised, Escape") << int(Qt::Key_Escape) << false << true;
    }
    void zurueckWieVorher()
    {
        // Leaving full screen gives the window back its size, its place and its maximised
        // state, and lays it out exactly as before; F5 in full screen keeps it, and the keys
        // work whatever has the focus.
        QFETCH(int, aus);
        QFETCH(bool, umschalt);
        QFETCH(bool, maximiert);
        TF_Wendelhag w;
        Zeigen(w);
        Vorlegen(w, Gebaut(12, 9, true, 4), true);
        if (maximiert) {
            w.showMaximized();
            QTRY_VERIFY(w.isMaximized());
        } else {
            w.setGeometry(QRect(QPoint(140, 90), QSize(900, 600)));
        }
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        QCoreApplication::processEvents();
        const QRect vorher = w.geometry();
        QList<QRect> lagen;
        for (const auto& [teil, lage] : Sichtbar(w))
            lagen << lage;

        w.PN_Tempo.TB_Tempo.setFocus();
        Taste(w, w.PN_Tempo.TB_Tempo, Qt::Key_F11, Qt::NoModifier, true);
        QCOMPARE(w.geometry(), w.screen()->geometry());
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(w.Vollbild.An());
        w.PN_Verlauf.TB_Verlauf.setFocus();
        Taste(w, w.PN_Verlauf.TB_Verlauf, aus, umschalt ? Qt::ShiftModifier : Qt::NoModifier,
              false);
        QTRY_COMPARE(w.geometry(), vorher);
        QCOMPARE(w.isMaximized(), maximiert);
        QList<QRect> jetzt;
        for (const auto& [teil, lage] : Sichtbar(w))
            jetzt << lage;
        QCOMPARE(jetzt, lagen);
        // Out of full screen Escape leaves the window as it is.
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.geometry(), vorher);
    }

    void gezoomtZurueck()
    {
        // A zoom made in full screen holds after leaving it: the window takes the size the
        // zoom needs, as near its former place as the screen allows, frame and all.
        TF_Wendelhag w;
        Zeigen(w);
        w.move(300, 400);
        QTRY_COMPARE(w.pos(), QPoint(300, 400));
        Taste(w, w, Qt::Key_F11, Qt::NoModifier, true);
        w.Zoom.Setzen(150);
        QCOMPARE(w.Zoom.Prozent(), 150);
        Taste(w, w, Qt::Key_Escape, Qt::NoModifier, false);
        // The client area framed at first, 750 × 519 here, at 150 %.
        QTRY_COMPARE(w.size(), QSize(1125, 779));
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    }

    void escapeDerHilfe()
    {
        // Escape in the help closes the help and leaves the window in full screen.
        TF_Wendelhag w;
        Zeigen(w);
        Taste(w, w, Qt::Key_F11, Qt::NoModifier, true);
        w.Hilfe.Zeigen();
        QVERIFY(w.Hilfe.Fenster() && w.Hilfe.Fenster()->isVisible());
        w.Hilfe.Fenster()->activateWindow();
        QTRY_VERIFY(w.Hilfe.Fenster()->isActiveWindow());
        QTest::keyClick(w.Hilfe.Fenster(), Qt::Key_Escape);
        QTRY_VERIFY(!w.Hilfe.Fenster()->isVisible());
        QVERIFY(w.Vollbild.An());
    }

    void langerStandtext()
    {
        // A status line that has more to say than its three lines hold, as a prediction's
        // question, a wrong answer's reason and the score, grows downwards with the rows under
        // it: every word is shown, every control stays whole, apart and in the window, and a
        // small maze keeps its cells.
        TF_Wendelhag w;
        Zeigen(w);
        // 6 × 4 rooms, 13 × 9 cells: 29-pixel cells leave 75 rows of the box free.
        Vorlegen(w, Gebaut(6, 4, false, 3), false);
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        QCOMPARE(w.PB_Wendelhag.Leinwand().s, 29);
        const int zelle = w.PB_Wendelhag.Leinwand().s;
        const QList<QRect> vorher{w.PB_Wendelhag.geometry(), w.PB_Loesung.geometry()};
        const QString text = QStringLiteral(
            "3 Schritte, Weg 3 Zellen, vorwärts, falsch – die Tiefensuche probiert immer zuerst "
            "rechts, dann oben, links, unten\nVorhersagen: 1 von 2 richtig\nWohin geht die "
            "Suche als Nächstes? Zelle anklicken oder Pfeiltaste.");
        w.LB_Stand.setText(text);
        const QFontMetrics fm(w.LB_Stand.font());
        const int noetig =
            fm.boundingRect(QRect(0, 0, w.LB_Stand.width(), 1000), Qt::TextWordWrap, text).height();
        QVERIFY(noetig > 48);
        QTRY_VERIFY(w.LB_Stand.height() >= noetig);
        const QList<QPair<QWidget*, QRect>> teile = Sichtbar(w);
        for (qsizetype i = 0; i < teile.size(); ++i) {
            QVERIFY(w.rect().contains(teile[i].second));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(!teile[i].second.intersects(teile[j].second),
                         qPrintable(QString::fromLatin1(teile[i].first->metaObject()->className()) +
                                    " lies on " + teile[j].first->metaObject()->className()));
        }
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        QCOMPARE(w.PB_Wendelhag.Leinwand().s, zelle);
        // A short text again: everything back where it was.
        w.LB_Stand.setText(QStringLiteral("3 Schritte"));
        QTRY_COMPARE(w.LB_Stand.height(), 48);
        QCOMPARE((QList<QRect>{w.PB_Wendelhag.geometry(), w.PB_Loesung.geometry()}), vorher);
    }

    void verlaufUnterDemWendelhag()
    {
        // In a grown window the history's slider takes the width the maze gains: it reaches
        // under the maze, and the text beside it stays as wide as designed or wider.
        TF_Wendelhag w;
        Zeigen(w);
        Vorlegen(w, Gebaut(30, 20, true, 2), true);
        w.showMaximized();
        QTRY_VERIFY(w.isMaximized());
        QCoreApplication::processEvents();
        const QRect gross = w.PB_Wendelhag.geometry();
        const QRect regler(w.PN_Verlauf.TB_Verlauf.mapTo(&w, QPoint()),
                           w.PN_Verlauf.TB_Verlauf.size());
        // As designed the slider is 200 wide under a box 377 wide.
        QCOMPARE(regler.width() - 200, gross.width() - 377);
        QVERIFY(regler.right() <= gross.right());
        QVERIFY(w.PN_Verlauf.LB_Schritt.width() >= 418);
        QVERIFY(w.PN_Verlauf.LB_Schritt.geometry().left() >
                w.PN_Verlauf.TB_Verlauf.geometry().right());
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestVollbild)
#include "tst_vollbild.moc"
