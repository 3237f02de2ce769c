// Reserves counter values through the program's number composition until it is killed,
// printing each folder number on its own line as soon as it has it (with the mask
// "##numero##||" the number is the counter value).
// The database comes from the parameter file in DAM_PARAMETERS.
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
    data::registerComponent();
    RecordingSeams seams;
    QTextStream out(stdout);
    if (!program::start()) {
        return 1;
    }
    auto& form = platform::Instances::get<frmNuevoInterno>();
    for (;;) {
        std::int16_t anio = 26;
        std::int16_t mes = 1;
        QString tipo = QStringLiteral("IVA");
        QString tipoNro = QStringLiteral("1");
        out << form.GenerarInternoAutonumerico(anio, mes, tipo, tipoNro) << '\n';
        out.flush();
    }
}
