#pragma once

#include "forms/layouts/TolvenasLayout.h"
#include "platform/core/ObjectRegistry.h"

#include <QWidget>

#include <memory>

// The start-up window: sets up the program-wide database handler and opens the new-folder
// window; "Crear" sets it up again.
class frmTolvenas : public QWidget, public TolvenasLayout {
  public:
    frmTolvenas();

    void Form_Load();
    void cmdCrear_Click();

  private:
    // Creates the manager and the handler of the "INTERNOS" entity, then shows the new-folder
    // window; hiding this window is left to Form_Load.
    void prepararManejo();

    std::shared_ptr<platform::ComObject> oDAM;
};
