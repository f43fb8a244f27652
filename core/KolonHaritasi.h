#pragma once
// A record's columns as rows of data: the column's name and the member that holds its value.
// One list gives the values an insert or an update binds and reads the record back from a
// "select *" row, so a store names each column once.
#include "core/Sorgu.h"
#include "platform/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariantMap>
#include <span>
#include <variant>

namespace talvo {

enum class KolonBicimi {
    Olagan,        // text read trimmed; a flag stored 1/0; an invalid date or time stored NULL
    Ham,           // text read as stored, blanks kept
    MetinBayrak,   // a flag stored as the text "1" / "0"
};

template <class T>
struct Kolon {
    const char* ad;
    std::variant<QString T::*, double T::*, int T::*, qint64 T::*, bool T::*, QDate T::*, QTime T::*> alan;
    KolonBicimi bicim = KolonBicimi::Olagan;
};

template <class T>
QVariant kolonDegeri(const T& kayit, const Kolon<T>& k)
{
    return std::visit(
        [&](auto uye) -> QVariant {
            const auto& x = kayit.*uye;
            using U = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<U, bool>) {
                if (k.bicim == KolonBicimi::MetinBayrak)
                    return x ? QStringLiteral("1") : QStringLiteral("0");
                return x ? 1 : 0;
            } else if constexpr (std::is_same_v<U, QDate> || std::is_same_v<U, QTime>) {
                return x.isValid() ? QVariant(x) : QVariant(QMetaType::fromType<U>());
            } else {
                return QVariant(x);
            }
        },
        k.alan);
}

// The columns' values under their names, added to `v`.
template <class T>
void kolonDegerleri(const T& kayit, std::span<const Kolon<T>> kolonlar, QVariantMap& v)
{
    for (const Kolon<T>& k : kolonlar)
        v.insert(QLatin1String(k.ad), kolonDegeri(kayit, k));
}

// The columns of the current row into the record; a flag is set by the text "1".
template <class T>
void kolonlariOku(const SqlQuery& q, T& kayit, std::span<const Kolon<T>> kolonlar)
{
    for (const Kolon<T>& k : kolonlar) {
        const QVariant v = q.value(QLatin1String(k.ad));
        std::visit(
            [&](auto uye) {
                auto& x = kayit.*uye;
                using U = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<U, QString>)
                    x = k.bicim == KolonBicimi::Ham ? v.toString() : v.toString().trimmed();
                else if constexpr (std::is_same_v<U, bool>)
                    x = v.toString().trimmed() == QLatin1String("1");
                else
                    x = v.value<U>();
            },
            k.alan);
    }
}

// Every row of the read as a record through the columns, in the read's order.
template <class T>
QList<T> kayitlariOku(SqlQuery q, std::span<const Kolon<T>> kolonlar)
{
    return satirSatir(std::move(q), [kolonlar](const SqlQuery& satir) {
        T kayit;
        kolonlariOku(satir, kayit, kolonlar);
        return kayit;
    });
}

} // namespace talvo
