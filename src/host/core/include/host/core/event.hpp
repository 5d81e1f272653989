#pragma once
// Events of UI controls and players: a list of handlers, each owned by a scene object. A
// handler whose owner is destroyed is skipped; an exception in one handler is logged and the
// others still run.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/object.hpp"

namespace host {

/// Writes an exception that ended a callback to the owner's engine log.
void ReportCallbackError(const Object& owner, std::string_view where, const std::exception& e);

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler that lives as long as `owner`'s object.
    void AddListener(const Component& owner, Handler handler) {
        handlers_.push_back({owner.GetObject().weak_from_this(), std::move(handler)});
    }
    /// Adds a handler that lives as long as `owner`.
    void AddListener(Object& owner, Handler handler) {
        handlers_.push_back({owner.weak_from_this(), std::move(handler)});
    }
    /// Calls every live handler in the order they were added.
    void Invoke(Args... args) const {
        const auto snapshot = handlers_;  // a handler may add handlers
        for (const auto& h : snapshot) {
            const auto owner = h.owner.lock();
            if (!owner) {
                continue;
            }
            try {
                h.fn(args...);
            } catch (const std::exception& e) {
                ReportCallbackError(*owner, "an event handler", e);
            }
        }
    }

  private:
    struct Entry {
        std::weak_ptr<Object> owner;
        Handler fn;
    };
    std::vector<Entry> handlers_;
};

}  // namespace host
