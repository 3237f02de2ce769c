/*
 * Parses "key=value" connection strings and masks passwords in error texts. Providers are kept in
 * a registry keyed by lower-case name, and openSession opens a session through the provider that
 * the string names.
 */
#include "platform/ado/Provider.h"

#include "platform/core/Error.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace platform::ado {

namespace {

QHash<QString, std::shared_ptr<Provider>>& providers() {
    // A function-local static is created on first use, so registering from another file's static
    // initialiser finds it ready.
    static QHash<QString, std::shared_ptr<Provider>> registry;
    return registry;
}

const QString kSource = QStringLiteral("ADODB.Connection");
const QString kAttachPrefix = QStringLiteral("attach ");
// The keys whose values are passwords, lower case.
const QStringList kPasswordKeys = {QStringLiteral("password"), QStringLiteral("pwd")};
constexpr std::int32_t kProviderNotFound = 3706;

// True when `pair` ends right after its "=" (blanks aside): a value starts next.
bool atValueStart(const QString& pair) {
    const qsizetype eq = pair.indexOf(u'=');
    // A quote only opens a quoted value right after "=". In "Server=O'Neil", the apostrophe
    // follows "O", so it is read as an ordinary character.
    return eq >= 0 && pair.mid(eq + 1).trimmed().isEmpty();
}

// Splits at ';' outside a value in quotes ("..." or '...') or in braces ({...}, as ODBC
// writes a value that holds a ';').
QStringList splitPairs(const QString& text) {
    QStringList pairs;
    QString current;
    QChar closing;
    for (const QChar c : text) {
        // Inside a quoted or braced value, ';' is kept as text until the closing character
        // appears.
        if (!closing.isNull()) {
            if (c == closing) {
                closing = QChar();
            }
        } else if (c == u';') {
            pairs << current;
            current.clear();
            continue;
        } else if ((c == u'"' || c == u'\'' || c == u'{') && atValueStart(current)) {
            closing = c == u'{' ? QChar(u'}') : c;
        }
        // Quotes and braces stay in the pair; unquote strips the quotes later, and braces are
        // kept.
        current += c;
    }
    // The last piece is added even when empty. A trailing ";" therefore gives an empty pair, which
    // the constructor skips.
    pairs << current;
    return pairs;
}

QString unquote(const QString& value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

}  // namespace

ConnectionString::ConnectionString(const QString& text) : text_(text) {
    for (const QString& pair : splitPairs(text)) {
        const qsizetype eq = pair.indexOf(u'=');
        // Pairs with no "=" or with nothing before it are ignored.
        if (eq <= 0) {
            continue;
        }
        // QMap::insert replaces, so when a key repeats its last value wins.
        values_.insert(pair.left(eq).trimmed().toLower(), unquote(pair.mid(eq + 1).trimmed()));
    }
}

QString ConnectionString::value(const QString& key) const {
    return values_.value(key.toLower());
}

bool ConnectionString::contains(const QString& key) const {
    return values_.contains(key.toLower());
}

QString ConnectionString::without(const QString& key) const {
    QStringList kept;
    for (const QString& pair : splitPairs(text_)) {
        // A pair without "=" is compared as a whole; the kept pairs are rejoined with their text
        // unchanged.
        if (pair.section(u'=', 0, 0).trimmed().compare(key, Qt::CaseInsensitive) != 0) {
            kept << pair;
        }
    }
    return kept.join(u';');
}

QMap<QString, QString> ConnectionString::attachments() const {
    QMap<QString, QString> found;
    for (auto it = values_.constBegin(); it != values_.constEnd(); ++it) {
        if (it.key().startsWith(kAttachPrefix)) {
            // Keys are lower case, so "Attach Hist = h.db" is stored as "attach hist", and this
            // yields "hist" -> "h.db".
            found.insert(it.key().mid(kAttachPrefix.size()).trimmed(), it.value());
        }
    }
    return found;
}

bool ConnectionString::holdsPassword() const {
    return std::any_of(kPasswordKeys.begin(), kPasswordKeys.end(),
                       [this](const QString& key) { return !value(key).isEmpty(); });
}

QString ConnectionString::withoutSecrets(const QString& message) {
    // The key, then its value: quoted (a doubled or escaped quote stays inside), in braces,
    // or up to the next ';' or line end.
    static const QRegularExpression passwordValue(
        QStringLiteral(R"((\b(?:%1)\s*=\s*))").arg(kPasswordKeys.join(u'|')) +
            QStringLiteral(
                R"(("(?:[^"\\]|\\.|"")*"|'(?:[^'\\]|\\.|'')*'|\{(?:[^}]|\}\})*\}|[^;\r\n]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString masked = message;
    // Group 1 keeps the key and "=", so "Password='it''s';User=x" becomes "Password=****;User=x".
    return masked.replace(passwordValue, QStringLiteral("\\1****"));
}

void registerProvider(const QString& name, std::shared_ptr<Provider> provider) {
    // Names are stored in lower case, so lookups match whatever case the connection string uses.
    providers().insert(name.toLower(), std::move(provider));
}

void unregisterProvider(const QString& name) {
    providers().remove(name.toLower());
}

std::unique_ptr<Session> openSession(const QString& connectionString, Access access) {
    const ConnectionString connection(connectionString);
    const QString name = connection.value(QStringLiteral("Provider"));
    const auto found = providers().constFind(name.toLower());
    if (found == providers().constEnd()) {
        // An unknown or missing provider name raises 3706, with the name quoted in the text.
        throw Error(kProviderNotFound, kSource,
                    QStringLiteral("No se encuentra el proveedor \"%1\". Puede que no esté "
                                   "instalado correctamente.")
                        .arg(name));
    }
    try {
        return access == Access::ReadOnly ? (*found)->openForReading(connection)
                                          : (*found)->open(connection);
    } catch (const Error& e) {
        // The number is kept, while the source and text lose any password the provider's message
        // quoted.
        throw Error(e.number(), ConnectionString::withoutSecrets(e.source()),
                    ConnectionString::withoutSecrets(e.description()));
    }
}

}  // namespace platform::ado
