#pragma once

#include "TMausbearbeitung.h"
#include "Verwerfen.h"
#include "Wendelhagdatei.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

/// The maze shown, as a document: the file it came from or was saved as (with the comment
/// lines that go back into it), the window's title, whether it has changes that are not
/// saved, and the question before it is replaced. The maze itself and its changes are the
/// editing's (TMausbearbeitung): the document reads them there and keeps no copy.
/// The title follows Qt's convention: the file's name, or "Wendelhag" for a maze of no file,
/// with "*" right after it while the maze has unsaved changes ("eigen.wendelhag* –
/// Wendelhag", "Wendelhag*").
class TDokument
{
  public:
    /// Asks what is to become of a changed maze that is not saved.
    using TVerwerfenFrage = std::function<TVerwerfen()>;
    /// Saves the maze through the save dialog with the maze's type chosen; whether it was
    /// saved.
    using TSpeichern = std::function<bool()>;

    TDokument(QWidget& fenster, TMausbearbeitung& bearbeitung, TSpeichern speichern);

    /// A new maze of no file, as a generate command makes it: editing ends, its changes
    /// count from here, the title "Wendelhag".
    void Neu(const TWendelhag& m);
    /// The maze that Neu laid out came from the file at pfad, with these comment lines.
    void Geoeffnet(const QString& pfad, std::vector<TBemerkung> bemerkungen);
    /// The maze as it stands was saved as the maze file at pfad.
    void Gesichert(const QString& pfad);
    /// The maze was changed, or a change taken back or done again: the mark follows.
    void Geaendert();

    /// The file of the maze: where it came from or was last saved, and its comments.
    const TWendelhagdatei& Datei() const { return FDatei; }
    /// Whether the maze differs from the one last saved, or, never saved, from the one
    /// generated or opened.
    bool Ungesichert() const;

    /// Before a command replaces a changed maze that is not saved: asks, and saves it when
    /// asked to; whether the command may go on.
    bool VerwerfenErlaubt();
    /// Before the window closes: not while the question is up, which is answered first;
    /// else as VerwerfenErlaubt.
    bool SchliessenErlaubt();
    /// Replaces the question (tests); an empty function restores the box.
    void VerwerfenFrageSetzen(TVerwerfenFrage frage);

  private:
    void TitelSetzen();

    QWidget& FFenster;
    TMausbearbeitung& FBearbeitung;
    TSpeichern FSpeichern;
    TVerwerfenFrage FFrage;
    TWendelhagdatei FDatei;
    bool FFragt = false; ///< the question is up
};
