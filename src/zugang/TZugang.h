#pragma once

#include "Pacing.h"
#include "TAnsage.h"
#include "TAuskunft.h"
#include "TPaintBox.h"
#include "TSuchlauf.h"
#include "TTextzeile.h"
#include "TVerlaufzeile.h"

#include <QSlider>
#include <QTimer>

#include <functional>

/// What a screen reader gets of the window beyond its buttons: the two pictures as images
/// named by what they show, the sliders' values in words, and the status line as a status
/// bar whose words are announced as the search goes, at a pace a listener can follow. With no
/// assistive technology active it costs a test of a flag a frame.
class TZugang : public QObject
{
  public:
    struct TAnschluss
    {
        TPaintBox& Gross;
        TPaintBox& Klein;
        TTextzeile& Stand;
        QSlider& Tempo;
        TVerlaufzeile& Verlauf;
        const TSuchlauf& Suchlauf;
        /// The maze the pictures show, without a search's marks.
        std::function<const TWendelhag&()> Vorlage;
    };

    /// The steady clock, in nanoseconds.
    static TZeit Uhr();

    /// Declared after the widgets it speaks for, so that it ends before them.
    explicit TZugang(TAnschluss anschluss, std::function<TZeit()> uhr = Uhr);

    /// The names and descriptions as a screen reader reads them now.
    QString GrossName() const;
    QString GrossBeschreibung() const;
    QString KleinName() const;
    QString TempoWorte() const;
    QString VerlaufWorte() const;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    /// Qt's own interface of a plain slider comes before this room's: the words go into its
    /// description, with the tool tip after them.
    void TempoBeschreiben();
    /// The status line shows `text`.
    void StandGeaendert(const QString& text);
    /// A line is announced: the status bar's name becomes it; the pictures' names follow.
    void Angesagt();

    TAnschluss F;
    TAuskunft FGross, FKlein, FStand, FVerlauf;
    QTimer FWecker;
    std::function<TZeit()> FUhr;
    TAnsage FAnsage;
    QString FGrossName, FKleinName; ///< the pictures' names as last told
};
