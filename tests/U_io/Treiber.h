#pragma once

#include "Anordnung.h"
#include "Bilder.h"
#include "Erzeugen.h"
#include "Kreise.h"
#include "Pacing.h"
#include "TF_Wendelhag.h"

#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

/// Answers the window's prompts from a list and keeps what it asked and told.
/// An answer of "<Cancel>" leaves the box as Cancel does.
struct TDialoge
{
    QStringList antworten;
    QStringList fragen;    ///< "caption|prompt|preset" of every prompt shown
    QStringList meldungen; ///< the texts of every message box
    QList<QMessageBox::Icon> symbole;

    void Anschliessen(TF_Wendelhag& w)
    {
        w.FrageSetzen([this](const QString& titel, const QString& frage, const QString& vorgabe) {
            fragen << titel + "|" + frage + "|" + vorgabe;
            const QString a = antworten.isEmpty() ? vorgabe : antworten.takeFirst();
            return a == "<Cancel>" ? std::nullopt : std::optional<QString>(a);
        });
        w.MeldungSetzen([this](QMessageBox::Icon icon, const QString& text) {
            meldungen << text;
            symbole << icon;
        });
    }
};

/// Drives a running search from inside its waits: at every pass of the pump while the search
/// runs, it notes the maze and then acts, by default with a click on "Einzelschritt". The
/// search's recursion lies beneath it, so the real handlers and flags do the work.
class TTreiber : public QObject
{
  public:
    using TAktion = std::function<void(TTreiber&)>;

    TTreiber(TF_Wendelhag& w, TAktion aktion = {}) : fenster(w), FAktion(std::move(aktion))
    {
        FTakt.setInterval(0);
        connect(&FTakt, &QTimer::timeout, this, [this] { Takt(); });
        FTakt.start();
    }

    TF_Wendelhag& fenster;
    std::vector<TWendelhag> bilder; ///< Aktuell at every pass inside a wait
    std::vector<QImage> loesungen;  ///< each new picture of the small box
    std::vector<TFreigabe> knoepfe; ///< the enabled buttons at every pass
    int grenze = 200000;            ///< passes before the test gives up on the search

  private:
    void Takt()
    {
        // Once the window is closing, the search gives up at the end of this pass.
        if (!fenster.SucheLaeuft() || Abbruch) return;
        bilder.push_back(Aktuell);
        knoepfe.push_back(fenster.Freigaben());
        if (loesungen.empty() || loesungen.back() != fenster.PB_Loesung.Bild())
            loesungen.push_back(fenster.PB_Loesung.Bild().copy());
        if (int(bilder.size()) > grenze) {
            fenster.BB_Ende.click();
            return;
        }
        if (FAktion)
            FAktion(*this);
        else
            fenster.BB_Step.click();
    }

    TAktion FAktion;
    QTimer FTakt;
};

/// Moves a slider to `wert` as a user does: a disabled slider takes no move, and says so.
inline bool Schieben(QAbstractSlider& regler, int wert)
{
    if (!regler.isEnabled()) return false;
    regler.setSliderPosition(wert);
    return regler.value() == wert;
}

/// Puts a maze into the window as a generate command leaves it, ready for its search.
inline void Vorlegen(TF_Wendelhag& w, const TWendelhag& m, bool kreise)
{
    w.Vorlegen(m, kreise);
}

/// How far, in logical pixels, a button as rendered keeps its picture and caption from its
/// left and its right edge: their ink is where the button differs from itself without them.
inline std::pair<double, double> Randabstand(QPushButton& knopf)
{
    const QImage mit = knopf.grab().toImage();
    const QString text = knopf.text();
    const QIcon bild = knopf.icon();
    knopf.setText({});
    knopf.setIcon({});
    const QImage ohne = knopf.grab().toImage();
    knopf.setText(text);
    knopf.setIcon(bild);
    int links = mit.width(), rechts = -1;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    const double k = mit.devicePixelRatio();
    return {links / k, (mit.width() - 1 - rechts) / k};
}

/// The window's design at a zoom, for the client area `basis` of its first-shown size at
/// 100 %: what TAnker lays out from.
inline TEntwurf Entwurf(QSize basis, int prozent = 100)
{
    TEntwurf e;
    e.Basis = Skaliert(basis, prozent);
    e.Gross = Skaliert(QRect(56, 16, 377, 337), prozent);
    e.Klein = Skaliert(QRect(480, 240, 241, 217), prozent);
    e.Spalte = Skaliert(456, prozent);
    e.ZeilenOben = Skaliert(361, prozent);
    e.ZeilenRechts = Skaliert(476, prozent);
    return e;
}

/// A control with its place in the design at 100 % and its part in the layout.
struct TSoll
{
    QWidget* steuer;
    QRect lage;
    TAnker::TRegel regel;
};

/// Every control of the window with its designed place.
inline std::vector<TSoll> Layout(TF_Wendelhag& w)
{
    using R = TAnker::TRegel;
    return {
        {&w.PB_Wendelhag, QRect(56, 16, 377, 337), R::Wachsen},
        {&w.PB_Loesung, QRect(480, 240, 241, 217), R::RechtsHoeher},
        {&w.BB_Zufall, QRect(456, 8, 137, 25), R::Rechts},
        {&w.BB_Kreise, QRect(600, 8, 137, 25), R::Rechts},
        {&w.BB_start, QRect(456, 40, 137, 25), R::Rechts},
        {&w.BB_StartKreise, QRect(600, 40, 137, 25), R::Rechts},
        {&w.BB_Step, QRect(528, 72, 137, 25), R::Rechts},
        {&w.BB_Dauerlauf, QRect(528, 104, 137, 25), R::Rechts},
        {&w.BB_Reset, QRect(528, 136, 137, 25), R::Rechts},
        {&w.BB_Ende, QRect(528, 168, 137, 25), R::Rechts},
        {&w.BB_Breitensuche, QRect(528, 200, 137, 25), R::Rechts},
        {&w.LB_Stand, QRect(56, 361, 377, 48), R::Unten},
        {&w.PN_Tempo, QRect(56, 420, 420, 25), R::Unten},
        {&w.PN_Verlauf, QRect(56, 453, 682, 28), R::Unten},
    };
}

/// Where a control of the design goes at a zoom when the area is shared as `a` says.
inline QRect Soll(const TSoll& s, const TAufteilung& a, int prozent = 100)
{
    QRect r = Skaliert(s.lage, prozent);
    switch (s.regel) {
    case TAnker::TRegel::Wachsen:
        return a.Gross;
    case TAnker::TRegel::RechtsHoeher:
        return a.Klein;
    case TAnker::TRegel::Rechts:
        return r.translated(a.KnoepfeRechts, 0);
    case TAnker::TRegel::Unten:
        r.translate(0, a.ZeilenUnten);
        r.setWidth(r.width() + a.ZeilenBreiter);
        return r;
    }
    return r;
}

/// The size in cells of the maze the large box shows; empty while it shows none.
inline QSize Raster(TF_Wendelhag& w)
{
    const auto m = w.PB_Wendelhag.Labyrinth();
    return m ? QSize(m->Breite, m->Hoehe) : QSize();
}

/// What a freshly wiped paint box of this size and rest size shows after drawing its record
/// once.
inline QImage Frisch(TPaintBox& pb, const QFont& schrift)
{
    const TLeinwand& l = pb.Leinwand();
    TLeinwand neu = NeueLeinwand(pb.size(), schrift, QColor::fromRgb(l.Hintergrund), l.Faktor);
    neu.Ruhe = l.Ruhe;
    if (const auto m = pb.Labyrinth()) Zeichnen(*m, neu);
    return neu.Bild;
}

/// A maze of w × h rooms as the generate commands build it from a seeded clock; with loops
/// when `kreise`. Its size is 0 when that shape could not be built.
inline TWendelhag Gebaut(int w, int h, bool kreise, std::uint64_t saat)
{
    UhrStellen(saat);
    TWendelhag m;
    if (!Erzeugen(m, 2 * w + 1, 2 * h + 1)) return TWendelhag{};
    if (kreise) KreiseEinbauen(m, w, h);
    return m;
}

/// Shows the window and waits until the window system has framed it.
inline void Zeigen(TF_Wendelhag& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The offscreen platform frames its windows like a window manager.
    QTRY_COMPARE(w.frameGeometry().size(), QSize(754, 523));
}
