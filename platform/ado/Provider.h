#pragma once

#include "platform/ado/Recordset.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

// Database providers behind connections: a connection string names its provider with
// "Provider=...", and the provider registered under that name opens the session.
namespace platform::ado {

// "key=value;key=value", keys without regard to case; a value may be quoted with " or '.
class ConnectionString {
  public:
    explicit ConnectionString(const QString& text);

    QString value(const QString& key) const;
    bool contains(const QString& key) const;
    // The text without the pair of `key` (any case), other pairs as they stand.
    QString without(const QString& key) const;
    // The databases attached with "Attach <name>=<file>": name (lower case) -> file.
    QMap<QString, QString> attachments() const;
    // True when a password key ("Password", "PWD") has a value.
    bool holdsPassword() const;
    const QString& text() const { return text_; }

    // `message` with the value of every password key it quotes ("Password=...", "PWD=...",
    // as a connection string writes it) masked; the rest of the text as it stands.
    static QString withoutSecrets(const QString& message);

  private:
    QString text_;
    QMap<QString, QString> values_;  // lower-case key -> value
};

struct Parameter {
    QString name;
    int type = 0;
    int direction = 0;
    int size = 0;
    QVariant value;
};

// An open connection to one database. A statement's `values` are bound to its "?" in order;
// a statement without values runs as it stands.
class Session {
  public:
    virtual ~Session() = default;
    // Runs a query; the rows start on the first one.
    virtual std::unique_ptr<RowSource> query(const QString& sql,
                                             const QVariantList& values = {}) = 0;
    virtual void execute(const QString& sql, const QVariantList& values = {}) = 0;
    // Runs a stored procedure; output parameters receive their values.
    virtual void callProcedure(const QString& name, QList<Parameter>& parameters) = 0;
};

class Provider {
  public:
    virtual ~Provider() = default;
    virtual std::unique_ptr<Session> open(const ConnectionString& connection) = 0;
    // A session that only reads: a provider that must be able to write to open a session
    // (a file this user cannot write) opens it read-only instead.
    virtual std::unique_ptr<Session> openForReading(const ConnectionString& connection) {
        return open(connection);
    }
};

// What a session will be used for.
enum class Access { ReadWrite, ReadOnly };

// Provider names are matched without regard to case.
void registerProvider(const QString& name, std::shared_ptr<Provider> provider);
void unregisterProvider(const QString& name);

// Opens a session on the provider the connection string names; failures never show a password.
std::unique_ptr<Session> openSession(const QString& connectionString,
                                     Access access = Access::ReadWrite);

}  // namespace platform::ado
