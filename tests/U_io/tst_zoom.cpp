#include "Stoerung.h"
#include "Treiber.h"
#include "Zoom.h"
#include "Zufall.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

// The window zoomed: everything grows with the zoom, the window makes room for it within the
// screen, and back at 100 % it is what it was. Runs on screens of its own (CMakeLists.txt).

namespace {

constexpr QSize Basis(750, 519); // the first-shown client area on the offscreen platform

/// The largest client area the screen has room for, never less than at 100 %.
QSize Platz(TF_Wendelhag& w)
{
    const QMargins r = w.windowHandle()->frameMargins();
    return (w.screen()->availableGeometry().size() -
            QSize(r.left() + r.right(), r.top() + r.bottom()))
        .expandedTo(Basis);
}

/// Whether the screen has, as the test's name in CMakeLists.txt says, this size.
bool Schirm(QSize groesse)
{
    return QGuiApplication::primaryScreen()->size() == groesse;
}

/// Sends a wheel event with the given modifiers to the middle of a widget.
void Rad(QWidget& w, int delta, Qt::KeyboardModifiers tasten)
{
    const QPoint mitte = w.rect().center();
    QWheelEvent e(mitte, w.mapToGlobal(mitte), QPoint(), QPoint(0, delta), Qt::NoButton, tasten,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

/// Everything of the window as it must be at zoom p: fonts, pictures of the buttons, the
/// sliders' measures, every control where Aufteilen puts it for the window's size and inside
/// the window, the captions clear of their buttons' edges, and both pictures drawn anew.
void Pruefen(TF_Wendelhag& w, int p)
{
    QCOMPARE(w.Zoom.Prozent(), p);
    QCOMPARE(w.font().pixelSize(), Skaliert(13, p));
    QCOMPARE(w.font().family(), Fensterschrift().family());
    QCOMPARE(w.BB_Zufall.font().pixelSize(), Skaliert(13, p));
    QCOMPARE(w.BB_Zufall.font().letterSpacing(), -0.5 * p / 100);
    QCOMPARE(w.LB_Stand.font().pixelSize(), Skaliert(13, p));
    for (QPushButton* k : w.findChildren<QPushButton*>())
        QCOMPARE(k->iconSize(), Skaliert(QSize(16, 16), p));
    QSlider& regler = w.PN_Tempo.TB_Tempo;
    QCOMPARE(regler.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &regler),
             Skaliert(qApp->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &regler), p));

    const TAufteilung a = Aufteilen(Entwurf(Basis, p), w.size(), Raster(w));
    for (const TSoll& s : Layout(w)) {
        QCOMPARE(s.steuer->geometry(), Soll(s, a, p));
        QVERIFY(w.rect().contains(s.steuer->geometry()));
    }
    QCOMPARE(w.PN_Tempo.LB_Tempo.geometry(), Skaliert(QRect(0, 0, 52, 25), p));
    // A wider row widens its text, a narrower one (a zoom the screen cannot hold) its slider.
    const int breiter = a.ZeilenBreiter;
    QCOMPARE(w.PN_Tempo.TB_Tempo.geometry(),
             Skaliert(QRect(56, 0, 200, 25), p).adjusted(0, 0, std::min(breiter, 0), 0));
    QCOMPARE(w.PN_Tempo.LB_Wert.geometry(), Skaliert(QRect(264, 0, 156, 25), p)
                                                .translated(std::min(breiter, 0), 0)
                                                .adjusted(0, 0, std::max(breiter, 0), 0));
    // The longest pace's name still fits its text.
    QVERIFY(w.PN_Tempo.LB_Wert.fontMetrics().horizontalAdvance(TempoText(SoSchnellWieMoeglich)) <=
            w.PN_Tempo.LB_Wert.width());
    for (QPushButton* knopf : w.findChildren<QPushButton*>()) {
        const auto [links, rechts] = Randabstand(*knopf);
        QVERIFY2(links >= 3 && rechts >= 3, qPrintable(QString("%1 at %2 %: %3 px left, %4 right")
                                                           .arg(knopf->text())
                                                           .arg(p)
                                                           .arg(links)
                                                           .arg(rechts)));
    }
    QCOMPARE(w.PB_Wendelhag.Leinwand().Ruhe, Skaliert(QSize(377, 337), p));
    QCOMPARE(w.PB_Wendelhag.Bild(), Frisch(w.PB_Wendelhag, Labyrinthschrift()));
    QCOMPARE(w.PB_Loesung.Bild(), Frisch(w.PB_Loesung, Fensterschrift()));
}

/// What a user sees of the window, each with its size at 100 %: the controls, and of the two
/// rows their children.
std::vector<std::pair<QWidget*, QSize>> Teile(TF_Wendelhag& w)
{
    const QSize knopf(137, 25);
    return {
        {&w.PB_Wendelhag, QSize(377, 337)},
        {&w.PB_Loesung, QSize(241, 249)},
        {&w.BB_Zufall, knopf},
        {&w.BB_Kreise, knopf},
        {&w.BB_start, knopf},
        {&w.BB_StartKreise, knopf},
        {&w.BB_Step, knopf},
        {&w.BB_Dauerlauf, knopf},
        {&w.BB_Reset, knopf},
        {&w.BB_Ende, knopf},
        {&w.LB_Stand, QSize(377, 48)},
        {&w.PN_Tempo.LB_Tempo, QSize(52, 25)},
        {&w.PN_Tempo.TB_Tempo, QSize(200, 25)},
        {&w.PN_Tempo.LB_Wert, QSize(156, 25)},
        {&w.PN_Verlauf.LB_Verlauf, QSize(52, 25)},
        {&w.PN_Verlauf.TB_Verlauf, QSize(200, 25)},
        {&w.PN_Verlauf.LB_Schritt, QSize(418, 20)},
    };
}

/// What is wrong with the window as a user sees it, or nothing: every part whole (at least
/// half as wide and as high as at 100 %, and a text that never wraps holding its text),
/// apart from the others and inside the window, and the window, frame and all, on its screen.
QString Ganz(TF_Wendelhag& w)
{
    const auto teile = Teile(w);
    auto name = [](const QWidget* steuer) {
        return QString::fromLatin1(steuer->metaObject()->className()) + " " +
               steuer->property("text").toString();
    };
    std::vector<QRect> lagen;
    for (const auto& [steuer, hundert] : teile) {
        const QRect r(steuer->mapTo(&w, QPoint()), steuer->size());
        if (!steuer->isVisible()) return name(steuer) + " is hidden";
        if (!w.rect().contains(r))
            return QString("%1 at %2,%3 %4x%5 is outside the window of %6x%7")
                .arg(name(steuer))
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(w.width())
                .arg(w.height());
        if (2 * r.width() < hundert.width() || 2 * r.height() < hundert.height())
            return QString("%1 is only %2x%3").arg(name(steuer)).arg(r.width()).arg(r.height());
        for (std::size_t j = 0; j < lagen.size(); ++j)
            if (r.intersects(lagen[j])) return name(steuer) + " lies over " + name(teile[j].first);
        lagen.push_back(r);
    }
    for (QLabel* text : {&w.PN_Tempo.LB_Tempo, &w.PN_Verlauf.LB_Verlauf})
        if (text->sizeHint().width() > text->width()) return name(text) + " is cut";
    if (w.PN_Tempo.LB_Wert.fontMetrics().horizontalAdvance(TempoText(SoSchnellWieMoeglich)) >
        w.PN_Tempo.LB_Wert.width())
        return "the slowest pace's name is cut";
    if (!w.screen()->availableGeometry().contains(w.frameGeometry()))
        return QString("the window's frame %1,%2 %3x%4 reaches beyond the screen")
            .arg(w.frameGeometry().x())
            .arg(w.frameGeometry().y())
            .arg(w.frameGeometry().width())
            .arg(w.frameGeometry().height());
    return {};
}

/// What the status line says when the screen has no room for a larger zoom than `prozent`.
QString Grenze(int prozent)
{
    return QStringLiteral("Größer geht es auf diesem Bildschirm nicht: %1\u00a0%").arg(prozent);
}
} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        UhrStellen(0);
        Weiter = Dauerlauf = false;
        Aktuell = Kopie = TWendelhag{};
        TempoSetzen(SoSchnellWieMoeglich);
    }
    void cleanup()
    {
        UhrSetzen(nullptr);
        TempoSetzen(StartTempo);
    }

    void stufenAufUndAb_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::newRow("first-shown size") << false;
        QTest::newRow("maximised") << true;
    }
    void stufenAufUndAb()
    {
        // Every step up to 300 % and back down: at each, everything has the size of the zoom
        // and lies where the layout puts it. At the first-shown size the window takes the
        // zoomed design's size, as far as the screen has room for it, and is back at its
        // first-shown size and its pixels at 100 %; a maximised window stays maximised.
        QFETCH(bool, maximiert);
        if (!Schirm(QSize(1920, 1080))) QSKIP("needs the screen of 1920 x 1080");
        TF_Wendelhag w;
        Zeigen(w);
        QCOMPARE(w.size(), Basis);
        Vorlegen(w, Gebaut(7, 5, true, 3), true);
        {
            TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
            w.BB_StartKreise.click();
        }
        QVERIFY(w.PB_Loesung.Labyrinth());
        if (maximiert) {
            w.showMaximized();
            QTRY_VERIFY(w.isMaximized() && w.width() > 1500);
        }
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend() && !w.PB_Loesung.ZeigenAusstehend());
        const QImage vorher = w.grab().toImage();
        const QSize groesse = w.size();
        const QRect frei = w.screen()->availableGeometry();

        QList<int> stufen(Zoomstufen.begin() + 1, Zoomstufen.end());
        for (auto it = Zoomstufen.rbegin() + 1; it != Zoomstufen.rend(); ++it)
            stufen << *it;
        for (const int p : stufen) {
            w.Zoom.Setzen(p);
            if (maximiert) {
                QVERIFY(w.isMaximized());
                QCOMPARE(w.size(), groesse);
            } else {
                const QSize soll = Skaliert(Basis, p).boundedTo(Platz(w));
                QCOMPARE(w.size(), soll);
                QCOMPARE(w.minimumSize(), soll);
                QTRY_VERIFY(frei.contains(w.frameGeometry()));
            }
            Pruefen(w, p);
            if (QTest::currentTestFailed()) QFAIL(qPrintable(QString("at %1 %").arg(p)));
        }
        QCOMPARE(w.size(), groesse);
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend() && !w.PB_Loesung.ZeigenAusstehend());
        QCOMPARE(w.grab().toImage(), vorher);
    }

    void tabelleBei175()
    {
        // The layout at 175 % and the first-shown size: the design scaled, every edge to the
        // nearest pixel.
        if (!Schirm(QSize(1920, 1080))) QSKIP("needs the screen of 1920 x 1080");
        TF_Wendelhag w;
        Zeigen(w);
        w.Zoom.Setzen(175);
        QCOMPARE(w.size(), QSize(1313, 908));
        const std::pair<QWidget*, QRect> tabelle[] = {
            {&w.PB_Wendelhag, QRect(98, 28, 660, 590)},
            {&w.PB_Loesung, QRect(840, 420, 422, 380)},
            {&w.BB_Zufall, QRect(798, 14, 240, 44)},
            {&w.BB_Kreise, QRect(1050, 14, 240, 44)},
            {&w.BB_start, QRect(798, 70, 240, 44)},
            {&w.BB_StartKreise, QRect(1050, 70, 240, 44)},
            {&w.BB_Step, QRect(924, 126, 240, 44)},
            {&w.BB_Dauerlauf, QRect(924, 182, 240, 44)},
            {&w.BB_Reset, QRect(924, 238, 240, 44)},
            {&w.BB_Ende, QRect(924, 294, 240, 44)},
            {&w.BB_Breitensuche, QRect(924, 350, 240, 44)},
            {&w.LB_Stand, QRect(98, 632, 660, 84)},
            {&w.PN_Tempo, QRect(98, 735, 735, 44)},
            {&w.PN_Tempo.LB_Tempo, QRect(0, 0, 91, 44)},
            {&w.PN_Tempo.TB_Tempo, QRect(98, 0, 350, 44)},
            {&w.PN_Tempo.LB_Wert, QRect(462, 0, 273, 44)},
            {&w.PN_Verlauf, QRect(98, 793, 1194, 49)},
            {&w.PN_Verlauf.LB_Verlauf, QRect(0, 0, 91, 44)},
            {&w.PN_Verlauf.TB_Verlauf, QRect(98, 0, 350, 44)},
            {&w.PN_Verlauf.LB_Schritt, QRect(462, 9, 732, 35)},
        };
        for (const auto& [steuer, lage] : tabelle)
            QCOMPARE(steuer->geometry(), lage);
        QCOMPARE(w.font().pixelSize(), 23);
        QCOMPARE(w.BB_Step.iconSize(), QSize(28, 28));
        QCOMPARE(w.PN_Tempo.LB_Wert.font().pixelSize(), 23);
    }

    void vorDemZeigen()
    {
        // Zoomed before it is shown, as the command line does it, the window opens at the
        // zoomed first-shown size once it is framed, laid out as at that zoom.
        if (!Schirm(QSize(1920, 1080))) QSKIP("needs the screen of 1920 x 1080");
        TF_Wendelhag w;
        w.Zoom.Setzen(175);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(1313, 908));
        QCOMPARE(w.PB_Wendelhag.geometry(), QRect(98, 28, 660, 590));
        QCOMPARE(w.BB_Ende.geometry(), QRect(924, 294, 240, 44));
        QTRY_VERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
        Pruefen(w, 175);
    }

    void hundertProzentWieNeu()
    {
        // A window zoomed through every step by keys and back to 100 % is pixel for pixel a
        // window that was never zoomed, every control where the design puts it.
        if (!Schirm(QSize(1920, 1080))) QSKIP("needs the screen of 1920 x 1080");
        const TWendelhag m = Gebaut(9, 6, false, 8);
        QImage neu;
        {
            TF_Wendelhag w;
            Zeigen(w);
            Vorlegen(w, m, false);
            QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
            neu = w.grab().toImage();
        }
        TF_Wendelhag w;
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Vorlegen(w, m, false);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w.Zoom.Prozent(), 300);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w.Zoom.Prozent(), 100);
        QCOMPARE(w.size(), Basis);
        for (const TSoll& s : Layout(w))
            QCOMPARE(s.steuer->geometry(), s.lage);
        QCOMPARE(w.font(), Fensterschrift());
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend());
        QCOMPARE(w.grab().toImage(), neu);
    }

    void tasten_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("tasten");
        QTest::addColumn<bool>("regler");
        QTest::addColumn<int>("nach");
        const int strg = Qt::ControlModifier, block = Qt::ControlModifier | Qt::KeypadModifier;
        QTest::newRow("Ctrl++") << 100 << int(Qt::Key_Plus) << strg << false << 125;
        QTest::newRow("Ctrl+=") << 100 << int(Qt::Key_Equal) << strg << false << 125;
        QTest::newRow("Ctrl and the keypad's +")
            << 125 << int(Qt::Key_Plus) << block << false << 150;
        QTest::newRow("Ctrl+-") << 150 << int(Qt::Key_Minus) << strg << false << 125;
        QTest::newRow("Ctrl and the keypad's -")
            << 150 << int(Qt::Key_Minus) << block << false << 125;
        QTest::newRow("Ctrl+0") << 250 << int(Qt::Key_0) << strg << false << 100;
        QTest::newRow("Ctrl and the keypad's 0") << 175 << int(Qt::Key_0) << block << false << 100;
        QTest::newRow("Ctrl++ at the top") << 300 << int(Qt::Key_Plus) << strg << false << 300;
        QTest::newRow("Ctrl+- at the bottom") << 100 << int(Qt::Key_Minus) << strg << false << 100;
        QTest::newRow("Ctrl++ on the slider") << 100 << int(Qt::Key_Plus) << strg << true << 125;
        QTest::newRow("Ctrl+- on the slider") << 200 << int(Qt::Key_Minus) << strg << true << 175;
    }
    void tasten()
    {
        // The zoom keys go one step up or down, or back to 100 %, wherever the focus is, the
        // slider included, which keeps its pace.
        QFETCH(int, von);
        QFETCH(int, taste);
        QFETCH(int, tasten);
        QFETCH(bool, regler);
        QFETCH(int, nach);
        TempoSetzen(StartTempo);
        TF_Wendelhag w;
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Zoom.Setzen(von);
        if (regler) w.PN_Tempo.TB_Tempo.setFocus();
        const int tempo = w.PN_Tempo.TB_Tempo.value();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste), Qt::KeyboardModifiers(tasten));
        QCOMPARE(w.Zoom.Prozent(), nach);
        QCOMPARE(w.PN_Tempo.TB_Tempo.value(), tempo);
        QCOMPARE(Tempo(), StartTempo);
    }

    void mausrad()
    {
        // Ctrl with the wheel goes a step a notch, anywhere in the window, the parts of a
        // fine wheel adding up; over the tempo slider it zooms and leaves the pace alone. The
        // wheel without Ctrl is the slider's.
        TempoSetzen(StartTempo);
        TF_Wendelhag w;
        Zeigen(w);
        QSlider& regler = w.PN_Tempo.TB_Tempo;
        Rad(w.PB_Wendelhag, 120, Qt::ControlModifier);
        QCOMPARE(w.Zoom.Prozent(), 125);
        Rad(w.PB_Loesung, 60, Qt::ControlModifier);
        QCOMPARE(w.Zoom.Prozent(), 125);
        Rad(w.BB_Ende, 60, Qt::ControlModifier);
        QCOMPARE(w.Zoom.Prozent(), 150);
        Rad(regler, 240, Qt::ControlModifier);
        QCOMPARE(w.Zoom.Prozent(), 200);
        QCOMPARE(regler.value(), 5);
        Rad(w.PB_Wendelhag, -120, Qt::ControlModifier);
        QCOMPARE(w.Zoom.Prozent(), 175);
        Rad(regler, 120, Qt::NoModifier);
        QCOMPARE(w.Zoom.Prozent(), 175);
        QCOMPARE(regler.value(), 6);
    }

    void waehrendDerSuche_data()
    {
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<bool>("automatisch");
        QTest::newRow("depth-first, stepped") << false << false;
        QTest::newRow("depth-first, automatic") << false << true;
        QTest::newRow("shortest, stepped") << true << false;
        QTest::newRow("shortest, automatic") << true << true;
    }
    void waehrendDerSuche()
    {
        // A zoom during a search releases no step, changes neither the pace nor automatic
        // run, and leaves the search as it would have gone: the same steps, the same ways,
        // the same line and, back at 100 %, the same pictures.
        QFETCH(bool, kreise);
        QFETCH(bool, automatisch);
        const TWendelhag m = Gebaut(7, 6, kreise, 29);
        QVERIFY(m.Breite == 15);

        TF_Wendelhag ohne;
        Zeigen(ohne);
        const TSuchausgang ungestoert = Durchlaufen(ohne, m, kreise, automatisch);
        QTRY_VERIFY(!ohne.PB_Wendelhag.ZeigenAusstehend() && !ohne.PB_Loesung.ZeigenAusstehend());
        const QImage bild = ohne.grab().toImage();

        TF_Wendelhag w;
        Zeigen(w);
        const int stufen[] = {175, 300, 125, 100};
        int gezoomt = 0;
        Durchlaufen(w, m, kreise, automatisch, [&](int n) {
            if (n % 5 != 2 || gezoomt == 4) return;
            const TWendelhag vorher = Aktuell;
            const bool weiter = Weiter, dauerlauf = Dauerlauf;
            const int tempo = Tempo();
            w.Zoom.Setzen(stufen[gezoomt++]);
            QVERIFY(Aktuell.Feld == vorher.Feld);
            QCOMPARE(Weiter, weiter);
            QCOMPARE(Dauerlauf, dauerlauf);
            QCOMPARE(Tempo(), tempo);
            QCOMPARE(w.PB_Wendelhag.Bild(), Frisch(w.PB_Wendelhag, Labyrinthschrift()));
        });
        QCOMPARE(gezoomt, 4);
        QCOMPARE(w.LB_Stand.text(), ungestoert.text);
        QVERIFY(Aktuell.Feld == ungestoert.aktuell.Feld);
        QVERIFY(Kopie.Feld == ungestoert.kopie.Feld);
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend() && !w.PB_Loesung.ZeigenAusstehend());
        QCOMPARE(w.grab().toImage(), bild);
    }

    void schriftenDerDialoge()
    {
        // Dialogs, menus and tool tips grow with the window, and are as they were at 100 %
        // and once the window is gone.
        const QFont box = QApplication::font("QMessageBox");
        const QFont tipp = QToolTip::font();
        const QFont menue = QApplication::font("QMenu");
        const QFont frage = QApplication::font("QInputDialog");
        auto groesse = [](const QFont& f) {
            return f.pixelSize() > 0 ? double(f.pixelSize()) : f.pointSizeF();
        };
        {
            TF_Wendelhag w;
            w.Zoom.Setzen(200);
            QCOMPARE(groesse(QApplication::font("QMessageBox")), 2 * groesse(box));
            QCOMPARE(groesse(QToolTip::font()), 2 * groesse(tipp));
            QCOMPARE(groesse(QApplication::font("QMenu")), 2 * groesse(menue));
            QCOMPARE(groesse(QApplication::font("QInputDialog")), 2 * groesse(frage));
            w.Zoom.Setzen(100);
            QCOMPARE(QApplication::font("QMessageBox"), box);
            QCOMPARE(QToolTip::font(), tipp);
            w.Zoom.Setzen(150);
        }
        QCOMPARE(QApplication::font("QMessageBox"), box);
        QCOMPARE(QToolTip::font(), tipp);
        QCOMPARE(QApplication::font("QMenu"), menue);
        QCOMPARE(QApplication::font("QInputDialog"), frage);
    }

    void ziele_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<QSize>("raeume");
        const std::pair<QSize, int> schirme[] = {
            {QSize(1920, 1080), 100}, {QSize(1920, 1080), 175}, {QSize(1280, 1024), 100}};
        for (const auto& [schirm, p] : schirme)
            for (const QSize r : {QSize(50, 50), QSize(50, 20), QSize(20, 50), QSize(10, 50)})
                QTest::addRow("%dx%d at %d %%, %dx%d rooms", schirm.width(), schirm.height(), p,
                              r.width(), r.height())
                    << schirm << p << r;
    }
    void ziele()
    {
        // Maximised on a projector's screen, the pictures take the room: a square maze's
        // picture is at least 90 % as high as the room between the top margin and the status
        // line; no empty band wider than 5 % of the window lies between the large picture
        // and the right column; the small picture's edge is at least 40 % of the large one's.
        // The status line takes a long line of figures without wrapping at 100 %, and in
        // its two lines when zoomed.
        QFETCH(QSize, schirm);
        QFETCH(int, prozent);
        QFETCH(QSize, raeume);
        if (!Schirm(schirm)) QSKIP("another screen");
        TF_Wendelhag w;
        Zeigen(w);
        w.showMaximized();
        QTRY_VERIFY(w.isMaximized() && w.width() > schirm.width() - 10);
        w.Zoom.Setzen(prozent);
        TWendelhag m;
        for (std::uint64_t saat = 1; m.Breite == 0 && saat < 20; ++saat)
            m = Gebaut(raeume.width(), raeume.height(), true, saat);
        QVERIFY(m.Breite > 0);
        Vorlegen(w, m, true);
        Zeichnen(m, w.PB_Loesung);

        const TLeinwand& gross = w.PB_Wendelhag.Leinwand();
        const TLeinwand& klein = w.PB_Loesung.Leinwand();
        QCOMPARE(gross.s, Zellgroesse(m, w.PB_Wendelhag.size()));
        const QRect bild(w.PB_Wendelhag.pos() + gross.Versatz,
                         QSize(m.Breite * gross.s + 1, m.Hoehe * gross.s + 1));
        const QRect bildKlein(w.PB_Loesung.pos() + klein.Versatz,
                              QSize(m.Breite * klein.s + 1, m.Hoehe * klein.s + 1));
        QVERIFY(w.rect().contains(bild) && w.rect().contains(bildKlein));
        QVERIFY(!bild.intersects(w.LB_Stand.geometry()));

        if (raeume.width() == raeume.height()) {
            const int raum = w.LB_Stand.y() - w.PB_Wendelhag.y();
            QVERIFY2(bild.height() * 10 >= raum * 9,
                     qPrintable(QString("%1 of %2").arg(bild.height()).arg(raum)));
        }
        int spalte = bildKlein.left();
        for (QPushButton* k : {&w.BB_Zufall, &w.BB_start, &w.BB_Step})
            spalte = std::min(spalte, k->x());
        const int band = spalte - (bild.right() + 1);
        QVERIFY2(band * 20 <= w.width(), qPrintable(QString("band of %1 px").arg(band)));
        QVERIFY2(bildKlein.width() * 10 >= bild.width() * 4,
                 qPrintable(QString("%1 against %2").arg(bildKlein.width()).arg(bild.width())));
        // Larger than at the first-shown size.
        QVERIFY(gross.s > Zellgroesse(m, Skaliert(QSize(377, 337), prozent)));

        const QString lang =
            QStringLiteral("123.456 Schritte, Weg 1.234 Zellen, bester 1.234 Zellen, 12 bessere, "
                           "angehalten");
        const QFontMetrics fm = w.LB_Stand.fontMetrics();
        if (prozent == 100) QVERIFY(fm.horizontalAdvance(lang) <= w.LB_Stand.width());
        // Larger, it wraps where the room beside it ends, and is still read in full.
        QVERIFY(fm.boundingRect(QRect(0, 0, w.LB_Stand.width(), 10000), Qt::TextWordWrap, lang)
                    .height() <= w.LB_Stand.height());
        for (QWidget* k : w.findChildren<QPushButton*>())
            QVERIFY(w.rect().contains(k->geometry()));
        QVERIFY(w.rect().contains(w.PN_Tempo.geometry()));
    }

    void kleineSchirme_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<int>("groesster");
        // Worked out from the design: the tempo row is as much narrower as the screen lacks
        // width, and its slider is the first to be less than half of its 200 pixels: on
        // 800 × 600 and on the monkey's 800 × 800 at 150 %, on 1280 × 800 at 250 %.
        // 1920 × 1080 holds every step.
        const std::pair<QSize, int> schirme[] = {{QSize(800, 600), 125},
                                                 {QSize(800, 800), 125},
                                                 {QSize(1280, 800), 200},
                                                 {QSize(1920, 1080), 300}};
        for (const auto& [schirm, groesster] : schirme)
            QTest::addRow("%dx%d", schirm.width(), schirm.height()) << schirm << groesster;
    }
    void kleineSchirme()
    {
        // Ctrl++ step by step, once more than there are steps: after every step, and again
        // once the window system has answered, every control is whole, apart from the others
        // and inside the window, and the window is wholly on the screen. Where the screen has
        // no room for the next step, the zoom stays at the largest one that has, and the
        // status line says so before what it says of the search.
        QFETCH(QSize, schirm);
        QFETCH(int, groesster);
        if (!Schirm(schirm)) QSKIP("another screen");
        TF_Wendelhag w;
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Vorlegen(w, Gebaut(7, 5, true, 3), true);
        {
            TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
            w.BB_StartKreise.click();
        }
        QString fehler = Ganz(w);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        const QString text = w.LB_Stand.text();
        QVERIFY(text.startsWith("Fertig: "));
        for (int n = 1; n <= int(Zoomstufen.size()); ++n) {
            const int gewuenscht = Zoomstufen[std::min(n, int(Zoomstufen.size()) - 1)];
            const int p = std::min(gewuenscht, groesster);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
            fehler = Ganz(w);
            QVERIFY2(fehler.isEmpty(),
                     qPrintable(QString("at %1 %: %2").arg(w.Zoom.Prozent()).arg(fehler)));
            QTest::qWait(20);
            fehler = Ganz(w);
            QVERIFY2(
                fehler.isEmpty(),
                qPrintable(QString("at %1 %, answered: %2").arg(w.Zoom.Prozent()).arg(fehler)));
            QCOMPARE(w.Zoom.Prozent(), p);
            QCOMPARE(w.LB_Stand.text(),
                     gewuenscht > groesster ? Grenze(groesster) + "\n" + text : text);
        }
    }

    void kleinerSchirmVorDemZeigen()
    {
        // Zoomed to 300 % before it is shown, as the command line does it, on a screen of
        // 1280 × 800: the window opens framed at the largest step the screen has room for,
        // wholly on the screen, and says why it is not larger.
        if (!Schirm(QSize(1280, 800))) QSKIP("needs the screen of 1280 x 800");
        TF_Wendelhag w;
        w.Zoom.Setzen(300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.frameGeometry().size() - w.size(), QSize(4, 4));
        QCOMPARE(w.Zoom.Prozent(), 200);
        QTRY_COMPARE(w.size(), QSize(1276, 796));
        const QString fehler = Ganz(w);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QCOMPARE(w.LB_Stand.text(), Grenze(200));
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
