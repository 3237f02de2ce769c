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
    // Steps 1 to 5 of the set-up; step 6 (hiding this window) belongs to the load step alone.
    void prepararManejo();

    std::shared_ptr<platform::ComObject> oDAM;
};
