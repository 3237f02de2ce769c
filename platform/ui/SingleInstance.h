#pragma once

#include <QObject>

#include <memory>
#include <typeindex>

namespace platform {

// One instance of each window, created on first use and kept until the program ends.
class Instances {
  public:
    template <typename Window>
    static Window& get() {
        QObject* existing = find(typeid(Window));
        if (!existing) {
            existing = keep(typeid(Window), std::make_unique<Window>());
        }
        return static_cast<Window&>(*existing);
    }

    template <typename Window>
    static bool exists() {
        return find(typeid(Window)) != nullptr;
    }

    // Destroys every instance, latest first.
    static void reset();

  private:
    static QObject* find(std::type_index type);
    static QObject* keep(std::type_index type, std::unique_ptr<QObject> window);
};

}  // namespace platform
