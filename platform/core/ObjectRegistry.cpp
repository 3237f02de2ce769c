/*
 * Keeps a process-wide table from lower-cased ProgID to factory, which CreateObject looks up.
 */
#include "platform/core/ObjectRegistry.h"

#include <QHash>

namespace platform {

namespace {
QHash<QString, ObjectFactory>& classes() {
    // A function-local static is built on first use, so registerClass calls made during other
    // static initialisation find it ready.
    static QHash<QString, ObjectFactory> registry;
    return registry;
}
}  // namespace

void registerClass(const QString& progId, ObjectFactory factory) {
    classes().insert(progId.toLower(), std::move(factory));
}

void unregisterClass(const QString& progId) {
    classes().remove(progId.toLower());
}

std::shared_ptr<ComObject> CreateObject(const QString& progId) {
    const auto found = classes().constFind(progId.toLower());
    if (found == classes().constEnd()) {
        throw runtime::error(runtime::kCannotCreateObject);
    }
    auto object = (*found)();
    // A factory that returns null fails with the same error as an unknown ProgID.
    if (!object) {
        throw runtime::error(runtime::kCannotCreateObject);
    }
    return object;
}

}  // namespace platform
