#pragma once

#include "TSuchlauf.h"

#include <QMenu>

/// "Verlauf von": the searches that ran to their end on the current maze, one entry each, the
/// one shown checked; choosing one shows its end and its history in the window again, so that
/// the class can look back through the depth-first search after the shortest way was found.
class TLaufwahl : public QMenu
{
    Q_OBJECT

  public:
    explicit TLaufwahl(TSuchlauf& lauf, QWidget* parent = nullptr);

    /// Whether there is a run to choose now: the window allows it and one has ended on this
    /// maze.
    bool Waehlbar() const;
    /// Sets the entries as the runs stand; its menu action is on where one can be chosen.
    /// `frei`: the window's state allows another run to be shown (no search runs, no maze
    /// is being built); the window tells it with every state, before a search starts.
    void Auffrischen(bool frei);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    /// The title and the searches' names in the program's language.
    void Beschriften();
    TSuchlauf& FLauf;
    bool FFrei = true;
};
