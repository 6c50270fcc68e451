#include "Aussehen.h"
#include "Knopfbilder.h"
#include "TKnopfbilder.h"

#include <QBackingStore>
#include <QCommonStyle>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include <functional>

// A button that keeps its pictures looks exactly as one that paints itself, in every state,
// and paints itself only in a state it was not seen in yet.

namespace {

/// A window of the program's colours and font with a button at (20, 20), and one under it
/// that paints itself and holds the focus.
struct TFenster
{
    QWidget Fenster;
    QPushButton Knopf{&Fenster};
    QPushButton Anderer{QStringLiteral("Ende"), &Fenster};

    TFenster()
    {
        Fenster.setPalette(Fensterpalette());
        Fenster.setFont(Fensterschrift());
        Fenster.setAutoFillBackground(true);
        Fenster.resize(260, 130);
        Anderer.setGeometry(20, 80, 100, 33);
        Knopf.setGeometry(20, 20, 177, 33);
        Knopf.setText(QStringLiteral("Zufalls-Wendelhag"));
        Knopf.setAutoDefault(true);
    }
};

using TStellung = std::function<void(TFenster&)>;

/// The window with its button in a state, as the screen shows it and as grab() paints it,
/// after it was painted as it starts; and how many states the button painted anew after the
/// one it started in.
struct TAufnahme
{
    QImage Schirm;
    QImage Gegriffen;
    int Neu = 0;
};

TAufnahme Bilder(TKnopfbilder* bilder, const TStellung& stellung)
{
    TFenster f;
    if (bilder) bilder->Aufnehmen(f.Knopf);
    f.Fenster.show();
    f.Fenster.activateWindow();
    if (!QTest::qWaitForWindowExposed(&f.Fenster)) return {};
    f.Anderer.setFocus();
    f.Fenster.repaint();
    const int start = bilder ? bilder->Gemalt() : 0;
    stellung(f);
    f.Fenster.repaint();
    QCoreApplication::processEvents();
    const QImage schirm = f.Fenster.screen()->grabWindow(f.Fenster.winId()).toImage();
    const QImage gegriffen = f.Fenster.grab().toImage();
    return {schirm, gegriffen, bilder ? bilder->Gemalt() - start : 0};
}

/// Whether the window is painted into an image of the screen's ratio of device pixels.
bool Gleich()
{
    TFenster f;
    f.Fenster.show();
    if (!QTest::qWaitForWindowExposed(&f.Fenster)) return false;
    QImage* bild = dynamic_cast<QImage*>(f.Fenster.backingStore()->paintDevice());
    return bild && bild->devicePixelRatio() == f.Fenster.devicePixelRatio();
}

} // namespace

Q_DECLARE_METATYPE(TStellung)

class TestKnopfbilder : public QObject
{
    Q_OBJECT

  private slots:
    void wieSelbstGemalt_data()
    {
        QTest::addColumn<TStellung>("stellung");
        QTest::addColumn<int>("neu"); // states painted after the one it started in
        QTest::newRow("Text") << TStellung([](TFenster&) {}) << 0;
        QTest::newRow("Bild") << TStellung([](TFenster& f) {
            f.Knopf.setIcon(Taschenrechner());
            f.Knopf.setIconSize(QSize(16, 16));
        }) << 1;
        QTest::newRow("Kurztaste") << TStellung([](TFenster& f) {
            f.Knopf.setText(QStringLiteral("&automatisch"));
            f.Knopf.setIcon(Doppelhaken());
        }) << 1;
        QTest::newRow("gesperrt") << TStellung([](TFenster& f) {
            f.Knopf.setIcon(Rueckpfeil());
            f.Knopf.setEnabled(false);
        }) << 1;
        QTest::newRow("gedrueckt") << TStellung([](TFenster& f) { f.Knopf.setDown(true); }) << 1;
        QTest::newRow("voreingestellt")
            << TStellung([](TFenster& f) { f.Knopf.setDefault(true); }) << 1;
        QTest::newRow("Fokus von der Tastatur") << TStellung([](TFenster& f) {
            f.Fenster.setAttribute(Qt::WA_KeyboardFocusChange);
            f.Knopf.setFocus(Qt::TabFocusReason);
        }) << 1;
        QTest::newRow("unter dem Zeiger")
            << TStellung([](TFenster& f) { f.Knopf.setAttribute(Qt::WA_UnderMouse); }) << 1;
        QTest::newRow("125 %") << TStellung([](TFenster& f) {
            QFont schrift = Fensterschrift();
            schrift.setPixelSize(16);
            f.Knopf.setFont(schrift);
            f.Knopf.setIcon(Ausgang());
            f.Knopf.setIconSize(QSize(20, 20));
            f.Knopf.setGeometry(20, 20, 221, 41);
        }) << 1;
        QTest::newRow("anderer Text")
            << TStellung([](TFenster& f) { f.Knopf.setText(QStringLiteral("Breitensuche")); }) << 1;
        QTest::newRow("andere Schrift") << TStellung([](TFenster& f) {
            QFont schrift = Fensterschrift();
            schrift.setBold(true);
            f.Knopf.setFont(schrift);
        }) << 1;
        QTest::newRow("andere Groesse")
            << TStellung([](TFenster& f) { f.Knopf.resize(150, 30); }) << 1;
        QTest::newRow("groesseres Bild")
            << TStellung([](TFenster& f) { f.Knopf.setIconSize(QSize(20, 20)); }) << 1;
        QTest::newRow("Schriftfarbe") << TStellung([](TFenster& f) {
            QPalette farben = Fensterpalette();
            farben.setColor(QPalette::ButtonText, QColor(160, 0, 0));
            f.Knopf.setPalette(farben);
        }) << 1;
        QTest::newRow("andere Farben") << TStellung([](TFenster& f) {
            QPalette farben = Fensterpalette();
            farben.setColor(QPalette::Window, QColor(40, 40, 60));
            farben.setColor(QPalette::Button, QColor(200, 220, 255));
            f.Fenster.setPalette(farben);
        }) << 1;
    }

    void wieSelbstGemalt()
    {
        // The copy is pixel for pixel what the button would paint, on the screen and in a
        // picture taken of the window, in a state it comes to from the one it started in.
        QFETCH(TStellung, stellung);
        QFETCH(int, neu);
        TKnopfbilder bilder;
        const TAufnahme kopiert = Bilder(&bilder, stellung);
        const TAufnahme selbst = Bilder(nullptr, stellung);
        QVERIFY(!kopiert.Schirm.isNull());
        QVERIFY(!selbst.Schirm.isNull());
        // A window image of another ratio than the screen's, as the offscreen platform's on a
        // screen of two device pixels a pixel, lets the buttons paint themselves on the
        // screen; only the pictures taken of the window copy them.
        if (Gleich()) QCOMPARE(kopiert.Neu, neu);
        QCOMPARE(kopiert.Schirm, selbst.Schirm);
        QCOMPARE(kopiert.Gegriffen, selbst.Gegriffen);
    }

    void nurNeueZustaendeGemalt()
    {
        // A button paints itself once for each state it is seen in; a state seen before, as
        // the zoom switched back, is copied. Every change of what it shows is a new state.
        TFenster f;
        TKnopfbilder bilder;
        bilder.Aufnehmen(f.Knopf);
        if (!Gleich()) QSKIP("the window's image has another ratio than the screen");
        f.Fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Fenster));
        f.Fenster.repaint();
        const int erst = bilder.Gemalt();
        QCOMPARE(erst, 1);
        f.Knopf.repaint();
        QCOMPARE(bilder.Gemalt(), 1);
        QFont gross = Fensterschrift();
        gross.setPixelSize(16);
        const QFont klein = f.Knopf.font();
        f.Knopf.setFont(gross);
        f.Knopf.repaint();
        QCOMPARE(bilder.Gemalt(), 2);
        f.Knopf.setFont(klein);
        f.Knopf.repaint();
        f.Knopf.setFont(gross);
        f.Knopf.repaint();
        QCOMPARE(bilder.Gemalt(), 2);
        f.Knopf.setText(QStringLiteral("Start"));
        f.Knopf.repaint();
        f.Knopf.setIcon(Haken());
        f.Knopf.repaint();
        f.Knopf.resize(150, 33);
        f.Knopf.repaint();
        f.Knopf.setEnabled(false);
        f.Knopf.repaint();
        QCOMPARE(bilder.Gemalt(), 6);
    }

    void nurOhneUebergang()
    {
        // Only a style that paints a state at once keeps pictures, also behind a proxy as the
        // zoom puts in front of it; one that may fade between states (a desktop's own, here
        // one that names itself neither Fusion nor Windows) lets the button paint itself.
        for (const bool fusion : {true, false}) {
            TFenster f;
            QProxyStyle stil(fusion ? QStyleFactory::create(QStringLiteral("Fusion"))
                                    : new QCommonStyle);
            f.Knopf.setStyle(&stil);
            TKnopfbilder bilder;
            bilder.Aufnehmen(f.Knopf);
            if (!Gleich()) QSKIP("the window's image has another ratio than the screen");
            f.Fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f.Fenster));
            f.Fenster.repaint();
            f.Knopf.repaint();
            QCOMPARE(bilder.Gemalt(), fusion ? 1 : 0);
            f.Knopf.setStyle(nullptr);
        }
    }
};

QTEST_MAIN(TestKnopfbilder)
#include "tst_knopfbilder.moc"
