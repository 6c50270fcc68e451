#include "TF_Wendelhag.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TF_Wendelhag fenster;
    fenster.show();
    return app.exec();
}
