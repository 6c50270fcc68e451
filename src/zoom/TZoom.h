#pragma once

#include "TAnker.h"
#include "TBeschriftung.h"
#include "Zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

#include <vector>

/// The styles' measures of a slider at a zoom: groove, handle and ticks grow with the text.
class TZoomstil : public QProxyStyle
{
  public:
    /// Over a style of the application's kind, so that a zoomed slider looks like the rest.
    TZoomstil();

    int pixelMetric(PixelMetric metrik, const QStyleOption* option,
                    const QWidget* widget) const override;

    int Prozent = 100;
};

/// The window's zoom: Ctrl++ (also Ctrl+= and the keypad's +), Ctrl+- and Ctrl+0, or Ctrl
/// with the mouse wheel, go through the steps. Everything grows with it: the fonts of the
/// window, of its dialogs, menus and tool tips, the buttons' pictures, the sliders, and the
/// layout (TAnker), which also sizes the window. At 100 % every font, picture size and style
/// is the one the window was built with. A screen too small for a step gets the largest step
/// at which every control stays whole, apart from the others and on the screen (TAnker::Passt),
/// and the window hears why (Hinweis).
class TZoom : public QObject
{
    Q_OBJECT

  public:
    TZoom(QWidget& fenster, TAnker& anker);
    ~TZoom() override;

    int Prozent() const { return FProzent; }
    /// Sets a zoom of the steps (Zoomstufen), or the largest step below it that the screen
    /// has room for; a step up never makes the window smaller. Anything else does nothing.
    void Setzen(int prozent);
    void Groesser() { Setzen(Zoomstufe(FProzent, +1)); }
    void Kleiner() { Setzen(Zoomstufe(FProzent, -1)); }
    void Normal() { Setzen(100); }

    // The window's shortcuts.
    QAction AktionGroesser{this};
    QAction AktionKleiner{this};
    QAction AktionNormal{this};

  signals:
    /// Everything of the window has its new size.
    void Geaendert(int prozent);
    /// A zoom was asked for (Setzen) and `prozent` is what the screen allowed; not when the
    /// screen alone makes the zoom smaller, so that what was asked for can be kept.
    void Gewaehlt(int prozent);
    /// A sentence for the status line: the zoom went no further than the screen allows.
    void Hinweis(const QString& text);

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    /// Goes down to the largest step the screen has room for, if the present one is too large.
    void Nachpruefen();
    /// The largest step up to `prozent` that the screen has room for.
    int Erreichbar(int prozent) const;
    /// What the status line says when the zoom stops at `prozent`.
    static QString Grenze(int prozent);
    /// Makes `prozent` the zoom of everything.
    void Umstellen(int prozent);
    void Anwenden();
    void Merken();

    struct TSchrift
    {
        QPointer<QWidget> Steuer;
        QFont Schrift; ///< as built, at 100 %
    };
    struct TBild
    {
        QPointer<QAbstractButton> Knopf;
        QSize Groesse; ///< as built, at 100 %
    };
    struct TKlasse
    {
        const char* Name;
        QFont Schrift; ///< the application's font for it before the first zoom
    };

    QWidget& FFenster;
    TAnker& FAnker;
    int FProzent = 100;
    int FRad = 0; ///< wheel turning not yet worth a step
    std::vector<TSchrift> FSchriften;
    std::vector<TBild> FBilder;
    std::vector<TKlasse> FKlassen;
    std::vector<QPointer<QWidget>> FGestylt; ///< the sliders given FStil
    TZoomstil FStil;
    TBeschriftung FBeschriftung; ///< the actions' texts in the program's language; last
};
