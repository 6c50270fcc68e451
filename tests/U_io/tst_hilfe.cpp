#include "Befehle.h"
#include "Globale.h"
#include "Hilfebilder.h"
#include "Suche.h"
#include "Treiber.h"
#include "Zufall.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <functional>

// The help: F1 opens it beside the main window, Esc closes it, a search goes on meanwhile;
// its text is the file the README links, its pictures are drawn as the program draws, and
// every key it names does something in the window.

namespace {

const QColor Grund(240, 240, 240);

/// The text of a file of the source tree.
QString Quelle(const QString& pfad)
{
    QFile datei(QStringLiteral(WENDELHAG_QUELLE "/") + pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(datei.readAll());
}

/// The key names of the help text: every inline code span outside the blocks of command
/// lines.
QStringList Tastennamen(const QString& text)
{
    static const QRegularExpression spanne(QStringLiteral("`([^`]+)`"));
    QStringList namen;
    bool block = false;
    for (const QString& zeile : text.split(u'\n')) {
        if (zeile.trimmed().startsWith(QStringLiteral("```"))) {
            block = !block;
            continue;
        }
        if (block) continue;
        for (auto it = spanne.globalMatch(zeile); it.hasNext();)
            namen << it.next().captured(1);
    }
    namen.removeDuplicates();
    return namen;
}

/// A key as a German keyboard names it in the help ("Strg++", "Bild↑", "Alt+A"); nothing for
/// a name the help should not use.
std::optional<QKeyCombination> Taste(const QString& name)
{
    QString rest = name;
    Qt::KeyboardModifiers tasten;
    // The last part is the key, which may itself be a "+".
    for (;;) {
        const qsizetype plus = rest.indexOf(u'+');
        if (plus <= 0 || plus == rest.size() - 1) break;
        const QString teil = rest.left(plus);
        if (teil == "Strg")
            tasten |= Qt::ControlModifier;
        else if (teil == "Alt")
            tasten |= Qt::AltModifier;
        else if (teil == "Umschalt")
            tasten |= Qt::ShiftModifier;
        else
            return std::nullopt;
        rest = rest.mid(plus + 1);
    }
    static const std::pair<const char*, Qt::Key> namen[] = {
        {"Enter", Qt::Key_Return},
        {"Esc", Qt::Key_Escape},
        {"Tab", Qt::Key_Tab},
        {"Leertaste", Qt::Key_Space},
        {"Rücktaste", Qt::Key_Backspace},
        {"←", Qt::Key_Left},
        {"→", Qt::Key_Right},
        {"↑", Qt::Key_Up},
        {"↓", Qt::Key_Down},
        {"Bild↑", Qt::Key_PageUp},
        {"Bild↓", Qt::Key_PageDown},
        {"Pos1", Qt::Key_Home},
        {"Ende", Qt::Key_End},
        {"F1", Qt::Key_F1},
        {"F2", Qt::Key_F2},
        {"F3", Qt::Key_F3},
        {"F4", Qt::Key_F4},
        {"F5", Qt::Key_F5},
        {"F11", Qt::Key_F11},
        {"+", Qt::Key_Plus},
        {"-", Qt::Key_Minus},
        {"=", Qt::Key_Equal},
        {".", Qt::Key_Period},
    };
    for (const auto& [n, k] : namen)
        if (rest == QString::fromUtf8(n)) return QKeyCombination(tasten, k);
    if (rest.size() == 1 && (rest[0].isDigit() || (rest[0] >= u'A' && rest[0] <= u'Z')))
        return QKeyCombination(tasten, Qt::Key(rest[0].unicode()));
    return std::nullopt;
}

/// Presses a key as a user does: at the widget that holds the focus.
void Druecken(TF_Wendelhag& w, QKeyCombination k)
{
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) ziel = QApplication::activeWindow();
    if (!ziel) ziel = &w;
    QTest::keyClick(ziel, k.key(), k.keyboardModifiers());
}

/// What a key of the help does in the window, shown and active, with its prompts answered
/// by `d`; each check fails the test when the key does nothing.
using TPruefung = std::function<void(TF_Wendelhag&, TDialoge&, QKeyCombination)>;

void Regler(TF_Wendelhag& w, TDialoge&, QKeyCombination k)
{
    // Chosen by its Alt key: the pace's slider then takes the arrows and pages itself.
    QSlider& s = w.PN_Tempo.TB_Tempo;
    s.setFocus(Qt::ShortcutFocusReason);
    s.setValue(5);
    Druecken(w, k);
    QVERIFY(s.value() != 5);
}

void Zoom(TF_Wendelhag& w, TDialoge&, QKeyCombination k)
{
    w.Zoom.Setzen(150);
    Druecken(w, k);
    QVERIFY(w.Zoom.Prozent() != 150);
}

/// A search is waiting; the key, pressed at its first wait, releases a step (`automatisch`
/// false: the next wait shows it) or starts the automatic run, which then ends the search
/// without another press.
void InDerSuche(TF_Wendelhag& w, QKeyCombination k, bool automatisch)
{
    Vorlegen(w, Gebaut(5, 4, false, 2), false);
    QElapsedTimer uhr;
    bool erzwungen = false;
    TTreiber t(w, [&](TTreiber& t) {
        const std::size_t n = t.bilder.size();
        if (n == 1) {
            Druecken(w, k);
            uhr.start();
        } else if (!automatisch && n == 2) {
            t.fenster.BB_Dauerlauf.click();
        } else if (automatisch && !Dauerlauf && !erzwungen && uhr.elapsed() > 3000) {
            // The key did nothing: the test ends the search itself.
            erzwungen = true;
            t.fenster.BB_Dauerlauf.click();
        }
    });
    // Started by a click, which gives the button the focus it gives up as the search starts.
    w.BB_start.setFocus();
    w.BB_start.click();
    QVERIFY(t.bilder.size() >= 2);
    QVERIFY(!erzwungen);
    if (!automatisch) QVERIFY(t.bilder[0].Feld != t.bilder[1].Feld);
    QVERIFY(!w.SucheLaeuft());
}

} // namespace

class TestHilfe : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        FGlobale.emplace(SoSchnellWieMoeglich, Aktuell, Kopie);
        UhrStellen(0);
    }
    void cleanup() { FGlobale.reset(); }

    void textIstDieDatei()
    {
        // The program's help is the file the README links.
        const QString text = Hilfetext();
        QVERIFY(text.startsWith(QStringLiteral("# Wendelhag – Hilfe")));
        QCOMPARE(text, Quelle("docs/hilfe.md"));
        QVERIFY(Quelle("README.md").contains(QStringLiteral("(docs/hilfe.md)")));
    }

    void bilderWieImProgramm()
    {
        // Every picture the text names is drawn as the program draws its pictures, and the
        // copy in docs, which the README's link shows, is that very picture.
        const QStringList namen = Hilfebildnamen(Hilfetext());
        QVERIFY(namen.size() >= 7);
        const auto bilder = Hilfebilder(Labyrinthschrift(), 24, Grund);
        for (const QString& name : namen) {
            QVERIFY2(bilder.count(name), qPrintable(name));
            const QImage bild = bilder.at(name).convertToFormat(QImage::Format_RGB32);
            if (qEnvironmentVariableIsSet("HILFEBILDER_SCHREIBEN"))
                bild.save(QStringLiteral(WENDELHAG_QUELLE "/docs/") + name);
            QImage datei;
            QVERIFY2(datei.load(QStringLiteral(WENDELHAG_QUELLE "/docs/") + name),
                     qPrintable(name));
            QCOMPARE(datei.convertToFormat(QImage::Format_RGB32), bild);
        }
        // The legend's squares: walls black, open floor white, the way and the start lime,
        // the goal red, each by its bottom-right pixel, which no letter covers.
        const std::pair<const char*, QRgb> legende[] = {
            {"hilfe/wand.png", 0xff000000}, {"hilfe/frei.png", 0xffffffff},
            {"hilfe/weg.png", 0xff00ff00},  {"hilfe/start.png", 0xff00ff00},
            {"hilfe/ziel.png", 0xffff0000}, {"hilfe/besucht.png", 0xffa8d0ff},
            {"hilfe/rand.png", 0xffffe040}};
        for (const auto& [name, farbe] : legende) {
            const QImage& b = bilder.at(QString::fromLatin1(name));
            QCOMPARE(b.size(), QSize(25, 25));
            QCOMPARE(b.pixel(23, 23), farbe);
            QCOMPARE(b.pixel(0, 0), Grund.rgb());
        }
    }

    void beispieleSindWahr()
    {
        // The help's example of the depth-first search is a moment the real search passes
        // through on that maze, and its example of the shortest way is what the real search
        // leaves as its best way once the maze has the loop.
        const auto mit = [](const QStringList& zeilen, bool kreis) {
            TWendelhag m = LabyrinthAusZeilen(zeilen);
            for (std::int32_t y = 1; y <= m.Hoehe; ++y)
                for (std::int32_t x = 1; x <= m.Breite; ++x)
                    if (m.Feld[x][y] == Weg) m.Feld[x][y] = Frei;
            m.Feld[1][2] = Start;
            if (kreis) m.Feld[7][4] = Frei;
            return m;
        };
        const QStringList beispiel = {"#########", "OOOO#   #", "###O# # #", "# #OOO# #",
                                      "# ###O###", "#    O  Z", "#########"};
        const TWendelhag erwartet = LabyrinthAusZeilen(beispiel);
        TWendelhag m = mit(beispiel, false);
        bool gefunden = false, gesehen = false;
        auto zeigen = [&](TSchritt, std::int32_t, std::int32_t) {
            gesehen = gesehen || m.Feld == erwartet.Feld;
        };
        SuchenMit(m.Feld, 1, 2, gefunden, zeigen);
        QVERIFY(gefunden);
        QVERIFY(gesehen);

        TWendelhag k = mit(beispiel, true);
        TWendelhag best = k;
        std::int32_t laenge = k.Breite * k.Hoehe;
        auto nichts = [](TSchritt, std::int32_t, std::int32_t) {};
        auto ohne = [] {};
        KuerzesterWegMit(best.Feld, laenge, 1, 2, k.Feld, 1, nichts, ohne);
        const TWendelhag kuerzester =
            LabyrinthAusZeilen({"#########", "OOOO#   #", "###O# # #", "# #OOO  #", "# ###O###",
                                "#    OOOZ", "#########"});
        QVERIFY(best.Feld == kuerzester.Feld);
    }

    void f1OeffnetEscSchliesst()
    {
        // F1 opens the help as a window of its own, not modal: the main window stays usable.
        // Its pictures are there. Esc closes it; F1 brings the same window back.
        TF_Wendelhag w;
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!w.Hilfe.Fenster());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        THilfefenster* h = w.Hilfe.Fenster();
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QCOMPARE(h->windowTitle(), QStringLiteral("Wendelhag – Hilfe"));
        QVERIFY(h->isWindow());
        QCOMPARE(h->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.isEnabled());
        QVERIFY(h->toPlainText().contains(QStringLiteral("Die Tiefensuche")));
        for (const QString& name : Hilfebildnamen(Hilfetext())) {
            const QVariant bild = h->document()->resource(QTextDocument::ImageResource, QUrl(name));
            QVERIFY2(!bild.value<QImage>().isNull(), qPrintable(name));
        }
        QVERIFY(QTest::qWaitForWindowActive(h));
        QTest::keyClick(h, Qt::Key_Escape);
        QVERIFY(!h->isVisible());
        QVERIFY(w.isVisible());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(w.Hilfe.Fenster(), h);
        QVERIFY(h->isVisible());
    }

    void sucheLaeuftDaneben_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::newRow("stepped") << false;
        QTest::newRow("automatic") << true;
    }
    void sucheLaeuftDaneben()
    {
        // F1 in the middle of a search opens the help and the search goes on beside it,
        // stepped or automatic, to the same end as without the help.
        QFETCH(bool, automatisch);
        const TWendelhag m = Gebaut(6, 5, true, 4);
        auto treiben = [&](TTreiber& t) {
            if (automatisch) {
                if (t.bilder.size() == 1) t.fenster.BB_Dauerlauf.click();
            } else {
                t.fenster.BB_Step.click();
            }
        };
        QString text;
        TWendelhag kopie;
        {
            TF_Wendelhag ohne;
            Vorlegen(ohne, m, true);
            TTreiber t(ohne, treiben);
            ohne.BB_StartKreise.click();
            text = ohne.LB_Stand.text();
            kopie = Kopie;
        }
        Weiter = Dauerlauf = false;
        TF_Wendelhag w;
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Vorlegen(w, m, true);
        bool offen = false;
        TTreiber t(w, [&](TTreiber& t) {
            if (t.bilder.size() == 3) QTest::keyClick(&w, Qt::Key_F1);
            if (t.bilder.size() > 3 && w.Hilfe.Fenster())
                offen = offen || w.Hilfe.Fenster()->isVisible();
            treiben(t);
        });
        w.BB_StartKreise.click();
        QVERIFY(offen);
        QVERIFY(t.bilder.size() > 10);
        QVERIFY(w.Hilfe.Fenster()->isVisible());
        QCOMPARE(w.LB_Stand.text(), text);
        QVERIFY(Kopie.Feld == kopie.Feld);
    }

    void zoomVergroessertDieHilfe()
    {
        // The help grows with the window's zoom: its text and its pictures.
        TF_Wendelhag w;
        w.Hilfe.Zeigen();
        THilfefenster* h = w.Hilfe.Fenster();
        QCOMPARE(h->font().pixelSize(), 15);
        auto wand = [&] {
            return h->document()
                ->resource(QTextDocument::ImageResource, QUrl("hilfe/wand.png"))
                .value<QImage>();
        };
        QCOMPARE(wand().deviceIndependentSize().toSize(), QSize(25, 25));
        w.Zoom.Setzen(200);
        QCOMPARE(h->font().pixelSize(), 30);
        QCOMPARE(wand().deviceIndependentSize().toSize(), QSize(49, 49));
    }

    void hinweise()
    {
        // Every control of the window has a German tool tip. The two "Start" buttons say
        // which search they start and by which rule; the others name their keys.
        TF_Wendelhag w;
        for (const QWidget* k : w.findChildren<QWidget*>()) {
            if (k->isWindow() || !k->findChildren<QWidget*>().isEmpty()) continue;
            QVERIFY2(!k->toolTip().isEmpty(), k->metaObject()->className());
        }
        QCOMPARE(w.BB_start.toolTip(),
                 QStringLiteral("Tiefensuche: geht jeden Gang bis zum Ende, kehrt an Sackgassen "
                                "um und hält beim ersten Weg zum Ziel. (Alt+S)"));
        QCOMPARE(w.BB_StartKreise.toolTip(),
                 QStringLiteral("Kürzester Weg: probiert jeden Weg, verwirft jeden, der nicht mehr "
                                "kürzer werden kann (Verzweigen und Begrenzen), und zeigt rechts "
                                "den besten. (Alt+W)"));
        QCOMPARE(w.BB_Breitensuche.toolTip(),
                 QStringLiteral("Breitensuche: breitet sich wie eine Welle vom Start aus aus und "
                                "findet den kürzesten Weg, Zelle für Zelle. (Alt+B)"));
        const std::pair<QWidget*, QStringList> tasten[] = {
            {&w.BB_Zufall, {"Alt+Z"}},
            {&w.BB_Kreise, {"Alt+K"}},
            {&w.BB_Step, {"Enter", "Bild↓"}},
            {&w.BB_Dauerlauf, {"Alt+A", "B oder ."}},
            {&w.BB_Reset, {"Alt+R"}},
            {&w.BB_Ende, {"Alt+F4"}},
            {&w.PN_Tempo.TB_Tempo, {"Alt+T", "Bild↑", "Pos1", "Mausrad"}},
            {&w.PN_Tempo.LB_Tempo, {"Alt+T"}},
            {&w.PB_Wendelhag, {"Strg+C", "Strg+S", "Strg+P", "Strg++", "F1"}},
            {&w.PB_Loesung, {"Rechtsklick", "F1"}},
        };
        for (const auto& [steuer, namen] : tasten)
            for (const QString& n : namen)
                QVERIFY2(steuer->toolTip().contains(n), qPrintable(steuer->toolTip() + " / " + n));
    }

    void hinweiseWortgetreu()
    {
        // The tooltips read word for word as written, the keys they name filled in from the
        // shortcuts: a caption's Alt key, the actions' keys, Enter and the desktop's Alt+F4.
        TF_Wendelhag w;
        const QString tempo =
            "Tempo des automatischen Laufs: von 1 Schritt in der Sekunde bis so schnell wie "
            "möglich, oder sofort: die Suche ist im Nu fertig und lässt sich danach im Verlauf "
            "ansehen. (Alt+T, dann ← →, Bild↑ Bild↓, Pos1 Ende oder das Mausrad)";
        const QString verlauf =
            "Verlauf: jedes Bild der Suche noch einmal ansehen. Zurück: Rücktaste, Bild↑ oder ←, "
            "vor: Einzelschritt, Bild↓ oder →, abspielen: automatisch; ein Klick springt an die "
            "Stelle. Striche unter dem Regler: hier fand die Suche einen besseren Weg, "
            "Umschalt+Bild↓ und Umschalt+Bild↑ springen zum nächsten und zum vorigen. (Alt+V, "
            "dann Pos1 Ende)";
        const std::pair<QWidget*, QString> hinweise[] = {
            {&w.BB_Zufall, "Baut einen neuen Wendelhag ohne Kreise: Vom Start S zum Ziel Z führt "
                           "genau ein Weg. Fragt nach Breite und Höhe in Räumen. (Alt+Z)"},
            {&w.BB_Kreise, "Baut einen neuen Wendelhag mit Kreisen: zusätzliche Durchgänge geben "
                           "mehrere Wege verschiedener Länge, für die Suche nach dem kürzesten "
                           "Weg. (Alt+K)"},
            {&w.BB_start, "Tiefensuche: geht jeden Gang bis zum Ende, kehrt an Sackgassen um und "
                          "hält beim ersten Weg zum Ziel. (Alt+S)"},
            {&w.BB_StartKreise, "Kürzester Weg: probiert jeden Weg, verwirft jeden, der nicht "
                                "mehr kürzer werden kann (Verzweigen und Begrenzen), und zeigt "
                                "rechts den besten. (Alt+W)"},
            {&w.BB_Step, "Einzelschritt: gibt der Suche den nächsten Schritt frei; während des "
                         "automatischen Laufs hält es sie an. (Enter, auch Bild↓ oder →)"},
            {&w.BB_Dauerlauf, "automatisch: Die Suche läuft von selbst weiter, im Tempo, das der "
                              "Regler darunter einstellt. (Alt+A; B oder . startet und hält "
                              "an)"},
            {&w.BB_Reset, "Reset: beendet die Suche. Danach lässt sich derselbe Wendelhag noch "
                          "einmal durchsuchen oder ein neuer bauen. (Alt+R)"},
            {&w.BB_Ende, "Ende: schließt Wendelhag, auch mitten in einer Suche. (Alt+F4)"},
            {&w.PN_Tempo.TB_Tempo, tempo},
            {&w.PN_Tempo.LB_Tempo, tempo},
            {&w.PN_Tempo.LB_Wert, tempo},
            {&w.PN_Verlauf.TB_Verlauf, verlauf},
            {&w.PN_Verlauf.LB_Verlauf, verlauf},
            {&w.PN_Verlauf.LB_Schritt, verlauf},
            {&w.PB_Wendelhag, "Der Wendelhag und die Suche darin: Wand #, Gang weiß, Weg O grün, "
                              "Start S, Ziel Z rot. Rechtsklick: Bild kopieren (Strg+C), "
                              "speichern (Strg+S), drucken (Strg+P). Größer: Strg++, kleiner: "
                              "Strg+-. Hilfe: F1"},
            {&w.PB_Loesung, "Der beste Weg, den die Suche nach dem kürzesten Weg bisher gefunden "
                            "hat. Rechtsklick: Bild kopieren, speichern, drucken. Hilfe: F1"},
        };
        for (const auto& [steuer, text] : hinweise)
            QCOMPARE(steuer->toolTip(), text);
    }

    void hilfeNenntDieTasten()
    {
        // The help names every key that a command's shortcut or its caption gives, as the
        // shortcut is set, so that a key changed where it is set is not left behind in the
        // help. Only the desktop's Alt+F4 is left to the desktop.
        TF_Wendelhag w;
        const QStringList namen = Tastennamen(Hilfetext());
        QStringList tasten;
        for (const TBefehl& b : Befehle())
            if (!Taste(b).isEmpty() && b.Steuer != TSteuer::Ende) tasten << Tastenname(Taste(b));
        for (const QLabel* l : {&w.PN_Tempo.LB_Tempo, &w.PN_Verlauf.LB_Verlauf})
            tasten << Tastenname(QKeySequence::mnemonic(l->text()));
        for (const QAction* a :
             {&w.Ausgabe.AktionKopieren, &w.Ausgabe.AktionSpeichern, &w.Ausgabe.AktionDrucken,
              &w.Ausgabe.AktionOeffnen, &w.Bearbeitung.AktionBearbeiten,
              &w.Bearbeitung.AktionRueckgaengig, &w.Bearbeitung.AktionWiederholen,
              &w.Zoom.AktionGroesser, &w.Zoom.AktionKleiner, &w.Zoom.AktionNormal,
              &w.Hilfe.AktionHilfe, &w.Vollbild.AktionVollbild, &w.Vollbild.AktionBeginnen,
              &w.Vollbild.AktionVerlassen})
            tasten << Tastenname(a->shortcut());
        // Written out once, so that a key lost on the way is missed too.
        QCOMPARE(tasten, (QStringList{"Alt+Z",  "Alt+K",  "Alt+S",  "Alt+W",  "Enter",  "Alt+A",
                                      "Alt+R",  "Alt+B",  "Alt+T",  "Alt+V",  "Strg+C", "Strg+S",
                                      "Strg+P", "Strg+O", "Strg+E", "Strg+Z", "Strg+Y", "Strg++",
                                      "Strg+-", "Strg+0", "F1",     "F11",    "F5",     "Esc"}));
        for (const QString& t : tasten)
            QVERIFY2(namen.contains(t), qPrintable("the help does not name " + t));
    }

    /// A maze searched to its end, so that there is a history to look back through.
    static void Durchsucht(TF_Wendelhag& w)
    {
        Vorlegen(w, Gebaut(4, 4, false, 1), false);
        const int tempo = Tempo();
        TempoSetzen(Sofort);
        TTreiber t(w, [](TTreiber& t) {
            if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
        });
        w.BB_start.click();
        TempoSetzen(tempo);
    }

    /// A maze with one cell turned over by the mouse; gives the maze before.
    static TWendelhag Bearbeitet(TF_Wendelhag& w)
    {
        Vorlegen(w, Gebaut(4, 4, false, 1), false);
        const TWendelhag vorher = w.Vorlage();
        w.Bearbeitung.Einschalten(true);
        const QPoint wo = Zellquadrat(w.PB_Wendelhag.Leinwand(), QPoint(2, 2)).center();
        QTest::mouseClick(&w.PB_Wendelhag, Qt::LeftButton, {}, wo);
        return vorher;
    }

    void jedeTasteGibtEs()
    {
        // Every key the help names does what the help says in the window, or belongs to a
        // command still to come, listed apart below.
        const QStringList namen = Tastennamen(Hilfetext());
        QVERIFY(namen.size() >= 20);
        const TPruefung zoom = Zoom, regler = Regler;
        // A generate command's key asks for the width.
        const TPruefung neu = [](TF_Wendelhag& w, TDialoge& d, QKeyCombination k) {
            d.antworten = {"<Cancel>"};
            Druecken(w, k);
            QTRY_COMPARE(d.fragen.size(), 1);
        };
        // A Start key runs its search: the depth-first one on the left, the shortest way's
        // on the right.
        const TPruefung suche = [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
            Vorlegen(w, Gebaut(4, 4, true, 1), true);
            const int tempo = Tempo();
            TempoSetzen(Sofort);
            TTreiber t(w, [](TTreiber& t) {
                if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
            });
            Druecken(w, k);
            QTRY_VERIFY(w.Zustand() == TZustand::NachSuche);
            TempoSetzen(tempo);
            QCOMPARE(w.Suchlauf.Art(), k.key() == Qt::Key_S ? &Tiefensuche : &Kuerzestesuche);
        };
        // Shift with a page key lands on a mark of a better way, from the end or the start.
        const TPruefung marke = [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
            Vorlegen(w, Gebaut(8, 8, true, 3), true);
            const int tempo = Tempo();
            TempoSetzen(Sofort);
            TTreiber t(w, [](TTreiber& t) {
                if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
            });
            w.BB_StartKreise.click();
            TempoSetzen(tempo);
            const std::vector<int>& marken = w.PN_Verlauf.TB_Verlauf.Marken();
            QVERIFY(!marken.empty());
            if (k.key() == Qt::Key_PageDown) w.Suchlauf.BildWaehlen(w.Suchlauf.Verlauf().Erstes());
            Druecken(w, k);
            QVERIFY(std::find(marken.begin(), marken.end(), w.PN_Verlauf.TB_Verlauf.value()) !=
                    marken.end());
        };
        const std::pair<const char*, TPruefung> pruefungen[] = {
            {"Enter",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) { InDerSuche(w, k, false); }},
            {"Alt+A",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) { InDerSuche(w, k, true); }},
            {"Alt+B",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Vorlegen(w, Gebaut(4, 4, true, 1), true);
                 const int tempo = Tempo();
                 TempoSetzen(Sofort);
                 TTreiber t(w, [](TTreiber& t) {
                     if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
                 });
                 // The mnemonic clicks a moment after the key: the search runs in that click.
                 Druecken(w, k);
                 QTRY_VERIFY(w.Zustand() == TZustand::NachSuche);
                 TempoSetzen(tempo);
                 QCOMPARE(w.Suchlauf.Art(), &Breitensuche);
             }},
            {"Alt+Z", neu},
            {"Alt+K", neu},
            {"Alt+S", suche},
            {"Alt+W", suche},
            {"B", [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) { InDerSuche(w, k, true); }},
            {".", [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) { InDerSuche(w, k, true); }},
            {"Alt+R",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Durchsucht(w);
                 QCOMPARE(w.Zustand(), TZustand::NachSuche);
                 Druecken(w, k);
                 QTRY_COMPARE(w.Zustand(), TZustand::NachReset);
             }},
            {"Umschalt+Bild↓", marke},
            {"Umschalt+Bild↑", marke},
            {"Alt+T",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Druecken(w, k);
                 QCOMPARE(QApplication::focusWidget(), &w.PN_Tempo.TB_Tempo);
             }},
            {"←", regler},
            {"→", regler},
            {"↑", regler},
            {"↓", regler},
            {"Bild↑", regler},
            {"Bild↓", regler},
            {"Pos1", regler},
            {"Ende", regler},
            {"Tab",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 QWidget* vorher = QApplication::focusWidget();
                 Druecken(w, k);
                 QVERIFY(QApplication::focusWidget() != vorher);
             }},
            {"Leertaste",
             [](TF_Wendelhag& w, TDialoge& d, QKeyCombination k) {
                 d.antworten = {"<Cancel>"};
                 w.BB_Zufall.setFocus();
                 Druecken(w, k);
                 QTRY_COMPARE(d.fragen.size(), 1);
             }},
            {"Strg+C",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Vorlegen(w, Gebaut(4, 4, false, 1), false);
                 QApplication::clipboard()->clear();
                 Druecken(w, k);
                 QVERIFY(!QApplication::clipboard()->image().isNull());
             }},
            {"Strg+S",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Vorlegen(w, Gebaut(4, 4, false, 1), false);
                 bool gefragt = false;
                 w.Ausgabe.DateiwahlSetzen([&](const QString&) {
                     gefragt = true;
                     return QString();
                 });
                 Druecken(w, k);
                 QVERIFY(gefragt);
             }},
            {"Strg+P",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Vorlegen(w, Gebaut(4, 4, false, 1), false);
                 bool gezeigt = false;
                 w.Ausgabe.VorschauSetzen(
                     [&](QPrinter&, const std::function<void(QPrinter&)>&) { gezeigt = true; });
                 Druecken(w, k);
                 QVERIFY(gezeigt);
             }},
            {"Strg++", zoom},
            {"Strg+=", zoom},
            {"Strg+-", zoom},
            {"Strg+0", zoom},
            {"F1",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Druecken(w, k);
                 QVERIFY(w.Hilfe.Fenster() && w.Hilfe.Fenster()->isVisible());
             }},
            {"F2",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Druecken(w, k);
                 QVERIFY(w.Vorhersage.AktionVorhersage.isChecked());
                 QCOMPARE(w.LB_Stand.text(), QString("Vorhersage an"));
                 Druecken(w, k);
                 QVERIFY(!w.Vorhersage.AktionVorhersage.isChecked());
             }},
            {"F3",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Vorlegen(w, Gebaut(4, 4, false, 1), false);
                 Druecken(w, k);
                 QVERIFY(w.Vergleich.Fenster() && w.Vergleich.Fenster()->isVisible());
                 QTRY_VERIFY(!w.Vergleich.Fenster()->Rechnet());
                 w.Vergleich.Fenster()->close();
             }},
            {"F4",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Durchsucht(w);
                 Druecken(w, k);
                 QVERIFY(w.Ablauf.AktionAblauf.isChecked());
                 QVERIFY(w.Ablauf.Tafel.isVisible());
                 QCOMPARE(w.Ablauf.Regel().size(), 8);
                 Druecken(w, k);
                 QVERIFY(!w.Ablauf.Tafel.isVisible());
             }},
            {"Alt+V",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Durchsucht(w);
                 Druecken(w, k);
                 QCOMPARE(QApplication::focusWidget(), &w.PN_Verlauf.TB_Verlauf);
             }},
            {"Rücktaste",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Durchsucht(w);
                 w.setFocus();
                 Druecken(w, k);
                 QVERIFY(w.Suchlauf.ImRueckblick());
                 QCOMPARE(w.Suchlauf.GezeigtesBild(), w.Suchlauf.Verlauf().Letztes() - 1);
             }},
            {"Strg+O",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 bool gefragt = false;
                 w.Ausgabe.OeffnenwahlSetzen([&](const QString&) {
                     gefragt = true;
                     return QString();
                 });
                 Druecken(w, k);
                 QVERIFY(gefragt);
             }},
            {"Strg+E",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Vorlegen(w, Gebaut(4, 4, false, 1), false);
                 Druecken(w, k);
                 QVERIFY(w.Bearbeitung.An());
             }},
            {"Strg+Z",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 const TWendelhag vorher = Bearbeitet(w);
                 QVERIFY(w.Vorlage().Feld != vorher.Feld);
                 Druecken(w, k);
                 QVERIFY(w.Vorlage().Feld == vorher.Feld);
             }},
            {"Strg+Y",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 const TWendelhag vorher = Bearbeitet(w);
                 const TWendelhag nachher = w.Vorlage();
                 QVERIFY(nachher.Feld != vorher.Feld);
                 QVERIFY(w.Bearbeitung.Rueckgaengig());
                 Druecken(w, k);
                 QVERIFY(w.Vorlage().Feld == nachher.Feld);
             }},
            {"F11",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Druecken(w, k);
                 QTRY_VERIFY(w.isFullScreen());
                 Druecken(w, k);
                 QTRY_VERIFY(!w.isFullScreen());
             }},
            {"F5",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 Druecken(w, k);
                 QTRY_VERIFY(w.isFullScreen());
                 w.Vollbild.Einschalten(false);
                 QTRY_VERIFY(!w.isFullScreen());
             }},
            {"Umschalt+F5",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 w.Vollbild.Einschalten(true);
                 QTRY_VERIFY(w.isFullScreen());
                 Druecken(w, k);
                 QTRY_VERIFY(!w.isFullScreen());
             }},
            {"Esc",
             [](TF_Wendelhag& w, TDialoge&, QKeyCombination k) {
                 w.Hilfe.Zeigen();
                 QTRY_COMPARE(QApplication::activeWindow(), w.Hilfe.Fenster());
                 Druecken(w, k);
                 QVERIFY(!w.Hilfe.Fenster()->isVisible());
             }},
        };
        // Keys of commands still to come would be listed here, apart from the table above, and
        // move into it with their check when their command is built.
        const QStringList ausstehend;

        QStringList geprueft;
        for (const QString& name : namen) {
            const std::optional<QKeyCombination> k = Taste(name);
            QVERIFY2(k, qPrintable("the help names no key: " + name));
            if (ausstehend.contains(name)) {
                qInfo("%s: its command is still to come", qPrintable(name));
                continue;
            }
            const auto* p =
                std::find_if(std::begin(pruefungen), std::end(pruefungen),
                             [&](const auto& e) { return QString::fromUtf8(e.first) == name; });
            QVERIFY2(p != std::end(pruefungen), qPrintable("no check for the key " + name));
            Weiter = Dauerlauf = false;
            TF_Wendelhag w;
            TDialoge d;
            d.Anschliessen(w);
            Zeigen(w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
            p->second(w, d, *k);
            if (QTest::currentTestFailed()) QFAIL(qPrintable("the key " + name));
            geprueft << name;
        }
        // The help names the window's own keys, not only some of them.
        for (const char* n : {"Enter", "Alt+A", "Alt+B", "Alt+T", "Strg+C", "Strg+S", "Strg+P",
                              "Strg++", "Strg+-", "Strg+0", "F1", "Esc"})
            QVERIFY2(geprueft.contains(QString::fromUtf8(n)), n);
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
