#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The built program (WENDELHAG_PROGRAMM) on the X server the test runs on, and xdotool, which
// finds its windows and works them as a user would.

/// Runs xdotool with these arguments and gives what it printed.
inline QString Xdotool(const QStringList& argumente)
{
    QProcess p;
    p.start("xdotool", argumente);
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

/// The ids of the visible top-level windows with exactly this title, once there is one when
/// `warten`. A window that goes away while xdotool looks at it ends xdotool with an X error,
/// as a prompt does that has just been answered: then it looks again.
inline QString Suchen(const QString& titel, bool warten)
{
    QStringList argumente{"search", "--onlyvisible", "--name", "^" + titel + "$"};
    if (warten) argumente.insert(1, "--sync");
    for (int versuch = 0; versuch < 10; ++versuch) {
        QProcess p;
        p.start("xdotool", argumente);
        p.waitForFinished(20000);
        if (!p.readAllStandardError().contains("X Error"))
            return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }
    return {};
}

/// Waits for a top-level window with exactly this title and gives its id.
inline QString Fenster(const QString& titel)
{
    return Suchen(titel, true).section('\n', 0, 0);
}

/// The program in a process of its own and its main window. One still running when this
/// goes is killed, as QProcess does, so that a failed test leaves no program behind.
struct TProgramm
{
    QProcess prozess;
    QString id; ///< the main window's, once Starten found it

    /// Starts the program with these arguments and waits for its main window with this title;
    /// whether both happened. What failed goes to the test's log.
    bool Starten(const QStringList& argumente = {}, const QString& titel = "Wendelhag")
    {
        prozess.start(WENDELHAG_PROGRAMM, argumente);
        if (!prozess.waitForStarted()) {
            qWarning("the program did not start: %s", qPrintable(prozess.errorString()));
            return false;
        }
        id = Fenster(titel);
        if (id.isEmpty()) qWarning("no window titled \"%s\"", qPrintable(titel));
        return !id.isEmpty();
    }

    /// Whether the program ends within ten seconds, normally and with the exit code 0, as
    /// after "Ende" or a close. What failed goes to the test's log.
    bool Beendet()
    {
        if (!prozess.waitForFinished(10000)) {
            qWarning("the program has not ended");
            return false;
        }
        if (prozess.exitStatus() != QProcess::NormalExit) {
            qWarning("the program crashed");
            return false;
        }
        if (prozess.exitCode() != 0) qWarning("the program ended with %d", prozess.exitCode());
        return prozess.exitCode() == 0;
    }
};
