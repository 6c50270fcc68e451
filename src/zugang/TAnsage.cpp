#include "TAnsage.h"

#include <utility>

TAnsage::TAnsage(std::function<TZeit()> uhr, TSagen sagen, TWecken wecken)
    : FUhr(std::move(uhr)), FSagen(std::move(sagen)), FWecken(std::move(wecken))
{
}

void TAnsage::Melden(const QString& text, bool sofort)
{
    if (sofort || FUhr() - FZuletzt >= Abstand) {
        Sagen(text);
        return;
    }
    FOffen = text;
    if (!std::exchange(FWartet, true)) FWecken(FZuletzt + Abstand);
}

void TAnsage::Wecker()
{
    if (!FWartet) return;
    if (const TZeit jetzt = FUhr(); jetzt - FZuletzt < Abstand) {
        FWecken(FZuletzt + Abstand);
        return;
    }
    Sagen(std::exchange(FOffen, {}));
}

void TAnsage::Sagen(QString text)
{
    // Whatever was kept back is older than this line.
    FWartet = false;
    FOffen.clear();
    // A line said again would only repeat what the listener has just heard.
    if (text == FGesagt) return;
    FZuletzt = FUhr();
    FGesagt = std::move(text);
    FSagen(FGesagt);
}
