#include "TAblaufanzeige.h"

#include "Aussehen.h"

#include <QFontDatabase>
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

void TAblauftafel::Setzen(const QString& titel, const QStringList& regel, int markiert,
                          const QStringList& gedaechtnis)
{
    if (titel == FTitel && regel == FRegel && markiert == FMarkiert && gedaechtnis == FGedaechtnis)
        return;
    FTitel = titel;
    FRegel = regel;
    FMarkiert = markiert;
    FGedaechtnis = gedaechtnis;
    update();
}

void TAblauftafel::paintEvent(QPaintEvent* ereignis)
{
    QFrame::paintEvent(ereignis);
    ++FMalungen;
    QPainter p(this);
    const QRect innen = contentsRect().adjusted(6, 4, -6, -4);
    // Every line as it is drawn, bold where it is: the rule's lines behind a mark's room.
    struct TZeile
    {
        QString Text;
        bool Fett = false;
        bool Markiert = false;
    };
    std::vector<TZeile> zeilen;
    zeilen.push_back({FTitel, true, false});
    for (int i = 0; i < FRegel.size(); ++i)
        zeilen.push_back({(i == FMarkiert ? QStringLiteral("▶ ") : QStringLiteral("  ")) + FRegel[i],
                          i == FMarkiert, i == FMarkiert});
    zeilen.push_back({});
    if (!FGedaechtnis.isEmpty()) zeilen.push_back({QStringLiteral("Gedächtnis"), true, false});
    for (const QString& g : FGedaechtnis)
        zeilen.push_back({QStringLiteral("  ") + g, false, false});

    // As large as the window's text, smaller only where a line would not fit.
    QFont schrift = font();
    QFont fett = schrift;
    fett.setBold(true);
    for (int groesse = QFontInfo(schrift).pixelSize(); groesse > 6; --groesse) {
        schrift.setPixelSize(groesse);
        fett.setPixelSize(groesse);
        const QFontMetrics m(fett);
        int breit = 0;
        for (const TZeile& z : zeilen)
            breit = std::max(breit, m.horizontalAdvance(z.Text));
        if (breit <= innen.width() && m.lineSpacing() * int(zeilen.size()) <= innen.height())
            break;
    }
    const int hoch = QFontMetrics(fett).lineSpacing();
    int y = innen.top();
    for (const TZeile& z : zeilen) {
        const QRect zeile(innen.left(), y, innen.width(), hoch);
        if (z.Markiert) {
            // A band as well as the mark and the bold face: seen from the back of the room.
            QColor band = palette().color(QPalette::Highlight);
            band.setAlpha(60);
            p.fillRect(zeile.adjusted(-4, 0, 4, 0), band);
        }
        p.setFont(z.Fett ? fett : schrift);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, z.Text);
        y += hoch;
    }
}

TAblaufanzeige::TAblaufanzeige(TSuchlauf& lauf, QWidget& fenster,
                               std::function<void(QWidget*)> platz)
    : AktionAblauf(QStringLiteral("Ablauf")), Tafel(&fenster), FLauf(lauf),
      FPlatz(std::move(platz))
{
    AktionAblauf.setCheckable(true);
    AktionAblauf.setShortcut(Qt::Key_F4);
    AktionAblauf.setShortcutContext(Qt::WindowShortcut);
    AktionAblauf.setToolTip(QStringLiteral(
        "Ablauf: die Regel der Suche Zeile für Zeile, die Zeile des Schritts markiert, und was "
        "die Suche im Gedächtnis hat: Stapel oder Schlange (F4)"));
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
            regel << QString::fromUtf8(zeile);
    return regel;
}

TAblaufstand TAblaufanzeige::AusDemVerlauf(const TSuchart& art)
{
    const std::weak_ptr<const TVerlauf> verlauf = FLauf.VerlaufGeteilt();
    if (!FBlick || !Gleich(FBlickVon, verlauf)) {
        FBlick.emplace(FLauf.Verlauf());
        FBlickVon = verlauf;
    }
    // The queue's order is in no picture: the breadth-first rule is run once more on the
    // maze of frame 0, and its queue read at the frame.
    const TWellenspur* spur = nullptr;
    if (art.Schlange) {
        if (!FSpur || !Gleich(FSpurVon, verlauf)) {
            FBlick->Gehe(0);
            FSpur.emplace(FBlick->Gross());
            FSpurVon = verlauf;
        }
        spur = &*FSpur;
    }
    FBlick->Gehe(FLauf.GezeigtesBild());
    return AusVerlauf(art, *FBlick, FLauf.Verlauf(), spur);
}

void TAblaufanzeige::Aktualisieren()
{
    if (!AktionAblauf.isChecked()) return;
    const TSuchart* art = FLauf.Art();
    if (!art) {
        FStand = {};
    } else if (FLauf.SucheLaeuft() && !FLauf.ImRueckblick()) {
        FStand = AusGedaechtnis(*art, FLauf.Gedaechtnis(), FLauf.LetzterSchritt(), FLauf.Live());
    } else if (FLauf.Verlauf().Da()) {
        FStand = AusDemVerlauf(*art);
    } else {
        FStand = {};
        FStand.Suche = art;
    }
    const QString titel = art ? QStringLiteral("Ablauf: ") + QString::fromUtf8(art->Name)
                              : QStringLiteral("Ablauf");
    Tafel.Setzen(titel, Regel(), Markiert(), Gedaechtnis());
}
