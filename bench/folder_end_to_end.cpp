// tolvenas-bench-folder: the program as its main runs it, with the person replaced: once the
// new-folder window has loaded, it picks the first type and the first client and clicks
// "Generar"; the program then ends as it does for a person, writing the folder's number.
#include "app/Program.h"
#include "forms/frmNuevoInterno.h"
#include "platform/ui/SingleInstance.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    program::prepareApplication();

    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&person] {
        if (!platform::Instances::exists<frmNuevoInterno>() ||
            !platform::Instances::get<frmNuevoInterno>().isCargado()) {
            return;
        }
        person.stop();
        auto& form = platform::Instances::get<frmNuevoInterno>();
        form.cboTipo->setCurrentIndex(0);
        form.cboClientes->setCurrentIndex(0);
        form.cmdGenerar->click();
    });
    person.start(0);

    return program::run();
}
