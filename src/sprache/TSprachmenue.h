#pragma once

#include "TSprachwahl.h"

#include <QActionGroup>
#include <QMenu>

/// "Sprache": Deutsch and English, each written in its own language so that whoever cannot
/// read the current one still finds their own; the one spoken is checked. A choice takes effect
/// at once, also during a search, and is kept as a setting for the next start.
class TSprachmenue : public QMenu
{
    Q_OBJECT

  public:
    TSprachmenue(TSprachwahl& wahl, QWidget* parent);

    /// Speaks `sprache` and checks its entry, without keeping it (the start, the command line).
    void Setzen(TSprache sprache);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    TSprachwahl& FWahl;
    QActionGroup FGruppe{this};
};

/// The language kept by the menu, if one was chosen there.
std::optional<TSprache> GespeicherteSprache();
