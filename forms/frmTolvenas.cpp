/*
 * Start-up window logic: the Crear click is wired through platform::guarded, and both Form_Load
 * and that click run prepararManejo. prepararManejo builds the data access manager, loads its
 * parameters, puts the INTERNOS connection into the shared basTolvenas::oManejo and brings the
 * single new-folder window forward.
 */
#include "forms/frmTolvenas.h"

#include "data/DataAccess.h"
#include "forms/basTolvenas.h"
#include "forms/frmNuevoInterno.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SingleInstance.h"

frmTolvenas::frmTolvenas() {
    setupUi(*this);
    connect(cmdCrear, &QPushButton::clicked, this,
            platform::guarded(this, &frmTolvenas::cmdCrear_Click));
}

void frmTolvenas::Form_Load() {
    prepararManejo();
    hide();
}

void frmTolvenas::cmdCrear_Click() {
    prepararManejo();
}

void frmTolvenas::prepararManejo() {
    oDAM = platform::CreateObject(data::kManagerProgId);
    basTolvenas::oManejo = platform::CreateObject(data::kHandlerProgId);
    auto manager = platform::objectAs<data::DataAccessManager>(oDAM);
    manager->LoadParameters();
    auto handler = manager->getDataConnectionByEntity(QStringLiteral("INTERNOS"));
    // Without a connection, object-required is raised before the new-folder window shows.
    if (!handler) {
        throw platform::runtime::error(platform::runtime::kObjectRequired);
    }
    basTolvenas::oManejo = std::move(handler);
    auto& nuevoInterno = platform::Instances::get<frmNuevoInterno>();
    nuevoInterno.show();
    nuevoInterno.raise();
    nuevoInterno.activateWindow();
}
