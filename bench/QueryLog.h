#pragma once

#include "data/DataAccess.h"

#include <QStringList>

// A database handler that passes everything on to the program's own and keeps the text of
// every query it ran, so that the floor replays exactly what the window asked for.
class QueryLog : public data::DbHandler {
  public:
    explicit QueryLog(std::shared_ptr<platform::ComObject> handler);

    void SQL(const QString& statement) override;
    bool CrearRs(std::shared_ptr<platform::ado::Recordset>& recordset) override;
    void Ejecutar() override;
    std::shared_ptr<data::AssemblyConnection> GetAssemblyConnection() override;

    QStringList queries;

  private:
    std::shared_ptr<platform::ComObject> handler_;
    data::DbHandler& inner_;
    QString statement_;
};
