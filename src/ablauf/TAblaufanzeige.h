#pragma once

#include "Ablauf.h"
#include "Rueckblick.h"
#include "TBeschriftung.h"
#include "TSuchlauf.h"

#include <QAction>
#include <QFrame>
#include <QObject>
#include <QStaticText>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The room the panel takes beside the window's design at 100 %.
inline constexpr int Ablaufbreite = 340;

/// The panel's face: the rule's lines with the one carried out marked by "▶", bold and a
/// band behind it, and the memory under them, in a fixed-width font as large as the
/// window's that shrinks only where the longest line would not fit.
class TAblauftafel : public QFrame
{
  public:
    explicit TAblauftafel(QWidget* eltern);

    /// Shows `regel` with line `markiert` marked (-1: none) under `titel`, and
    /// `gedaechtnis` under them; repaints only the lines that differ from what it shows.
    void Setzen(const QString& titel, const QStringList& regel, int markiert,
                const QStringList& gedaechtnis);
    /// Its paints so far, for a count of frames.
    int Malungen() const { return FMalungen; }

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

  private:
    struct TZeile
    {
        QString Text;
        bool Fett = false;
        bool Markiert = false;

        bool operator==(const TZeile&) const = default;
    };
    /// Finds the font for the lines, where the size or the lines' room changed.
    void Einpassen();
    QRect Lage(std::size_t zeile) const;
    /// The line laid out in its font, kept from an earlier paint where it was painted before.
    const QStaticText& Satz(const TZeile& zeile);

    /// A line laid out: painted again, it needs no shaping of its letters.
    struct TSatz
    {
        QString Text;
        bool Fett = false;
        QStaticText Satz;
    };

    std::vector<TZeile> FZeilen;
    // The lines painted lately, the latest last; made anew for another font. The rule's lines
    // with and without the mark, and the memory's, come back from step to step.
    std::vector<TSatz> FSaetze;
    QFont FSchrift;
    QFont FFett;
    int FHoch = 0;        ///< a line's height in FSchrift
    int FZeichen = 0;     ///< the characters across that FSchrift fits
    int FPlatzZeilen = 0; ///< the lines down that FSchrift fits
    int FMalungen = 0;
};

/// The panel "Ablauf" (F4) beside the maze: the rule of the search that runs or ran last,
/// the line of the frame shown marked, and what the search holds in mind there; live as the
/// search steps and looked back alike. It follows the status line, at most once a frame,
/// and hidden it costs the search nothing.
class TAblaufanzeige : public QObject
{
    Q_OBJECT

  public:
    /// The panel in `fenster`, of the searches of `lauf`; `platz` gives it room in the
    /// window when it shows and takes that back when it hides.
    TAblaufanzeige(TSuchlauf& lauf, QWidget& fenster, std::function<void(QWidget*)> platz);
    ~TAblaufanzeige() override;
    TAblaufanzeige(const TAblaufanzeige&) = delete;
    TAblaufanzeige& operator=(const TAblaufanzeige&) = delete;

    /// Shows and hides the panel; checkable, F4.
    QAction AktionAblauf;
    TAblauftafel Tafel;

    /// Brings the panel to the frame shown, now; nothing while it is hidden.
    void Aktualisieren();
    /// What it shows: the memory's figures, the rule, the line marked (-1: none), the memory.
    const TAblaufstand& Stand() const { return FStand; }
    QStringList Regel() const;
    int Markiert() const { return MarkierteZeile(FStand); }
    QStringList Gedaechtnis() const { return Gedaechtniszeilen(FStand); }

  private:
    void Umschalten(bool an);
    /// The frame shown, from the history.
    TAblaufstand AusDemVerlauf(const TSuchart& art);

    TSuchlauf& FLauf;
    std::function<void(QWidget*)> FPlatz;
    TAblaufstand FStand;
    bool FGesetzt = false; ///< the panel shows FStand
    QStringList FRegel;    ///< the rule's lines of FRegelVon
    const TSuchart* FRegelVon = nullptr;
    /// A view of the history of its own, so that a look back moves nothing the window shows.
    std::optional<TRueckblick> FBlick;
    std::weak_ptr<const TVerlauf> FBlickVon;
    std::optional<TWellenspur> FSpur;
    std::weak_ptr<const TVerlauf> FSpurVon;
    TBeschriftung FBeschriftung; ///< the texts in the program's language; last
};
