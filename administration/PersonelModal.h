#pragma once
// How the personnel screens show what they open modally (the card, a document, the plan
// screens): exec by default; tests install their own so that nothing waits for a user.
#include <QDialog>
#include <functional>

namespace talvo {

inline std::function<void(QDialog&)>& personelModalGoster()
{
    static std::function<void(QDialog&)> f;
    return f;
}

inline void personelModal(QDialog& d)
{
    if (personelModalGoster())
        personelModalGoster()(d);
    else
        d.exec();
}

} // namespace talvo
