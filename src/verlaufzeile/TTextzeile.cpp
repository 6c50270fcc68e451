#include "TTextzeile.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

TTextzeile::TTextzeile(QWidget* parent) : QWidget(parent)
{
    Neu();
}

void TTextzeile::setText(const QString& text)
{
    if (text == FText) return;
    const int bedarf = FSatz->Bedarf;
    TSatz& neu = Satz(text);
    const QRect geaendert = FSatz->Einzeilig && neu.Einzeilig && !FText.isEmpty() && !text.isEmpty()
                                ? Unterschied(FSatz->Layout, neu.Layout)
                                : rect();
    FText = text;
    FSatz = &neu;
    FSatz->Zuletzt = ++FUhr;
    if (FNameFolgt) setAccessibleName(FText);
    update(geaendert);
    if (FUmbrechen && FSatz->Bedarf != bedarf) updateGeometry();
    emit TextGeaendert(FText);
}

TTextzeile::TSatz& TTextzeile::Satz(const QString& text)
{
    TSatz* frei = nullptr;
    for (TSatz& s : FSaetze) {
        if (&s == FSatz) continue;
        if (s.Gueltig && s.Text == text) return s;
        if (!frei || s.Zuletzt < frei->Zuletzt) frei = &s;
    }
    frei->Einzeilig = Setzen(frei->Layout, text, -1, &frei->Bedarf);
    frei->Text = text;
    frei->Gueltig = true;
    return *frei;
}

int TTextzeile::heightForWidth(int breite) const
{
    if (breite == width()) return FSatz->Bedarf;
    QTextLayout layout;
    int hoehe = 0;
    Setzen(layout, FText, breite, &hoehe);
    return hoehe;
}

void TTextzeile::setAlignment(Qt::Alignment ausrichtung)
{
    if (ausrichtung == FAusrichtung) return;
    FAusrichtung = ausrichtung;
    Neu();
}

void TTextzeile::setWordWrap(bool umbrechen)
{
    if (umbrechen == FUmbrechen) return;
    FUmbrechen = umbrechen;
    Neu();
}

bool TTextzeile::Setzen(QTextLayout& layout, const QString& text, int breite, int* bedarf) const
{
    if (breite < 0) breite = width();
    layout.clearLayout();
    // A text layout breaks lines only at the line separator, where a label breaks at "\n".
    QString zeilen = text;
    zeilen.replace(u'\n', QChar::LineSeparator);
    layout.setText(zeilen);
    layout.setFont(font());
    QTextOption option(FAusrichtung & Qt::AlignHorizontal_Mask);
    option.setWrapMode(FUmbrechen ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    // Kept after the layout, so that a paint draws the glyphs shaped here.
    layout.setCacheEnabled(true);
    // Lines a leading apart and the block placed as a label places it.
    const qreal fuehrung = QFontMetricsF(font()).leading();
    qreal hoehe = -fuehrung;
    int anzahl = 0;
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLineWidth(breite);
        hoehe += fuehrung;
        zeile.setPosition(QPointF(0, hoehe));
        hoehe += zeile.height();
        ++anzahl;
    }
    layout.endLayout();
    if (bedarf) *bedarf = anzahl > 0 ? int(std::ceil(hoehe)) : 0;
    qreal oben = 0;
    if (FAusrichtung & Qt::AlignVCenter)
        oben = (height() - hoehe) / 2;
    else if (FAusrichtung & Qt::AlignBottom)
        oben = height() - hoehe;
    layout.setPosition(QPointF(0, oben));
    return anzahl <= 1;
}

void TTextzeile::Neu()
{
    // Every kept layout was made for the line as it stood.
    for (TSatz& s : FSaetze)
        s.Gueltig = false;
    FSatz->Einzeilig = Setzen(FSatz->Layout, FText, -1, &FSatz->Bedarf);
    FSatz->Text = FText;
    FSatz->Gueltig = true;
    update();
}

QRect TTextzeile::Unterschied(const QTextLayout& alt, const QTextLayout& neu) const
{
    const QString& a = alt.text();
    const QString& n = neu.text();
    const QTextLine za = alt.lineAt(0), zn = neu.lineAt(0);
    // A line that starts elsewhere, centred or to the right, has moved as a whole.
    if (za.cursorToX(0) != zn.cursorToX(0)) return rect();
    const qsizetype kuerzer = std::min(a.size(), n.size());
    qsizetype vorn = 0;
    while (vorn < kuerzer && a[vorn] == n[vorn])
        ++vorn;
    qsizetype hinten = 0;
    while (hinten < kuerzer - vorn && a[a.size() - 1 - hinten] == n[n.size() - 1 - hinten])
        ++hinten;
    // A letter's ink may reach into its neighbours: the last one that stays and the first one
    // that follows the change are painted again with it.
    const int links = alt.previousCursorPosition(int(vorn));
    qreal x0 = za.cursorToX(links);
    qreal x1 = width();
    const int endeA = int(a.size() - hinten), endeN = int(n.size() - hinten);
    // What follows the change stays where it was only where the change kept its width.
    if (hinten > 0 && za.cursorToX(endeA) == zn.cursorToX(endeN))
        x1 = std::max(za.cursorToX(alt.nextCursorPosition(endeA)),
                      zn.cursorToX(neu.nextCursorPosition(endeN)));
    const int l = int(std::floor(x0 + alt.position().x())) - 1;
    const int r = int(std::ceil(x1 + alt.position().x())) + 1;
    return QRect(QPoint(l, 0), QPoint(r, height() - 1)) & rect();
}

void TTextzeile::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        Neu();
}

void TTextzeile::paintEvent(QPaintEvent* event)
{
    // The colours as a label takes them: greyed when disabled, the inactive ones in a window
    // in the background.
    QStyleOption option;
    option.initFrom(this);
    QPainter p(this);
    p.setPen(option.palette.color(foregroundRole()));
    FSatz->Layout.draw(&p, QPointF(0, 0), {}, event->rect());
}

void TTextzeile::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Neu();
}
