#pragma once

#include "runtime/ByteStrings.h"
#include "runtime/Event.h"
#include "runtime/Set.h"
#include "runtime/Streams.h"
#include "toolkit/Component.h"
#include "toolkit/FormText.h"

#include <any>
#include <functional>
#include <utility>

class TFormReader;

/// Carries one assignment of a form through an object's `DefineProperties`. The line that has its name applies it:
///
///     filer.Field("OnPaint", OnPaint);
///     filer.Property("Value", this, &TKnob::SetValue);
///     filer.Object("Glyph", Glyph());
///
/// It knows `bool`, numbers (and named colours and cursors), `std::string`, `TStringList`, events, pointers to
/// components, and enumerations and their sets. An enumeration lists its names, in order, beside its definition:
///
///     constexpr const char* EnumNames(TSide) { return "sdLeft sdRight"; }
class TFiler {
public:
    TFiler(TFormReader& reader, TComponent& component, const TFormProperty& property)
        : reader_(reader), component_(component), path_(property.Path), value_(property.Value) {}

    template <class T>
    void Field(std::string_view name, T& field) {
        if (Claim(name))
            Convert(value_, field);
    }

    /// References are set once the whole form is read, or once the other module exists.
    template <class T>
    void Field(std::string_view name, TWeak<T>& field) {
        if (Claim(name))
            Refer([&field](TComponent& target) { field = &CastComponent<T>(target); });
    }

    template <class Self, class Class, class T>
    void Property(std::string_view name, Self* self, void (Class::*setter)(T)) {
        if (!Claim(name))
            return;
        if constexpr (std::is_pointer_v<T>) {
            Refer([=](TComponent& target) { (self->*setter)(&CastComponent<std::remove_pointer_t<T>>(target)); });
        } else {
            std::remove_cvref_t<T> value{};
            Convert(value_, value);
            (self->*setter)(std::move(value));
        }
    }

    /// A part with properties of its own, written "Name.Property". True if one of them was set.
    template <class T>
    bool Object(std::string_view name, T& part) {
        if (!Enter(name))
            return false;
        part.DefineProperties(*this);
        path_ = {};
        return claimed_;
    }

    void Binary(std::string_view name, TEvent<TStream&> read);

    bool Claimed() const { return claimed_; }

private:
    bool Claim(std::string_view name);
    bool Enter(std::string_view name);
    void Refer(std::function<void(TComponent&)> assign);
    const std::any& Handler() const;

    static const std::string& TextOf(const TFormValue& value, TFormValue::TKind kind);
    static const std::vector<TFormValue>& ItemsOf(const TFormValue& value);
    static std::int64_t IntegerOf(const TFormValue& value);
    static int OrdinalOf(const TFormValue& value, std::string_view names);
    [[noreturn]] static void Reject(const TFormValue& value);

    static void Convert(const TFormValue& value, bool& result);
    static void Convert(const TFormValue& value, float& result);
    static void Convert(const TFormValue& value, std::string& result);
    static void Convert(const TFormValue& value, std::string_view& result);
    static void Convert(const TFormValue& value, TStringList& result);

    template <std::integral T>
    static void Convert(const TFormValue& value, T& result) {
        const std::int64_t number = IntegerOf(value);
        if (!std::in_range<T>(number))
            Reject(value);
        result = static_cast<T>(number);
    }

    template <class T, class = decltype(EnumNames(T{}))>
    static void Convert(const TFormValue& value, T& result) {
        result = static_cast<T>(OrdinalOf(value, EnumNames(T{})));
    }

    template <class T>
    static void Convert(const TFormValue& value, TSet<T>& result) {
        result = {};
        for (const TFormValue& item : ItemsOf(value))
            result.Include(static_cast<T>(OrdinalOf(item, EnumNames(T{}))));
    }

    template <class... Args>
    void Convert(const TFormValue& value, TEvent<Args...>& result) const {
        const auto* handler = std::any_cast<TEvent<Args...>>(&Handler());
        if (!handler)
            Reject(value);
        result = *handler;
    }

    TFormReader& reader_;
    TComponent& component_;
    std::string_view path_;
    const TFormValue& value_;
    bool claimed_ = false;
};
