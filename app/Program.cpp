#include "app/Program.h"

#include "app/basTolvenas.h"
#include "app/frmTolvenas.h"
#include "forms/frmNuevoInterno.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SingleInstance.h"

namespace program {

bool start() {
    auto& inicio = platform::Instances::get<frmTolvenas>();
    platform::guard([&inicio] { inicio.Form_Load(); });
    return !platform::ending();
}

void reportResult(int status, QTextStream& out) {
    if (status == platform::kExitCreated && platform::Instances::exists<frmNuevoInterno>()) {
        out << platform::Instances::get<frmNuevoInterno>().NumeroInterno() << '\n';
        out.flush();
    }
}

void release() {
    platform::Instances::reset();
    basTolvenas::oManejo.reset();
}

}  // namespace program
