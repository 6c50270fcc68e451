#pragma once

#include "Laeufe.h"
#include "Rueckblick.h"
#include "Suchart.h"
#include "TAbspieler.h"
#include "TPaintBox.h"
#include "TRechnung.h"
#include "TSchrittbalken.h"
#include "Vergleichstabelle.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// "Wendelhag – Vergleich": every search of the current maze side by side. The searches that
/// have not run on it yet are computed at the machine's speed when it opens; then all of
/// them are played together from step 0, each picture showing its search at the same step,
/// with a table of their figures and a bar chart of their steps.
class TVergleichsfenster : public QWidget
{
    Q_OBJECT

  public:
    /// Asks for the file to save the comparison as, given a proposed name; empty: cancelled.
    using TDateiwahl = std::function<QString(const QString& vorschlag)>;

    /// A window of `eltern`'s, non-modal, for the searches of `vorlage()` as kept in `laeufe`.
    TVergleichsfenster(QWidget& eltern, TLaeufe& laeufe, std::function<const TWendelhag&()> vorlage,
                       const QFont& labyrinthschrift);
    ~TVergleichsfenster() override;

    /// Takes the current maze anew: the runs kept are shown as they are, the others computed.
    void Neu();
    /// Whether what it shows belongs to the current maze and every search ran to its end.
    bool Aktuell() const;
    /// Whether searches are being computed.
    bool Rechnet() const { return FRechnung.has_value(); }
    /// The step all pictures show.
    std::int64_t Schritt() const { return FSchritt; }
    /// The last step of the longest search: its end.
    std::int64_t Letzter() const { return FLetzter; }
    /// Shows every search at step `schritt`, or at its end where it has ended before.
    void SchrittWaehlen(std::int64_t schritt);
    /// The searches and their runs as the table shows them.
    const std::vector<TTeilnehmer>& Teilnehmer() const { return FTeilnehmer; }
    /// Copies the table as tab-separated text.
    void Kopieren();
    /// Writes the whole comparison as a PNG or PDF picture, by the name's suffix; an empty
    /// text, or the reason in German.
    QString Speichern(const QString& pfad);
    /// Its text at the main window's zoom, in percent.
    void ZoomSetzen(int prozent);
    /// Its pictures in the main window's scheme.
    void SchemaSetzen(const TFarbschema& schema);
    /// Asks through `wahl` instead of a file dialog.
    void DateiwahlSetzen(TDateiwahl wahl) { FDateiwahl = std::move(wahl); }
    /// The folder the save dialog opens in, and who hears the file a comparison went to: the
    /// main window's folder for files. Without them, the pictures' folder.
    void OrdnerSetzen(std::function<QString()> ordner,
                      std::function<void(const QString&)> gespeichert)
    {
        FOrdner = std::move(ordner);
        FGespeichert = std::move(gespeichert);
    }

    /// Each search's column: its name, its picture, and what it says at its end.
    struct TSpalte
    {
        TSpalte(QWidget* eltern, const QFont& schrift)
            : LB_Name(eltern), PB_Bild(eltern, QRect(0, 0, 200, 200), schrift), LB_Fertig(eltern)
        {
        }
        QLabel LB_Name;
        TPaintBox PB_Bild;
        QLabel LB_Fertig;
        std::optional<TRueckblick> Blick;
    };
    std::vector<std::unique_ptr<TSpalte>> Spalten;

    // The rows under the pictures, each a widget with its own layout.
    QWidget Steuerzeile{this};
    QWidget Tempozeile{this};
    QWidget Fortschrittzeile{this};
    QWidget Untenzeile{this};

    QPushButton BB_Step;
    QPushButton BB_Dauerlauf;
    QLabel LB_Schritt;
    QSlider TB_Schritt{Qt::Horizontal};
    QLabel LB_Stand;
    QLabel LB_Tempo;
    QSlider TB_Tempo{Qt::Horizontal};
    QLabel LB_TempoWert;
    QProgressBar PB_Fortschritt;
    QLabel LB_Fortschritt;
    QStandardItemModel Tabelle;
    QTableView TW_Tabelle;
    TSchrittbalken Balken;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    /// Gives the window the height that a maze of m's shape needs, within the screen.
    void HoeheAnpassen(const TWendelhag& m);
    /// Looks whether the computation has ended, and how far it is.
    void Nachsehen();
    /// Stops the computation; the searches that ended stay.
    void RechnungAnhalten();
    /// Shows the runs: the table, the chart, the slider, step 0.
    void Fertigmachen();
    /// The table's rows and the chart's bars from the searches as they ended.
    void TabelleFuellen();
    /// The window's texts in the program's language.
    void Beschriften();
    /// The controls as far as there is something to play.
    void SteuerungSetzen();
    void Einzelschritt();
    void Automatisch();
    /// Asks for a file and saves the comparison there.
    void SpeichernFragen();
    /// The table as high as its rows, in the font it has now.
    void TabelleEinpassen();

    TLaeufe& FLaeufe;
    std::function<const TWendelhag&()> FVorlage;
    std::uint64_t FRunde = 0; ///< the maze's count in FLaeufe when it was taken
    bool FGenommen = false;   ///< a maze was taken since the window was made
    std::vector<TTeilnehmer> FTeilnehmer;
    std::vector<std::size_t> FOffen; ///< the places in FTeilnehmer being computed
    std::optional<TRechnung> FRechnung;
    QElapsedTimer FRechenuhr;
    QTimer FNachsehen;
    std::int64_t FSchritt = 0;
    std::int64_t FLetzter = 0;
    bool FStill = false; ///< the slider is being set, not moved by the user
    int FTempo = 0;
    TAbspieler FAbspieler;
    TDateiwahl FDateiwahl;
    std::function<QString()> FOrdner;
    std::function<void(const QString&)> FGespeichert;
    QFont FSchrift; ///< the text's font at 100 %
    int FProzent = 100;
    QShortcut FKopieren{QKeySequence::Copy, this};
    QGridLayout FRaster{this};
    QHBoxLayout FSteuer{&Steuerzeile};
    QHBoxLayout FTempozeile{&Tempozeile};
    QHBoxLayout FFortschritt{&Fortschrittzeile};
    QHBoxLayout FUnten{&Untenzeile};
};
