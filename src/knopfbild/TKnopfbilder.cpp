#include "TKnopfbilder.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>

#include <algorithm>

namespace {

/// A button's state of the moment, as it paints itself from it.
struct TOption : QPushButton
{
    static void Lesen(const QPushButton& knopf, QStyleOptionButton& option)
    {
        // Taken through this class, the button's own description is one of any button.
        const auto lesen = &TOption::initStyleOption;
        (knopf.*lesen)(&option);
    }
};

/// Whether a style paints a button in its new state at once, as Fusion and Windows do. A
/// style that fades from one state into the next (a desktop's own) paints the same state
/// differently as the fade goes on: a kept picture would stop it halfway.
bool OhneUebergang(const QStyle* stil)
{
    while (const auto* vertreter = qobject_cast<const QProxyStyle*>(stil))
        stil = vertreter->baseStyle();
    if (!stil) return false;
    const QString name = stil->name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

/// A button's pictures for the states it was last seen in: enough for a zoom switched back
/// and forth and the pointer passing over it.
constexpr std::size_t Bilderzahl = 8;

} // namespace

void TKnopfbilder::Aufnehmen(QPushButton& knopf)
{
    knopf.installEventFilter(this);
    FKnoepfe.push_back({&knopf, {}});
}

bool TKnopfbilder::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::Paint) return QObject::eventFilter(objekt, ereignis);
    auto eintrag = std::find_if(FKnoepfe.begin(), FKnoepfe.end(),
                                [objekt](const TKnopf& k) { return k.Knopf == objekt; });
    if (eintrag == FKnoepfe.end()) return QObject::eventFilter(objekt, ereignis);
    QPushButton& knopf = *eintrag->Knopf;
    const QWidget* eltern = knopf.parentWidget();
    if (!eltern) return QObject::eventFilter(objekt, ereignis);
    const QBrush grund = eltern->palette().brush(eltern->backgroundRole());
    // Under any other background, or in a style that fades, the button paints itself.
    if (grund.style() != Qt::SolidPattern || !grund.isOpaque() || !OhneUebergang(knopf.style()))
        return QObject::eventFilter(objekt, ereignis);

    QPainter p(&knopf);
    // The picture has the format of the one the button is painted into, so that its text
    // is blended as it would be there. Only into an image of the button's own ratio of
    // device pixels is a copy the same as painting: where the window's image has another
    // one, the platform scales what is painted, and the button paints itself.
    const QPaintDevice* ziel = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    if (!ziel || ziel->devType() != QInternal::Image ||
        ziel->devicePixelRatio() != knopf.devicePixelRatio()) {
        p.end();
        return QObject::eventFilter(objekt, ereignis);
    }
    const QImage::Format format = static_cast<const QImage*>(ziel)->format();
    QStyleOptionButton option;
    TOption::Lesen(knopf, option);
    const TSchluessel s{
        .Groesse = option.rect.size(),
        .Faktor = knopf.devicePixelRatioF(),
        .Zustand = option.state,
        .Merkmale = option.features,
        .Text = option.text,
        .Bild = option.icon.cacheKey(),
        .Bildgroesse = option.iconSize,
        .Farben = knopf.palette().cacheKey(),
        .Schrift = knopf.font(),
        .Dpi = knopf.logicalDpiY(),
        .Richtung = option.direction,
        .Stil = knopf.style(),
        .Grund = grund.color().rgba(),
        .Format = format,
    };
    std::vector<TBild>& bilder = eintrag->Bilder;
    auto it = std::find_if(bilder.begin(), bilder.end(),
                           [&s](const TBild& b) { return b.Schluessel == s; });
    if (it == bilder.end()) {
        if (bilder.size() >= Bilderzahl) bilder.pop_back();
        bilder.insert(bilder.begin(), {s, Malen(knopf, option, s)});
        ++FGemalt;
    } else {
        std::rotate(bilder.begin(), it, it + 1);
    }
    const QImage& bild = bilder.front().Bild;
    const QRect r = static_cast<QPaintEvent*>(ereignis)->rect();
    p.drawImage(r, bild, QRectF(QPointF(r.topLeft()) * s.Faktor, QSizeF(r.size()) * s.Faktor));
    return true;
}

QImage TKnopfbilder::Malen(QPushButton& knopf, const QStyleOptionButton& option,
                           const TSchluessel& s)
{
    QImage bild((QSizeF(s.Groesse) * s.Faktor).toSize(), s.Format);
    bild.setDevicePixelRatio(s.Faktor);
    bild.setDotsPerMeterX(qRound(knopf.logicalDpiX() / 0.0254));
    bild.setDotsPerMeterY(qRound(knopf.logicalDpiY() / 0.0254));
    bild.fill(QColor::fromRgba(s.Grund));
    // As a painter begun on the button itself starts: its text colour, background, font and
    // direction.
    QPainter p(&bild);
    const QPalette& farben = knopf.palette();
    p.setPen(QPen(farben.brush(knopf.foregroundRole()), 1));
    p.setBackground(farben.brush(knopf.backgroundRole()));
    p.setFont(knopf.font());
    p.setLayoutDirection(knopf.layoutDirection());
    knopf.style()->drawControl(QStyle::CE_PushButton, &option, &p, &knopf);
    return bild;
}
