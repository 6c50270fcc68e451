#pragma once

#include "Dateien.h"
#include "Malen.h"
#include "TPaintBox.h"

#include <QAction>
#include <QMessageBox>
#include <QObject>
#include <QPrinter>

#include <functional>
#include <optional>

/// What the box shows, drawn again from its record; nothing while it shows no maze.
std::optional<TMotiv> MotivVon(TPaintBox& pb);

/// The folder a save dialog opens in at first: the user's pictures, else the home folder.
QString Bilderordner();

/// Takes the pictures out of the window: a context menu on each paint box and the window's
/// shortcuts (Ctrl+C, Ctrl+S, Ctrl+P, for the large box) copy a box's maze to the clipboard,
/// save it as PNG, SVG or PDF, or print it. Files are written only where the user chose.
class TBildausgabe : public QObject
{
    Q_OBJECT

  public:
    /// Asks where to save, starting from a proposed path; the chosen path, empty on Cancel.
    using TDateiwahl = std::function<QString(const QString& vorschlag)>;
    /// Shows the page in a preview from which the user prints; `malen` paints it.
    using TVorschau =
        std::function<void(QPrinter& drucker, const std::function<void(QPrinter&)>& malen)>;
    /// Tells the user something in a message box with the given icon.
    using TMeldung = std::function<void(QMessageBox::Icon, const QString&)>;

    TBildausgabe(QWidget& fenster, TPaintBox& gross, TPaintBox& klein, TMeldung meldung);

    /// Enables or disables every command: the shortcuts, and the menus, which then do not open.
    void Freigeben(bool an);
    /// Whether the commands are enabled.
    bool Frei() const { return FFrei; }

    /// Replaces the file dialog (tests); an empty function restores it.
    void DateiwahlSetzen(TDateiwahl wahl);
    /// Replaces the print preview (tests); an empty function restores it.
    void VorschauSetzen(TVorschau vorschau);
    /// Replaces the step that puts a saved file under its name (tests); an empty function
    /// restores it.
    void AbschlussSetzen(TAbschluss abschluss);

    /// Puts the box's picture on the clipboard at its cell size and device pixels.
    void Kopieren(TPaintBox& pb);
    /// Asks for a file and writes the box's picture into it.
    void Speichern(TPaintBox& pb);
    /// Shows the box's picture on an A4 page in the print preview.
    void Drucken(TPaintBox& pb);
    /// Shows the box's context menu at a point of the screen and does what is chosen.
    void MenueZeigen(TPaintBox& pb, QPoint wo);

    // The window's shortcuts; they act on the large box.
    QAction AktionKopieren{this};
    QAction AktionSpeichern{this};
    QAction AktionDrucken{this};

  private:
    QString Dateiwaehlen(const QString& vorschlag);
    void Vorschauen(QPrinter& drucker, const std::function<void(QPrinter&)>& malen);

    QWidget& FFenster;
    TPaintBox& FGross;
    TMeldung FMeldung;
    TDateiwahl FDateiwahl;
    TVorschau FVorschau;
    TAbschluss FAbschluss;
    QString FOrdner; ///< where the last file went in this run; nothing is kept beyond it
    bool FFrei = true;
};
