#pragma once

#include "Mitdenker.h"
#include "TBeschriftung.h"
#include "TPaintBox.h"
#include "TSuchlauf.h"

#include <QAction>
#include <QObject>
#include <QPoint>

#include <optional>
#include <vector>

/// The prediction (F2, "Vorhersage"): while it is on, a search halts before every step that
/// could go more than one way and asks the class where it goes; the possible cells are
/// framed, a click on one or an arrow key answers, Enter skips. The step then shows whether
/// the answer was right, and if not, the rule that decided it; the line keeps the score of
/// the running search. Too fast a pace switches it off for the run.
class TVorhersage : public QObject, public TMitdenker
{
    Q_OBJECT

  public:
    TVorhersage(TSuchlauf& lauf, TPaintBox& gross);
    ~TVorhersage() override;
    TVorhersage(const TVorhersage&) = delete;
    TVorhersage& operator=(const TVorhersage&) = delete;

    /// Switches the prediction on and off; checkable, F2.
    QAction AktionVorhersage;

    /// Whether a question waits for its answer.
    bool FrageOffen() const { return !FMoeglich.empty(); }
    /// The cells the open question offers, in the order the search tries them.
    const std::vector<QPoint>& Moeglich() const { return FMoeglich; }
    /// Answers the open question with a cell of the maze; a cell it does not offer, or none,
    /// asks again. Whether a question was open.
    bool Antworten(std::optional<QPoint> zelle);
    /// Predictions made and right in the current or last search.
    int Gesamt() const { return FGesamt; }
    int Richtig() const { return FRichtig; }

    void Beginnen(const TSuchart& art) override;
    void Gezeigt(TSchritt art, std::int32_t x, std::int32_t y) override;
    void Beenden(bool fertig) override;
    void Rueckblick(bool zurueck) override;
    QString Frage() const override;
    QString Zusatz() const override;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void Umschalten(bool an);
    /// Closes the open question; an automatic run it halted goes on when `weiter`.
    void FrageSchliessen(bool weiter);
    void MarkenZeigen();

    enum class TUrteil { Keines, Richtig, Falsch };

    TSuchlauf& FLauf;
    TPaintBox& FGross;
    const TSuchart* FArt = nullptr; ///< the search the score is of
    int FGesamt = 0;
    int FRichtig = 0;
    std::vector<QPoint> FMoeglich; ///< the open question's cells; empty: no question
    std::optional<QPoint> FTipp;   ///< the answer to the open question
    const char* FWarum = "";       ///< why the answer is wrong, should it be
    bool FBitte = false;           ///< the last click named a cell not offered
    bool FLaufAngehalten = false;  ///< the question halted an automatic run
    bool FZuSchnell = false;       ///< the pace switched it off for this run
    bool FImRueckblick = false;
    TUrteil FUrteil = TUrteil::Keines; ///< how the last step's prediction went
    const char* FUrteilGrund = "";     ///< in German: the line says it in its language
    std::vector<TMarke> FErgebnis;     ///< the last step's right or wrong mark
    TBeschriftung FBeschriftung;       ///< the actions' texts in the program's language; last
};
