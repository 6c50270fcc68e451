#include "TAblaufanzeige.h"

#include "Aussehen.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

/// Whether two handles are of the same history, however either lives on.
bool Gleich(const std::weak_ptr<const TVerlauf>& a, const std::weak_ptr<const TVerlauf>& b)
{
    return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

TAblauftafel::TAblauftafel(QWidget* eltern) : QFrame(eltern)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // Set here, so that the window's zoom takes it along.
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFont fenster = Fensterschrift();
    if (fenster.pixelSize() > 0)
        schrift.setPixelSize(fenster.pixelSize());
    else
        schrift.setPointSizeF(fenster.pointSizeF());
    setFont(schrift);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

namespace {

/// The room the font is chosen for at the least: the longest line of any rule and memory,
/// and all of them down, so that the text keeps its size from step to step.
constexpr int MindestZeichen = 42;
constexpr int MindestZeilen = 18;

} // namespace

void TAblauftafel::Setzen(const QString& titel, const QStringList& regel, int markiert,
                          const QStringList& gedaechtnis)
{
    std::vector<TZeile> zeilen;
    zeilen.push_back({titel, true, false});
    for (int i = 0; i < regel.size(); ++i)
        zeilen.push_back({(i == markiert ? QStringLiteral("▶ ") : QStringLiteral("  ")) + regel[i],
                          i == markiert, i == markiert});
    zeilen.push_back({});
    if (!gedaechtnis.isEmpty()) zeilen.push_back({TAblaufanzeige::tr("Gedächtnis"), true, false});
    for (const QString& g : gedaechtnis)
        zeilen.push_back({QStringLiteral("  ") + g, false, false});
    if (zeilen == FZeilen) return;
    int zeichen = 0;
    for (const TZeile& z : zeilen)
        zeichen = std::max(zeichen, int(z.Text.size()));
    // A step changes a line or two of the memory and the mark: only those are painted anew,
    // unless the font must change.
    const bool ganz = FHoch == 0 || zeichen > FZeichen || int(zeilen.size()) > FPlatzZeilen;
    for (std::size_t i = 0; !ganz && i < std::max(zeilen.size(), FZeilen.size()); ++i)
        if (i >= zeilen.size() || i >= FZeilen.size() || !(zeilen[i] == FZeilen[i]))
            update(Lage(i));
    FZeilen = std::move(zeilen);
    if (ganz) {
        FZeichen = 0;
        update();
    }
}

void TAblauftafel::resizeEvent(QResizeEvent* ereignis)
{
    FZeichen = 0;
    QFrame::resizeEvent(ereignis);
}

void TAblauftafel::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FontChange) FZeichen = 0;
    QFrame::changeEvent(ereignis);
}

void TAblauftafel::Einpassen()
{
    int zeichen = MindestZeichen;
    for (const TZeile& z : FZeilen)
        zeichen = std::max(zeichen, int(z.Text.size()));
    const int anzahl = std::max(MindestZeilen, int(FZeilen.size()));
    if (FZeichen >= zeichen && FPlatzZeilen >= anzahl) return;
    // As large as the window's text, smaller only where the lines would not fit; every
    // character of the fixed-width font is as wide as an "M", a width of a fraction of a
    // pixel that a line of them adds up.
    const QRect innen = contentsRect().adjusted(6, 4, -6, -4);
    FSchrift = font();
    FFett = FSchrift;
    FFett.setBold(true);
    const auto breite = [this] { return QFontMetricsF(FFett).horizontalAdvance(QLatin1Char('M')); };
    for (int groesse = QFontInfo(FSchrift).pixelSize(); groesse > 6; --groesse) {
        FSchrift.setPixelSize(groesse);
        FFett.setPixelSize(groesse);
        if (breite() * zeichen <= innen.width() &&
            QFontMetrics(FFett).lineSpacing() * anzahl <= innen.height())
            break;
    }
    FSaetze.clear();
    FHoch = QFontMetrics(FFett).lineSpacing();
    FZeichen = std::max(zeichen, int(innen.width() / std::max(1.0, breite())));
    FPlatzZeilen = std::max(anzahl, innen.height() / std::max(1, FHoch));
}

namespace {

/// The lines a panel keeps laid out: its rule with and without the mark, and a memory's worth.
constexpr std::size_t Satzzahl = 64;

} // namespace

const QStaticText& TAblauftafel::Satz(const TZeile& zeile)
{
    auto it = std::find_if(FSaetze.begin(), FSaetze.end(), [&zeile](const TSatz& s) {
        return s.Fett == zeile.Fett && s.Text == zeile.Text;
    });
    if (it == FSaetze.end()) {
        if (FSaetze.size() >= Satzzahl) FSaetze.erase(FSaetze.begin());
        QStaticText satz(zeile.Text);
        satz.setTextFormat(Qt::PlainText);
        satz.prepare(QTransform(), zeile.Fett ? FFett : FSchrift);
        FSaetze.push_back({zeile.Text, zeile.Fett, std::move(satz)});
        return FSaetze.back().Satz;
    }
    std::rotate(it, it + 1, FSaetze.end());
    return FSaetze.back().Satz;
}

QRect TAblauftafel::Lage(std::size_t zeile) const
{
    const QRect innen = contentsRect().adjusted(6, 4, -6, -4);
    return QRect(innen.left() - 4, innen.top() + int(zeile) * FHoch, innen.width() + 8, FHoch);
}

void TAblauftafel::paintEvent(QPaintEvent* ereignis)
{
    QFrame::paintEvent(ereignis);
    ++FMalungen;
    Einpassen();
    QPainter p(this);
    p.setPen(palette().color(QPalette::Text));
    const QRect innen = contentsRect().adjusted(6, 4, -6, -4);
    for (std::size_t i = 0; i < FZeilen.size(); ++i) {
        const QRect lage = Lage(i);
        if (!ereignis->rect().intersects(lage)) continue;
        const TZeile& z = FZeilen[i];
        if (z.Markiert) {
            // A band as well as the mark and the bold face: seen from the back of the room.
            QColor band = palette().color(QPalette::Highlight);
            band.setAlpha(60);
            p.fillRect(lage, band);
        }
        if (z.Text.isEmpty()) continue;
        p.setFont(z.Fett ? FFett : FSchrift);
        // Centred in the line's height as a single line of text is, clipped at the inner edge;
        // a letter from another font ("▶") may make the line higher than the font's own.
        const QStaticText& satz = Satz(z);
        const qreal oben = lage.top() + (FHoch - satz.size().height()) / 2;
        p.setClipRect(QRect(innen.left(), lage.top(), innen.width(), FHoch));
        p.drawStaticText(QPointF(innen.left(), oben), satz);
        p.setClipping(false);
    }
}

TAblaufanzeige::TAblaufanzeige(TSuchlauf& lauf, QWidget& fenster,
                               std::function<void(QWidget*)> platz)
    : Tafel(&fenster), FLauf(lauf), FPlatz(std::move(platz)), FBeschriftung([this] {
          AktionAblauf.setText(tr("Ablauf"));
          AktionAblauf.setToolTip(
              tr("Ablauf: die Regel der Suche Zeile für Zeile, die Zeile des Schritts markiert, "
                 "und was die Suche im Gedächtnis hat: Stapel oder Schlange (F4)"));
          Tafel.setToolTip(tr("Ablauf: die Regel der Suche, die Zeile des gezeigten Schritts "
                              "mit ▶ markiert, darunter ihr Gedächtnis bei diesem Schritt; F4 "
                              "blendet ihn aus."));
          // The rule and the memory are written anew, at the frame shown.
          FRegel.clear();
          FGesetzt = false;
          Aktualisieren();
      })
{
    AktionAblauf.setCheckable(true);
    AktionAblauf.setShortcut(Qt::Key_F4);
    AktionAblauf.setShortcutContext(Qt::WindowShortcut);
    connect(&AktionAblauf, &QAction::toggled, this, &TAblaufanzeige::Umschalten);
}

TAblaufanzeige::~TAblaufanzeige()
{
    FLauf.BeobachterSetzen({});
}

void TAblaufanzeige::Umschalten(bool an)
{
    // Hidden, the conductor has nobody to tell: the steps spend nothing on the panel.
    FLauf.BeobachterSetzen(an ? std::function<void()>([this] { Aktualisieren(); })
                              : std::function<void()>());
    Tafel.setVisible(an);
    if (FPlatz) FPlatz(an ? &Tafel : nullptr);
    if (an) Aktualisieren();
}

QStringList TAblaufanzeige::Regel() const
{
    QStringList regel;
    if (FStand.Suche)
        for (const char* zeile : FStand.Suche->Ablauf)
            regel << Suchtext(zeile);
    return regel;
}

TAblaufstand TAblaufanzeige::AusDemVerlauf(const TSuchart& art)
{
    // The end frame tells only whether a way was found, which the history knows without a
    // walk to it: a search that ends with the panel shown walks nothing at its end.
    const TVerlauf& v = FLauf.Verlauf();
    if (v.Beendet() && FLauf.GezeigtesBild() == v.Letztes()) return AmEnde(art, v.Gefunden());
    const std::weak_ptr<const TVerlauf> verlauf = FLauf.VerlaufGeteilt();
    if (!FBlick || !Gleich(FBlickVon, verlauf)) {
        FBlick.emplace(FLauf.Verlauf());
        FBlickVon = verlauf;
    }
    FBlick->Gehe(FLauf.GezeigtesBild());
    // The queue's order is in no picture: the breadth-first rule is run once more on the
    // maze of frame 0, and its queue read at the frame. The search's first and last picture
    // hold no queue: a search that starts or ends with the panel shown runs it only when a
    // step of its history is looked at.
    const TWellenspur* spur = nullptr;
    if (art.Schlange && FBlick->Bild() > 0 && FBlick->Zahlen().Art != TArt::Ende) {
        if (!FSpur || !Gleich(FSpurVon, verlauf)) {
            // Frame 0 from a look of its own: the one at the frame shown stays where it is.
            TRueckblick anfang(FLauf.Verlauf());
            anfang.Gehe(0);
            FSpur.emplace(anfang.Gross());
            FSpurVon = verlauf;
        }
        spur = &*FSpur;
    }
    return AusVerlauf(art, *FBlick, FLauf.Verlauf(), spur);
}

void TAblaufanzeige::Aktualisieren()
{
    if (!AktionAblauf.isChecked()) return;
    const TSuchart* art = FLauf.Art();
    TAblaufstand neu;
    if (!art) {
        neu = {};
    } else if (FLauf.SucheLaeuft() && !FLauf.ImRueckblick()) {
        neu = AusGedaechtnis(*art, FLauf.Gedaechtnis(), FLauf.LetzterSchritt(), FLauf.Live());
    } else if (FLauf.Verlauf().Da()) {
        neu = AusDemVerlauf(*art);
    } else {
        neu.Suche = art;
    }
    // The texts are made only for a frame whose figures differ from the last one's.
    if (FGesetzt && neu == FStand) return;
    FGesetzt = true;
    FStand = neu;
    if (FRegelVon != FStand.Suche || FRegel.isEmpty()) {
        FRegel = Regel();
        FRegelVon = FStand.Suche;
    }
    const QString titel = art ? tr("Ablauf: %1").arg(Suchtext(art->Name)) : tr("Ablauf");
    Tafel.Setzen(titel, FRegel, Markiert(), Gedaechtnis());
}
