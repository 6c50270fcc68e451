#include "TAnker.h"

#include "TPaintBox.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

TAnker::TAnker(QWidget& fenster) : QObject(&fenster), FFenster(fenster)
{
    FFenster.installEventFilter(this);
}

void TAnker::Setzen(QWidget& steuer, TRegel regel, QWidget* dehnbar)
{
    TEintrag e{&steuer, steuer.geometry(), regel, {}, dehnbar};
    for (QWidget* kind : steuer.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        e.Kinder.push_back({kind, kind->geometry()});
    if (regel == TRegel::Wachsen)
        if (auto* pb = qobject_cast<TPaintBox*>(&steuer))
            // The room is made before the new maze is painted into it.
            connect(pb, &TPaintBox::RasterGeaendert, this, [this](QSize z) { RasterSetzen(z); });
    FEintraege.push_back(std::move(e));
    Anpassen();
}

void TAnker::BasisSetzen(QSize basis)
{
    FBasis = basis;
    // The window takes its new first-shown size, whatever it had before.
    Einpassen(FFenster.size());
    emit BasisGesetzt();
}

void TAnker::ZoomSetzen(int prozent)
{
    if (!FBasis.isValid()) FBasis = FFenster.size();
    const QSize vorher = Soll();
    FZoom = prozent;
    Einpassen(vorher);
}

void TAnker::StreifenSetzen(QWidget* tafel, int breite)
{
    if (!FBasis.isValid()) FBasis = FFenster.size();
    const QSize vorher = Soll();
    FStreifen = tafel;
    FStreifenBreite = tafel ? breite : 0;
    Einpassen(vorher);
}

int TAnker::Streifenbreite() const
{
    return FStreifen ? Skaliert(FStreifenBreite, FZoom) : 0;
}

QSize TAnker::Soll() const
{
    const QSize platz = Platz().expandedTo(FBasis);
    const QSize ohne = Skaliert(FBasis, FZoom).boundedTo(platz);
    const QSize mit = ohne + QSize(Streifenbreite(), 0);
    return mit.boundedTo(platz) == mit ? mit : ohne;
}

QSize TAnker::Flaeche() const
{
    return FFenster.size() - QSize(StreifenDaneben() ? Streifenbreite() : 0, 0);
}

void TAnker::RasterSetzen(QSize zellen)
{
    if (zellen == FRaster) return;
    FRaster = zellen;
    Anpassen();
}

QSize TAnker::BasisOderJetzt() const
{
    return FBasis.isValid() ? FBasis : FFenster.size();
}

TEntwurf TAnker::Entwurf(int prozent) const
{
    TEntwurf e;
    e.Basis = Skaliert(BasisOderJetzt(), prozent);
    e.Spalte = e.Basis.width();
    e.ZeilenOben = e.Basis.height();
    bool zeilen = false;
    for (const TEintrag& t : FEintraege) {
        const QRect r = Skaliert(t.Lage, prozent);
        switch (t.Regel) {
        case TRegel::Wachsen:
            e.Gross = r;
            break;
        case TRegel::RechtsHoeher:
            e.Klein = r;
            break;
        case TRegel::Rechts:
            e.Spalte = std::min(e.Spalte, r.x());
            break;
        case TRegel::Unten:
            e.ZeilenOben = std::min(e.ZeilenOben, r.y());
            e.ZeilenRechts = std::max(e.ZeilenRechts, r.x() + r.width());
            zeilen = true;
            break;
        }
    }
    if (!zeilen) e.ZeilenOben = e.Gross.y() + e.Gross.height();
    return e;
}

TAufteilung TAnker::Aufteilung() const
{
    return Aufteilen(Entwurf(), Flaeche(), FRaster);
}

QSize TAnker::Platz() const
{
    const QScreen* schirm = FFenster.screen();
    if (!schirm) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Before the window manager has framed the window its frame is not known yet; once it
    // has, the window is fitted again.
    const QMargins rahmen =
        FFenster.windowHandle() ? FFenster.windowHandle()->frameMargins() : QMargins();
    return schirm->availableGeometry().size() -
           QSize(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom());
}

bool TAnker::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &FFenster) {
        if (ereignis->type() == QEvent::Show && !FBasis.isValid()) BasisSetzen(FFenster.size());
        // A line of text that needs another height asks for a layout.
        else if (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::LayoutRequest)
            Anpassen();
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TAnker::Einpassen(QSize vorher)
{
    // A zoom makes the window no larger than the screen, but never smaller than at 100 %,
    // however small the screen.
    const QSize soll = Soll();
    // The strip stands beside the rest only where the screen has room for all of it.
    FDaneben = soll.width() > Skaliert(FBasis, FZoom).boundedTo(Platz().expandedTo(FBasis)).width();
    FFenster.setMinimumSize(soll);
    if (!(FFenster.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QSize jetzt = FFenster.size();
        const QSize neu = jetzt == vorher ? soll : jetzt.expandedTo(soll);
        if (neu != jetzt) FFenster.resize(neu);
        // A window that has grown past the screen's edge comes back onto it.
        if (const QScreen* schirm = FFenster.screen(); schirm && FFenster.isWindow()) {
            const QRect frei = schirm->availableGeometry();
            const QMargins rahmen =
                FFenster.windowHandle() ? FFenster.windowHandle()->frameMargins() : QMargins();
            const QSize aussen =
                neu + QSize(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom());
            QPoint ecke = FFenster.pos();
            ecke.setX(std::max(frei.left(), std::min(ecke.x(), frei.right() + 1 - aussen.width())));
            ecke.setY(
                std::max(frei.top(), std::min(ecke.y(), frei.bottom() + 1 - aussen.height())));
            if (ecke != FFenster.pos()) FFenster.move(ecke);
        }
    }
    Anpassen();
}

bool TAnker::Passt(int prozent) const
{
    if (prozent <= 100) return true;
    // Measured where the zoom takes room: at the zoomed first-shown size, or as much of it as
    // the screen has. A window that is larger, maximised or made so by the user, has room
    // to spare, which the layout gives to the pictures; and without room to spare the
    // layout does not depend on the maze shown.
    const QSize basis = BasisOderJetzt();
    const QSize platz = Platz();
    const QSize flaeche = Skaliert(basis, prozent).boundedTo(platz.expandedTo(basis));
    if (flaeche.boundedTo(platz) != flaeche) return false;

    // What the user sees are the controls and the children of the rows; a row itself is
    // only room for its children and may reach beside the small picture.
    struct TTeil
    {
        QRect Lage;
        QSize Hundert; ///< at 100 %
    };
    std::vector<TTeil> teile;
    const TPlan plan = Planen(prozent, flaeche, QSize());
    const QRect fenster(QPoint(), flaeche);
    for (std::size_t i = 0; i < FEintraege.size(); ++i) {
        const TEintrag& t = FEintraege[i];
        if (!t.Steuer) continue;
        if (t.Kinder.empty()) teile.push_back({plan.Lagen[i], t.Lage.size()});
        for (std::size_t j = 0; j < t.Kinder.size(); ++j) {
            const QRect r = plan.Kinder[i][j];
            if (!QRect(QPoint(), plan.Lagen[i].size()).contains(r)) return false;
            teile.push_back({r.translated(plan.Lagen[i].topLeft()), t.Kinder[j].Lage.size()});
        }
    }
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const QRect& r = teile[i].Lage;
        if (!fenster.contains(r) || 2 * r.width() < teile[i].Hundert.width() ||
            2 * r.height() < teile[i].Hundert.height())
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (r.intersects(teile[j].Lage)) return false;
    }
    return true;
}

TAnker::TPlan TAnker::Planen(int prozent, QSize flaeche, QSize zellen, bool text) const
{
    TPlan plan;
    plan.Entwurf = Entwurf(prozent);
    TAufteilung a = Aufteilen(plan.Entwurf, flaeche, zellen);
    // A text under the maze that needs more lines than designed grows downwards, and the
    // rows under it move down with it: the room comes from the boxes, which lose nothing of
    // their pictures as long as they had room to spare.
    int mehr = 0;
    int textOben = 0;
    for (const TEintrag& t : FEintraege)
        if (text && t.Regel == TRegel::Unten && t.Kinder.empty() && t.Steuer &&
            t.Steuer->hasHeightForWidth()) {
            const QRect r = Skaliert(t.Lage, prozent);
            mehr = std::max(0, t.Steuer->heightForWidth(r.width() + a.ZeilenBreiter) - r.height());
            textOben = t.Lage.y();
        }
    if (mehr > 0) a = Aufteilen(plan.Entwurf, flaeche - QSize(0, mehr), zellen);
    for (const TEintrag& t : FEintraege) {
        QRect r = Skaliert(t.Lage, prozent);
        switch (t.Regel) {
        case TRegel::Wachsen:
            r = a.Gross;
            break;
        case TRegel::RechtsHoeher:
            r = a.Klein;
            break;
        case TRegel::Rechts:
            r.translate(a.KnoepfeRechts, 0);
            break;
        case TRegel::Unten:
            r.translate(0, a.ZeilenUnten);
            r.setWidth(r.width() + a.ZeilenBreiter);
            if (mehr > 0 && t.Lage.y() == textOben && t.Kinder.empty())
                r.setHeight(r.height() + mehr);
            else if (mehr > 0 && t.Lage.y() > textOben)
                r.translate(0, mehr);
            break;
        }
        plan.Lagen.push_back(r);
        // A wider row gives its room to the child at its right edge, usually a text; a
        // narrower one takes the lack from its widest child, usually a slider, and moves
        // what lies right of it.
        const int breiter = t.Regel == TRegel::Unten ? a.ZeilenBreiter : 0;
        // The width the large picture gains goes to the dehnbar child, which then reaches
        // under the whole maze, and what lies right of it moves on.
        const TKind* dehnbar = nullptr;
        for (const TKind& k : t.Kinder)
            if (t.Dehnbar && k.Steuer == t.Dehnbar) dehnbar = &k;
        const int gewinn = dehnbar ? std::clamp(a.Gross.width() - plan.Entwurf.Gross.width(), 0,
                                                std::max(breiter, 0))
                                   : 0;
        const TKind* breitestes = nullptr;
        for (const TKind& k : t.Kinder)
            if (!breitestes || k.Lage.width() > breitestes->Lage.width()) breitestes = &k;
        std::vector<QRect> kinder;
        for (const TKind& k : t.Kinder) {
            QRect kr = Skaliert(k.Lage, prozent);
            if (&k == dehnbar) kr.setWidth(kr.width() + gewinn);
            if (dehnbar && k.Lage.x() >= dehnbar->Lage.x() + dehnbar->Lage.width())
                kr.translate(gewinn, 0);
            if (breiter > 0 && k.Lage.x() + k.Lage.width() == t.Lage.width())
                kr.setWidth(kr.width() + breiter - gewinn);
            if (breiter < 0 && &k == breitestes) kr.setWidth(std::max(0, kr.width() + breiter));
            if (breiter < 0 && k.Lage.x() >= breitestes->Lage.x() + breitestes->Lage.width())
                kr.translate(breiter, 0);
            kinder.push_back(kr);
        }
        plan.Kinder.push_back(std::move(kinder));
    }
    return plan;
}

bool TAnker::ImVollbild() const
{
    // Only once the window has the screen's size: the window's state changes before its size
    // does, and a plan for the screen in a window's size would leave no room for the boxes.
    const QScreen* schirm = FFenster.screen();
    return (FFenster.windowState() & Qt::WindowFullScreen) && schirm &&
           FFenster.size() == schirm->geometry().size() && FFenster.width() > FFenster.height();
}

std::pair<std::vector<QRect>, int> TAnker::Fliessen(std::size_t zeile, int prozent, int breite,
                                                    int abstand) const
{
    const TEintrag& t = FEintraege[zeile];
    std::vector<QRect> kinder;
    std::vector<std::size_t> folge;
    for (std::size_t j = 0; j < t.Kinder.size(); ++j) {
        kinder.push_back(Skaliert(t.Kinder[j].Lage, prozent));
        folge.push_back(j);
    }
    std::sort(folge.begin(), folge.end(),
              [&](std::size_t a, std::size_t b) { return kinder[a].x() < kinder[b].x(); });
    // The children in lines, each line from left to right. Where the row as designed is wider
    // than the column, a child that does not fit beside the one before begins a new line.
    std::vector<std::vector<std::size_t>> linien(1);
    // A row a little wider than the column stays on one line, its widest child giving up as
    // much as half its width, and what lies right of it moving left.
    const int zuviel = Skaliert(t.Lage.width(), prozent) - breite;
    std::size_t breitestes = folge.empty() ? 0 : folge.front();
    for (const std::size_t j : folge)
        if (kinder[j].width() > kinder[breitestes].width()) breitestes = j;
    const bool passt = zuviel <= 0 || (!folge.empty() && 2 * zuviel <= kinder[breitestes].width());
    if (zuviel > 0 && passt) {
        const int rechts = kinder[breitestes].x() + kinder[breitestes].width();
        for (const std::size_t j : folge)
            if (kinder[j].x() >= rechts) kinder[j].translate(-zuviel, 0);
        kinder[breitestes].setWidth(kinder[breitestes].width() - zuviel);
    }
    int x = 0;
    for (const std::size_t j : folge) {
        QRect& k = kinder[j];
        if (!passt) {
            int w = std::min(k.width(), breite);
            // A slider gives up as much as half its width at 100 % to stay beside the label
            // before it: a line fewer in a narrow column.
            const int schmal = (t.Kinder[j].Lage.width() + 1) / 2;
            if (x > 0 && x + w > breite && breite - x >= schmal &&
                qobject_cast<QAbstractSlider*>(t.Kinder[j].Steuer.data()))
                w = breite - x;
            if (x > 0 && x + w > breite) {
                linien.emplace_back();
                x = 0;
            }
            k = QRect(x, k.y(), w, k.height());
            x += w + abstand;
        }
        linien.back().push_back(j);
    }
    int y = 0;
    for (const std::vector<std::size_t>& linie : linien) {
        if (linie.empty()) continue;
        int hoehe = 0;
        for (const std::size_t j : linie)
            hoehe = std::max(hoehe, kinder[j].y() + kinder[j].height());
        // The rest of the line goes to the dehnbar child, or else to the line's last child.
        std::size_t nimmt = linie.back();
        for (const std::size_t j : linie)
            if (t.Dehnbar && t.Kinder[j].Steuer == t.Dehnbar) nimmt = j;
        const int rest = breite - (kinder[linie.back()].x() + kinder[linie.back()].width());
        bool danach = false;
        for (const std::size_t j : linie) {
            if (danach) kinder[j].translate(std::max(rest, 0), 0);
            if (j == nimmt) {
                kinder[j].setWidth(kinder[j].width() + std::max(rest, 0));
                danach = true;
            }
            kinder[j].translate(0, y);
        }
        y += hoehe + abstand;
    }
    return {kinder, std::max(0, y - abstand)};
}

TAnker::TPlan TAnker::PlanenDaneben(int prozent, QSize flaeche, QSize zellen, int spanne,
                                    int luecke) const
{
    TPlan plan;
    plan.Entwurf = Entwurf(prozent);
    if (zellen.width() < 1 || zellen.height() < 1) zellen = QSize(11, 11);
    // The margins stay those of 100 %: a larger zoom makes the text larger, never the maze
    // smaller.
    const int rand = 16;
    // The grid fills the box at a pitch between two whole ones, as high as the screen and as
    // wide as that height or the cap allow.
    const int hoehe = flaeche.height() - 2 * rand;
    plan.Spanne = std::max(0, std::min({spanne, int(static_cast<long long>(hoehe - 1) *
                                                    zellen.width() / zellen.height())}));
    const QRect gross(rand, rand, plan.Spanne + 1, hoehe);
    const int links = gross.x() + gross.width() + rand;
    const int breite = flaeche.width() - rand - links;

    // The buttons two in a line where the column has room for them, else one under the other.
    // The widest button sets the width of a place in a line; the top one where they begin.
    int knopf = 0, knopfY = QWIDGETSIZE_MAX, knoepfe = 0;
    for (const TEintrag& t : FEintraege)
        if (t.Regel == TRegel::Rechts) {
            knopf = std::max(knopf, Skaliert(t.Lage.width(), prozent));
            knopfY = std::min(knopfY, Skaliert(t.Lage.y(), prozent));
            ++knoepfe;
        }
    const int nebeneinander = breite >= 2 * knopf + luecke ? 2 : 1;
    plan.Passt = breite >= knopf;

    // The rows stand at the column's foot, in their order, as high as their text needs.
    std::vector<std::vector<QRect>> kinder(FEintraege.size());
    std::vector<int> hoehen(FEintraege.size(), 0);
    int zeilen = 0;
    int mehr = 0;   // the rows a text needs beyond two lines
    int dritte = 0; // and those that its third line would take
    for (std::size_t i = 0; i < FEintraege.size(); ++i) {
        const TEintrag& t = FEintraege[i];
        if (t.Regel != TRegel::Unten) {
            for (const TKind& k : t.Kinder)
                kinder[i].push_back(Skaliert(k.Lage, prozent));
            continue;
        }
        int h = Skaliert(t.Lage.height(), prozent);
        if (!t.Kinder.empty()) {
            std::tie(kinder[i], h) = Fliessen(i, prozent, breite, luecke);
            // Every part of a row at least half as wide as designed, as the zoom's layout
            // keeps them.
            for (const TKind& k : t.Kinder)
                if (2 * breite < k.Lage.width()) plan.Passt = false;
        } else if (t.Steuer && t.Steuer->hasHeightForWidth()) {
            // The column is wider than the maze was: a text keeps two of its three lines
            // unless it needs more, and the small picture gets the rest.
            const int zwei = Skaliert(t.Lage.height() * 2 / 3, prozent);
            h = std::max(zwei, t.Steuer->heightForWidth(breite));
            mehr += h - zwei;
            dritte += Skaliert(t.Lage.height(), prozent) - zwei;
        }
        hoehen[i] = h;
        zeilen += h + luecke;
    }
    int y = flaeche.height() - rand - zeilen + luecke;
    // The buttons keep their order, line by line from the top button's place down; a button
    // alone in its line stands in the middle, as in the design.
    std::vector<QRect> spalte(FEintraege.size());
    int oben = 0;
    for (std::size_t i = 0, n = 0; i < FEintraege.size(); ++i)
        if (const TEintrag& t = FEintraege[i]; t.Regel == TRegel::Rechts) {
            // As high as its text needs, at most as designed at the zoom: the margins the
            // zoom scales with the text would take lines from the status text, and with them
            // the maze's height.
            QSize g = Skaliert(t.Lage, prozent).size();
            if (t.Steuer)
                g.setHeight(
                    std::min(g.height(), std::max(t.Lage.height(), t.Steuer->sizeHint().height())));
            const int inDerLinie =
                std::min<int>(nebeneinander, knoepfe - n / nebeneinander * nebeneinander);
            const int linie = inDerLinie * knopf + (inDerLinie - 1) * luecke;
            const int x = links + (breite - linie) / 2 + int(n % nebeneinander) * (knopf + luecke);
            spalte[i] = QRect(QPoint(x + (knopf - g.width()) / 2, knopfY), g);
            if (++n % nebeneinander == 0 || int(n) == knoepfe) {
                knopfY += g.height() + luecke;
                oben = knopfY;
            }
        }
    // The small box just as large as its picture, like the large one. Beside a status line
    // of two lines it keeps half its height at 100 %, or else squares of 3 pixels or more,
    // so that a class still sees its walls beside a wide maze; beside one of three lines, as
    // designed, or as long as the text is, still squares of 2 pixels. So the maze keeps its
    // size while the text of a search changes from step to step within three lines.
    const int raum = y - luecke - oben;
    QRect klein(links, oben, breite, std::max(1, raum));
    const int sk = std::min(klein.width() / zellen.width(), klein.height() / zellen.height());
    for (const TEintrag& t : FEintraege)
        if (t.Regel == TRegel::RechtsHoeher) {
            auto genug = [&](int hoch, int quadrat) {
                return hoch >= 1 &&
                       (2 * hoch >= t.Lage.height() ||
                        std::min(breite / zellen.width(), hoch / zellen.height()) >= quadrat);
            };
            if (!genug(raum + mehr, 3) || !genug(raum + mehr - std::max(mehr, dritte), 2))
                plan.Passt = false;
            // A panel on the small picture's box needs room for its lines at the zoom: two
            // thirds of its width beside the window, half the small box's height.
            if (FStreifen && (3 * breite < 2 * Skaliert(FStreifenBreite, prozent) ||
                              2 * raum < Skaliert(t.Lage.height(), prozent)))
                plan.Passt = false;
        }
    plan.Kleinraum = klein;
    if (sk >= 2) klein.setSize(QSize(zellen.width() * sk + 1, zellen.height() * sk + 1));
    for (std::size_t i = 0; i < FEintraege.size(); ++i) {
        const TEintrag& t = FEintraege[i];
        QRect r = Skaliert(t.Lage, prozent);
        switch (t.Regel) {
        case TRegel::Wachsen:
            r = gross;
            break;
        case TRegel::RechtsHoeher:
            r = klein;
            break;
        case TRegel::Rechts:
            r = spalte[i];
            break;
        case TRegel::Unten:
            r = QRect(links, y, breite, hoehen[i]);
            y += hoehen[i] + luecke;
            break;
        }
        plan.Lagen.push_back(r);
        plan.Kinder.push_back(std::move(kinder[i]));
    }
    return plan;
}

void TAnker::Anpassen()
{
    if (!FBasis.isValid()) return;
    TPlan plan = Planen(FZoom, Flaeche(), FRaster, true);
    bool daneben = false;
    // A text longer than its lines makes the maze give way; it grows again only for another
    // maze size, zoom, screen or panel, so that it does not jump with the text at every step.
    const auto fuer = std::make_tuple(FRaster, FZoom, FFenster.size(), bool(FStreifen));
    if (!ImVollbild() || fuer != FHoechstensFuer) FHoechstens = QWIDGETSIZE_MAX;
    FHoechstensFuer = fuer;
    if (ImVollbild()) {
        const QSize zellen = FRaster.isEmpty() ? QSize(11, 11) : FRaster;
        int unten = 1; // the span across of the maze with the rows under it
        for (std::size_t i = 0; i < FEintraege.size(); ++i)
            if (FEintraege[i].Regel == TRegel::Wachsen)
                unten = zellen.width() *
                        std::max(1, std::min(plan.Lagen[i].width() / zellen.width(),
                                             plan.Lagen[i].height() / zellen.height()));
        // The widest maze whose column still holds every control: a narrower column holds
        // less, so halving the range finds it.
        const QSize flaeche = FFenster.size();
        auto breitestes = [&](int luecke) {
            std::optional<TPlan> bester;
            int von = unten + 1;
            int bis = std::min(
                FHoechstens, PlanenDaneben(FZoom, flaeche, zellen, QWIDGETSIZE_MAX, luecke).Spanne);
            while (von <= bis) {
                const int mitte = von + (bis - von) / 2;
                TPlan p = PlanenDaneben(FZoom, flaeche, zellen, mitte, luecke);
                if (p.Passt) {
                    von = mitte + 1;
                    bester = std::move(p);
                } else {
                    bis = mitte - 1;
                }
            }
            return bester;
        };
        // The maze found last still fits beside a new text: the search would find it again.
        // A search's text changes at every frame.
        std::optional<TPlan> gewaehlt;
        if (FHoechstens < QWIDGETSIZE_MAX)
            if (TPlan p = PlanenDaneben(FZoom, flaeche, zellen, FHoechstens, FHoechstensLuecke);
                p.Passt && p.Spanne == FHoechstens)
                gewaehlt = std::move(p);
        // The gaps in the column as designed where the maze loses nothing by them, else
        // tighter ones.
        const std::array<int, 3> luecken{Skaliert(8, FZoom), Skaliert(2, FZoom),
                                         Skaliert(1, FZoom)};
        if (!gewaehlt) {
            gewaehlt = breitestes(luecken.back());
            FHoechstensLuecke = luecken.back();
        }
        for (std::size_t i = 0;
             gewaehlt && FHoechstens == QWIDGETSIZE_MAX && i + 1 < luecken.size(); ++i)
            if (std::optional<TPlan> p = breitestes(luecken[i]);
                p && p->Spanne >= gewaehlt->Spanne) {
                gewaehlt = std::move(p);
                FHoechstensLuecke = luecken[i];
                break;
            }
        if (gewaehlt) {
            plan = std::move(*gewaehlt);
            daneben = true;
            FHoechstens = plan.Spanne;
        }
    }
    FZeilenDaneben = daneben;
    for (std::size_t i = 0; i < FEintraege.size(); ++i) {
        const TEintrag& t = FEintraege[i];
        if (!t.Steuer) continue;
        if (auto* pb = qobject_cast<TPaintBox*>(t.Steuer.data()); pb && t.Regel == TRegel::Wachsen)
            pb->LageSetzen(plan.Lagen[i], plan.Entwurf.Gross.size(), daneben);
        else
            t.Steuer->setGeometry(plan.Lagen[i]);
        for (std::size_t j = 0; j < t.Kinder.size(); ++j)
            if (const TKind& k = t.Kinder[j]; k.Steuer) k.Steuer->setGeometry(plan.Kinder[i][j]);
    }
    if (!FStreifen) return;
    // Beside the rest the strip reaches from the large picture's top to the lowest row's
    // bottom; on the small picture it covers that box.
    QRect lage = plan.Entwurf.Klein;
    for (std::size_t i = 0; i < FEintraege.size(); ++i)
        if (FEintraege[i].Regel == TRegel::RechtsHoeher) lage = plan.Lagen[i];
    // In full screen it takes all the room the column leaves the small picture.
    if (daneben) lage = plan.Kleinraum;
    if (FDaneben && !daneben) {
        const QSize flaeche = Flaeche();
        const int rand = Skaliert(16, FZoom);
        lage = QRect(flaeche.width(), plan.Entwurf.Gross.y(), Streifenbreite() - rand,
                     flaeche.height() - plan.Entwurf.Gross.y() - rand);
    }
    FStreifen->setGeometry(lage);
    FStreifen->raise();
}
