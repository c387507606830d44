#pragma once

// The controls a window's code uses, as typed members that the compiler checks. A window
// declares one member per control, named as the control's row of its layout table:
//     platform::Named<platform::Label> LblEsito{*this, "LblEsito"};
// Form fills each member at every load and empties it at unload. A load that finds no control of
// that name and kind in the table stops the program, naming both.

#include "platform/forms/form.h"

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

template <class W>
class Named {
public:
    Named(Form& form, const char* name) {
        form.bind(name, W::staticMetaObject, [this](QObject* object) { widget_ = static_cast<W*>(object); });
    }
    Named(const Named&) = delete;
    Named& operator=(const Named&) = delete;

    W* get() const { return widget_; }
    W* operator->() const { return widget_; }
    W& operator*() const { return *widget_; }

private:
    W* widget_ = nullptr;
};

// Several controls of one kind, named by a list and kept in its order.
template <class W>
class NamedList {
public:
    NamedList(Form& form, std::span<const char* const> names) : widgets_(names.size(), nullptr) {
        for (std::size_t i = 0; i < names.size(); ++i)
            form.bind(names[i], W::staticMetaObject, [this, i](QObject* object) { widgets_[i] = static_cast<W*>(object); });
    }
    NamedList(const NamedList&) = delete;
    NamedList& operator=(const NamedList&) = delete;

    auto begin() const { return widgets_.begin(); }
    auto end() const { return widgets_.end(); }

private:
    std::vector<W*> widgets_;
};

} // namespace platform
