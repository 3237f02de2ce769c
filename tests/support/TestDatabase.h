#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// A fresh database with the schema for one test, on one of the backends the program supports.
enum class Backend { SQLite, PostgreSQL, SQLServer };

// The backends a suite runs on (INSTANTIATE_ON_BACKENDS); a new engine adds its line here.
inline constexpr Backend kBackends[] = {
    Backend::SQLite,
    Backend::PostgreSQL,
    Backend::SQLServer,
};

class TestDatabase {
  public:
    virtual ~TestDatabase() = default;

    // A new database; none when the backend is not available here (PostgreSQL needs the server
    // that scripts/with-postgres starts, SQL Server the one scripts/with-sqlserver starts).
    static std::unique_ptr<TestDatabase> create(Backend backend);

    const QString& connectionString() const { return connectionString_; }

    // Runs statements on a connection of its own (set-up and checks).
    void execute(const QString& statement) const;
    QVariant scalar(const QString& query) const;

  protected:
    QString connectionString_;
};

const char* backendName(Backend backend);

// What a run of the window needs: type 1 "IVA", the mask `mascara` and the clients
// `clientes` (identifiers 1, 2 ..., tax numbers "20-1", "20-2" ..., each authorised).
void seedWindowData(const TestDatabase& db, const QString& mascara,
                    const QStringList& clientes = {QStringLiteral("Uno")});

// Writes a parameter file in `folder` that gives the entity INTERNOS `connectionString`;
// returns its path, for DAM_PARAMETERS.
QString writeParameterFile(const QString& folder, const QString& connectionString);

// Reserves one counter value the way the program does: a connection of its own and the
// stored procedure with its output parameter.
int reserveCounter(const QString& connectionString, const QVariant& tiponro, int anio);
