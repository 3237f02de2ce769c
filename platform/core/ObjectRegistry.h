#pragma once

#include <QString>

#include <functional>
#include <memory>

// Creation of objects by ProgID: the component classes the program reaches by name.
namespace platform {

// Base of every object that can be created by ProgID or handed around late-bound.
class ComObject {
  public:
    virtual ~ComObject() = default;
};

using ObjectFactory = std::function<std::shared_ptr<ComObject>()>;

// ProgIDs are matched without regard to case; registering again replaces the class.
void registerClass(const QString& progId, ObjectFactory factory);
void unregisterClass(const QString& progId);

// A new object of the class registered under `progId`; error 429 when there is none.
std::shared_ptr<ComObject> CreateObject(const QString& progId);

// The object seen through the interface `T`: error 424 for no object, 438 when it lacks `T`.
template <typename T>
std::shared_ptr<T> objectAs(const std::shared_ptr<ComObject>& object);

}  // namespace platform

#include "platform/core/Error.h"

template <typename T>
std::shared_ptr<T> platform::objectAs(const std::shared_ptr<ComObject>& object) {
    if (!object) {
        throw runtime::error(runtime::kObjectRequired);
    }
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed) {
        throw runtime::error(runtime::kNoSuchMember);
    }
    return typed;
}
