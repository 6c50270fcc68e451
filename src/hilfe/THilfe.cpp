#include "THilfe.h"

#include "Anordnung.h"
#include "Hilfebilder.h"
#include "Hilfeplatz.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <utility>

namespace {

/// The cell size of the help's pictures at 100 %: that of pictures leaving the program.
constexpr int Zelle = 24;
/// The help window's size at 100 %.
constexpr QSize Groesse(640, 720);
/// The grid lines' colour: the main window's face, as in its pictures.
const QColor Grund(240, 240, 240);

/// Gives the text read from Markdown room to breathe: a margin round it, space between the
/// paragraphs and above the headings, and room in the tables' cells instead of lines.
void Setzen(QTextDocument& text, int zeile)
{
    text.setDocumentMargin(zeile);
    QTextCursor c(&text);
    c.beginEditBlock();
    bool nachListe = false;
    for (QTextBlock b = text.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        const bool ueberschrift = f.headingLevel() > 0;
        const bool zelle = QTextCursor(b).currentTable() != nullptr;
        const bool liste = b.textList() != nullptr;
        const bool davorListe = std::exchange(nachListe, liste);
        if (zelle || liste) continue;
        f.setTopMargin(ueberschrift ? zeile : davorListe ? zeile / 2 : 0);
        f.setBottomMargin(zeile / 2);
        c.setPosition(b.position());
        c.setBlockFormat(f);
    }
    for (QTextFrame* rahmen : text.rootFrame()->childFrames())
        if (auto* tabelle = qobject_cast<QTextTable*>(rahmen)) {
            QTextTableFormat f = tabelle->format();
            f.setBorder(0);
            f.setCellPadding(zeile / 4);
            f.setCellSpacing(0);
            f.setBottomMargin(zeile / 2);
            tabelle->setFormat(f);
        }
    c.endEditBlock();
}

} // namespace

THilfefenster::THilfefenster(QWidget& eltern, const QFont& textschrift,
                             const QFont& labyrinthschrift, int prozent)
    : QTextBrowser(&eltern), FTextschrift(textschrift), FLabyrinthschrift(labyrinthschrift)
{
    // A window of its own that stays in front of the main window and goes with it.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);
    setOpenExternalLinks(true);
    // The pictures' squares stand on the window's face, as they do in the main window: a white
    // square of open floor shows by its grid lines.
    QPalette p = palette();
    p.setColor(QPalette::Base, Grund);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    ZoomSetzen(prozent);
}

void THilfefenster::changeEvent(QEvent* event)
{
    // The text of the new language, at the zoom it has.
    if (event->type() == QEvent::LanguageChange) ZoomSetzen(FProzent);
    QTextBrowser::changeEvent(event);
}

void THilfefenster::ZoomSetzen(int prozent)
{
    FProzent = prozent;
    setWindowTitle(tr("Wendelhag – Hilfe"));
    QFont f = FTextschrift;
    // Reading from afar wants a little more than the buttons' text.
    f.setPixelSize(Skaliert(15, prozent));
    setFont(f);
    document()->setDefaultFont(f);
    const int faktor = std::max(1, int(std::ceil(devicePixelRatioF())));
    FZelle = Skaliert(Zelle, prozent);
    FBilder = Hilfebilder(FLabyrinthschrift, FZelle, Grund, faktor, FSchema);
    // The document asks for its pictures again as it is built anew.
    setMarkdown(Hilfetext());
    Setzen(*document(), f.pixelSize());
    QSize soll = Skaliert(Groesse, prozent);
    if (const QScreen* schirm = screen()) soll = soll.boundedTo(schirm->availableGeometry().size());
    FSoll = soll;
    resize(soll);
}

void THilfefenster::SchemaSetzen(const TFarbschema& schema)
{
    if (schema == FSchema) return;
    FSchema = schema;
    const int faktor = std::max(1, int(std::ceil(devicePixelRatioF())));
    FBilder = Hilfebilder(FLabyrinthschrift, FZelle, Grund, faktor, FSchema);
    // The document keeps the pictures it asked for: given the new ones, it lays itself out
    // again without losing the place the reader scrolled to.
    for (const auto& [name, bild] : FBilder)
        document()->addResource(QTextDocument::ImageResource, QUrl(name), bild);
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
}

QVariant THilfefenster::loadResource(int art, const QUrl& name)
{
    if (art == QTextDocument::ImageResource)
        if (const auto it = FBilder.find(name.toString()); it != FBilder.end()) return it->second;
    return QTextBrowser::loadResource(art, name);
}

void THilfefenster::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(ereignis);
}

THilfe::THilfe(QWidget& fenster, const QFont& textschrift, const QFont& labyrinthschrift,
               const QWidget& frei)
    : QObject(&fenster), FFenster(fenster), FFrei(frei), FTextschrift(textschrift),
      FLabyrinthschrift(labyrinthschrift),
      FBeschriftung([this] { AktionHilfe.setText(tr("Hilfe")); })
{
    AktionHilfe.setShortcut(QKeySequence(Qt::Key_F1));
    AktionHilfe.setShortcutContext(Qt::WindowShortcut);
    connect(&AktionHilfe, &QAction::triggered, this, &THilfe::Zeigen);
    fenster.addAction(&AktionHilfe);
}

void THilfe::Zeigen()
{
    if (!FHilfe) {
        FHilfe.emplace(FFenster, FTextschrift, FLabyrinthschrift, FProzent);
        FHilfe->SchemaSetzen(FSchema);
    }
    // Placed each time it opens: the main window may have grown or moved meanwhile. Its
    // frame is taken to be as thick as the main window's.
    if (!FHilfe->isVisible() && FFenster.screen()) {
        const QRect haupt = FFenster.frameGeometry();
        const QSize rand = haupt.size() - FFenster.size();
        const QRect bild(FFrei.mapToGlobal(QPoint(0, 0)), FFrei.size());
        const QRect platz = Hilfeplatz(FFenster.screen()->availableGeometry(), haupt, bild,
                                       FHilfe->Sollgroesse() + rand);
        FHilfe->resize(platz.size() - rand);
        FHilfe->move(platz.topLeft());
    }
    FHilfe->show();
    FHilfe->raise();
    FHilfe->activateWindow();
    // The keys go to the text: the arrows scroll it, Esc closes it.
    FHilfe->setFocus(Qt::ActiveWindowFocusReason);
}

void THilfe::ZoomSetzen(int prozent)
{
    FProzent = prozent;
    if (FHilfe) FHilfe->ZoomSetzen(prozent);
}

void THilfe::SchemaSetzen(const TFarbschema& schema)
{
    FSchema = schema;
    if (FHilfe) FHilfe->SchemaSetzen(schema);
}
