#pragma once

#include "Wendelhag.h"
#include "Zeichnen.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

/// A paint box that keeps its picture: Zeichnen paints into an off-screen image, and the
/// paint event only copies the image to the screen. Changes reach the screen at most about
/// sixty times a second; the latest one always follows within a frame.
class TPaintBox : public QWidget
{
    Q_OBJECT

  public:
    TPaintBox(QWidget* parent, const QRect& lage, const QFont& schrift);

    int Width() const { return width(); }
    int Height() const { return height(); }
    /// Wipes the picture with the window's background colour.
    void Refresh();
    /// The picture that Zeichnen paints into.
    TLeinwand& Leinwand() { return FLeinwand; }
    const QImage& Bild() const { return FLeinwand.Bild; }
    /// The record the box shows as last drawn; nothing while it shows no maze.
    std::optional<TWendelhag> Labyrinth() const { return Gezeigt(FLeinwand); }
    /// Brings a changed part of the picture to the screen, or schedules it.
    void Zeigen(const QRect& geaendert);
    /// Whether a change is waiting for the next frame.
    bool ZeigenAusstehend() const { return !FOffen.isEmpty(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Ausgeben();

    TLeinwand FLeinwand;
    QRect FOffen;
    QElapsedTimer FZuletzt;
    QTimer FTakt;
};

/// Paints m into the paint box and brings the change to the screen.
void Zeichnen(const TWendelhag& m, TPaintBox& pb);
