// Creates folders one after another through the program's own start-up, window and
// "Generar" path, as many workstations do at once in the load test.
//   load_worker <folders>
// The database comes from the parameter file in DAM_PARAMETERS. Prints "ok" when every folder
// was created, else the first message the user would have seen.
#include "app/Program.h"
#include "data/Component.h"
#include "forms/frmNuevoInterno.h"
#include "platform/ui/SingleInstance.h"
#include "support/Offscreen.h"
#include "support/RecordingSeams.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const int folders = QApplication::arguments().value(1).toInt();
    data::registerComponent();
    RecordingSeams seams;
    QTextStream out(stdout);

    program::start();
    auto& form = platform::Instances::get<frmNuevoInterno>();
    for (int i = 0; i < folders && seams.boxes.empty(); ++i) {
        platform::resetEnding();
        seams.ends.clear();
        form.show();
        settle();
        form.cboTipo->setCurrentIndex(0);
        form.cboClientes->setCurrentIndex(i % form.cboClientes->count());
        form.cmdGenerar->click();
        if (seams.ends != std::vector<int>{0}) {
            break;
        }
    }
    const bool allCreated = seams.boxes.empty();
    out << (allCreated ? QStringLiteral("ok") : seams.boxes.front().text) << '\n';
    program::release();
    return allCreated ? 0 : 1;
}
