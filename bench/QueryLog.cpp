/*
 * Wraps the program's handler, passing every call on and recording each statement that opens a
 * recordset.
 */
#include "QueryLog.h"

QueryLog::QueryLog(std::shared_ptr<platform::ComObject> handler)
    : handler_(std::move(handler)), inner_(*platform::objectAs<data::DbHandler>(handler_)) {}

void QueryLog::SQL(const QString& statement) {
    statement_ = statement;
    inner_.SQL(statement);
}

bool QueryLog::CrearRs(std::shared_ptr<platform::ado::Recordset>& recordset) {
    queries << statement_;
    return inner_.CrearRs(recordset);
}

void QueryLog::Ejecutar() {
    inner_.Ejecutar();
}

std::shared_ptr<data::AssemblyConnection> QueryLog::GetAssemblyConnection() {
    return inner_.GetAssemblyConnection();
}
