#pragma once
// Names of codes read once per run: a long list names the same few cards many times.
#include <QHash>
#include <QString>

#include <functional>

namespace talvo {

template <typename T = QString>
class AdBellegi {
public:
    explicit AdBellegi(std::function<T(const QString&)> oku) : m_oku(std::move(oku)) {}
    // An empty code has no name and asks nothing.
    T operator()(const QString& kod)
    {
        if (kod.isEmpty())
            return T{};
        auto it = m_adlar.constFind(kod);
        if (it == m_adlar.cend())
            it = m_adlar.insert(kod, m_oku(kod));
        return *it;
    }

private:
    std::function<T(const QString&)> m_oku;
    QHash<QString, T> m_adlar;
};

} // namespace talvo
