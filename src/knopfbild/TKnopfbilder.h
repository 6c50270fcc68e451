#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

#include <vector>

/// Buttons that keep the pictures they were painted as: a button painted again as it was
/// painted before, with the same text, picture, font, size, colours and state, copies its
/// picture instead of laying out and drawing its text anew. A zoom switched back and forth
/// paints the window's buttons again at every switch; their texts cost more than all the
/// rest of the window's painting. The copy is the picture that painting would give, pixel
/// for pixel: the button's picture is painted, as Qt paints it, over its parent's
/// background, which must be a single colour under the button, as the window's is. Where
/// the window is painted into an image of another ratio of device pixels than the button's,
/// which the platform then scales, the button paints itself.
class TKnopfbilder : public QObject
{
  public:
    explicit TKnopfbilder(QObject* eltern = nullptr) : QObject(eltern) {}

    /// From now on `knopf` keeps its pictures.
    void Aufnehmen(QPushButton& knopf);

    /// How many times a button was painted anew rather than copied.
    int Gemalt() const { return FGemalt; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    /// Everything the picture of a button depends on.
    struct TSchluessel
    {
        QSize Groesse;
        qreal Faktor = 1;
        QStyle::State Zustand;
        QStyleOptionButton::ButtonFeatures Merkmale;
        QString Text;
        qint64 Bild = 0;
        QSize Bildgroesse;
        qint64 Farben = 0;
        QFont Schrift;
        int Dpi = 0;
        Qt::LayoutDirection Richtung = Qt::LeftToRight;
        const QStyle* Stil = nullptr;
        QRgb Grund = 0;
        QImage::Format Format = QImage::Format_Invalid;

        bool operator==(const TSchluessel&) const = default;
    };
    struct TBild
    {
        TSchluessel Schluessel;
        QImage Bild;
    };
    struct TKnopf
    {
        QPointer<QPushButton> Knopf;
        std::vector<TBild> Bilder; ///< the latest first
    };

    /// The picture of `knopf` as `option` describes it, painted as Qt paints a button.
    static QImage Malen(QPushButton& knopf, const QStyleOptionButton& option, const TSchluessel& s);

    std::vector<TKnopf> FKnoepfe;
    int FGemalt = 0;
};
