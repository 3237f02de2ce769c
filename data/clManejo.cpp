/*
 * Runs SQL text against one database session opened from a connection string when the handler is
 * built. SQL only stores the statement; CrearRs and Ejecutar then run the last stored text, so SQL
 * must be called first. A default-built handler has no session, so those calls and
 * GetAssemblyConnection throw componentError instead of touching a database.
 */
#include "data/clManejo.h"

#include "data/Errors.h"

namespace data {

namespace {
// Hands out only the connection string, not the open session.
class ConnectionStringHolder : public AssemblyConnection {
  public:
    explicit ConnectionStringHolder(QString connectionString)
        : connectionString_(std::move(connectionString)) {}
    QString ConnectionString() const override { return connectionString_; }

  private:
    QString connectionString_;
};
}  // namespace

clManejo::clManejo(QString connectionString)
    : connectionString_(std::move(connectionString)),
      session_(platform::ado::openSession(connectionString_)) {}

platform::ado::Session& clManejo::session() {
    // Only the default constructor leaves session_ empty.
    if (!session_) {
        throw componentError(QStringLiteral("El manejador no está conectado a una base de datos."));
    }
    return *session_;
}

void clManejo::SQL(const QString& statement) {
    sql_ = statement;
}

bool clManejo::CrearRs(std::shared_ptr<platform::ado::Recordset>& recordset) {
    // The recordset is replaced even when the query returns no rows; the result is true only when
    // there is at least one row.
    recordset = std::make_shared<platform::ado::Recordset>(session().query(sql_));
    return !recordset->Eof();
}

void clManejo::Ejecutar() {
    session().execute(sql_);
}

std::shared_ptr<AssemblyConnection> clManejo::GetAssemblyConnection() {
    // Called only for its check: an unconnected handler throws here instead of handing out an
    // empty connection string.
    session();
    return std::make_shared<ConnectionStringHolder>(connectionString_);
}

}  // namespace data
