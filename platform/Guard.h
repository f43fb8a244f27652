#pragma once
// The single guard every event handler, slot and timer runs through: Abort stops
// silently, any other exception is shown to the user and never reaches the Qt event loop.
#include <QApplication>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace talvo {

// Runs fn. talvo::Abort is swallowed; any other error is shown through Dialogs as
// "<operationText>\n<class> ... <message>" ("<class> ... <message>" without an operation
// text); a std::exception has the class "Exception".
void guarded(const std::function<void()>& fn, const QString& operationText = {});

namespace detail {

template <class Fn, class Tuple, class Seq>
struct TakesLeading;
template <class Fn, class Tuple, std::size_t... I>
struct TakesLeading<Fn, Tuple, std::index_sequence<I...>>
    : std::is_invocable<const Fn&, std::tuple_element_t<I, Tuple>...> {};

// Calls fn with as many leading signal arguments as it takes, like Qt's own functor slots.
template <std::size_t N, class Fn, class Tuple>
void callLeading(const Fn& fn, const Tuple& args)
{
    if constexpr (TakesLeading<Fn, Tuple, std::make_index_sequence<N>>::value) {
        [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(fn, std::get<I>(args)...); }(
            std::make_index_sequence<N>());
    } else {
        static_assert(N > 0, "the slot does not take the signal's arguments");
        if constexpr (N > 0)
            callLeading<N - 1>(fn, args);
    }
}

} // namespace detail

// QObject::connect whose slot runs through guarded(). fn may take the signal's leading
// arguments or none.
template <class Sender, class Signal, class Fn>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context, Fn fn,
                                       const QString& operationText = {})
{
    return QObject::connect(sender, signal, context, [fn = std::move(fn), operationText](auto&&... args) {
        const auto all = std::forward_as_tuple(args...);
        guarded([&] { detail::callLeading<sizeof...(args)>(fn, all); }, operationText);
    });
}

// Safety net for events that reach no guarded handler: their exceptions go through the
// guard instead of ending the program.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace talvo
