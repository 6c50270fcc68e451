#pragma once

#include "Generierung.h"
#include "Stand.h"
#include "TAnker.h"
#include "TBildausgabe.h"
#include "THilfe.h"
#include "TPaintBox.h"
#include "TRahmen.h"
#include "TTempo.h"
#include "TZoom.h"
#include "Wendelhag.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

/// The main window: two paint boxes, eight buttons, the line that tells how a search goes
/// and the row that sets the pace of automatic run.
/// Every command is a click handler; the searches run inside theirs, and the pacing
/// buttons' handlers run nested inside the searches' waits.
class TF_Wendelhag : public QWidget
{
    Q_OBJECT

  public:
    /// Asks for a text: caption, prompt, preset; nothing when the user cancels.
    using TFrage =
        std::function<std::optional<QString>(const QString&, const QString&, const QString&)>;
    /// Tells the user something in a message box with the given icon.
    using TMeldung = std::function<void(QMessageBox::Icon, const QString&)>;

    explicit TF_Wendelhag(QWidget* parent = nullptr);
    ~TF_Wendelhag() override;

    /// Replaces the input box (tests); an empty function restores it.
    void FrageSetzen(TFrage frage);
    /// Replaces the message box (tests); an empty function restores it.
    void MeldungSetzen(TMeldung meldung);
    /// Whether a search is running, with its recursion beneath the current handler.
    bool SucheLaeuft() const { return FSucheLaeuft; }
    /// The generation of mazes: whether one runs; its clock and bound (tests).
    TGenerierung& Generierung() { return FGenerierung; }
    /// The enabled state of the buttons, in the order Zufalls-Wendelhag, ... mit Kreisen,
    /// left Start, right Start, Einzelschritt, &automatisch, Reset, Ende.
    std::array<bool, 8> Knoepfe() const;

    /// What a search does after every change of a cell: paint the maze, count the step,
    /// wait for the next one.
    void SchrittZeigen(const TWendelhag& m, TPaintBox& pb);
    /// What the shortest-path search does with a new best way.
    void BestenZeigen();

    // The controls, in the order of the window's layout.
    QPushButton BB_start{this};
    QPushButton BB_Step{this};
    QPushButton BB_Dauerlauf{this};
    QPushButton BB_Ende{this};
    QPushButton BB_Zufall{this};
    QPushButton BB_Reset{this};
    TPaintBox PB_Wendelhag;
    QPushButton BB_Kreise{this};
    QPushButton BB_StartKreise{this};
    TPaintBox PB_Loesung;
    QLabel LB_Stand{this};
    TTempo PN_Tempo{this, QPoint(56, 420)};
    /// Copying, saving and printing a box's picture: context menus and shortcuts.
    TBildausgabe Ausgabe;

  public slots:
    void BB_ZufallClick();
    void BB_EndeClick();
    void BB_startClick();
    void BB_DauerlaufClick();
    void BB_StepClick();
    void BB_ResetClick();
    void BB_KreiseClick();
    void BB_StartKreiseClick();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::optional<std::pair<std::int32_t, std::int32_t>> GroesseErfragen();
    std::optional<std::int32_t> ZahlErfragen(const QString& titel, const QString& frage,
                                             const QString& seite);
    bool Generieren(std::int32_t w, std::int32_t h, bool kreise);
    void Melden(QMessageBox::Icon icon, const QString& text);
    void Schalten(QPushButton& knopf, bool an);
    void KnoepfeSetzen(const std::array<bool, 8>& an);
    template <class TLauf> bool SucheFuehren(TStand::TSuche art, TLauf&& lauf);
    void StandZeigen(bool sofort);

    TFrage FFrage;
    TMeldung FMeldung;
    bool FSucheLaeuft = false;
    TGenerierung FGenerierung;

    TStand FStand; ///< what the line under the maze tells
    QElapsedTimer FStandZuletzt;
    QTimer FStandTakt;

    TAnker FAnker{*this}; ///< where the controls go at a zoom and when the window grows
    TRahmen FRahmen;      ///< the outer size once a window manager has framed the window

  public:
    /// The zoom of everything in the window: Ctrl++, Ctrl+-, Ctrl+0, Ctrl with the wheel.
    TZoom Zoom{*this, FAnker};
    /// The help window, opened by F1.
    THilfe Hilfe;
};

/// The window's font, also that of the small paint box and the status line: "System" has no
/// counterpart here, a plain sans of the same height serves.
QFont Fensterschrift();
/// The window's colours, whatever the desktop's: a light grey face (240, 240, 240) with
/// black text, for which the maze's colours and the button pictures are made.
QPalette Fensterpalette();
/// The large paint box's font: Arial bold, 13 pixels, or Liberation Sans with Arial's metrics.
QFont Labyrinthschrift();

/// The current maze.
extern TWendelhag Aktuell;
/// The best way of the shortest-path search.
extern TWendelhag Kopie;
/// The main window; the searches reach the paint boxes through it.
extern TF_Wendelhag* F_Wendelhag;
